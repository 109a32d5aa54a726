// Not a test: a tool run by hand for a PDF of the load and duct reports of the worked job of the
// report tests (three rooms, printed from inside the job), to look at as a contractor would.
//   build/bin/report_samples                          writes reports.pdf
//   HK_REPORTS_FILE=out.pdf build/bin/report_samples  writes out.pdf
#include "reports/ReportFixture.h"
#include "reports/WorkedJob.h"

#include "platform/PdfFileTarget.h"
#include "reports/ReportRun.h"
#include "support/RecordingPrintService.h"

#include <cstdio>

namespace hk::test {
namespace {

using ReportSamples = ReportTest;

TEST_F(ReportSamples, LoadAndDuctReportsOfTheWorkedJob)
{
    printedFrom = WindowName::LoadCalc;
    openJob.header.CustomerName = QStringLiteral("Jane Smith");
    for (int k = 0; k < DuctSizeTables::SupplyBands; ++k) {
        settings.ductSizes.SupplyDuctSizes[size_t(k)] = QStringLiteral("%1").arg(4 + k);
        settings.ductSizes.SupplyGrilleSizes[size_t(k)] = QStringLiteral("%1x6").arg(8 + 2 * k);
    }
    for (int k = 0; k < DuctSizeTables::ReturnBands; ++k) {
        settings.ductSizes.ReturnDuctSizes[size_t(k)] = QStringLiteral("%1").arg(6 + k);
        settings.ductSizes.ReturnGrilleSizes[size_t(k)] = QStringLiteral("%1x%2").arg(10 + 2 * k).arg(6 + k / 2 * 2);
    }
    setNote(QStringLiteral("LoadNote"),
            FieldValue(QStringLiteral("The loads in this report are calculated from the dimensions, construction "
                                      "and design conditions entered for each room. Actual loads depend on the "
                                      "workmanship of the installation and on how the building is used.")));
    setNote(QStringLiteral("DuctNote"),
            FieldValue(QStringLiteral("Duct sizes assume smooth round metal duct with a friction rate of 0.1 inch "
                                      "of water per 100 feet; flexible duct needs the next larger size.")));
    saveWorkedJob(job);
    putWorkedRooms(openJob.rooms);
    openJob.rooms[1].DUCTNOTE = QStringLiteral(
        "Supply run crosses the garage ceiling: insulate to R-8 and seal every joint with mastic; the return "
        "grille goes high on the inside wall, clear of the door swing.");
    const JobRecord saved = workedJobRecord(job);

    const QString file = qEnvironmentVariableIsEmpty("HK_REPORTS_FILE") ? QStringLiteral("reports.pdf")
                                                                        : qEnvironmentVariable("HK_REPORTS_FILE");
    // The print run as the print dialog makes it, its documents painted into one file.
    RecordingPrintService service;
    const reports::ReportJob run = reportJob(false, &saved);
    const int printed = reports::printReports(
        reports::scheduleReports({QStringLiteral("Check1"), QStringLiteral("Check2"), QStringLiteral("Check7"),
                                  QStringLiteral("Check6")}),
        service, run, [](const Notice &notice) { std::fprintf(stderr, "%s\n", qPrintable(notice.text)); }).printed;
    EXPECT_EQ(printed, 4);
    PdfFileTarget target(file, QPageSize(QPageSize::Letter));
    for (const PrintDocument &document : service.documents)
        target.send(document);
    target.finish();
    std::printf("%s\n", qPrintable(file));
}

} // namespace
} // namespace hk::test
