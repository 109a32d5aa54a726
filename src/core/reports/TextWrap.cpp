/*
 * Breaks report text into printed lines. wrapText scans the text one character at a time, measures
 * the growing line against WrapWidth and steps back to a blank that lies in the line's second
 * half; the two wrappers only fix its least length. linesWithin instead wraps whole words against
 * any width in a given font.
 */
#include "reports/TextWrap.h"

#include "platform/printing/Printer.h"
#include "shared/NumberText.h"

#include <algorithm>

namespace hk::reports {

QStringList wrapText(const QString &text, const Printer &printer, int leastLength)
{
    // Positions count from 1, as the scan was laid out; past the text's end the scan reads
    // nothing until it reaches the least length.
    const qsizetype length = text.size();
    const qsizetype scanEnd = std::max<qsizetype>(length, leastLength);
    QStringList lines;
    qsizetype p = 1;
    while (true) {
        QString line;
        bool endedAtBreak = false;
        while (p <= scanEnd) {
            if (p <= length && text[p - 1] == QLatin1Char('\r')) {
                // Steps over the carriage return and the character after it. If the return is the
                // text's last character, p moves past scanEnd when the text is at least the least
                // length long, and the scan ends.
                p += 2;
                endedAtBreak = true;
                break;
            }
            if (p <= length)
                line += text[p - 1];
            ++p;
            // The width is rounded half to even before the comparison, and the character that
            // reached WrapWidth stays on the line.
            if (num::roundHalfEven(printer.textWidth(line)) >= WrapWidth)
                break;
        }
        if (line.isEmpty())
            line = QStringLiteral(" ");
        // For example, take the line "the cat sat" (size 11, last blank at index 7): blank is 8,
        // and 16 > 11, so the line becomes "the cat " and p moves back 3, which makes "sat" start
        // the next line.
        if (!endedAtBreak && p < scanEnd) {
            // Break after the last blank, when it lies in the line's second half.
            const qsizetype size = line.size();
            const qsizetype blank = line.lastIndexOf(QLatin1Char(' ')) + 1;
            if (blank > 0 && 2 * blank > size) {
                p -= size - blank;
                line.truncate(blank);
            }
        }
        lines.append(line);
        if (p > scanEnd)
            return lines;
    }
}

QStringList FormatNoteText(const QString &text, const Printer &printer)
{
    return wrapText(text, printer, 120);
}

QStringList FormatText(const QString &text, const Printer &printer)
{
    return wrapText(text, printer, 140);
}

QStringList linesWithin(const QString &text, const PrintFont &font, double width)
{
    const auto fits = [&font, width](const QString &line) { return printTextWidth(font, line) <= width; };
    if (fits(text))
        return {text};
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(longer)) {
            line = longer;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        while (!fits(line)) {
            // A word wider than the width is cut at its longest prefix that fits. The cut never
            // goes below one character, so every pass shortens line and the loop ends.
            qsizetype cut = line.size() - 1;
            while (cut > 1 && !fits(line.left(cut)))
                --cut;
            lines << line.left(cut);
            line = line.mid(cut);
        }
    }
    // The pending line is always appended. A text of nothing but blanks that is too wide therefore
    // yields one empty line.
    lines << line;
    return lines;
}

} // namespace hk::reports
