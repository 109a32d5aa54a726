// Opening stored jobs, starting new ones and going on to the worksheets from the customer window.
#include "jobs/CustomerWindowFixture.h"
#include "support/widgets/TextFits.h"

#include "jobstore/RoomTexts.h"
#include "platform/sqlite/Database.h"
#include "support/DatabaseFileTools.h"
#include "shared/AppState.h"
#include "shared/NumberText.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/CurrentWindow.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <vector>
#include "support/widgets/OpenDocument.h"

using namespace hk;
using namespace hk::jobs;
using jobstore::RoomList;
using jobstore::RoomRecord;
using hk::test::Fields;
using hk::test::roomRow;

namespace {

// Colours the job's flag labels are expected to take. Job 11 stores "Y" for LoadDone and
// PayBackDone and shows those labels Black. Its BidDone is a lowercase "y", and its label shows
// LightGrey, as does the heat label, which has no stored flag.
const QColor Black(0, 0, 0);
const QColor LightGrey(192, 192, 192);

// Room 1 of a job as the program writes a room calculated (24,000 BTUH gained, the job's only
// load) and sized (120 CFM): its results, its sizes and the job's totals, which are its own.
Fields calculatedRoomRow(const QString &name)
{
    // Room 1 is filled in place through the reference, so the store calls below write into the
    // same record that the loop at the end reads.
    RoomList rooms;
    RoomRecord &room = rooms[1];
    model::RoomLoadResults results;
    results.BTU = 24000.0f;
    results.T = 2.0f;
    results.QW = 30000.0f;
    // The opening test reads these results back on room 1 as BTU "24000" and GTHG "24,000".
    jobstore::storeRoomLoadResults(room, results);
    // The third value, 120, is the size that the opening test reads back as ROOMRETURNCFM "120".
    jobstore::writeRoomSizes(room, {150.0f, 1200.0f, 120.0f, {"6\"", "10x4"}, 1, 0.0f, {}, {"8\"", "12x6"}});
    jobstore::storeTotals(rooms, jobstore::structureTotalTexts({24000.0, 30000.0, 2.0, 0.0}));
    Fields members;
    // Only members that are both stored and non-empty after the calls above go into the row, so
    // the row holds just what the store calls wrote. Each one is read through its
    // pointer-to-member.
    for (const auto &info : RoomRecord::members())
        if (info.stored && !(room.*info.member).isEmpty())
            members.insert(QLatin1StringView(info.name), FieldValue(room.*info.member));
    return roomRow(1, name, members);
}

// Two jobs whose customer names differ only in case. Job 11 has three room slots and job 12 has
// one room. The window is shown the way a worksheet shows it.
class CustomerJob : public test::CustomerWindowTest {
protected:
    void SetUp() override
    {
        CustomerWindowTest::SetUp();
        // Job 11 covers the cases the opening test checks: a Note with CR LF line ends, a null TR2
        // that reads back as "0", a stored quality "Best", and done flags written in different
        // cases.
        fixture.addJob(11, {{"Customername", FieldValue("Smith")},
                            {"Address1", FieldValue("12 Elm Street")},
                            {"City", FieldValue("Dover")},
                            {"Note", FieldValue("Two storey\r\nbasement")},
                            {"JobDate", FieldValue("1/2/2024")},
                            {"OptnButton", FieldValue("Best")},
                            {"LoadDone", FieldValue("Y")},
                            {"BidDone", FieldValue("y")},
                            {"PayBackDone", FieldValue("Y")},
                            {"TM", FieldValue("95")},
                            {"TR2", FieldValue::null()},
                            {"ELECCOST", FieldValue(0.12)}});
        fixture.addRooms(11, {calculatedRoomRow("Kitchen"), roomRow(2, "Den"), roomRow(3, "na")});
        // Job 12's quality is a lowercase "best". The next tests show it is not recognised:
        // "Normal" is checked and no option is enabled.
        fixture.addJob(12, {{"Customername", FieldValue("smith")}, {"OptnButton", FieldValue("best")}});
        fixture.addRooms(12, {roomRow(1, "Attic")});
        showFrom(QStringLiteral("LoadCalc"));
    }

    // Reads the foreground colour of the named widget. The tests use it on the job's flag labels.
    QColor labelColour(const char *name) const { return foreColour(widget(QLatin1StringView(name))); }
};

} // namespace

TEST_F(CustomerJob, PickingARowOpensThatJobWithItsRoomsAndValues)
{
    // A search for "s" lists both jobs. Row 0 is "Smith", job 11, and row 1 is "smith", job 12.
    openJob(QStringLiteral("s"), 0);
    EXPECT_FALSE(window->inSearchMode());
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QStringLiteral("Smith"));
    EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QStringLiteral("11"));
    EXPECT_EQ(text(QStringLiteral("txtCity")), QStringLiteral("Dover"));
    EXPECT_EQ(test::openJob().header.City, QStringLiteral("Dover"));
    // The note box gives its lines back with LF; the job keeps its CR LF.
    EXPECT_EQ(test::openJob().header.Note, QStringLiteral("Two storey\r\nbasement"));
    EXPECT_EQ(test::openJob().header.JobNumber, QStringLiteral("11"));
    // The job number comes from the store, so its box stays read-only once a job is open.
    EXPECT_TRUE(box(QStringLiteral("txtJobNumber"))->isReadOnly());

    EXPECT_EQ(test::jobRooms()[1].S, QStringLiteral("Kitchen"));
    EXPECT_EQ(test::jobRooms()[1].BTU, QStringLiteral("24000"));
    EXPECT_EQ(test::jobRooms()[1].GTHG, QStringLiteral("24,000"));
    EXPECT_EQ(test::jobRooms()[1].ROOMRETURNCFM, QStringLiteral("120"));
    // A slot without a room keeps the name the file gives it, so its totals and its save stay as
    // the file's; the job opens on its first room.
    EXPECT_EQ(test::jobRooms()[3].S, QStringLiteral("na"));
    EXPECT_EQ(test::jobDocument().currentRoom(), 1);
    EXPECT_EQ(test::openJob().conditions.TM, QStringLiteral("95"));
    // The stored TR2 is null and comes back as the text "0", not as an empty string.
    EXPECT_EQ(test::openJob().conditions.TR2, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(test::openJob().conditions.ELECCOST, 0.12f);

    // Only the stored quality's option is enabled on an opened job, so the other qualities cannot
    // be picked.
    EXPECT_TRUE(option(QStringLiteral("optnBest"))->isChecked());
    EXPECT_TRUE(option(QStringLiteral("optnBest"))->isEnabled());
    EXPECT_FALSE(option(QStringLiteral("optnNormal"))->isEnabled());
    EXPECT_EQ(labelColour("LblLoad"), Black);
    EXPECT_EQ(labelColour("lblBid"), LightGrey);
    EXPECT_EQ(labelColour("LblPayback"), Black);
    EXPECT_EQ(labelColour("LblHeat"), LightGrey);
    // Here the grey worksheet button is hidden because a job is open. The New test shows it again
    // for a job that has no name yet.
    EXPECT_TRUE(button(QStringLiteral("cmdCloseCustomerWindow"))->isHidden());
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::Existing);
    // Filling the boxes on open does not count as an edit, so the header starts out saved.
    EXPECT_FALSE(test::jobDocument().unsaved().testFlag(model::JobPart::Header));
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty());
}

TEST_F(CustomerJob, NamesThatDifferOnlyInCaseOpenEachByItsOwnRow)
{
    // Row 1 of the "s" search is the lowercase "smith". Picking it must open job 12, not the first
    // job whose name matches without regard to case.
    openJob(QStringLiteral("s"), 1);
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QStringLiteral("smith"));
    EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QStringLiteral("12"));
    EXPECT_EQ(test::jobRooms()[1].S, QStringLiteral("Attic"));
    // An unknown stored quality shows "Normal" with no option to choose.
    EXPECT_TRUE(option(QStringLiteral("optnNormal"))->isChecked());
    for (const char *name : {"optnCustom", "optnNormal", "optnPoor", "optnBest"})
        EXPECT_FALSE(option(QLatin1StringView(name))->isEnabled()) << name;
}

TEST_F(CustomerJob, EveryColumnOfAJobNumberRowOpensThatJob)
{
    // The search is repeated on every pass because each click opens a job and takes the window out
    // of search mode.
    for (int column = 0; column < 5; ++column) {
        SCOPED_TRACE(column);
        // The typed "1" matches job numbers 11 and 12 as a prefix. Row 1 is job 12, and its
        // customer name is in column 3.
        search(QStringLiteral("txtJobNumber"), QStringLiteral("1"));
        ASSERT_EQ(list()->model()->columnCount(), 5);
        ASSERT_EQ(cellText(1, 3), QStringLiteral("smith"));
        clickListCell(1, column);
        EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QStringLiteral("12"));
    }
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty());
}

TEST_F(CustomerJob, AClickBelowTheJobsOnlyHidesTheList)
{
    search(QStringLiteral("txtCustomername"), QStringLiteral("s"));
    // Only two jobs match "s", so row 5 is an empty row of the list. A click there hides the list
    // without opening a job.
    clickListCell(5, 0);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_TRUE(window->inSearchMode());
    EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QString());
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty());
}

TEST_F(CustomerJob, AJobDeletedSinceTheSearchIsNotFound)
{
    search(QStringLiteral("txtCustomername"), QStringLiteral("s"));
    {
        // The database is opened in its own scope so that it is closed again before the pick reads
        // the job.
        Database db = Database::open(fixture.folder.jobsDatabase());
        db.execute(QStringLiteral("DELETE FROM \"Projects\" WHERE \"JobNumber\" = ?"), {FieldValue(11)});
    }
    // The list still shows job 11, which was built before the delete. Picking it reports the
    // missing record and keeps the search open.
    clickListCell(0, 0);
    ASSERT_EQ(fixture.dialogs->shown().size(), 1);
    EXPECT_EQ(fixture.dialogs->lastText(), QStringLiteral("Record Not Found"));
    EXPECT_EQ(fixture.dialogs->shown().back().title, QStringLiteral("Customers"));
    EXPECT_TRUE(window->inSearchMode());
}

TEST_F(CustomerJob, AJobDatabaseDamagedSinceTheSearchIsNamedNotTakenForAJobThatIsGone)
{
    search(QStringLiteral("txtCustomername"), QStringLiteral("s"));
    const QString file = fixture.folder.jobsDatabase();
    // 8192 random bytes from seed 25 overwrite the file, so the pick cannot read it as a database.
    test::writeFileBytes(file, test::randomBytes(8192, 25));
    clickListCell(0, 0);
    ASSERT_EQ(fixture.dialogs->shown().size(), 1);
    const QString shown = fixture.dialogs->lastText();
    // The message begins with the number 3343 and names the folder of the file with native
    // separators.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Error getting job data:  3343\r"))) << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("The database LPROJECTS.MDB in %1 is damaged.")
                                   .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()))))
        << qPrintable(shown);
    EXPECT_EQ(fixture.dialogs->shown().back().title, QStringLiteral("Database Error"));
    // The same bytes are still in the file, so the failed open did not write to it.
    EXPECT_EQ(test::fileBytes(file), test::randomBytes(8192, 25)) << "written";
    EXPECT_TRUE(window->inSearchMode());
}

// A job whose rooms cannot be read is named and not opened: no Worksheet is offered on a job
// without rooms, the search stays for another job.
TEST_F(CustomerJob, AMissingRoomTableIsReportedAndTheJobIsNotOpened)
{
    // Job 13 gets no rooms, so reading its room table fails when it is picked.
    fixture.addJob(13, {{"Customername", FieldValue("Tanner")}});
    openJob(QStringLiteral("Tan"));
    ASSERT_EQ(fixture.dialogs->shown().size(), 1);
    EXPECT_TRUE(fixture.dialogs->lastText().startsWith(QStringLiteral("Error getting job data:  ")));
    // No Smith job was opened beforehand, and the check on job 13's number shows the failed pick
    // opened nothing.
    EXPECT_NE(test::openJob().header.JobNumber, QStringLiteral("13"));
    EXPECT_TRUE(window->inSearchMode());
    EXPECT_FALSE(widget(QStringLiteral("ImgGotoWorksheet"))->isVisibleTo(window.get()));
}

TEST_F(CustomerJob, WorksheetOpensAStoredJobOnTheLoadWorksheet)
{
    openJob(QStringLiteral("Smith"));
    // Calls are cleared so that only the worksheet click's calls are compared.
    calls.clear();
    click(QStringLiteral("ImgGotoWorksheet"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("open LoadCalc")});
    // opening records the request the worksheet button makes: whether the job is new, its customer
    // name, and a copy of the job as stored.
    ASSERT_TRUE(opening);
    EXPECT_FALSE(opening->newJob);
    EXPECT_FALSE(test::jobDocument().isUnsaved()) << "the worksheet opens the job as stored";
    EXPECT_EQ(opening->customerName, QStringLiteral("Smith"));
    ASSERT_TRUE(opening->saved.has_value());
    EXPECT_EQ(opening->saved->header.JobNumber, QStringLiteral("11"));
    EXPECT_FALSE(button(QStringLiteral("cmdCloseCustomerWindow"))->isHidden());
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::Existing);
}

TEST_F(CustomerJob, EditedCustomerDataMarksTheWorksheetUnsaved)
{
    openJob(QStringLiteral("Smith"));
    // A Delete in the empty Address2 box changes no text, so the header must stay saved. Only a
    // real change marks it unsaved.
    QTest::keyClick(box(QStringLiteral("txtAddress2")), Qt::Key_Delete);
    EXPECT_FALSE(test::jobDocument().unsaved().testFlag(model::JobPart::Header));
    type(QStringLiteral("txtAddress2"), QStringLiteral("x"));
    EXPECT_TRUE(test::jobDocument().unsaved().testFlag(model::JobPart::Header));
    EXPECT_EQ(test::openJob().header.Address2, QStringLiteral("x"));
    // The worksheet button opens the form of the current window, here LDuct, and the unsaved
    // header is carried into it.
    CurrentWindow::set(WindowName::DuctWorksheet);
    calls.clear();
    click(QStringLiteral("ImgGotoWorksheet"));
    EXPECT_EQ(calls, QStringList{QStringLiteral("open LDuct")});
    ASSERT_TRUE(opening);
    EXPECT_TRUE(test::jobDocument().unsaved().testFlag(model::JobPart::Header)) << "the worksheet opens it unsaved";
    EXPECT_FALSE(opening->newJob);
}

TEST_F(CustomerJob, GoingToTheMainMenuDropsTheJob)
{
    openJob(QStringLiteral("Smith"));
    calls.clear();
    click(QStringLiteral("cmdCancel"));
    // The order matters: the main menu comes to the front and the room worksheets are hidden
    // before other forms are unloaded and the job is dropped.
    EXPECT_EQ(calls, (QStringList{"main menu in front", "room worksheets hidden", "unload others", "job dropped"}));
    EXPECT_FALSE(window->isVisible());
    // Dropping the job empties its rooms and the customer boxes.
    EXPECT_EQ(test::jobRooms()[1].S, QString());
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QString());
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty());
}

TEST_F(CustomerJob, ActivationPlacesTheWindowAndShowsTheBoundJobsFlags)
{
    openJob(QStringLiteral("Smith"));
    window->hide();
    // The first show from LDuct places the window from placeOfForm, which gives left 2875 and top
    // 1425 in twips.
    placeOfForm = QPoint(1200, 600);
    showFrom(QStringLiteral("LDuct"));
    EXPECT_TRUE(calls.contains(QStringLiteral("place LDuct")));
    EXPECT_EQ(window->leftTwips(), 2875);
    EXPECT_EQ(window->topTwips(), 1425);
    EXPECT_FALSE(window->dataFind().hasRecordSource());
    EXPECT_EQ(labelColour("LblLoad"), Black);
    // A stored job's quality cannot be changed.
    for (const char *name : {"optnCustom", "optnNormal", "optnPoor", "optnBest"})
        EXPECT_FALSE(option(QLatin1StringView(name))->isEnabled()) << name;

    calls.clear();
    window->hide();
    // A later show from LSetup2 does not place the window again, so it keeps the left position
    // from the first show.
    showFrom(QStringLiteral("LSetup2"));
    EXPECT_FALSE(calls.contains(QStringLiteral("place LSetup2")));
    EXPECT_EQ(window->leftTwips(), 2875);
}

TEST_F(CustomerJob, NewStartsAnEmptyJobOfNormalQuality)
{
    openJob(QStringLiteral("Smith"));
    calls.clear();
    click(QStringLiteral("cmdNewJob"));
    // New from an open job makes only the "job dropped" call. The date box shows today's short
    // date and every quality can be chosen.
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::New);
    EXPECT_EQ(calls, QStringList{QStringLiteral("job dropped")});
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QString());
    EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QString());
    EXPECT_EQ(text(QStringLiteral("txtJobDate")), num::shortDate(QDate::currentDate()));
    EXPECT_EQ(test::jobRooms()[1].S, QString());
    EXPECT_TRUE(option(QStringLiteral("optnNormal"))->isChecked());
    for (const char *name : {"optnCustom", "optnNormal", "optnPoor", "optnBest"})
        EXPECT_TRUE(option(QLatin1StringView(name))->isEnabled()) << name;
    for (const char *name : {"LblLoad", "LblDuct", "LblHeat", "LblCool", "lblBid", "LblPayback"})
        EXPECT_EQ(labelColour(name), LightGrey) << name;
    EXPECT_TRUE(box(QStringLiteral("txtCustomername"))->hasFocus());
    EXPECT_FALSE(button(QStringLiteral("cmdCloseCustomerWindow"))->isHidden());
    // While a new job is being started, the New button is hidden.
    EXPECT_TRUE(button(QStringLiteral("cmdNewJob"))->isHidden());

    click(QStringLiteral("optnBest"));
    // imgNewJob on a job that is still new explains why and puts the quality back to Normal.
    click(QStringLiteral("imgNewJob"));
    EXPECT_TRUE(option(QStringLiteral("optnNormal"))->isChecked());
    EXPECT_EQ(fixture.dialogs->lastText(), QStringLiteral("The current job is a new job. It has not been saved"));
    EXPECT_EQ(fixture.dialogs->shown().back().title, QStringLiteral("New Job"));
}

TEST_F(CustomerJob, TheGreyWorksheetButtonExplains)
{
    // With no customer name the grey button asks for one. Once a name is set, it asks for a new or
    // existing job.
    click(QStringLiteral("cmdCloseCustomerWindow"));
    EXPECT_EQ(fixture.dialogs->lastText(), QStringLiteral("A Customer Name is required."));
    EXPECT_EQ(fixture.dialogs->shown().back().title, QStringLiteral("Customer Information"));
    // setText changes the box without key events, so typing never starts a job here and the second
    // message follows.
    box(QStringLiteral("txtCustomername"))->setText(QStringLiteral("Ames"));
    click(QStringLiteral("cmdCloseCustomerWindow"));
    EXPECT_EQ(fixture.dialogs->lastText(),
              QStringLiteral("You must start a new job or select an existing job before proceeding to the worksheet."));
}

TEST_F(CustomerJob, GoToWorkSheetWantsANameExceptForTheMainMenu)
{
    // A direct call gives a message with a leading space, unlike the button's, and keeps the
    // window shown without opening any form.
    window->GoToWorkSheet();
    EXPECT_EQ(fixture.dialogs->lastText(), QStringLiteral(" A Customer Name is required."));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(calls.filter(QStringLiteral("open")).isEmpty());

    CurrentWindow::set(WindowName::MainMenu);
    // With the main menu current, the window is simply hidden and no second dialog appears.
    window->GoToWorkSheet();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fixture.dialogs->shown().size(), 1);
}

TEST_F(CustomerJob, TheCloseBoxEmptiesTheWindowForItsNextShow)
{
    openJob(QStringLiteral("Smith"));
    calls.clear();
    // The close box leaves the same way the Cancel button does.
    window->close();
    EXPECT_FALSE(window->isVisible());
    // As Main Menu leaves: the worksheets waiting for a job go with it.
    EXPECT_EQ(calls, (QStringList{"main menu in front", "room worksheets hidden", "unload others", "job dropped"}));
    EXPECT_EQ(test::jobRooms()[1].S, QString());
    showFrom(QStringLiteral("LoadCalc"));
    // On the next show the window is back at a width of 6300 twips, with empty boxes and Normal
    // quality.
    EXPECT_EQ(window->widthTwips(), 6300);
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QString());
    EXPECT_TRUE(option(QStringLiteral("optnNormal"))->isChecked());
}

TEST_F(CustomerJob, CaptionsRunInDotsUpToTheirBoxesInTheWindowsFont)
{
    // Each dotted caption is its label name followed by its words, which are exact and include any
    // trailing blank.
    const struct {
        const char *label;
        const char *words; // what comes before the dots
    } dotted[] = {
        {"lblCustomername", "Customer Name "}, {"lblAddress1", "Address1 "},
        {"lblAddress2", "Address2 "},          {"lblCity", "City "},
        {"lblPhone1", "Phone1"},               {"lblEmail", "E-mail "},
        {"lblNote", "Note "},                  {"lblJobNumber", "Job Number "},
        {"lblJobDate", "Job Date "},           {"lblDesignConditions", "Design Conditions "},
        {"lblProjectIncludes", "Project Includes "},
    };
    // The dialog face the window is shown in, then a smaller one: the leaders are filled anew.
    for (const double points : {8.25, 7.5}) {
        QFont face(QString::fromLatin1(DialogFontFamily));
        face.setPointSizeF(points);
        // Setting a new font refills the leaders, so the counts of dots are checked again at each
        // size.
        window->setFont(face);
        for (const auto &c : dotted) {
            SCOPED_TRACE(std::string(c.label) + " at " + std::to_string(points) + " points");
            const auto *label = window->findChild<QLabel *>(QLatin1StringView(c.label));
            ASSERT_NE(label, nullptr);
            const QString text = label->text();
            ASSERT_TRUE(text.startsWith(QLatin1StringView(c.words))) << text.toStdString();
            // What follows the words must be dots alone, at least two of them.
            const QString dots = text.mid(static_cast<int>(qstrlen(c.words)));
            EXPECT_EQ(dots, QString(dots.size(), QLatin1Char('.')));
            EXPECT_GE(dots.size(), 2);
            // One line that ends at the label's right edge: one dot more would not fit.
            const QFontMetrics metrics(label->font());
            EXPECT_LT(metrics.horizontalAdvance(text), label->width());
            EXPECT_GE(metrics.horizontalAdvance(text + QLatin1Char('.')), label->width());
        }
    }
    // The short captions beside the boxes keep their words as they are.
    for (auto [label, caption] : {std::pair{"lblState", "State "}, std::pair{"lblZip", "Zip"},
                                  std::pair{"lblPhone2", "Phone2"}, std::pair{"lblFax", "Fax "}})
        EXPECT_EQ(window->findChild<QLabel *>(QLatin1StringView(label))->text(), QLatin1StringView(caption));
}

// Each worksheet applies the defaults of the quality set here (WorksheetOpenTest.cpp).
TEST_F(CustomerJob, ANewJobOpensWithTheChosenQualityOnEveryWorksheet)
{
    // Each form is shown in turn. The window is hidden first so that every pass starts with a
    // fresh show.
    for (const char *form : {"LoadCalc", "LDuct", "LCool", "LHeat", "LBid", "LPaybak"}) {
        SCOPED_TRACE(form);
        window->hide();
        showFrom(QLatin1StringView(form));
        click(QStringLiteral("cmdNewJob"));
        type(QStringLiteral("txtCustomername"), QStringLiteral("Ames"));
        // Typing a name makes the job ready to open, which hides the grey worksheet button.
        EXPECT_TRUE(button(QStringLiteral("cmdCloseCustomerWindow"))->isHidden()); // the job can be opened
        // Every character after the first is typed with the job ready to open.
        EXPECT_TRUE(test::jobDocument().unsaved().testFlag(model::JobPart::Header));
        click(QStringLiteral("optnBest"));
        // The document's quality is set back to Normal by hand. The job still opens as Best, so
        // the checked option decides the quality.
        test::jobDocument().setQuality(model::ConstructionQuality::Normal);
        calls.clear();
        // Resetting opening makes the checks below see this pass's request and not an earlier one.
        opening.reset();
        click(QStringLiteral("ImgGotoWorksheet"));
        EXPECT_EQ(test::jobDocument().status(), model::JobStatus::New);
        EXPECT_EQ(test::openJob().quality, model::ConstructionQuality::Best);
        EXPECT_EQ(test::openJob().header.CustomerName, QStringLiteral("Ames"));
        EXPECT_EQ(test::openJob().header.OptnButton, QStringLiteral("Best"));
        EXPECT_EQ(calls, QStringList{QStringLiteral("open ") + QLatin1StringView(form)});
        ASSERT_TRUE(opening);
        EXPECT_TRUE(opening->newJob);
        EXPECT_TRUE(test::jobDocument().unsaved().testFlag(model::JobPart::Header));
        EXPECT_EQ(opening->customerName, QStringLiteral("Ames"));
        // A new job has no stored copy to pass to the worksheet.
        EXPECT_EQ(opening->saved, std::nullopt);
    }
}

TEST_F(CustomerJob, TabRunsDownTheBoxesThenTheJobDateTheJobNumberAndTheButtons)
{
    openJob(QStringLiteral("Smith"));
    box(QStringLiteral("txtCustomername"))->setFocus();
    QStringList order;
    // Fifteen Tabs cover the thirteen boxes and reach the buttons after them.
    for (int i = 0; i < 15; ++i) {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        order << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(order.mid(0, 13),
              (QStringList{"txtCustomername", "txtAddress1", "txtAddress2", "txtCity", "txtState", "txtZip",
                           "txtPhone1", "txtPhone2", "txtfax", "txtEmail", "txtNote", "txtJobDate",
                           "txtJobNumber"}));
    // After the job number, cmdFindCustomer must be among the next two widgets to take focus.
    EXPECT_TRUE(order.mid(13).contains(QStringLiteral("cmdFindCustomer")));
    EXPECT_EQ(test::openJob().header.Note, QStringLiteral("Two storey\r\nbasement")); // Tab typed nothing into it
    EXPECT_FALSE(test::jobDocument().unsaved().testFlag(model::JobPart::Header));
}

// A stored job's real phone numbers and its job date are read whole in their boxes, whatever
// form the date takes.
TEST_F(CustomerJob, PhoneNumbersAndTheJobDateAreReadWhole)
{
    const QString phones[] = {QStringLiteral("(614) 555-0198"), QStringLiteral("(614) 555-7734"),
                              QStringLiteral("(614) 555-7735")};
    fixture.addJob(13, {{"Customername", FieldValue("Delacroix")},
                        {"Phone1", FieldValue(phones[0])},
                        {"Phone2", FieldValue(phones[1])},
                        {"Fax", FieldValue(phones[2])}});
    fixture.addRooms(13, {roomRow(1, "Hall")});
    // The window gets the program's dialog font before the job opens, so every width below is
    // measured in that font.
    window->setFont(dialogFont()); // as the program makes the window
    openJob(QStringLiteral("Delacroix"));
    const char *const boxes[] = {"txtPhone1", "txtPhone2", "txtfax"};
    // Each phone box must show its whole stored number in the window's font.
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        QLineEdit *shown = box(QLatin1String(boxes[i]));
        EXPECT_EQ(shown->text(), phones[i]);
        EXPECT_TRUE(test::fitsWhole(shown, phones[i]))
            << boxes[i] << ": " << test::textWidth(shown, phones[i]) << " px in " << test::textRoom(shown);
    }
    // The widest day and month in the short date of this system and of some others.
    const QDate widest(2026, 12, 28);
    for (const QLocale &locale : {QLocale::system(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::C)}) {
        const QString date = num::shortDate(widest, locale);
        EXPECT_TRUE(test::fitsWhole(box(QStringLiteral("txtJobDate")), date))
            << date.toStdString() << ": " << test::textWidth(box(QStringLiteral("txtJobDate")), date) << " px in "
            << test::textRoom(box(QStringLiteral("txtJobDate")));
    }
    // A long e-mail address has to fit whole in its box too.
    const QString email = QStringLiteral("jim.and.karen.whitfield@gmail.com");
    EXPECT_TRUE(test::fitsWhole(box(QStringLiteral("txtEmail")), email))
        << test::textWidth(box(QStringLiteral("txtEmail")), email) << " px in " << test::textRoom(box(QStringLiteral("txtEmail")));
    // Every box and caption of a row stands apart, left to right, inside the window.
    const std::vector<std::vector<const char *>> rows = {{"lblPhone1", "txtPhone1", "lblPhone2", "txtPhone2"},
                                                         {"lblEmail", "txtEmail", "lblFax", "txtfax"},
                                                         {"lblJobDate", "txtJobDate", "lblAssignedDate"},
                                                         {"lblJobNumber", "txtJobNumber", "lblAssignedNumber"}};
    for (const auto &row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Each widget must lie inside the window, and its left edge must start past the right
            // edge of the widget before it in its row.
            const QRect place = widget(QLatin1String(row[i]))->geometry();
            EXPECT_TRUE(window->rect().contains(place)) << row[i];
            if (i > 0) {
                EXPECT_LT(widget(QLatin1String(row[i - 1]))->geometry().right(), place.left()) << row[i];
            }
        }
    // The captions beside the boxes are read whole.
    for (const char *name : {"lblPhone2", "lblFax"}) {
        // The captions lblPhone2 and lblFax are checked without their trailing blanks.
        const auto *caption = qobject_cast<QLabel *>(widget(QLatin1String(name)));
        EXPECT_TRUE(test::fitsWhole(caption, caption->text().trimmed())) << name;
    }
}
