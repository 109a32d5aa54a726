// The page frame: print band, letterhead, title, disclaimer and footer, where their fonts and
// the sheet put them. Widths from print_metrics_reference.py; a centred line stands at (sheet
// width - its width rounded to whole twips) / 2.

#include "ReportFixture.h"

#include "reports/ReportContext.h"
#include "reports/ReportFrame.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

using ReportFrameTest = ReportTest;

// One expected text print: the string, its x and y in twips, and the Arial point size and weight
// it must carry.
struct Placed {
    const char *text;
    double x, y, size;
    bool bold;
};

// Checks the recorded text prints against the expected list, one for one and in order. The ASSERT
// on the sizes ends the helper before the loop can index past either list. Positions are compared
// as doubles, so a centred line's half twip, such as 4486.5, must come out exactly. Each failure
// names its text so a broken case can be found.
void expectPlaced(const QList<PrintOperation> &printed, const QList<Placed> &expected)
{
    ASSERT_EQ(printed.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const Placed &e = expected[i];
        EXPECT_EQ(printed[i].text, QString::fromUtf8(e.text));
        EXPECT_DOUBLE_EQ(printed[i].x, e.x) << e.text;
        EXPECT_DOUBLE_EQ(printed[i].y, e.y) << e.text;
        EXPECT_EQ(printed[i].font, arialFont(e.size, e.bold)) << e.text;
    }
}

// The default sheet gives a band from 720 to 11520, so the band is 10800 twips wide. A centred
// line stands at (sheet width − its width) / 2; the company name at 4486.5 is 3267 twips wide,
// since (12240 − 3267) / 2 = 4486.5.
TEST_F(ReportFrameTest, LetterheadAndTitleStandWhereTheirFontsPutThem)
{
    ReportFrame frame(printer, settings.topMargin);
    EXPECT_EQ(frame.left(), 720);
    EXPECT_EQ(frame.right(), 11520);
    EXPECT_EQ(frame.top(), 180);
    frame.letterhead(settings.company);
    frame.title(QStringLiteral("Heat Load Summary Report for "), QStringLiteral("Smith"));

    // The address line starts one 14-point line below the company name at 360. Each later
    // letterhead line is one 8-point line lower than the one before it.
    const double address = 360 + Line14;
    expectPlaced(texts(), {
                              {"Acme Heating & Cooling", 4486.5, 360, 14, true},
                              {"12 Main St    Springfield, IL    62701", 4848, address, 8, false},
                              {"Phone: 555-0100    Fax: 555-0101    E-mail: office@acme.test", 3922,
                               address + Line8, 8, false},
                              {"Lic. 4471", 5795.5, address + 2 * Line8, 8, false},
                              // One empty 12-point line above the title.
                              {"Heat Load Summary Report for Smith", 3979.5, address + 3 * Line8 + Line12, 12, true},
                          });
    // lineWidth() reports the width of the last centred line, which is the title here: (12240 −
    // 4281) / 2 = 3979.5, the title's x above.
    EXPECT_EQ(frame.lineWidth(), 4281);
    // The body starts in the title's font on the next line.
    EXPECT_EQ(printer.font(), arialFont(12, true));
    // The printer is left one 12-point line below the title, so the caller's body starts there.
    EXPECT_DOUBLE_EQ(printer.currentY(), address + 3 * Line8 + 2 * Line12);
}

// Each part of the contact line is printed only if every part before it holds something. A missing
// phone leaves the whole line empty, and a missing fax drops the e-mail even when it is set. A
// blank is kept as it stands: " " becomes "Phone:" followed by that blank.
TEST_F(ReportFrameTest, ContactLineGoesAsFarAsPhoneFaxAndEmailGoWithoutAGap)
{
    struct Case {
        const char *phone, *fax, *email, *line;
    };
    const Case cases[] = {
        {"555-0100", "555-0101", "a@b.test", "Phone: 555-0100    Fax: 555-0101    E-mail: a@b.test"},
        {"555-0100", "555-0101", "", "Phone: 555-0100    Fax: 555-0101"},
        {"555-0100", "", "", "Phone: 555-0100"},
        {"555-0100", "", "a@b.test", ""},
        {"", "555-0101", "a@b.test", ""},
        {"", "555-0101", "", ""},
        {"", "", "a@b.test", ""},
        {"", "", "", ""},
        // A blank is something to print.
        {" ", "", "", "Phone:  "},
    };
    // A fresh CompanySettings for each case stops one case's fields from reaching the next. The
    // message names the three inputs.
    for (const Case &c : cases) {
        CompanySettings company;
        company.CoPhone = QString::fromUtf8(c.phone);
        company.CoFax = QString::fromUtf8(c.fax);
        company.CoEmail = QString::fromUtf8(c.email);
        EXPECT_EQ(contactLine(company), QString::fromUtf8(c.line)) << c.phone << "|" << c.fax << "|" << c.email;
    }
}

TEST_F(ReportFrameTest, LinesWithNothingToSayAreLeftOutAndTheOthersMoveUp)
{
    // The fixture's own company is changed through this reference, so the frame below prints the
    // changed fields.
    CompanySettings &company = settings.company;
    company.CoFax.clear();
    company.CoLicenseNumber.clear();
    ReportFrame frame(printer, settings.topMargin);
    frame.letterhead(company);
    frame.title(QStringLiteral("Heat Load Summary Report for "), QStringLiteral("Smith"));
    // Phone and e-mail without a fax: no contact line; no licence line: the title's empty line
    // follows the address line directly.
    EXPECT_EQ(textList(), (QStringList{QStringLiteral("Acme Heating & Cooling"),
                                       QStringLiteral("12 Main St    Springfield, IL    62701"),
                                       QStringLiteral("Heat Load Summary Report for Smith")}));
    // Name line, address line, then the title's empty 12-point line. The dropped contact and
    // licence lines take no height.
    EXPECT_DOUBLE_EQ(text(QStringLiteral("Heat Load Summary Report for Smith")).y, 360 + Line14 + Line8 + Line12);
}

// An empty part of the company's address leaves no comma or blanks behind; an address line with
// nothing in it still keeps its place, so the title stands where it always does.
TEST_F(ReportFrameTest, TheAddressLinePrintsOnlyThePartsThatHoldSomething)
{
    struct Case {
        const char *address, *city, *state, *zip, *printed;
    };
    // A blank-only address part counts as empty, so " " alone prints nothing to look at.
    for (const Case c : {Case{"12 Main St", "Springfield", "IL", "62701", "12 Main St    Springfield, IL    62701"},
                         Case{"12 Main St", "", "", "", "12 Main St"}, Case{"", "Springfield", "", "62701", "Springfield    62701"},
                         Case{"", "", "IL", "", "IL"}, Case{" ", "", "", "", ""}, Case{"", "", "", "", ""}}) {
        SCOPED_TRACE(c.printed);
        // Each case gets a fresh 12240-twip printer, so operations from earlier cases are not
        // counted.
        RecordingPrinter page{12240};
        CompanySettings company;
        company.CoAddress = QString::fromUtf8(c.address);
        company.CoCity = QString::fromUtf8(c.city);
        company.CoState = QString::fromUtf8(c.state);
        company.CoZip = QString::fromUtf8(c.zip);
        ReportFrame frame(page, settings.topMargin);
        frame.letterhead(company);
        // An empty customer name leaves the title as the prefix alone, and that prefix is what the
        // check expects.
        frame.title(QStringLiteral("Heat Load Summary Report for "), QString());
        QStringList printed;
        double titleY = 0;
        // Text prints that are blank after trimming are skipped, which also hides the empty
        // company name. titleY ends on the last kept print, which is the title.
        for (const PrintOperation &op : page.operations()) {
            if (op.kind != PrintOperation::Kind::Text || op.text.trimmed().isEmpty())
                continue;
            printed << op.text;
            titleY = op.y;
        }
        QStringList expected;
        if (*c.printed)
            expected << QString::fromUtf8(c.printed);
        expected << QStringLiteral("Heat Load Summary Report for ");
        EXPECT_EQ(printed, expected);
        // The title's y is the same for every case, even when the name and address lines print
        // nothing. Their heights are still taken.
        EXPECT_DOUBLE_EQ(titleY, 360 + Line14 + Line8 + Line12);
    }
}

TEST_F(ReportFrameTest, TheBandIsCentredOnTheSheetWithHalvesToTheEvenTwip)
{
    struct Case {
        double width;
        int left;
    };
    // The left edge is (sheet width − 10800) / 2 with halves rounded to even. 12241 gives 720.5,
    // which becomes 720; 12243 gives 721.5, which becomes 722; 11906 gives 553 exactly.
    for (const Case c : {Case{12240, 720}, Case{12241, 720}, Case{12243, 722}, Case{11906, 553}}) {
        RecordingPrinter sheet(c.width);
        ReportFrame frame(sheet, settings.topMargin);
        EXPECT_EQ(frame.left(), c.left) << c.width;
        frame.disclaimer(QStringList{QStringLiteral("note")});
        // The note line is indented 765 twips from the band's left edge, so it moves with the
        // band.
        EXPECT_DOUBLE_EQ(sheet.operations().back().x, c.left + 765) << c.width;
        // Centred lines are centred on the sheet, not on the band.
        EXPECT_DOUBLE_EQ(sheet.operations().front().x, (c.width - 809) / 2) << c.width;
    }
}

TEST_F(ReportFrameTest, DisclaimerNoteAndFooterStandAtTheFootOfThePage)
{
    ReportFrame frame(printer, settings.topMargin);
    // The printer is set to 10-point bold first, to show that the disclaimer sets its own fonts
    // and does not inherit the current one.
    printer.setFontSize(10);
    printer.setBold(true);
    frame.disclaimer(QStringList{QStringLiteral("first line "), QStringLiteral("second line")});
    frame.footer(QDate(2026, 3, 9));
    // The heading is 809 twips wide: (12240 − 809) / 2 = 5715.5. Note lines keep their trailing
    // blanks. The footer date is written as month/day/year without leading zeros.
    expectPlaced(texts(), {
                              {"Disclaimer", 5715.5, 13050, 8, true},
                              {"first line ", 1485, 13320, 8, false},
                              {"second line", 1485, 13320 + Line8, 8, false},
                              {"Prepared 3/9/2026 using Hestwick Kelvoran - Version 1.01", 4043.5, 14400, 8, false},
                          });

    // The heating cost report's block stands 360 twips higher.
    RecordingPrinter heating;
    ReportFrame raised(heating, settings.topMargin);
    // RaisedDisclaimer lifts the heading and the note 360 twips each: 13050 − 360 = 12690 and
    // 13320 − 360 = 12960.
    raised.disclaimer(QStringList{QStringLiteral("note")}, RaisedDisclaimer);
    EXPECT_DOUBLE_EQ(heating.operations()[0].y, 12690);
    EXPECT_DOUBLE_EQ(heating.operations()[1].y, 12960);
}

TEST_F(ReportFrameTest, ANoteLongerThanTheSpaceAboveTheFooterIsPrintedInFull)
{
    QStringList note;
    for (int line = 1; line <= 8; ++line)
        note << QStringLiteral("line %1").arg(line);
    ReportFrame frame(printer, settings.topMargin);
    frame.disclaimer(note);
    frame.footer(QDate(2026, 3, 9));
    // Note lines keep their 8-point spacing past the footer line. Nothing is cut off or moved to
    // make room.
    EXPECT_DOUBLE_EQ(text(QStringLiteral("line 8")).y, 13320 + 7 * Line8); // past the footer's 14400
    // The footer is the last text printed and stays at 14400 whatever the length of the note.
    EXPECT_DOUBLE_EQ(texts().back().y, 14400);
}

TEST_F(ReportFrameTest, TheDisclaimerPrintsTheReportsNoteFromTheDataFolder)
{
    // setNote stores the note under "LoadNote". The disclaimer asked for the report "LoadSummary"
    // below finds that note.
    setNote(QStringLiteral("LoadNote"), FieldValue(QStringLiteral("Loads are estimates.")));
    ReportFrame frame(printer, settings.topMargin);
    Notices told;
    // This overload reads the note from the notes file, prints it, and returns the printed lines.
    // Anything it has to tell goes into told, which stays empty here.
    const QStringList lines = frame.disclaimer(settings.notesFile, QStringLiteral("LoadSummary"), told);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(lines, QStringList{QStringLiteral("Loads are estimates.")});
    EXPECT_DOUBLE_EQ(text(QStringLiteral("Loads are estimates.")).y, 13320);
}

TEST_F(ReportFrameTest, TheTitleNamesTheCustomerOfTheJobBeingPrinted)
{
    openJob.header.CustomerName = QStringLiteral("Open Job Customer");
    JobRecord saved;
    saved.set(QStringLiteral("Customername"), FieldValue(QStringLiteral("Saved Customer")));
    JobRecord nameless;
    nameless.set(QStringLiteral("Customername"), FieldValue::null());

    // With the flag false, the name comes from the open job's header and the saved record is
    // ignored. With true, it comes from the record's Customername. A null field or a null record
    // gives an empty string.
    ReportContext fromJob = reportContext(printer, false, &saved, {});
    EXPECT_EQ(titleCustomerName(fromJob), QStringLiteral("Open Job Customer"));
    ReportContext fromList = reportContext(printer, true, &saved, {});
    EXPECT_EQ(titleCustomerName(fromList), QStringLiteral("Saved Customer"));
    ReportContext noName = reportContext(printer, true, &nameless, {});
    EXPECT_EQ(titleCustomerName(noName), QString());
    ReportContext noRecord = reportContext(printer, true, nullptr, {});
    EXPECT_EQ(titleCustomerName(noRecord), QString());
}

TEST_F(ReportFrameTest, CountRoomsFindsTheFirstEmptySlot)
{
    model::Job printed;
    // A job with no rooms named counts 1, which is the first empty slot.
    EXPECT_EQ(CountRooms(printed), 1);
    for (int slot = 1; slot <= 5; ++slot)
        printed.room(slot).name = QStringLiteral("Room %1").arg(slot);
    printed.room(6).name = QStringLiteral("na");
    printed.room(7).name = QStringLiteral("After");
    // "na" counts as an empty name, so slot 6 ends the count and slot 7's "After" is never
    // reached.
    EXPECT_EQ(CountRooms(printed), 6);
    for (int slot = 1; slot <= 30; ++slot)
        printed.room(slot).name = QStringLiteral("Room %1").arg(slot);
    // With slots 1 to 30 all named, the count is 31.
    EXPECT_EQ(CountRooms(printed), 31);
}

} // namespace
