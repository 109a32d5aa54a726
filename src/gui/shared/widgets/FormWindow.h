#pragma once
// The base of every window of the program: a top-level widget named like its window, placed in
// twips, with load, activation and unload hooks.
//
// Activation is the program's own notion: the window is activated when the program shows
// it, or when the user moves to it from another window of the program. Coming back to it from a
// message box, a print dialog or another application is not an activation, although the window
// system activates the window then too. A window that takes no input (disabled, or under a
// message box) is never activated by the window system: the window that takes the input (the
// window activated last, or the message box) gets the activation back and stays in front.
//
// Every window is of a fixed size: its controls stand where the program puts them, so the frame
// offers no maximise button and no edge to drag, and a maximise asked another way (a window
// manager's key) leaves the window as it was.
//
// Its place and size in twips are those of the outer window, frame included, as the user sees it.
// A window manager gives a window its frame only while it is on the screen: until then, and while
// it is hidden, the frame is taken to be the one last seen on a window of its kind. Each time the
// window appears, and when its own frame turns out otherwise, its place and size are set again.
// So a window opens at the same place and size every time, the first time too, wherever the
// window manager gave it back when it hid it.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;

namespace hk {

class FormWindow : public QWidget {
    Q_OBJECT
public:
    // The outer size of every main window.
    static constexpr int MainWidthTwips = 9600;
    static constexpr int MainHeightTwips = 7200;

    explicit FormWindow(const QString &name, QWidget *parent = nullptr);

    // Load: runs onLoad once until the next unload. Showing an unloaded window loads it first.
    void load();
    bool isLoaded() const { return m_loaded; }
    // Unload: runs onUnload, which may cancel; then the window is hidden. False when cancelled.
    bool unload();

    // Show: loads, makes visible and brings to the front. A window already visible is activated
    // when another window of the program was the active one.
    void showForm();
    void setVisible(bool visible) override;

    // Outer geometry in twips, as Top, Left, Width and Height of the window, frame included.
    void setGeometryTwips(int left, int top, int width, int height);
    void moveTwips(int left, int top);
    void resizeTwips(int width, int height);
    int leftTwips() const { return positionTwips().x(); }
    int topTwips() const { return positionTwips().y(); }
    int widthTwips() const { return sizeTwips().width(); }
    int heightTwips() const { return sizeTwips().height(); }
    // The outer window in the middle of its screen's free area.
    void centreOnScreen();
    // Where the outer window's top left corner stands, in pixels.
    QPoint outerTopLeft() const;

    // The help topic (an anchor of the help page) that F1 and the Help entries open; by default
    // the window's name.
    void setHelpTopic(const QString &topic) { m_helpTopic = topic; }
    // The section of the help page that F1 and Help open: the window's name unless set.
    const QString &helpTopic() const { return m_helpTopic; }
    // F1 and every Help entry: opens the help at this window's topic, or says it is not found.
    void showHelp();

    // Escape answers the part of the window in front as its close or cancel button would: the
    // first part given here that shows (the window itself may be one), in the order given. A
    // part's button is clicked; a part without one gets the answer that changes nothing. Where
    // no such part shows, Escape is left to the window's controls.
    void answerEscape(QWidget *part, QAbstractButton *button);
    void answerEscape(QWidget *part, std::function<void()> answer);

    // What the window still lacks of its connections to the others: by default each signal its
    // own class declares that nothing is connected to. A window that also needs an interface
    // (DuctFields, LoadFields, ...) adds its name while it has none. The window registry
    // refuses a window that lacks any, so a forgotten connection stops the program at once.
    virtual QStringList missingConnections() const;

signals:
    void activated();
    void unloaded();

protected:
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onUnload(bool &cancel) { (void)cancel; }
    // While onUnload runs: whether the user closed the window (its close box, or the window
    // system's close) rather than the program unloading it.
    bool closedByUser() const { return m_closedByUser; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void activate();
    QWidget *windowTakingInput() const;
    static void bringToFront(QWidget *window);
    // Shown by the window system (mapped, under a window manager framed).
    bool onScreen() const;
    // The frame the window system gives the window: its own while it shows, otherwise the one
    // last seen on a window of its kind.
    QMargins frameExtents() const;
    QMargins ownFrame() const;
    // The outer window's top left corner at `at`, in pixels.
    void placeOuterAt(QPoint at);
    // The window is on the screen with its own frame: its place and size set again when they were
    // set for another frame.
    void settleFrame();
    QPoint positionTwips() const;
    QSize sizeTwips() const;

    bool m_loaded = false;
    bool m_loading = false;
    bool m_unloading = false;
    bool m_closedByUser = false;
    // Set when the program has shown the window and already run its activation: the window
    // system's own activation that follows is only its echo.
    bool m_activationEchoDue = false;
    QString m_helpTopic;
    struct EscapeAnswer {
        QPointer<QWidget> part;
        std::function<void()> answer;
    };
    std::vector<EscapeAnswer> m_escapeAnswers;
    // Twips last set, returned while the window still stands where they put it, so that
    // positions that are not whole pixels read back as they were set.
    QPoint m_setPosTwips, m_setPosPixels{-1, -1};
    QSize m_setSizeTwips, m_setSizePixels{-1, -1};
    // Whether the window was last placed in the middle of its screen rather than at a place.
    bool m_centred = false;
    // The frame the place was last set for (the size is checked against the frame it has).
    QMargins m_frameSetFor;
    // Whether the window has appeared since its place and size were last set for its own frame.
    bool m_placeDue = false;
};

} // namespace hk
