#include "shared/widgets/TextArea.h"

#include <QMimeData>

namespace hk {

namespace {

bool offersNothing(const QMimeData *source)
{
    return !source || source->formats().isEmpty();
}

} // namespace

QString withCrLfBreaks(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'))
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
    return lines.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

TextArea::TextArea(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent)
{
    // Tab moves on, as in every other box; Enter starts a new line. A tab typed into a note would
    // hold the focus there.
    setTabChangesFocus(true);
}

bool TextArea::canInsertFromMimeData(const QMimeData *source) const
{
    return !offersNothing(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (!offersNothing(source))
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace hk
