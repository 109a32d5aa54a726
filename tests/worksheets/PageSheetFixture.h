#pragma once
// The bid or payback worksheet on a fresh application state whose program folder holds fresh
// copies of the factory databases (the defaults a new job takes, the report notes), with a
// company whose letterhead the page shows.

#include "CostSheetFixture.h"
#include "shared/JobRecord.h"
#include "shared/widgets/FormWindow.h"
#include "support/TempDataFolder.h"
#include "support/TextFits.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace hk::test {

template <class Sheet>
class PageSheetTest : public CostSheetTest<Sheet> {
protected:
    void SetUp() override
    {
        CostSheetTest<Sheet>::SetUp();
        AppState &state = appState();
        state.ProgramFolder = folder.path();
        state.ConstructionQuality = QStringLiteral("Normal");
        state.Company.CoName = QStringLiteral("Fenwick Heating");
        state.Company.CoAddress = QStringLiteral("12 Forge Street");
        state.Company.CoCity = QStringLiteral("Dayton");
        state.Company.CoState = QStringLiteral("OH");
        state.Company.CoZip = QStringLiteral("45402");
        state.Company.CoPhone = QStringLiteral("555-0101");
        state.Company.CoLicenseNumber = QStringLiteral("HV-2291");
    }

    // A box of one line or several, or a label.
    QString shown(const char *name) const
    {
        if (auto *area = qobject_cast<QPlainTextEdit *>(this->widget(name)))
            return area->toPlainText();
        return this->text(name);
    }
    void openJob(const JobOpening &opening)
    {
        this->sheet->openJob(opening);
        QApplication::processEvents();
    }
    // A stored job opened on the sheet, its saved record holding these fields (the others Null).
    void openStored(const QList<std::pair<const char *, FieldValue>> &fields, bool changed = false)
    {
        record = JobRecord();
        for (const auto &[name, value] : fields)
            record.set(QLatin1String(name), value);
        openJob({.customerChanged = changed, .customerName = QStringLiteral("Ann Smith"), .savedJob = &record});
    }
    // The user comes back to the sheet from another window of the program.
    void comeBack()
    {
        FormWindow other(QStringLiteral("Other"));
        other.showForm();
        QApplication::processEvents();
        this->sheet->showForm();
        QApplication::processEvents();
    }

    // A company with a long but real e-mail address (the 40 characters Basic Setup takes) and a
    // fax: the contact line of the letterhead, opened on a new job, is read whole.
    void expectContactLineReadWhole()
    {
        CompanySettings &company = appState().Company;
        company.CoPhone = QStringLiteral("614-555-0142");
        company.CoFax = QStringLiteral("614-555-0143");
        for (const char *email : {"service@buckeyecomfortheating.com", "estimating@buckeyecomfortheatingcool.com"}) {
            company.CoEmail = QLatin1String(email);
            openJob({.newJob = true, .customerName = QStringLiteral("Ann Smith")});
            const auto *line = qobject_cast<QLabel *>(this->widget("lblCoPhone"));
            ASSERT_NE(line, nullptr);
            EXPECT_TRUE(line->text().endsWith(QLatin1String(email)));
            EXPECT_TRUE(fitsWhole(line, line->text()))
                << email << ": " << textWidth(line, line->text()) << " px in " << textRoom(line);
            EXPECT_TRUE(this->widget("PixScrollBox")->rect().contains(line->geometry())) << "on the page";
        }
    }

    TempDataFolder folder;
    JobRecord record;
};

} // namespace hk::test
