#pragma once
// A one-line box of a control table. It shows any text the program puts in it whole, however
// long: only what the user types, pastes or drops is held to the box's limit, where the field
// behind it keeps less. An edit that would make the text longer than the limit is refused whole:
// typing stops there without a word, and of a paste or a drop the user is told which box and how
// long the text would have been; the box keeps what it had, never a cut text the user did not
// see. A longer text the program put there may be edited
// within its own length until the user shortens it to the limit.

#include <QFont>
#include <QLineEdit>
#include <optional>

namespace hk {

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(const QString &text = QString(), QWidget *parent = nullptr);

    // The most characters the user may type into the box (0: no limit), and the caption that names
    // the box when a text does not fit.
    void limitTyping(int limit, const QString &caption);
    int typingLimit() const { return m_limit; }
    // A text the program shows: whole, and while it is longer than typing takes, in a font small
    // enough for the whole of it to be seen in the box; the box's own font again once the user
    // shortens it.
    void showText(const QString &text);

protected:
    // Every way a user changes the text (keys, the input method, a paste by key, by the middle
    // button or by the context menu, a drop) runs inside this, the limit applying to it.
    bool event(QEvent *event) override;

private:
    class Limit;
    // The box's own font, or a smaller one while a text longer than typing takes is wider than it.
    void fitFont();
    Limit *m_validator = nullptr;
    int m_limit = 0;
    QString m_caption;
    bool m_userEditing = false;
    QString m_userText;            // the text as the user's last edit left it
    qsizetype m_allowed = 0;       // the limit, or the length of a longer text the program put there
    qsizetype m_refusedLength = 0; // of the text an edit would have made, when refused
    std::optional<QFont> m_ownFont; // kept when a text first needs a smaller one
};

// The message when a text does not fit its box: "Room Name takes at most 40 characters." and the
// text's length, with what happened to it.
QString textTooLongText(const QString &caption, int limit, qsizetype length);

// Limits a box of a control table (a TextBox); std::logic_error for any other box.
void limitTyping(QLineEdit *box, int limit, const QString &caption);
// A text the program shows in a box: as TextBox::showText for a box of a control table, else as
// QLineEdit::setText.
void showTextWhole(QLineEdit *box, const QString &text);

} // namespace hk
