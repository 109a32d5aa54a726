// The wrap of report notes and long report texts: 9720 twips in Arial 8 pt. At that size a digit
// is 88.984375 twips wide and a blank 44.453125, so 109 digits and a blank, or 110 digits, are the
// first lines to reach the width.

#include "reports/ReportFixture.h"

#include "reports/TextWrap.h"

using namespace hk;
using namespace hk::reports;
using namespace hk::test;

namespace {

struct WrapCase {
    const char *what;
    QString text;
    QStringList lines;
};

class TextWrapTest : public ReportTest {
protected:
    void expectWrapped(const QList<WrapCase> &cases) const
    {
        for (const WrapCase &c : cases)
            EXPECT_EQ(noteLines(c.text), c.lines) << c.what;
    }
    TextWrapTest()
    {
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(8);
    }
    QStringList noteLines(const QString &text) const { return FormatNoteText(text, printer); }
};

QString digits(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QLatin1Char('0' + char((i + 1) % 10));
    return text;
}

QString repeated(const QString &line, int count, const QString &separator)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << line;
    return lines.join(separator);
}

TEST_F(TextWrapTest, LineBreaksEndLinesWithoutLookingForABlank)
{
    const QString blank = QStringLiteral(" ");
    const QList<WrapCase> cases = {
        {"empty note", QString(), {blank}},
        {"CR LF", QStringLiteral("ab\r\ncd"), {QStringLiteral("ab"), QStringLiteral("cd")}},
        {"two CR LF", QStringLiteral("ab\r\n\r\ncd"), {QStringLiteral("ab"), blank, QStringLiteral("cd")}},
        {"CR LF first", QStringLiteral("\r\nab"), {blank, QStringLiteral("ab")}},
        {"CR alone drops the next character", QStringLiteral("ab\rXcd"), {QStringLiteral("ab"), QStringLiteral("cd")}},
        {"LF alone is a character", QStringLiteral("ab\ncd"), {QStringLiteral("ab\ncd")}},
        {"short note ending in CR LF", QStringLiteral("ab\r\n"), {QStringLiteral("ab"), blank}},
        {"blanks kept", QStringLiteral("  ab  "), {QStringLiteral("  ab  ")}},
    };
    expectWrapped(cases);

    // A note of 120 characters or more that ends in CR LF gets no blank line after it.
    const QString ten = QStringLiteral("abcdefghij");
    EXPECT_EQ(noteLines(repeated(ten, 10, QStringLiteral("\r\n")) + QStringLiteral("\r\n")).size(), 10);
    EXPECT_EQ(noteLines(repeated(ten, 9, QStringLiteral("\r\n")) + QStringLiteral("\r\n")).size(), 10);
    // The proposal's wrap assumes 140 characters.
    const QString eleven = repeated(ten, 11, QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    EXPECT_EQ(noteLines(eleven).size(), 11);
    EXPECT_EQ(FormatText(eleven, printer).size(), 12);
    EXPECT_EQ(FormatText(eleven, printer).back(), blank);
}

TEST_F(TextWrapTest, EveryLineOfALongNoteIsKept)
{
    // Ten short lines, 118 characters: all ten print, not only the first four.
    const QString ten = repeated(QStringLiteral("abcdefghij"), 10, QStringLiteral("\r\n"));
    ASSERT_EQ(ten.size(), 118);
    EXPECT_EQ(noteLines(ten), QStringList(10, QStringLiteral("abcdefghij")));

    QStringList forty;
    for (int line = 1; line <= 40; ++line)
        forty << QStringLiteral("line %1").arg(line);
    EXPECT_EQ(noteLines(forty.join(QStringLiteral("\r\n"))), forty);
}

TEST_F(TextWrapTest, FullLinesBreakAfterTheLastBlankOfTheirSecondHalf)
{
    const QString blank = QStringLiteral(" ");
    const QList<WrapCase> cases = {
        {"words", repeated(QStringLiteral("1234567 "), 20, QString()),
         {repeated(QStringLiteral("1234567 "), 14, QString()), repeated(QStringLiteral("1234567 "), 6, QString())}},
        {"width reached at a blank", digits(109) + blank + QStringLiteral("12345"),
         {digits(109) + blank, QStringLiteral("12345")}},
        {"word longer than half a line", digits(200) + QStringLiteral(" tail"),
         {digits(110), digits(200).mid(110) + QStringLiteral(" tail")}},
        {"blank in the first half", digits(40) + blank + digits(100),
         {digits(40) + blank + digits(69), digits(100).mid(69)}},
    };
    expectWrapped(cases);
}

TEST_F(TextWrapTest, NoBlankIsSoughtWhenTheWidthIsReachedAtTheEnd)
{
    // A second line of 99 digits, a blank and more digits reaches the width at its 110th
    // character; it is broken at the blank only when more than one character follows.
    const QString first = digits(20) + QStringLiteral("\r\n");
    const QString head = digits(99) + QStringLiteral(" ");
    EXPECT_EQ(noteLines(first + head + digits(10)), (QStringList{digits(20), head + digits(10)}));
    EXPECT_EQ(noteLines(first + head + digits(11)), (QStringList{digits(20), head + digits(10), digits(11).mid(10)}));
    EXPECT_EQ(noteLines(first + head + digits(12)), (QStringList{digits(20), head, digits(12)}));
}

TEST_F(TextWrapTest, NoStoredLineIsWiderThanTheWidthBeforeItsLastCharacter)
{
    QString text;
    for (int word = 0; word < 300; ++word)
        text += QStringLiteral("word%1 ").arg(word * 7919 % 1000);
    const QStringList lines = noteLines(text);
    EXPECT_EQ(lines.join(QString()), text);
    for (const QString &line : lines.mid(0, lines.size() - 1)) {
        EXPECT_LT(printer.textWidth(line.chopped(1)), WrapWidth) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QLatin1Char(' '))) << line.toStdString();
    }
}

} // namespace
