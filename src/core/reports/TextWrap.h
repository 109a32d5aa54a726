#pragma once
// The word wrap that breaks a report note, or any long text of a report, into printed lines.

#include "platform/printing/PrintFont.h"

#include <QString>
#include <QStringList>

namespace hk {

class Printer;

namespace reports {

// Lines are wrapped to this printed width, in twips.
inline constexpr int WrapWidth = 9720;

// Breaks the text into lines no wider than the wrap width in the printer's current font. A
// carriage return ends a line (the line feed after it is skipped; a line feed alone is an
// ordinary character); a full line is broken after its last blank when that blank lies in the
// line's second half, otherwise where the width was reached; an empty line is a single blank.
// A text shorter than `leastLength` is scanned as if it were that long, so a short text that
// ends in a line break gets one more blank line. Every line of the text is kept, however long.
QStringList wrapText(const QString &text, const Printer &printer, int leastLength);

// The wrap of report notes (least length 120) and of the proposal's texts (least length 140).
QStringList FormatNoteText(const QString &text, const Printer &printer);
QStringList FormatText(const QString &text, const Printer &printer);

// The lines a value prints in within `width` twips in `font`: the value itself when it fits,
// otherwise broken between words (a word wider than the width between characters), every
// character kept in order. For the texts of a report that must never run into another.
QStringList linesWithin(const QString &text, const PrintFont &font, double width);

} // namespace reports
} // namespace hk
