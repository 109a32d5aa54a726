// Searching the job database from the customer window.
#include "jobs/CustomerWindowFixture.h"

#include "jobs/SearchBoxes.h"
#include "jobstore/JobDatabase.h"
#include "platform/sqlite/Database.h"
#include "support/DatabaseFileTools.h"
#include "shared/AppState.h"
#include "shared/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMap>
#include <algorithm>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include "support/widgets/OpenDocument.h"

using namespace hk;
using namespace hk::jobs;
using hk::test::Fields;

namespace {

// Seeds eight jobs before each test whose names, addresses, phones and numbers make case, leading
// blanks, apostrophes, empty fields and number prefixes each matter in some test below, then shows
// the customer window through showFrom.
class CustomerSearch : public test::CustomerWindowTest {
protected:
    void SetUp() override
    {
        CustomerWindowTest::SetUp();
        // Jobs 1 and 2 differ in the name's case only, so the name search "s" lists both; job 2's
        // address starts with a blank, so the address search " 12" matches it and not "12 Elm
        // Street".
        job(1, "Smith", "12 Elm Street", "555-1000");
        job(2, "smith", " 12 Oak Lane", "555-2000");
        // "D'Arcy" and "D Arcy" differ only at the apostrophe, which the apostrophe test relies
        // on; job 4 has no phone and job 5 no address, so each drops out of that box's search.
        job(3, "D'Arcy", "4 High Street", "777-1234");
        job(4, "D Arcy", "9 Low Road", "");
        job(5, "Jones", "", "555-3000");
        // Jobs 50, 55 and 105 make the job number search "5" list 5, 50 and 55 but not 105: the
        // number is matched from its first digit, not anywhere inside it.
        job(50, "Baker", "50 Mill Road", "");
        job(55, "Archer", "", "");
        job(105, "Cole", "", "");
        showFrom(QStringLiteral("LoadCalc"));
    }

    // Sets only the name, first address line and first phone; every other field of the job is left
    // to the fixture.
    void job(int number, const char *name, const char *address, const char *phone)
    {
        fixture.addJob(number, {{"Customername", FieldValue(name)},
                                {"Address1", FieldValue(address)},
                                {"Phone1", FieldValue(phone)}});
    }

    // Looked up by object name on each call; findChild returns nullptr when no such label exists.
    QLabel *notice() const { return window->findChild<QLabel *>(QStringLiteral("lblSearchNotice")); }

    // Reads column c of every model row, then drops blank cells from the end, because the list
    // holds more rows than matches. Example: the job number search "5" gives addresses "", "50
    // Mill Road", "" for jobs 5, 50 and 55 plus blank filler rows; every trailing blank goes,
    // leaving {"", "50 Mill Road"}, since only trailing blanks are removed.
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

// Each row shows the searched value, then what tells two jobs of one customer apart: the job
// number, its date, its construction quality, and the name or the address that was not searched.
TEST_F(CustomerSearch, EachSearchBoxListsItsMatchesBesideTheBox)
{
    // A sentinel width: a column marked so is checked to be at least its size hint wide, not held
    // to a fixed number of twips.
    constexpr int Fitted = -1; // the quality's column: as wide as its words
    // One case per search box: what is typed, the pattern the window should search for, the list's
    // top and height in twips, the widths of the first four columns, the expected cells of each
    // column with trailing blanks dropped, and the row count.
    const struct {
        const char *box;
        const char *typed;
        const char *pattern;
        int top, height;
        QList<int> widths; // twips; the last column takes the rest of the list
        QList<QStringList> columns;
        int rows;
    } cases[] = {
        {"txtCustomername", "s", "s*", 390, 1725, {1320, 600, 960, Fitted},
         {{"Smith", "smith"}, {"1", "2"}, {}, {"Normal", "Normal"}, {"12 Elm Street", " 12 Oak Lane"}}, 8},
        {"txtAddress1", " 12", " 12*", 690, 1725, {1320, 600, 960, Fitted},
         {{" 12 Oak Lane"}, {"2"}, {}, {"Normal"}, {"smith"}}, 8},
        {"txtPhone1", "  555", "555*", 1590, 1725, {1120, 600, 960, Fitted},
         {{"555-1000", "555-2000", "555-3000"}, {"1", "2", "5"}, {}, {"Normal", "Normal", "Normal"}, {"Smith", "smith", "Jones"}}, 8},
        {"txtJobNumber", "5", "5*", 870, 1695, {600, 960, Fitted, 1320},
         {{"5", "50", "55"}, {}, {"Normal", "Normal", "Normal"}, {"Jones", "Baker", "Archer"}, {"", "50 Mill Road"}}, 8},
    };
    // The typed text and pattern show how blanks are treated per box: the phone "  555" is
    // searched as "555*", while the address " 12" keeps its leading blank as " 12*".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        calls.clear();
        // The job number box orders its columns differently: number, date, quality, name, then
        // address, which is why its widths start with 600.
        search(QLatin1StringView(c.box), QLatin1StringView(c.typed));
        EXPECT_EQ(window->searchValue(), QLatin1StringView(c.pattern));
        ASSERT_TRUE(list()->isVisible());
        // Every box's list starts at 1680 twips and is 4395 wide; only top and height vary. For
        // the job number box, 870 + 1695 = 2565, the bottom the SearchBoxes test requires.
        EXPECT_EQ(list()->geometry(), QRect(twips(1680), twips(c.top), twips(4395), twips(c.height)));
        // Five columns for each box, whatever it searches.
        ASSERT_EQ(list()->model()->columnCount(), 5);
        for (int at = 0; at < c.widths.size(); ++at) {
            // A fixed width is compared exactly after conversion to pixels, so a rounding change
            // in twips() shows up here.
            if (c.widths[at] == Fitted)
                EXPECT_LE(static_cast<QAbstractItemView *>(list())->sizeHintForColumn(at), list()->columnWidth(at));
            else
                EXPECT_EQ(list()->columnWidth(at), twips(c.widths[at])) << "column " << at;
        }
        // Two, one, three and three matches all give 8 rows, the list's smallest row count.
        EXPECT_EQ(list()->model()->rowCount(), c.rows);
        // Every row, blank filler rows included, keeps the same height.
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            EXPECT_EQ(list()->rowHeight(row), twips(240)) << "row " << row; // a grid row's standard height
        // The columns fill the list's width: nothing to scroll to across.
        QApplication::processEvents();
        // Events are processed first, so the scroll bar's visibility reflects the list after its
        // columns were laid out.
        EXPECT_FALSE(list()->horizontalScrollBar()->isVisible());
        for (int at = 0; at < c.columns.size(); ++at)
            EXPECT_EQ(column(at), c.columns[at]) << "column " << at;
        // Ends the search, so the next case starts outside search mode.
        click(QStringLiteral("cmdCancelFind"));
    }
}

// Two quotes of one customer made the same day, one of Normal construction and one of Best,
// differ in the list by their quality as well as by their number, whichever box is searched.
TEST_F(CustomerSearch, TwoQuotesOfOneDayAreToldApartByTheirQuality)
{
    // Three quotes with the same name, address, phone and date; only the number and the quality
    // (OptnButton) differ.
    for (const auto &[number, quality] : {std::pair{60, "Normal"}, {61, "Best"}, {62, "Custom"}})
        fixture.addJob(number, {{"Customername", FieldValue(QStringLiteral("Quinlan"))},
                                {"Address1", FieldValue(QStringLiteral("3 Quay Street"))},
                                {"Phone1", FieldValue(QStringLiteral("444-6000"))},
                                {"JobDate", FieldValue(QStringLiteral("12/15/2026"))},
                                {"OptnButton", FieldValue(QLatin1String(quality))}});
    // Keyed by the number as shown in the list, so one map comparison checks every quote's row at
    // once.
    const QMap<QString, QString> expected{{"60", "Normal"}, {"61", "Best"}, {"62", "Custom"}};
    // Each text matches the three quotes of that box alone; "6" matches 60, 61 and 62 and no
    // seeded job.
    const std::pair<const char *, const char *> typed[] = {
        {"txtCustomername", "Quin"}, {"txtAddress1", "3 Quay"}, {"txtPhone1", "444"}, {"txtJobNumber", "6"}};
    // Each box listed by searchBoxes() must have a typed text here, or the ASSERT below stops the
    // test.
    for (const SearchBox &box : searchBoxes()) {
        SCOPED_TRACE(box.box);
        const auto *searched = std::find_if(std::begin(typed), std::end(typed),
                                            [&](const auto &pair) { return qstrcmp(pair.first, box.box) == 0; });
        ASSERT_NE(searched, std::end(typed));
        search(QLatin1StringView(box.box), QLatin1StringView(searched->second));
        ASSERT_TRUE(list()->isVisible());
        // The job number sits in a JobNumber column, or, when the number box itself is searched,
        // in the Searched column; if neither appears the number stays -1 and the test stops.
        int numberColumn = -1;
        for (int c = 0; c < int(box.listColumns.size()); ++c) {
            const MatchPart part = box.listColumns[std::size_t(c)].part;
            if (part == MatchPart::JobNumber || (part == MatchPart::Searched && box.field == jobstore::SearchField::JobNumber))
                numberColumn = c;
        }
        ASSERT_GE(numberColumn, 0);
        // Each quote's row shows its quality, whole, in a column of its own.
        QMap<QString, QString> shown;
        // Rows whose number is no quote, blank filler rows among them, are skipped; on a quote's
        // row any cell equal to its quality counts and must be fully visible.
        for (int row = 0; row < list()->model()->rowCount(); ++row) {
            const QString number = cellText(row, numberColumn);
            if (!expected.contains(number))
                continue;
            for (int c = 0; c < list()->model()->columnCount(); ++c)
                if (cellText(row, c) == expected.value(number)) {
                    shown.insert(number, cellText(row, c));
                    EXPECT_LE(static_cast<QAbstractItemView *>(list())->sizeHintForColumn(c), list()->columnWidth(c))
                        << "never cut";
                }
        }
        // Equal maps mean each quote showed its own quality, and no quote's row showed another's.
        EXPECT_EQ(shown, expected);
        click(QStringLiteral("cmdCancelFind"));
    }
}

// Checks that the list grows to follow the match count above its smallest size.
TEST_F(CustomerSearch, RowCountsFollowTheNumberOfMatches)
{
    // Jobs 200 to 205: "20" matches these six and not job 2, since matching starts at the number's
    // first digit.
    for (int n = 200; n < 206; ++n)
        job(n, "Row", "", "");
    search(QStringLiteral("txtJobNumber"), QStringLiteral("20"));
    // Six matches give 7 rows, one more than the matches, as resultListRows(6) gives.
    EXPECT_EQ(list()->model()->rowCount(), 7); // six matches
    // Typing "5" appends to "20", making "205", which leaves one match, so the list goes back to 8
    // rows.
    type(QStringLiteral("txtJobNumber"), QStringLiteral("5"));
    EXPECT_EQ(list()->model()->rowCount(), 8); // one match
}

// Pins the job number list's layout and the row counts without a window.
TEST(SearchBoxes, ListLayoutAndRowCounts)
{
    // The job number list ends 15 twips above its box (Top 2580).
    const SearchBox &job = searchBoxOf(jobstore::SearchField::JobNumber);
    EXPECT_STREQ(job.box, "txtJobNumber");
    // The list's top plus its height: 2580 - 15 = 2565.
    EXPECT_EQ(job.listTop + job.listHeight, 2580 - 15);

    // In these pairs, fewer than six matches keep 8 rows, while 6, 7 and 20 give one row more than
    // the matches; the blanks-only and thousands tests fit the same pattern (8 to 9, 2003 to
    // 2004).
    const std::pair<int, int> rows[] = {{0, 8}, {3, 8}, {5, 8}, {6, 7}, {7, 8}, {20, 21}};
    for (auto [matches, expected] : rows)
        EXPECT_EQ(resultListRows(matches), expected) << matches;
}

TEST_F(CustomerSearch, AListOfThousandsShowsEachRowItsOwnJobAndPicksIt)
{
    {
        // Scoped so the connection and its transaction end before the window searches the file;
        // one transaction keeps the 3000 inserts quick.
        Database db = Database::open(fixture.folder.jobsDatabase());
        Transaction adding = db.transaction();
        // Jobs 1000 to 3999 get a phone only when n % 3 is not 0: 1000 of the 3000 are multiples
        // of three, so 2000 have a phone. Job 1000 has "555-1000", the same phone as fixture job
        // 1.
        for (int n = 1000; n < 4000; ++n)
            db.execute("INSERT INTO Projects (JobNumber, Customername, Phone1) VALUES (?, ?, ?)",
                       {FieldValue(n), FieldValue(QStringLiteral("Lee %1").arg(n)),
                        FieldValue(n % 3 ? QStringLiteral("555-%1").arg(n) : QString())});
        adding.commit();
    }
    // Job 3998 gets a room, so opening it can be checked by the room it brings.
    fixture.addRooms(3998, {test::roomRow(1, QStringLiteral("Kitchen"))});
    // 3998 % 3 = 2, so 3998 has a phone, while 3999 is a multiple of three and has none; this
    // makes 3998 the last match.
    search(QStringLiteral("txtPhone1"), QStringLiteral("555-"));
    // Jobs 1, 2 and 5 of the fixture, then every job of 1000 to 3999 with a phone number.
    ASSERT_EQ(list()->model()->rowCount(), 3 + 2000 + 1);
    // Rows 0 to 2 hold fixture jobs 1, 2 and 5, so row 3 is job 1000: same phone as row 0 but its
    // own name "Lee 1000" in column 4.
    EXPECT_EQ(cellText(3, 0), QStringLiteral("555-1000"));
    EXPECT_EQ(cellText(3, 4), QStringLiteral("Lee 1000"));
    // Row 3 + 1999 = 2002 is the last of the 2000 phone matches; row 2003 is the blank filler row.
    EXPECT_EQ(cellText(2002, 0), QStringLiteral("555-3998"));
    EXPECT_EQ(cellText(2002, 4), QStringLiteral("Lee 3998"));
    EXPECT_TRUE(cellText(2003, 0).isEmpty());
    // The row index maps straight to its job number even 2000 rows down.
    EXPECT_EQ(window->listedJob(2002), std::optional<std::int64_t>(3998));
    // Clicking any cell of the row opens that row's job, not another job listed with a matching
    // phone.
    clickListCell(2002, 1);
    EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QStringLiteral("3998"));
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QStringLiteral("Lee 3998"));
    // The room seeded for 3998 shows that its own job's rooms were loaded.
    EXPECT_EQ(test::jobRooms()[1].S, QStringLiteral("Kitchen"));
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty()) << fixture.dialogs->lastText().toStdString();
}

TEST_F(CustomerSearch, ApostrophesAndPatternCharactersAreSafe)
{
    // The apostrophe becomes "?", a one-character wildcard, so the pattern "D?Arcy*" matches both
    // "D'Arcy" and "D Arcy".
    search(QStringLiteral("txtCustomername"), QStringLiteral("D'Arcy"));
    EXPECT_EQ(window->searchValue(), QStringLiteral("D?Arcy*"));
    EXPECT_EQ(column(0), (QStringList{"D'Arcy", "D Arcy"}));

    click(QStringLiteral("cmdCancelFind"));
    // "%" must match only a name that holds a literal "%"; none does, so the notice shows and no
    // list appears.
    search(QStringLiteral("txtCustomername"), QStringLiteral("%"));
    EXPECT_FALSE(list()->isVisible()); // a literal "%", not everything
    EXPECT_TRUE(notice()->isVisible());
}

TEST_F(CustomerSearch, BlanksOnlyListEveryNamedJob)
{
    // Blanks alone become "*", which lists all eight seeded names; 8 matches give 9 rows.
    search(QStringLiteral("txtCustomername"), QStringLiteral("  "));
    EXPECT_EQ(window->searchValue(), QStringLiteral("*"));
    EXPECT_EQ(column(0).size(), 8);
    EXPECT_EQ(list()->model()->rowCount(), 9);
}

// A search that finds nothing says so in the window, in place of the list, and no box takes the
// keys typed next: "Smith" typed key by key is "Smith", searched at each key.
TEST_F(CustomerSearch, NoMatchIsToldInTheWindowAndTakesNoKey)
{
    // SQLite's LIKE ignores ASCII case, so this removes both "Smith" and "smith", leaving the name
    // search "Smith" with nothing to find.
    Database::open(fixture.folder.jobsDatabase()).execute(QStringLiteral("DELETE FROM Projects WHERE Customername LIKE 'smith'"));
    search(QStringLiteral("txtCustomername"), QStringLiteral("Smith"));
    // No match is told by the notice label, never by a dialog.
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty()) << qPrintable(fixture.dialogs->lastText());
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QStringLiteral("Smith"));
    EXPECT_EQ(window->searchValue(), QStringLiteral("Smith*"));
    EXPECT_FALSE(list()->isVisible());
    ASSERT_TRUE(notice()->isVisible());
    EXPECT_EQ(notice()->text(),
              QStringLiteral("No records were found that matched your search criteria. Try revising your criteria."));
    // Focus stays in the box, so the next keys go on into it.
    EXPECT_EQ(QApplication::focusWidget(), box(QStringLiteral("txtCustomername")));

    // The next key that finds something brings the list back in place of the notice.
    QLineEdit *name = box(QStringLiteral("txtCustomername"));
    // Ctrl+A selects all of "Smith", so "Jo" replaces it and only Jones matches.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, QStringLiteral("Jo"));
    EXPECT_TRUE(list()->isVisible());
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_EQ(column(0), (QStringList{"Jones"}));
    // A key that finds nothing again hides the list: Enter cannot open a job that does not match.
    QTest::keyClicks(name, QStringLiteral("z"));
    EXPECT_FALSE(list()->isVisible());
    // With the list hidden, Return opens no job: the window stays in search mode with the notice.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(window->inSearchMode());
    EXPECT_TRUE(notice()->isVisible());
    click(QStringLiteral("cmdCancelFind"));
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty());
}

// Two jobs of one customer are told apart by their rows, and Down, Up and Enter in the search box
// pick a row as a click does; Enter in the list opens its highlighted row too.
TEST_F(CustomerSearch, RowsTellJobsOfOneCustomerApartAndKeysPickThem)
{
    // A third Smith job with its own date; job 1 gets a date and job 2 keeps none, so the date
    // column tells all three apart.
    fixture.addJob(60, {{"Customername", FieldValue("Smith")},
                        {"Address1", FieldValue("7 Pine Court")},
                        {"JobDate", FieldValue("3/9/2026")}});
    Database::open(fixture.folder.jobsDatabase()).execute(QStringLiteral("UPDATE Projects SET JobDate = '11/2/2025' WHERE JobNumber = 1"));
    // Each job gets a room, so opening any of them raises no dialog.
    for (const int job : {1, 2, 60})
        fixture.addRooms(job, {test::roomRow(1, QStringLiteral("Kitchen"))});
    search(QStringLiteral("txtCustomername"), QStringLiteral("Smith"));
    // Rows follow the job number: 1, 2, 60, whatever the name's case.
    EXPECT_EQ(column(0), (QStringList{"Smith", "smith", "Smith"}));
    EXPECT_EQ(column(1), (QStringList{"1", "2", "60"}));
    EXPECT_EQ(column(2), (QStringList{"11/2/2025", "", "3/9/2026"}));
    EXPECT_EQ(column(3), (QStringList{"Normal", "Normal", "Normal"}));
    EXPECT_EQ(column(4), (QStringList{"12 Elm Street", " 12 Oak Lane", "7 Pine Court"}));
    // The first row is current as soon as the list appears, so Return alone opens job 1.
    EXPECT_EQ(list()->currentIndex().row(), 0);

    const struct {
        QList<Qt::Key> keys;
        QString job;
    } cases[] = {
        {{Qt::Key_Return}, QStringLiteral("1")},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}, QStringLiteral("60")},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, QStringLiteral("2")},
        {{Qt::Key_Up, Qt::Key_Return}, QStringLiteral("1")},
    };
    // Each case starts a new search at row 0. Down, Down then keypad Enter reaches row 2, job 60.
    // Three Downs stop at row 2, the last match, though the list holds 8 rows, so Up gives row 1,
    // job 2. Up at row 0 stays there, giving job 1.
    for (const auto &[keys, job] : cases) {
        SCOPED_TRACE(job.toStdString());
        search(QStringLiteral("txtCustomername"), QStringLiteral("Smith"));
        for (const Qt::Key key : keys)
            QTest::keyClick(box(QStringLiteral("txtCustomername")), key);
        // Picking a row ends search mode.
        EXPECT_FALSE(window->inSearchMode());
        EXPECT_EQ(text(QStringLiteral("txtJobNumber")), job);
        // Lower-cased because job 2's name is stored as "smith".
        EXPECT_EQ(text(QStringLiteral("txtCustomername")).toLower(), QStringLiteral("smith"));
    }
    search(QStringLiteral("txtCustomername"), QStringLiteral("Smith"));
    // With focus in the list itself, Down moves to row 1 and Return opens job 2.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QStringLiteral("2"));
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty()) << qPrintable(fixture.dialogs->lastText());
}

// Only a key that changes the text of a search box searches: after the "No records" notice, keys
// that change nothing leave it as it is, and the next key typed lands in the box.
TEST_F(CustomerSearch, KeysThatChangeNoTextSearchNothingAndLoseNoKey)
{
    // Each typed text's last key turns a match into none: "58" after "5", "Smz" after "Sm",
    // "555-9" and "12 Q"; each replacement matches again, as "5" matches "50 Mill Road" in the
    // address box.
    const struct {
        const char *box;
        const char *typed;       // its last key matches nothing
        const char *replacement; // matches
    } boxes[] = {{"txtCustomername", "Smz", "J"},
                 {"txtPhone1", "555-9", "5"},
                 {"txtJobNumber", "58", "5"},
                 {"txtAddress1", "12 Q", "5"}};
    // Cursor, selection, copy and modifier-only keys, none of which changes the text. Ctrl+A comes
    // last so that the whole text is selected when the replacement is typed.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } unchanging[] = {{Qt::Key_End, {}},   {Qt::Key_Home, {}},     {Qt::Key_Left, {}},
                      {Qt::Key_Right, {}}, {Qt::Key_Up, {}},       {Qt::Key_Down, {}},
                      {Qt::Key_Shift, {}}, {Qt::Key_Control, {}},  {Qt::Key_End, Qt::ShiftModifier},
                      {Qt::Key_C, Qt::ControlModifier},            {Qt::Key_A, Qt::ControlModifier}};
    for (const auto &[name, typed, replacement] : boxes) {
        SCOPED_TRACE(name);
        // Leaves search mode before a new box is searched from the start.
        if (window->inSearchMode())
            click(QStringLiteral("cmdCancelFind"));
        fixture.dialogs->clear();
        search(QLatin1StringView(name), QLatin1StringView(typed));
        ASSERT_TRUE(notice()->isVisible()) << "the first key that matches nothing";
        QLineEdit *searched = box(QLatin1StringView(name));
        // After these keys the notice must still show and the text must be unchanged, so none of
        // them searched.
        for (const auto &[key, modifiers] : unchanging)
            QTest::keyClick(searched, key, modifiers);
        EXPECT_TRUE(notice()->isVisible());
        EXPECT_EQ(searched->text(), QLatin1StringView(typed));
        // Everything is selected (Ctrl+A): the next key replaces it and is searched.
        QTest::keyClicks(searched, QLatin1StringView(replacement));
        EXPECT_EQ(searched->text(), QLatin1StringView(replacement));
        EXPECT_EQ(window->searchValue(), QLatin1StringView(replacement) + QLatin1Char('*'));
        EXPECT_FALSE(notice()->isVisible());
        EXPECT_TRUE(list()->isVisible());
        // A deletion changes the text: searched again.
        QTest::keyClick(searched, Qt::Key_Backspace);
        QTest::keyClicks(searched, QStringLiteral("z"));
        EXPECT_TRUE(notice()->isVisible());
        EXPECT_FALSE(list()->isVisible());
        // Right changes no text, so the notice stays after "z".
        QTest::keyClick(searched, Qt::Key_Right);
        EXPECT_TRUE(notice()->isVisible());
        EXPECT_TRUE(fixture.dialogs->shown().isEmpty()) << qPrintable(fixture.dialogs->lastText());
    }
}

TEST_F(CustomerSearch, OneCriterionAtATimeAndNoQueryOutsideASearch)
{
    // Outside a search, typing queries nothing and shows no list.
    type(QStringLiteral("txtPhone1"), QStringLiteral("555"));
    EXPECT_FALSE(list()->isVisible());
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty());

    // Starting the search asks a question, answered 0 ("No").
    fixture.dialogs->answerNext(0); // No: a customer without a name cannot be saved
    search(QStringLiteral("txtCustomername"), QStringLiteral("Jo"));
    // Typing in a second box while the first holds "Jo" empties the first: only the phone "7" is
    // searched, which matches D'Arcy's "777-1234" alone, shown in column 4.
    type(QStringLiteral("txtPhone1"), QStringLiteral("7"));
    EXPECT_EQ(text(QStringLiteral("txtCustomername")), QString());
    EXPECT_EQ(column(4), (QStringList{"D'Arcy"}));
}

TEST_F(CustomerSearch, OpenSearchEmptiesTheWindowAndTheJob)
{
    // Gives the open job a room and a city, so their clearing can be seen.
    test::jobRooms()[1].S = QStringLiteral("Kitchen");
    box(QStringLiteral("txtCity"))->setText(QStringLiteral("Dover"));
    fixture.dialogs->answerNext(0); // No: a customer without a name cannot be saved
    click(QStringLiteral("cmdFindCustomer"));
    // After the No answer, the job is dropped for a new empty one.
    EXPECT_EQ(test::jobDocument().status(), model::JobStatus::New) << "the job dropped for an empty new one";
    EXPECT_EQ(test::jobRooms()[1].S, QString());
    EXPECT_EQ(text(QStringLiteral("txtCity")), QString());
    EXPECT_TRUE(window->inSearchMode());
    EXPECT_FALSE(widget(QStringLiteral("Pix2"))->isVisible());
    EXPECT_FALSE(box(QStringLiteral("txtJobNumber"))->isReadOnly());
    // During a search no quality option is checked or can be changed.
    for (const char *name : {"optnCustom", "optnNormal", "optnPoor", "optnBest"}) {
        EXPECT_FALSE(option(QLatin1StringView(name))->isChecked()) << name;
        EXPECT_FALSE(option(QLatin1StringView(name))->isEnabled()) << name;
    }
}

// What is typed in a search box is a criterion, no edit of a job: nothing becomes unsaved (the
// worksheet's Save Job behind the window stays grey), and the job picked is the file's.
TEST_F(CustomerSearch, TypingASearchIsNoEditOfTheJob)
{
    // Typed criteria stay out of the job: its header keeps an empty name and phone, and it is not
    // marked unsaved.
    search(QStringLiteral("txtCustomername"), QStringLiteral("Smi"));
    EXPECT_FALSE(test::jobDocument().isUnsaved());
    EXPECT_EQ(test::jobDocument().job().header.CustomerName, QString());
    type(QStringLiteral("txtPhone1"), QStringLiteral("555"));
    EXPECT_FALSE(test::jobDocument().isUnsaved());
    EXPECT_EQ(test::jobDocument().job().header.Phone1, QString());
    click(QStringLiteral("cmdCancelFind"));
    EXPECT_FALSE(test::jobDocument().isUnsaved());

    // Job 5 gets a room, because a job opens with its rooms.
    fixture.addRooms(5, {test::roomRow(1, QStringLiteral("Kitchen"))}); // a job opens with its rooms
    openJob(QStringLiteral("Jones"), 0);
    // The opened job's header carries the file's values, not the text typed as criteria.
    EXPECT_EQ(test::jobDocument().job().header.CustomerName, QStringLiteral("Jones"));
    EXPECT_EQ(test::jobDocument().job().header.Phone1, QStringLiteral("555-3000"));
    EXPECT_FALSE(test::jobDocument().isUnsaved());
    // Outside a search, typing in the same box is an edit of the job again.
    type(QStringLiteral("txtCustomername"), QStringLiteral("s"));
    EXPECT_TRUE(test::jobDocument().unsaved().testFlag(model::JobPart::Header));
}

TEST_F(CustomerSearch, CancelFindLeavesTheWindowReadyForANewJob)
{
    // The status is kept to show that cancelling restores the job open before the search.
    const model::JobStatus before = test::jobDocument().status();
    search(QStringLiteral("txtCustomername"), QStringLiteral("S"));
    click(QStringLiteral("cmdCancelFind"));
    EXPECT_FALSE(window->inSearchMode());
    EXPECT_TRUE(widget(QStringLiteral("Pix2"))->isVisible());
    EXPECT_FALSE(list()->isVisible());
    for (const char *name : {"txtCustomername", "txtAddress1", "txtPhone1", "txtJobNumber"})
        EXPECT_EQ(text(QLatin1StringView(name)), QString()) << name;
    // Cancelling brings back the job-entry state: job number read-only and bold, Normal checked,
    // every quality enabled, New Job hidden, focus in the name box, and no record source left in
    // dataFind.
    EXPECT_TRUE(box(QStringLiteral("txtJobNumber"))->isReadOnly());
    EXPECT_TRUE(box(QStringLiteral("txtJobNumber"))->font().bold());
    EXPECT_TRUE(option(QStringLiteral("optnNormal"))->isChecked());
    for (const char *name : {"optnCustom", "optnNormal", "optnPoor", "optnBest"})
        EXPECT_TRUE(option(QLatin1StringView(name))->isEnabled()) << name;
    EXPECT_TRUE(button(QStringLiteral("cmdNewJob"))->isHidden());
    EXPECT_TRUE(box(QStringLiteral("txtCustomername"))->hasFocus());
    EXPECT_FALSE(window->dataFind().hasRecordSource());
    EXPECT_EQ(test::jobDocument().status(), before) << "the job open before the search, as it was";
}

// A job database spoiled while the program runs, or one it cannot convert, is named with what
// is wrong, after the search's own message and number; the file is left byte for byte.
TEST_F(CustomerSearch, AJobDatabaseThatCannotBeUsedIsNamedWithWhatIsWrongAndLeftAsItWas)
{
    const QString file = fixture.folder.jobsDatabase();
    const QString native = QDir::toNativeSeparators(file);
    // Turns the file into the earlier layout: no Rooms table, user_version 0, and job 25 whose
    // rooms sit in a table of their own, "25L", with the given room number text.
    const auto earlierLayout = [&](const char *roomNumber) {
        Database db = Database::open(file);
        db.execute(QStringLiteral("DROP TABLE Rooms"));
        db.execute(QStringLiteral("PRAGMA user_version = 0"));
        db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername) VALUES (25, 'Smith')"));
        db.execute(QStringLiteral("CREATE TABLE \"25L\" (RRnum TEXT, S TEXT(40), A TEXT(21))"));
        db.execute(QStringLiteral("INSERT INTO \"25L\" VALUES (?, 'Kitchen', '12')"), {QString::fromLatin1(roomNumber)});
    };
    // Each case spoils the file one way and gives the error number and the words the message must
    // hold.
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
         QStringLiteral("3041"),
         QStringLiteral("The job database %1 was written by a later version of Hestwick Kelvoran (layout 7").arg(native)},
        {"a damaged room table of the earlier layout",
         [&] {
             // The earlier layout is written first, then every page of the "25L" table is damaged.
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
    // The intact file's bytes are kept and written back before each case, so no case starts from
    // another's damage.
    const QByteArray factory = test::fileBytes(file);
    for (const auto &[what, spoil, number, told] : cases) {
        SCOPED_TRACE(what);
        test::writeFileBytes(file, factory);
        // A search on the intact file first, cancelled, so each case begins from a search that
        // worked.
        search(QStringLiteral("txtCustomername"), QStringLiteral("S")); // the file as it was: found
        click(QStringLiteral("cmdCancelFind"));
        spoil();
        // Bytes after spoiling: the failing search must leave them as they are.
        const QByteArray before = test::fileBytes(file);
        fixture.dialogs->clear();
        search(QStringLiteral("txtCustomername"), QStringLiteral("S"));
        // The failure alone: not a search that found nothing as well.
        ASSERT_EQ(fixture.dialogs->shown().size(), 1);
        EXPECT_FALSE(notice()->isVisible());
        const QString shown = fixture.dialogs->shown()[0].text;
        // The message opens with the search's own text and number, ended by a carriage return,
        // before the words naming the file.
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Error performing search: ") + number + QLatin1Char('\r')))
            << qPrintable(shown);
        EXPECT_TRUE(shown.contains(told)) << qPrintable(shown);
        EXPECT_EQ(fixture.dialogs->shown()[0].title, QStringLiteral("Program Error"));
        EXPECT_EQ(test::fileBytes(file), before) << "written";
        click(QStringLiteral("cmdCancelFind"));
    }
}

// A failed search says what happened in words after its message and number, and nothing more:
// not that nothing was found.
TEST_F(CustomerSearch, AFailedSearchSaysWhatHappenedInWordsAndNoMore)
{
    // A folder path under the fixture's folder, not created here, so it cannot be reached.
    const QString folder = fixture.folder.path() + QStringLiteral("missing/");
    const int busy = Database::busyTimeout();
    // A short busy timeout makes the locked-database case fail after 50 ms instead of waiting; the
    // old value is set back after the loop.
    Database::setBusyTimeout(50);
    const struct {
        const char *what;
        std::function<std::optional<Database>()> hold;
        QString message;
        QString words;
    } cases[] = {
        {"a data folder that cannot be reached",
         [&] {
             // Points the data folder at the path above; there is nothing to hold.
             appState().Company.NetworkPath = folder;
             return std::optional<Database>();
         },
         QStringLiteral("Error performing search: 3044\r"),
         QStringLiteral("The folder %1 cannot be reached.").arg(QDir::toNativeSeparators(QDir(folder).absolutePath()))},
        {"a job database another computer holds",
         [&] {
             // A second connection takes an exclusive lock, held until the returned holder is
             // reset.
             std::optional<Database> holder(Database::open(fixture.folder.jobsDatabase()));
             holder->execute(QStringLiteral("BEGIN EXCLUSIVE"));
             return holder;
         },
         QStringLiteral("Error performing search: 3045\r"), QStringLiteral("Try again in a moment")},
    };
    // Kept so each case starts from the real data folder, undoing the first case's change.
    const QString dataFolder = appState().Company.NetworkPath;
    for (const auto &[what, hold, message, words] : cases) {
        SCOPED_TRACE(what);
        appState().Company.NetworkPath = dataFolder;
        // Search mode is opened before the failure is set up, so the failure comes from typing,
        // not from opening the search.
        click(QStringLiteral("cmdFindCustomer"));
        fixture.dialogs->clear();
        std::optional<Database> holder = hold();
        // Points the search at the job database in whatever folder the case left.
        window->dataFind().setDatabase(jobstore::jobDatabasePath(appState().Company.NetworkPath));
        type(QStringLiteral("txtCustomername"), QStringLiteral("S"));
        ASSERT_EQ(fixture.dialogs->shown().size(), 1);
        const QString shown = fixture.dialogs->shown()[0].text;
        EXPECT_TRUE(shown.startsWith(message)) << qPrintable(shown);
        EXPECT_TRUE(shown.contains(words)) << qPrintable(shown);
        EXPECT_EQ(fixture.dialogs->shown()[0].title, QStringLiteral("Program Error"));
        EXPECT_FALSE(list()->isVisible());
        EXPECT_FALSE(notice()->isVisible());
        EXPECT_TRUE(window->inSearchMode());
        // Releases the lock before cancelling, so the next case and later tests can open the file.
        holder.reset();
        click(QStringLiteral("cmdCancelFind"));
    }
    Database::setBusyTimeout(busy);
}

// Records another program left without a number of their own are named as the search begins,
// in the window; each record of a shared number opens by its own row; a record without a whole
// number is left out and stops no search.
TEST_F(CustomerSearch, RecordsAJobNumberCannotTellApartAreNamedAndEachRowOpensItsOwn)
{
    {
        // A copy made by CREATE TABLE AS keeps no key or unique constraint, which lets a second
        // record with JobNumber 2 in and lets job 3's number become the text "J-4".
        Database db = Database::open(fixture.folder.jobsDatabase());
        db.execute(QStringLiteral("CREATE TABLE Copied AS SELECT * FROM Projects"));
        db.execute(QStringLiteral("DROP TABLE Projects"));
        db.execute(QStringLiteral("ALTER TABLE Copied RENAME TO Projects"));
        db.execute(QStringLiteral("INSERT INTO Projects (JobNumber, Customername, Address1) "
                                  "VALUES (2, 'smith', '40 Birch Way')"));
        db.execute(QStringLiteral("UPDATE Projects SET JobNumber = 'J-4' WHERE JobNumber = 3"));
    }
    fixture.addRooms(2, {test::roomRow(1, QStringLiteral("Kitchen"))});
    // The records are named as soon as the search opens, before any key is typed.
    click(QStringLiteral("cmdFindCustomer"));
    ASSERT_TRUE(notice()->isVisible());
    EXPECT_TRUE(notice()->text().startsWith(QStringLiteral("Job 2 is stored 2 times: each record opens as picked")))
        << qPrintable(notice()->text());
    EXPECT_TRUE(notice()->text().contains(QStringLiteral("Job \"J-4\" (D'Arcy) has no whole job number: it is not listed.")))
        << qPrintable(notice()->text());

    // "D" lists "D Arcy" only: the "J-4" record, D'Arcy, is left out and stops nothing.
    type(QStringLiteral("txtCustomername"), QStringLiteral("D"));
    EXPECT_EQ(column(0), (QStringList{"D Arcy"}));
    // Typing hides the notice about the records.
    EXPECT_FALSE(notice()->isVisible());
    click(QStringLiteral("cmdCancelFind"));

    search(QStringLiteral("txtCustomername"), QStringLiteral("smith"));
    // Both records of job 2 are listed by their own rows, told apart by their addresses.
    EXPECT_EQ(column(1), (QStringList{"1", "2", "2"}));
    EXPECT_EQ(column(4), (QStringList{"12 Elm Street", " 12 Oak Lane", "40 Birch Way"}));
    // Row 2, the added record, opens its own address, not the first record stored as job 2.
    clickListCell(2, 0);
    EXPECT_EQ(text(QStringLiteral("txtJobNumber")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtAddress1")), QStringLiteral("40 Birch Way"));
    search(QStringLiteral("txtCustomername"), QStringLiteral("smith"));
    // Row 1 opens the other record of job 2, with " 12 Oak Lane".
    clickListCell(1, 0);
    EXPECT_EQ(text(QStringLiteral("txtAddress1")), QStringLiteral(" 12 Oak Lane"));
    EXPECT_TRUE(fixture.dialogs->shown().isEmpty()) << qPrintable(fixture.dialogs->lastText());
}
