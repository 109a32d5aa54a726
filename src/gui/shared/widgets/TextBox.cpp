#include "shared/widgets/TextBox.h"

#include "shared/widgets/FittedText.h"
#include "shared/widgets/Messages.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace hk {

// Refuses an edit of the user's that makes the text longer than the box allows; a text the
// program puts in the box is always taken.
class TextBox::Limit : public QValidator {
public:
    explicit Limit(TextBox *box)
        : QValidator(box), m_box(box)
    {
    }

    State validate(QString &input, int &) const override
    {
        if (!m_box->m_userEditing || m_box->m_limit <= 0)
            return Acceptable;
        if (input.size() <= m_box->m_allowed)
            return Acceptable;
        m_box->m_refusedLength = input.size();
        return Invalid;
    }

private:
    TextBox *m_box;
};

namespace {

// The events in which a user changes the text of a box.
bool editsText(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// A key typed, not a paste by key (Ctrl+V, Shift+Insert).
bool isTyping(QEvent *event)
{
    if (event->type() == QEvent::InputMethod)
        return true;
    return event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste);
}

} // namespace

TextBox::TextBox(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    // The field behind a box limits it, never the box's own length, which would cut a stored text.
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::limitTyping(int limit, const QString &caption)
{
    m_limit = limit;
    m_caption = caption;
    m_allowed = limit;
    m_userText.clear();
    if (!m_validator) {
        m_validator = new Limit(this);
        setValidator(m_validator);
    }
}

bool TextBox::event(QEvent *event)
{
    if (m_limit <= 0 || m_userEditing || !editsText(event->type()))
        return QLineEdit::event(event);
    // A text the program put there since the user's last edit may be edited within its length.
    if (text() != m_userText)
        m_allowed = std::max<qsizetype>(m_limit, text().size());
    m_userEditing = true;
    m_refusedLength = 0;
    const bool handled = QLineEdit::event(event);
    m_userEditing = false;
    m_userText = text();
    if (m_userText.size() <= m_limit)
        m_allowed = m_limit;
    if (m_ownFont)
        fitFont();
    // Typing stops at the limit without a word, as in any box: a box popping up mid-word would
    // take the keys typed after it. A paste or a drop refused whole is told.
    if (const qsizetype refused = std::exchange(m_refusedLength, 0); refused && !isTyping(event))
        showMessage(textTooLongText(m_caption, m_limit, refused), Buttons::OK, m_caption);
    return handled;
}

void TextBox::showText(const QString &text)
{
    if (text != this->text())
        setText(text);
    fitFont();
    // A text longer than the box shows its beginning.
    setCursorPosition(0);
}

void TextBox::fitFont()
{
    const bool longer = m_limit > 0 && text().size() > m_limit;
    if (!longer && !m_ownFont)
        return;
    if (!m_ownFont)
        m_ownFont = font();
    QFont fitted = *m_ownFont;
    if (longer) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        // QLineEdit keeps two pixels either side of its text, and one for the cursor.
        const qreal room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width()
                           - textMargins().left() - textMargins().right() - 5;
        fitted = fittedFont(*m_ownFont, text(), room);
    }
    if (font() != fitted)
        setFont(fitted);
    setToolTip(fitted == *m_ownFont ? QString() : text());
}

QString textTooLongText(const QString &caption, int limit, qsizetype length)
{
    return QStringLiteral("%1 takes at most %2 characters.\r"
                          "The text would have %3; the box keeps what it had.")
        .arg(caption)
        .arg(limit)
        .arg(length);
}

void limitTyping(QLineEdit *box, int limit, const QString &caption)
{
    auto *textBox = qobject_cast<TextBox *>(box);
    if (!textBox)
        throw std::logic_error("a typing limit on a box no control table made: " + box->objectName().toStdString());
    textBox->limitTyping(limit, caption);
}

void showTextWhole(QLineEdit *box, const QString &text)
{
    if (auto *textBox = qobject_cast<TextBox *>(box))
        textBox->showText(text);
    else
        box->setText(text);
}

} // namespace hk
