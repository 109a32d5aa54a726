#pragma once
// A heating or cooling cost, payback or bid worksheet as every worksheet test starts it
// (support/WorksheetShellFixture.h), on a program folder with fresh copies of the factory
// databases (the defaults a new job takes, the report notes) and a company whose letterhead the
// page worksheets show; the job opened on it as the customer window opens it.

#include "jobstore/StoredJob.h"
#include "platform/sqlite/Database.h"
#include "shared/JobRecord.h"
#include "shared/widgets/JobWorksheet.h"
#include "shared/widgets/FormWindow.h"
#include "support/TempDataFolder.h"
#include "support/widgets/TextFits.h"
#include "support/widgets/WorksheetShellFixture.h"

#include <utility>
#include "support/widgets/OpenDocument.h"

namespace hk::test {

template <class Sheet>
class OpenedSheetTest : public ShellSheetTest<Sheet> {
protected:
    void prepare() override
    {
        AppState &state = appState();
        state.ProgramFolder = folder.path();
        test::jobDocument().setQuality(model::ConstructionQuality::Normal);
        state.Company.CoName = QStringLiteral("Fenwick Heating");
        state.Company.CoAddress = QStringLiteral("12 Forge Street");
        state.Company.CoCity = QStringLiteral("Dayton");
        state.Company.CoState = QStringLiteral("OH");
        state.Company.CoZip = QStringLiteral("45402");
        state.Company.CoPhone = QStringLiteral("555-0101");
        state.Company.CoLicenseNumber = QStringLiteral("HV-2291");
    }

    void openJob(const JobOpening &opening)
    {
        this->sheet->openJob(opening);
        QApplication::processEvents();
    }
    // The job opened from the customer window, as Ann Smith's; with the customer changed there
    // and not saved. A stored job comes with the bid and payback its record keeps, as the job
    // store reads it.
    void open(bool newJob, bool customerChanged = false, const JobRecord *savedJob = nullptr)
    {
        if (savedJob) {
            const model::Job stored = jobstore::recordJob(*savedJob);
            test::jobDocument().setBid(stored.bid, model::Change::Fill);
            test::jobDocument().setPayback(stored.payback, model::Change::Fill);
        }
        if (customerChanged)
            this->typeCustomerNote();
        openJob({.newJob = newJob,
                 .customerName = QStringLiteral("Ann Smith"),
                 .saved = savedJob ? std::optional(jobstore::savedJobOf(*savedJob)) : std::nullopt});
    }
    // A stored job opened, its saved record holding these fields (the others Null).
    void openStored(const QList<std::pair<const char *, FieldValue>> &fields, bool changed = false)
    {
        record = JobRecord();
        for (const auto &[name, value] : fields)
            record.set(QLatin1String(name), value);
        open(false, changed, &record);
    }
    // A stored job opened under a customer name too long for the heading's line: the heading
    // `title` shows it whole, wrapped clear of the boxes `below` it; a short name is on its line
    // in the heading's own place again.
    void expectLongNameWrapped(const char *title, const char *opening, std::initializer_list<const char *> below)
    {
        const QString name = QStringLiteral("Whitfield-Okonkwo, Dale Alexander & Karen Elizabeth, Trustees of the "
                                            "Whitfield Family Living Trust of Montgomery County");
        auto *heading = this->label(title);
        const QRect ownPlace = heading->geometry();
        openJob({.newJob = false, .customerName = name});
        for (const char *other : below) {
            SCOPED_TRACE(other);
            EXPECT_TRUE(headingWhole(heading, QLatin1String(opening) + name, {this->widget(other)}));
        }
        openJob({.newJob = false, .customerName = QStringLiteral("Hale")});
        EXPECT_EQ(heading->text(), QLatin1String(opening) + QStringLiteral("Hale"));
        EXPECT_FALSE(heading->wordWrap());
        EXPECT_EQ(heading->geometry(), ownPlace);
    }
    // The user comes back to the worksheet from another window of the program.
    void comeBack()
    {
        FormWindow other(QStringLiteral("Other"));
        other.showForm();
        QApplication::processEvents();
        this->sheet->showForm();
        QApplication::processEvents();
    }

    // The job's rooms, as stored, giving these load totals: room 1, "House", with its loads worked
    // out as a cooling load of `gain` and a heat loss of `loss` BTUH. Without either, room 1 is
    // empty and the job keeps no totals.
    void giveLoadTotals(float gain, float loss)
    {
        std::array<model::Room, model::Job::MaxRooms> rooms = test::openJob().rooms;
        model::Room &house = rooms[0];
        house = {};
        if (gain != 0 || loss != 0) {
            house.name = QStringLiteral("House");
            house.loads = model::RoomLoadResults{.BTU = gain, .T = gain / 12000, .QW = loss};
        }
        test::jobDocument().loadRooms(rooms, test::openJob().returns);
    }

    QString notes() const { return this->text("txtNotes"); }
    // A field of the report notes' row as Setup keeps it.
    void setNote(const char *field, const FieldValue &value)
    {
        Database::open(folder.settingsDatabase(), OpenMode::Shared)
            .execute(QStringLiteral("UPDATE \"PrintText\" SET \"%1\" = ?").arg(QLatin1String(field)), {value});
    }
    void dropNotes()
    {
        Database::open(folder.settingsDatabase(), OpenMode::Shared).execute(QStringLiteral("DROP TABLE PrintText"));
    }

    TempDataFolder folder;
    JobRecord record;
};

} // namespace hk::test
