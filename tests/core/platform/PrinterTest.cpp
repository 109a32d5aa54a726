// The printer layer: Arial measured with Liberation Sans, the pen's moves, and documents that are
// sent whole or not at all. Expected widths and line heights come from the font files
// (tests/core/reports/print_metrics_reference.py).

#include "platform/printing/PaintingPrinter.h"
#include "platform/printing/PrintFont.h"
#include "platform/printing/RecordingPrinter.h"

#include <gtest/gtest.h>

using namespace hk;

namespace {

// Checks the printer layer: how a font family maps to the face used to measure it, how wide text
// is and how tall a line is, how the pen moves, and how whole documents are sent or dropped. A
// RecordingPrinter keeps each text and line drawn, plus a KillDoc operation, as operations, and
// keeps each ended document as pages. A PaintingPrinter takes its page width from a PrintTarget
// and passes each ended document to it. The helper arial() sets only size and bold, so every other
// PrintFont field keeps its default.
PrintFont arial(double size, bool bold = false)
{
    PrintFont font;
    font.size = size;
    font.bold = bold;
    return font;
}

TEST(PrintFonts, ArialIsMeasuredWithLiberationSansWidths)
{
    // The upper-case name still maps, so matching ignores case; a family with no mapping passes
    // through unchanged.
    EXPECT_EQ(printFamily(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(printFamily(QStringLiteral("TIMES NEW ROMAN")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(printFamily(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(printFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("MS Sans Serif"));

    struct Case {
        const char *text;
        double size;
        bool bold;
        double width;
    };
    // Bold widens the same text, from 320.078125 to 355.703125 for "Arial" at 8, and empty text
    // measures 0.
    const Case cases[] = {
        {"0", 8, false, 88.984375},
        {" ", 8, false, 44.453125},
        {"Arial", 8, false, 320.078125},
        {"Arial", 8, true, 355.703125},
        {"Acme Heating & Cooling", 14, true, 3266.89453125},
        {"Phone: 555-0100    Fax: 555-0101    E-mail: office@acme.test", 8, false, 4395.859375},
        {"", 8, false, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(printTextWidth(arial(c.size, c.bold), QString::fromUtf8(c.text)), c.width) << c.text;

    // A line's height grows with its size: 8 gives 183.984375 and 12 bold gives 275.9765625.
    EXPECT_DOUBLE_EQ(printLineHeight(arial(8)), 183.984375);
    EXPECT_DOUBLE_EQ(printLineHeight(arial(10, true)), 229.98046875);
    EXPECT_DOUBLE_EQ(printLineHeight(arial(12, true)), 275.9765625);
    EXPECT_DOUBLE_EQ(printLineHeight(arial(14, true)), 321.97265625);
    // Underline and italic keep the line; italic has its own face of the same widths here.
    PrintFont underlined = arial(8);
    underlined.underline = true;
    // Underline leaves the width at 320.078125, the same as plain "Arial".
    EXPECT_DOUBLE_EQ(printTextWidth(underlined, QStringLiteral("Arial")), 320.078125);
}

TEST(Printer, ThePenEndsTheLineOrStaysBehindTheText)
{
    RecordingPrinter printer;
    printer.setFontSize(8);
    printer.setCurrentX(1000);
    printer.setCurrentY(2000);
    // printOnLine moves x right by the text's width and leaves y where it was.
    printer.printOnLine(QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(printer.currentX(), 1000 + 320.078125);
    EXPECT_DOUBLE_EQ(printer.currentY(), 2000);

    // print draws at the current x, which ops[1] shows as 1320.078125, then sends x back to 0 and
    // moves y down by the 8-size line height.
    printer.print(QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
    EXPECT_DOUBLE_EQ(printer.currentY(), 2000 + 183.984375);

    // An empty line is the usual vertical step, and draws nothing.
    printer.setFontSize(12);
    // At size 12 the step is 275.9765625, so y reaches 2000 + 183.984375 + 275.9765625.
    printer.print(QString());
    EXPECT_DOUBLE_EQ(printer.currentY(), 2000 + 183.984375 + 275.9765625);

    // After a line, the pen rests at the line's end point.
    printer.line(765, 1980, 10125, 1980);
    EXPECT_DOUBLE_EQ(printer.currentX(), 10125);
    EXPECT_DOUBLE_EQ(printer.currentY(), 1980);

    const QList<PrintOperation> &ops = printer.operations();
    // There are three operations, two texts and one line, because the empty print added none.
    ASSERT_EQ(ops.size(), 3);
    EXPECT_EQ(ops[0].text, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(ops[0].x, 1000);
    EXPECT_DOUBLE_EQ(ops[0].y, 2000);
    EXPECT_EQ(ops[0].font, arial(8));
    EXPECT_DOUBLE_EQ(ops[1].x, 1000 + 320.078125);
    EXPECT_EQ(ops[2].kind, PrintOperation::Kind::Line);
    EXPECT_DOUBLE_EQ(ops[2].x2, 10125);
}

TEST(Printer, ADocumentIsSentWholeByItsEndOrDroppedByItsAbort)
{
    RecordingPrinter printer;
    // Nothing printed: nothing to send.
    printer.endDoc();
    EXPECT_TRUE(printer.documents().isEmpty());

    printer.print(QStringLiteral("page one"));
    // newPage sends y back to the top of the page.
    printer.newPage();
    EXPECT_DOUBLE_EQ(printer.currentY(), 0);
    printer.print(QStringLiteral("page two"));
    EXPECT_TRUE(printer.isPrinting());
    printer.endDoc();
    EXPECT_FALSE(printer.isPrinting());
    ASSERT_EQ(printer.documents().size(), 1);
    ASSERT_EQ(printer.documents()[0].pages.size(), 2);
    EXPECT_EQ(printer.documents()[0].pages[1][0].text, QStringLiteral("page two"));
    EXPECT_DOUBLE_EQ(printer.documents()[0].pageWidth, 11520);

    printer.print(QStringLiteral("half a report"));
    // killDoc drops the unsent page, keeps the one earlier document, leaves the current pages
    // empty and records a KillDoc operation.
    printer.killDoc();
    EXPECT_EQ(printer.documents().size(), 1);
    EXPECT_TRUE(printer.current().pages[0].isEmpty());
    EXPECT_EQ(printer.operations().back().kind, PrintOperation::Kind::KillDoc);
}

class CollectingTarget : public PrintTarget {
public:
    QSizeF pageSize() const override { return {11906, 16838}; }
    void send(const PrintDocument &document) override { sent.append(document); }
    QList<PrintDocument> sent;
};

TEST(Printer, ThePaintingPrinterHandsEachEndedDocumentToItsTarget)
{
    CollectingTarget target;
    PaintingPrinter printer(target);
    // The printer's page width is the width of its target's pageSize.
    EXPECT_DOUBLE_EQ(printer.pageWidth(), 11906);
    printer.print(QStringLiteral("dropped"));
    printer.killDoc();
    // A killed document never reaches the target.
    EXPECT_TRUE(target.sent.isEmpty());
    printer.print(QStringLiteral("kept"));
    printer.endDoc();
    ASSERT_EQ(target.sent.size(), 1);
    EXPECT_EQ(target.sent[0].pages[0][0].text, QStringLiteral("kept"));
}

} // namespace
