#include "shared/widgets/TextArea.h"

#include <QMimeData>
#include <QSignalBlocker>

namespace hk {

namespace {

bool offersNothing(const QMimeData *source)
{
    return !source || source->formats().isEmpty();
}

// A run this long costs a few thousand steps to wrap at a word's end; a longer one is wrapped
// anywhere.
constexpr qsizetype LongestWord = 2000;

bool holdsLongRun(const QString &text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWord)
            return true;
    }
    return false;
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
    if (offersNothing(source))
        return;
    if (source->hasText() && holdsLongRun(source->text()))
        setWordWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(source);
}

void TextArea::wrapFor(const QString &text)
{
    setWordWrapMode(holdsLongRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TextArea::showText(const QString &text)
{
    const bool whole = text.size() <= MostShown;
    const QString shown = whole ? text : text.left(MostShown);
    if (whole)
        m_whole.reset();
    else
        m_whole = text;
    setReadOnly(!whole);
    setToolTip(whole ? QString()
                     : QStringLiteral("This text holds %1 characters; the first %2 are shown. It is kept whole.")
                           .arg(text.size())
                           .arg(MostShown));
    wrapFor(shown);
    setPlainText(shown);
}

bool TextArea::shows(const QString &note) const
{
    // A long note shown in part is compared as it was given, never laid out again.
    if (m_whole)
        return *m_whole == note;
    return withCrLfBreaks(toPlainText()) == withCrLfBreaks(note);
}

void showNote(QPlainTextEdit *box, const QString &note)
{
    auto *area = qobject_cast<TextArea *>(box);
    if (area ? area->shows(note) : withCrLfBreaks(box->toPlainText()) == withCrLfBreaks(note))
        return;
    const QSignalBlocker quiet(box);
    if (area)
        area->showText(note);
    else
        box->setPlainText(note);
}

QString noteOf(const QPlainTextEdit *box)
{
    const auto *area = qobject_cast<const TextArea *>(box);
    return withCrLfBreaks(area ? area->wholeText() : box->toPlainText());
}

} // namespace hk
