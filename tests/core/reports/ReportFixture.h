#pragma once
// What report tests print with: a temporary data folder with the factory databases, scripted
// message boxes, the job open in the worksheets, the settings (a company for the letterhead, a
// top margin of 180), US dates, and a recording printer on a page 12240 twips wide. Widths and line heights are those of the Liberation fonts
// (print_metrics_reference.py).

#include "engine/JobDefaults.h"
#include "jobstore/RoomTexts.h"
#include "jobstore/StoredJob.h"
#include "platform/sqlite/Database.h"
#include "platform/printing/RecordingPrinter.h"
#include "reports/ReportContext.h"
#include "reports/ReportRun.h"
#include "shared/AppState.h"
#include "support/JobDatabaseFixture.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace hk::test {

using jobstore::RoomList;
using jobstore::RoomRecord;

// Line heights of Arial in twips.
inline constexpr double Line8 = 183.984375;
inline constexpr double Line10 = 229.98046875;
inline constexpr double Line12 = 275.9765625;
inline constexpr double Line14 = 321.97265625;

class ReportTest : public ::testing::Test {
protected:
    ReportTest() : m_locale(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        settings.topMargin = 180;
        CompanySettings &company = settings.company;
        company = appState().Company; // the data folder's settings, as the program reads them
        settings.notesFile = job.folder.settingsDatabase();
        company.CoName = QStringLiteral("Acme Heating & Cooling");
        company.CoAddress = QStringLiteral("12 Main St");
        company.CoCity = QStringLiteral("Springfield");
        company.CoState = QStringLiteral("IL");
        company.CoZip = QStringLiteral("62701");
        company.CoPhone = QStringLiteral("555-0100");
        company.CoFax = QStringLiteral("555-0101");
        company.CoEmail = QStringLiteral("office@acme.test");
        company.CoLicenseNumber = QStringLiteral("Lic. 4471");
    }
    ~ReportTest() override { QLocale::setDefault(m_locale); }

    // Sets a note of the settings database in the data folder; a null value stores Null.
    void setNote(const QString &field, const FieldValue &value)
    {
        Database db = Database::open(job.folder.settingsDatabase());
        db.execute(QStringLiteral("UPDATE \"PrintText\" SET \"%1\" = ?").arg(field), {value});
    }

    // The texts printed so far, in order.
    QList<PrintOperation> texts() const
    {
        QList<PrintOperation> found;
        for (const PrintOperation &op : printer.operations())
            if (op.kind == PrintOperation::Kind::Text)
                found.append(op);
        return found;
    }
    QStringList textList() const
    {
        QStringList list;
        for (const PrintOperation &op : texts())
            list << op.text;
        return list;
    }
    // The first text printed that equals `text`; fails the test when there is none.
    PrintOperation text(const QString &text) const
    {
        for (const PrintOperation &op : texts())
            if (op.text == text)
                return op;
        ADD_FAILURE() << "not printed: " << text.toStdString();
        return {};
    }
    QList<PrintOperation> lines() const
    {
        QList<PrintOperation> found;
        for (const PrintOperation &op : printer.operations())
            if (op.kind == PrintOperation::Kind::Line)
                found.append(op);
        return found;
    }

    // What the print dialog hands a run: printed from inside the job, the open job as a job, as
    // the in-job print dialog hands it over, and the worksheet it is printed from; from the job
    // list, the chosen job read from the job database, as the main menu's print dialog reads it.
    // Either way the job's saved record `saved` (none for nullptr) is handed on as the job store
    // reads it.
    reports::ReportJob reportJob(bool fromJobList = false, const JobRecord *saved = nullptr,
                                 const TypedCostValues &worksheet = {}) const
    {
        reports::ReportJob run{.fromJobList = fromJobList,
                               .saved = saved ? std::optional(jobstore::savedJobOf(*saved)) : std::nullopt,
                               .typedOnWorksheet = worksheet,
                               .settings = settings};
        if (fromJobList) {
            run.jobRead = reports::readChosenJob(job.folder.jobsDatabase(), run.saved, run.job, run.totals,
                                                 engine::designUFactorDefaults(job.folder.designDatabase()));
        } else {
            run.job.header = openJob.header;
            run.job.conditions = openJob.conditions;
            run.job.bid = openJob.bid;
            run.job.payback = openJob.payback;
            jobstore::takeRoomRecords(run.job, openJob.rooms);
            run.totals = model::keptTotalValues(run.job);
            run.printedFrom = printedFrom;
        }
        return run;
    }
    // The same for one report printed on `on`.
    reports::ReportContext reportContext(Printer &on, bool fromJobList, const JobRecord *saved, QDate today,
                                         const TypedCostValues &worksheet = {}) const
    {
        reports::ReportJob run = reportJob(fromJobList, saved, worksheet);
        return {.printer = on,
                .fromJobList = run.fromJobList,
                .saved = std::move(run.saved),
                .today = today,
                .typedOnWorksheet = run.typedOnWorksheet,
                .job = std::move(run.job),
                .totals = run.totals,
                .settings = std::move(run.settings),
                .printedFrom = run.printedFrom,
                .jobRead = std::move(run.jobRead)};
    }

    JobDatabaseFixture job;
    // The records of the job open in the worksheets, and the worksheet its reports are printed from.
    struct OpenJobRecords {
        JobHeader header;
        JobConditions conditions;
        RoomList rooms;
        JobBid bid;
        JobPayback payback;
    };
    OpenJobRecords openJob;
    std::optional<WindowName> printedFrom;
    reports::ReportSettings settings;
    // A page 1440 twips wider than the band, so the band's left edge is 720.
    RecordingPrinter printer{12240};

private:
    QLocale m_locale;
};

inline PrintFont arialFont(double size, bool bold)
{
    PrintFont font;
    font.size = size;
    font.bold = bold;
    return font;
}

} // namespace hk::test
