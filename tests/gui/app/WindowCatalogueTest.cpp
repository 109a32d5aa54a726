#include "support/ChildProcess.h"
#include "support/widgets/AppFixture.h"

#include "shared/WindowName.h"
#include "support/WindowNamed.h"
#include "shared/widgets/FormWindow.h"

#include <QApplication>
#include <QMap>

using namespace hk;
using namespace hk::app;

namespace {

// A window that asks something of the others.
class AskingWindow : public FormWindow {
    Q_OBJECT
public:
    AskingWindow() : FormWindow(QStringLiteral("Asking")) {}
signals:
    void somethingRequested();
    void otherRequested(const QString &what);
};

// In a child: the window the argument names, as a window name is read from a text.
int readWindowName(const QStringList &arguments)
{
    return static_cast<int>(windowNamed(arguments.value(0))) == static_cast<int>(WindowName::PaybackWorksheet) ? 0 : 1;
}
const test::ChildRoutineName ReadWindowName("read-window-name", &readWindowName);

// In a child: a window asked of a registry that defines the payback worksheet only when told to.
int askRegistry(const QStringList &arguments)
{
    WindowRegistry registry;
    if (arguments.value(0) == QLatin1String("defined"))
        registry.define(WindowName::PaybackWorksheet, [] { return new FormWindow(QStringLiteral("LPaybak")); });
    const bool made = registry.form(WindowName::PaybackWorksheet).objectName() == QLatin1String("LPaybak");
    registry.clear();
    return made ? 0 : 1;
}
const test::ChildRoutineName AskRegistry("ask-registry", &askRegistry);

using WindowCatalogueTest = test::AppFixture;

TEST_F(WindowCatalogueTest, EveryWindowOfTheProgramIsMadeWithAllItsConnections)
{
    startMainMenu();
    for (const WindowName name : allWindowNames()) {
        SCOPED_TRACE(nameOf(name).toStdString());
        FormWindow *window = nullptr;
        ASSERT_NO_THROW(window = &windows().form(name));
        EXPECT_EQ(window->objectName(), nameOf(name)) << "the window is made under its own name";
        EXPECT_EQ(window->missingConnections(), QStringList());
        EXPECT_EQ(windowNamed(nameOf(name)), name);
    }
    EXPECT_EQ(windows().names(), QList<WindowName>(allWindowNames().begin(), allWindowNames().end()));
}

// A misspelt window name, or a window the registry does not have, stops the program where it is
// asked for; the same steps with a right name go on.
TEST_F(WindowCatalogueTest, AWindowNameNoWindowAnswersToStopsTheProgram)
{
    const struct {
        const char *routine, *argument;
        bool stops;
        const char *said;
    } cases[] = {
        {"read-window-name", "LPaybak", false, ""},
        {"read-window-name", "LPaybk", true, "No window is named \"LPaybk\""},
        {"read-window-name", "", true, "No window is named \"\""},
        {"ask-registry", "defined", false, ""},
        {"ask-registry", "", true, "The window LPaybak is not in the window catalogue"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.routine << ' ' << c.argument);
        const auto child = test::startChild(QLatin1String(c.routine), {QLatin1String(c.argument)});
        ASSERT_TRUE(child->waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(child->readAllStandardError());
        if (c.stops) {
            EXPECT_EQ(child->exitStatus(), QProcess::CrashExit);
            EXPECT_TRUE(said.contains(QLatin1String(c.said))) << said.toStdString();
        } else {
            EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(child->exitCode(), 0) << said.toStdString();
        }
    }
}

TEST_F(WindowCatalogueTest, AWindowWithASignalLeftUnconnectedIsRefusedWhenMade)
{
    WindowRegistry registry;
    registry.define<AskingWindow>(WindowName::AboutBox, [] { return new AskingWindow; },
                                  [](AskingWindow &window) {
                                      QObject::connect(&window, &AskingWindow::somethingRequested, [] {});
                                  });
    try {
        registry.form(WindowName::AboutBox);
        FAIL() << "an unconnected signal was accepted";
    } catch (const std::logic_error &refused) {
        EXPECT_STREQ(refused.what(), "LAbout is not connected: otherRequested");
    }
    registry.clear();
}

TEST_F(WindowCatalogueTest, AConnectionToAWindowOfAnotherTypeIsRefused)
{
    startMainMenu();
    EXPECT_THROW(windows().as<AskingWindow>(WindowName::AboutBox), std::logic_error);
    windows().load(WindowName::AboutBox);
    EXPECT_THROW(windows().loadedAs<AskingWindow>(WindowName::AboutBox), std::logic_error);
    EXPECT_EQ(windows().loadedAs<FormWindow>(WindowName::JobListPrint), nullptr) << "not loaded";
}

// What each window of the program asks of the window system as it shows it.
class ShownWindows : public QObject {
public:
    struct Shown {
        QString name;
        QSize minimum, maximum;
    };
    QList<Shown> shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The show event comes before the window system maps the window.
        if (event->type() == QEvent::Show)
            if (auto *window = qobject_cast<FormWindow *>(watched); window && window->isWindow())
                shown.push_back({window->objectName(), window->minimumSize(), window->maximumSize()});
        return false;
    }
};

// Every window is of a fixed size already when the window system first shows it (a window manager
// that sees a window it may resize offers it a maximise, which then does nothing), asks for no
// maximise button, and shows at the same size every time.
TEST_F(WindowCatalogueTest, EveryWindowIsOfAFixedSizeWhenShownAndAsksForNoMaximise)
{
    ShownWindows watch;
    qApp->installEventFilter(&watch);
    startMainMenu();
    for (int time = 1; time <= 2; ++time) {
        for (const WindowName name : allWindowNames()) {
            SCOPED_TRACE(nameOf(name).toStdString());
            FormWindow &window = windows().form(name);
            EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            EXPECT_TRUE(window.windowFlags().testFlag(Qt::CustomizeWindowHint)) << "the frame shows only the buttons asked for";
            if (name != WindowName::MainMenu && !window.isVisible())
                window.showForm();
        }
        for (const WindowName name : allWindowNames())
            if (name != WindowName::MainMenu)
                if (FormWindow *window = windows().loaded(name))
                    window->hide();
    }
    qApp->removeEventFilter(&watch);
    QMap<QString, QSize> sizes;
    for (const ShownWindows::Shown &each : watch.shown) {
        EXPECT_EQ(each.minimum, each.maximum) << each.name.toStdString() << " can be resized as it shows";
        EXPECT_FALSE(each.minimum.isEmpty()) << each.name.toStdString();
        EXPECT_EQ(sizes.value(each.name, each.minimum), each.minimum) << each.name.toStdString() << " changed size";
        sizes.insert(each.name, each.minimum);
    }
    EXPECT_TRUE(sizes.contains(nameOf(WindowName::MainMenu)));
    EXPECT_GE(sizes.size(), 10);
}

} // namespace

#include "WindowCatalogueTest.moc"
#include "support/WindowNamed.h"
