#pragma once
// Captions that run on in a row of dots up to the box they name. The number of dots follows the
// font the caption is drawn in, so the row ends where the label ends in any face.

#include <QString>

class QFont;
class QLabel;

namespace hk {

// The words followed by as many dots as fit before `dotsTo` pixels in that font. The words keep
// their own trailing blank, if any, before the first dot.
QString withDotLeader(const QFont &font, const QString &words, int dotsTo);

// A caption that runs on under the box beside it: the words, their dot leader before `dotsTo`,
// blanks up to `unitAt` pixels, then the unit.
QString withDotLeaderAndUnit(const QFont &font, const QString &words, int dotsTo, const QString &unit, int unitAt);

// The fewest `fill` characters that take the text to at least `reach` pixels wide in that font
// (none when it is that wide already).
qsizetype fillsToReach(const QFont &font, const QString &text, QChar fill, int reach);

// The label shows the words with a dot leader to its right edge, on one line, and fills the
// leader again whenever its font or its width changes.
void keepDotLeader(QLabel *label, const QString &words);

} // namespace hk
