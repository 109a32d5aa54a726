#pragma once
// What happens to a window's text boxes as the focus moves between them, in this order:
//   entering a box: the prompt line shows the box's prompt; the box turns yellow (colour::Yellow);
//   leaving a box with a check title: a text that, less leading and trailing blanks, is neither
//     empty nor numeric shows "Please check input Value" under that title and the leave is
//     refused: the focus stays in the box, which stays yellow with its prompt;
//   leaving otherwise: the prompt line is emptied; the box turns white (colour::White).
// Focus lost to a message box, a menu or another window is not a leave, and getting it back is
// not an entry; a window's first focus is.

#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace hk {

class FieldFocus : public QObject {
    Q_OBJECT
public:
    explicit FieldFocus(QObject *parent = nullptr);

    // A box joins the rules; an empty prompt shows nothing, an empty check title checks nothing.
    void addBox(QWidget *box, const QString &prompt = QString(), const QString &checkTitle = QString());
    void setPromptLine(QLabel *line) { m_promptLine = line; }
    // Yellow while focused, white after; on by default.
    void setColouring(bool on) { m_colouring = on; }
    // A window loaded afresh: no box counts as entered, so the next focus in one is an entry.
    void forgetCurrent() { m_current = nullptr; }

    // The check on leaving, for any text: true when it may be left.
    static bool passesNumberCheck(const QString &text);
    static QString boxText(const QWidget *box);
    // Whether the focus moved from box to box within the window (a click, Tab, an access key, the
    // program), rather than coming back from a message box, a menu or another window.
    static bool movesWithinWindow(Qt::FocusReason reason);

signals:
    void entered(QWidget *box);
    void left(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Rules {
        QString prompt;
        QString checkTitle;
    };
    void enter(QWidget *box, const Rules &rules);
    bool leave(QWidget *box, const Rules &rules, Qt::FocusReason reason);

    QHash<QWidget *, Rules> m_boxes;
    QPointer<QWidget> m_current; // the box entered and not yet left
    QPointer<QLabel> m_promptLine;
    bool m_colouring = true;
};

} // namespace hk
