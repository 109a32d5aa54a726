// Searching the job database from the customer window.
#include "jobs/CustomerWindowFixture.h"

#include "platform/Database.h"
#include "support/DatabaseFileTools.h"
#include "shared/AppState.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include "support/widgets/OpenDocument.h"

using namespace hk;
using namespace hk::jobs;
using hk::test::Fields;

namespace {

class CustomerSearch : public test::CustomerWindowTest {
protected:
    void SetUp() override
    {
        CustomerWindowTest::SetUp();
        job(1, "Smith", "12 Elm Street", "555-1000");
        job(2, "smith", " 12 Oak Lane", "555-2000");
        job(3, "D'Arcy", "4 High Street", "777-1234");
        job(4, "D Arcy", "9 Low Road", "");
        job(5, "Jones", "", "555-3000");
        job(50, "Baker", "50 Mill Road", "");
        job(55, "Archer", "", "");
        job(105, "Cole", "", "");
        showFrom(QStringLiteral("LoadCalc"));
    }

    void job(int number, const char *name, const char *address, const char *phone)
    {
        fixture.addJob(number, {{"Customername", FieldValue(name)},
                                {"Address1", FieldValue(address)},
                                {"Phone1", FieldValue(phone)}});
    }

    QStringList column(int c) const
    {
        QStringList cells;
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            cells << cellText(row, c);
        while (!cells.isEmpty() && cells.back().isEmpty())
            cells.removeLast();
        return cells;
    }
};

} // namespace

TEST_F(CustomerSearch, EachSearchBoxListsItsMatchesBesideTheBox)
{
    const struct {
        const char *box;
        const char *typed;
        const char *pattern;
        int top, height, column0;
        int column1; // 0: the second column is not used
        QStringList values;
        QStringList names;
        int rows;
    } cases[] = {
        {"txtCustomername", "s", "s*", 390, 1725, 4395, 0, {"Smith", "smith"}, {}, 8},
        {"txtAddress1", " 12", " 12*", 690, 1725, 4395, 0, {" 12 Oak Lane"}, {}, 8},
        {"txtPhone1", "  555", "555*", 1590, 1725, 1120, 3275, {"555-1000", "555-2000", "555-3000"},
         {"Smith", "smith", "Jones"}, 8},
        {"txtJobNumber", "5", "5*", 870, 1695, 1000, 3395, {"5", "50", "55"}, {"Jones", "Baker", "Archer"}, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        calls.clear();
        search(QLatin1StringView(c.box), QLatin1StringView(c.typed));
        EXPECT_EQ(window->searchValue(), QLatin1StringView(c.pattern));
        ASSERT_TRUE(list()->isVisible());
        EXPECT_EQ(list()->geometry(), QRect(twips(1680), twips(c.top), twips(4395), twips(c.height)));
        EXPECT_EQ(list()->columnWidth(0), twips(c.column0));
        if (c.column1) {
            EXPECT_EQ(list()->columnWidth(1), twips(c.column1));
        }
        EXPECT_EQ(list()->model()->rowCount(), c.rows);
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            EXPECT_EQ(list()->rowHeight(row), twips(240)) << "row " << row; // a grid row's standard height
        // The columns fill the list's width: nothing to scroll to across.
        QApplication::processEvents();
        EXPECT_FALSE(list()->horizontalScrollBar()->isVisible());
        EXPECT_EQ(column(0), c.values);
        EXPECT_EQ(column(1), c.names);
        click(QStringLiteral("cmdCancelFind"));
    }
}

TEST_F(CustomerSearch, RowCountsFollowTheNumberOfMatches)
{
    for (int n = 200; n < 206; ++n)
        job(n, "Row", "", "");
    search(QStringLiteral("txtJobNumber"), QStringLiteral("20"));
    EXPECT_EQ(list()->model()->rowCount(), 7); // six matches
    type(QStringLiteral("txtJobNumber"), QStringLiteral("5"));
    EXPECT_EQ(list()->model()->rowCount(), 8); // one match
}

TEST_F(CustomerSearch, AListOfThousandsShowsEachRowItsOwnJobAndPicksIt)
{
    {
        Database db = Database::open(fixture.folder.jobsDatabase());
        Transaction adding = db.transaction();
        for (int n = 1000; n < 4000; ++n)
            db.execute("INSERT INTO Projects (JobNumber, Customername, Phone1) VALUES (?, ?, ?)",
                       {FieldValue(n), FieldValue(QStringLiteral("Lee %1").arg(n)),
                        FieldValue(n % 3 ? QStringLiteral("555-%1").arg(n) : QString())});
        adding.commit();
    }
    fixture.addRooms(3998, {test::roomRow(1, QStringLiteral("Kitchen"))});
    search(QStringLiteral("txtPhone1"), QStringLiteral("555-"));
    // Jobs 1, 2 and 5 of the fixture, then every job of 1000 to 3999 with a phone number.
    ASSERT_EQ(list()->model()->rowCount(), 3 + 2000 + 1);
    EXPECT_EQ(cellText(3, 0), QStringLiteral("555-1000"));
    EXPECT_EQ(cellText(3, 1), QStringLiteral("Lee 1000"));
    EXPECT_EQ(cellText(2002, 0), QStringLiteral("555-3998"));
    EXPECT_EQ(cellText(2002, 1), QStringLiteral("Lee 3998"));
    EXPECT_TRUE(cellText(2003, 0).isEmpty());
    EXPECT_EQ(window->listedJob(2002), std::optional<std::int64_t>(3998));
    clickListCell(2002, 1);
    EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QStringLiteral("3998"));
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QStringLiteral("Lee 3998"));
    EXPECT_EQ(test::jobRecords().Rooms[1].S, QStringLiteral("Kitchen"));
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty()) << fixture.dialogs->lastText().toStdString();
}

TEST_F(CustomerSearch, ApostrophesAndPatternCharactersAreSafe)
{
    search(QStringLiteral("txtCustomername"), QStringLiteral("D'Arcy"));
    EXPECT_EQ(window->searchValue(), QStringLiteral("D?Arcy*"));
    EXPECT_EQ(column(0), (QStringList{"D'Arcy", "D Arcy"}));

    click(QStringLiteral("cmdCancelFind"));
    search(QStringLiteral("txtCustomername"), QStringLiteral("%"));
    EXPECT_FALSE(list()->isVisible()); // a literal "%", not everything
    EXPECT_EQ(fixture.dialogs->shown().size(), 1);
}

TEST_F(CustomerSearch, BlanksOnlyListEveryNamedJob)
{
    search(QStringLiteral("txtCustomername"), QStringLiteral("  "));
    EXPECT_EQ(window->searchValue(), QStringLiteral("*"));
    EXPECT_EQ(column(0).size(), 8);
    EXPECT_EQ(list()->model()->rowCount(), 9);
}

TEST_F(CustomerSearch, NoMatchKeepsTheEarlierList)
{
    search(QStringLiteral("txtCustomername"), QStringLiteral("Sm"));
    ASSERT_EQ(column(0), (QStringList{"Smith", "smith"}));
    type(QStringLiteral("txtCustomername"), QStringLiteral("z"));
    ASSERT_EQ(fixture.dialogs->shown().size(), 1);
    EXPECT_EQ(fixture.dialogs->lastText(),
              QStringLiteral("No records were found that matched your search criteria.\rTry revising your criteria."));
    EXPECT_EQ(fixture.dialogs->shown().back().title, QStringLiteral("Find Customer\\Job"));
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(column(0), (QStringList{"Smith", "smith"}));
    // The list still opens its own rows.
    clickListCell(1, 0);
    EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QStringLiteral("2"));
}

// Only a key that changes the text of a search box searches: after the "No records" notice, keys
// that change nothing bring no notice back, and the next key typed lands in the box.
TEST_F(CustomerSearch, KeysThatChangeNoTextSearchNothingAndLoseNoKey)
{
    const struct {
        const char *box;
        const char *typed;       // its last key matches nothing
        const char *replacement; // matches
    } boxes[] = {{"txtCustomername", "Smz", "J"},
                 {"txtPhone1", "555-9", "5"},
                 {"txtJobNumber", "58", "5"},
                 {"txtAddress1", "12 Q", "5"}};
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } unchanging[] = {{Qt::Key_End, {}},   {Qt::Key_Home, {}},     {Qt::Key_Left, {}},
                      {Qt::Key_Right, {}}, {Qt::Key_Up, {}},       {Qt::Key_Down, {}},
                      {Qt::Key_Shift, {}}, {Qt::Key_Control, {}},  {Qt::Key_End, Qt::ShiftModifier},
                      {Qt::Key_C, Qt::ControlModifier},            {Qt::Key_A, Qt::ControlModifier}};
    for (const auto &[name, typed, replacement] : boxes) {
        SCOPED_TRACE(name);
        if (window->inSearchMode())
            click(QStringLiteral("cmdCancelFind"));
        fixture.dialogs->clear();
        search(QLatin1StringView(name), QLatin1StringView(typed));
        ASSERT_EQ(fixture.dialogs->shown().size(), 1) << "the first key that matches nothing";
        QLineEdit *searched = box(QLatin1StringView(name));
        for (const auto &[key, modifiers] : unchanging)
            QTest::keyClick(searched, key, modifiers);
        EXPECT_EQ(fixture.dialogs->shown().size(), 1);
        EXPECT_EQ(searched->text(), QLatin1StringView(typed));
        // Everything is selected (Ctrl+A): the next key replaces it and is searched.
        QTest::keyClicks(searched, QLatin1StringView(replacement));
        EXPECT_EQ(searched->text(), QLatin1StringView(replacement));
        EXPECT_EQ(window->searchValue(), QLatin1StringView(replacement) + QLatin1Char('*'));
        EXPECT_EQ(fixture.dialogs->shown().size(), 1) << qPrintable(fixture.dialogs->lastText());
        EXPECT_TRUE(list()->isVisible());
        // A deletion changes the text: searched again.
        QTest::keyClick(searched, Qt::Key_Backspace);
        QTest::keyClicks(searched, QStringLiteral("z"));
        EXPECT_EQ(fixture.dialogs->shown().size(), 2);
        QTest::keyClick(searched, Qt::Key_Right);
        EXPECT_EQ(fixture.dialogs->shown().size(), 2);
    }
}

TEST_F(CustomerSearch, OneCriterionAtATimeAndNoQueryOutsideASearch)
{
    type(QStringLiteral("txtPhone1"), QStringLiteral("555"));
    EXPECT_FALSE(list()->isVisible());
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty());

    search(QStringLiteral("txtCustomername"), QStringLiteral("Jo"));
    type(QStringLiteral("txtPhone1"), QStringLiteral("7"));
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QString());
    EXPECT_EQ(column(1), (QStringList{"D'Arcy"}));
}

TEST_F(CustomerSearch, OpenSearchEmptiesTheWindowAndTheJob)
{
    test::jobRecords().Rooms[1].S = QStringLiteral("Kitchen");
    box(QStringLiteral("txtCity"))->setText(QStringLiteral("Dover"));
    click(QStringLiteral("cmdFindCustomer"));
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::Existing);
    EXPECT_EQ(test::jobRecords().Rooms[1].S, QString());
    EXPECT_EQ(text(QStringLiteral("txtCity")), QString());
    EXPECT_TRUE(window->inSearchMode());
    EXPECT_FALSE(widget(QStringLiteral("Pix2"))->isVisible());
    EXPECT_FALSE(box(QStringLiteral("txtJobNumber"))->isReadOnly());
    for (const char *name : {"optnCustom", "optnNormal", "optnPoor", "optnBest"}) {
        EXPECT_FALSE(option(QLatin1StringView(name))->isChecked()) << name;
        EXPECT_FALSE(option(QLatin1StringView(name))->isEnabled()) << name;
    }
}

TEST_F(CustomerSearch, CancelFindLeavesTheWindowReadyForANewJob)
{
    search(QStringLiteral("txtCustomername"), QStringLiteral("S"));
    click(QStringLiteral("cmdCancelFind"));
    EXPECT_FALSE(window->inSearchMode());
    EXPECT_TRUE(widget(QStringLiteral("Pix2"))->isVisible());
    EXPECT_FALSE(list()->isVisible());
    for (const char *name : {"txtCustomername", "txtAddress1", "txtPhone1", "txtJobNumber"})
        EXPECT_EQ(text(QLatin1StringView(name)), QString()) << name;
    EXPECT_TRUE(box(QStringLiteral("txtJobNumber"))->isReadOnly());
    EXPECT_TRUE(box(QStringLiteral("txtJobNumber"))->font().bold());
    EXPECT_TRUE(option(QStringLiteral("optnNormal"))->isChecked());
    for (const char *name : {"optnCustom", "optnNormal", "optnPoor", "optnBest"})
        EXPECT_TRUE(option(QLatin1StringView(name))->isEnabled()) << name;
    EXPECT_TRUE(button(QStringLiteral("cmdNewJob"))->isHidden());
    EXPECT_TRUE(box(QStringLiteral("txtCustomername"))->hasFocus());
    EXPECT_FALSE(window->dataFind().hasRecordSource());
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::Existing);
}

// A job database spoiled while the program runs, or one it cannot convert, is named with what
// is wrong, after the search's own message and number; the file is left byte for byte.
TEST_F(CustomerSearch, AJobDatabaseThatCannotBeUsedIsNamedWithWhatIsWrongAndLeftAsItWas)
{
    const QString file = fixture.folder.jobsDatabase();
    const QString native = QDir::toNativeSeparators(file);
    const auto earlierLayout = [&](const char *roomNumber) {
        Database db = Database::open(file);
        db.execute(QStringLiteral("DROP TABLE Rooms"));
        db.execute(QStringLiteral("PRAGMA user_version = 0"));
        db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername) VALUES (25, 'Smith')"));
        db.execute(QStringLiteral("CREATE TABLE \"25L\" (RRnum TEXT, S TEXT(40), A TEXT(21))"));
        db.execute(QStringLiteral("INSERT INTO \"25L\" VALUES (?, 'Kitchen', '12')"), {QString::fromLatin1(roomNumber)});
    };
    const struct {
        const char *what;
        std::function<void()> spoil;
        QString number, told;
    } cases[] = {
        {"random bytes",
         [&] { test::writeFileBytes(file, test::randomBytes(8192, 25)); },
         QStringLiteral("3343"),
         QStringLiteral("The database LPROJECTS.MDB in %1 is damaged.")
             .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()))},
        {"a later layout", [&] { Database::open(file).execute(QStringLiteral("PRAGMA user_version = 7")); },
         QStringLiteral("3343"),
         QStringLiteral("The job database %1 was written by a later version of Hestwick Kelvoran (layout 7").arg(native)},
        {"a damaged room table of the earlier layout",
         [&] {
             earlierLayout("1");
             for (const int page : test::pagesOf(file, QStringLiteral("25L")))
                 test::damagePage(file, page);
         },
         QStringLiteral("3343"),
         QStringLiteral("The rooms of job 25 cannot be read from the job database %1: the file is damaged.").arg(native)},
        {"a job of the earlier layout that reads back differently", [&] { earlierLayout("01"); },
         QStringLiteral("3049"),
         QStringLiteral("The rooms of job 25 do not read back the same in this version's layout: the job database "
                        "%1 has not been changed.")
             .arg(native)},
    };
    const QByteArray factory = test::fileBytes(file);
    for (const auto &[what, spoil, number, told] : cases) {
        SCOPED_TRACE(what);
        test::writeFileBytes(file, factory);
        search(QStringLiteral("txtCustomername"), QStringLiteral("S")); // the file as it was: found
        click(QStringLiteral("cmdCancelFind"));
        spoil();
        const QByteArray before = test::fileBytes(file);
        fixture.dialogs->clear();
        search(QStringLiteral("txtCustomername"), QStringLiteral("S"));
        ASSERT_EQ(fixture.dialogs->shown().size(), 2);
        const QString shown = fixture.dialogs->shown()[0].text;
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Error performing search: ") + number + QLatin1Char('\r')))
            << qPrintable(shown);
        EXPECT_TRUE(shown.contains(told)) << qPrintable(shown);
        EXPECT_EQ(fixture.dialogs->shown()[0].title, QStringLiteral("Program Error"));
        EXPECT_EQ(test::fileBytes(file), before) << "written";
        click(QStringLiteral("cmdCancelFind"));
    }
}

TEST_F(CustomerSearch, AJobDatabaseThatCannotBeOpenedIsReportedAndFindsNothing)
{
    appState().Company.NetworkPath = fixture.folder.path() + QStringLiteral("missing/");
    search(QStringLiteral("txtCustomername"), QStringLiteral("S"));
    ASSERT_EQ(fixture.dialogs->shown().size(), 2);
    EXPECT_TRUE(fixture.dialogs->shown()[0].text.startsWith(QStringLiteral("Error performing search: ")))
        << fixture.dialogs->shown()[0].text.toStdString();
    EXPECT_FALSE(fixture.dialogs->shown()[0].text.startsWith(QStringLiteral("Error performing search:  ")));
    EXPECT_EQ(fixture.dialogs->shown()[0].title, QStringLiteral("Program Error"));
    EXPECT_EQ(fixture.dialogs->shown()[1].title, QStringLiteral("Find Customer\\Job"));
    EXPECT_FALSE(list()->isVisible());
    EXPECT_TRUE(window->inSearchMode());
}
