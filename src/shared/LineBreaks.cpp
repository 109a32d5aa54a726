/*
 * Turns every kind of line break into CR LF, in two passes.
 */
#include "shared/LineBreaks.h"

namespace hk {

QString withCrLfBreaks(const QString &text)
{
    QString lines = text;
    // CR LF collapses to LF first, so it does not become two breaks: "a\r\nb\rc" becomes
    // "a\nb\nc", then "a\r\nb\r\nc".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'))
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
    return lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

} // namespace hk
