#pragma once
// A pending action: a grey button lying over a yellow image button at the same place. The grey
// button shown means nothing is due; hidden, it uncovers the yellow image, which performs the
// action. The state is kept as a flag, so it reads the same while the window is hidden, and it
// follows the grey button when other code shows or hides that button directly.

#include <QObject>

class QPushButton;

namespace hk {

class ImageButton;

class PendingActionPair : public QObject {
    Q_OBJECT
public:
    // Lays the image under the button, at the button's place; the state is the button's own.
    PendingActionPair(QPushButton *grey, ImageButton *yellow, QObject *parent = nullptr);
    // The pair made of the window's controls of these names; owned by the window.
    static PendingActionPair *attach(QWidget *window, const QString &greyName, const QString &yellowName);

    // True while the action is due: the grey button hidden, the yellow image offered.
    bool isPending() const { return m_pending; }
    void setPending(bool pending);

    QPushButton *grey() const { return m_grey; }
    ImageButton *yellow() const { return m_yellow; }

signals:
    void greyClicked();
    void yellowClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *m_grey;
    ImageButton *m_yellow;
    bool m_pending = false;
};

} // namespace hk
