// Program Maintenance's delete list on a desktop, as a user works it: a real click on a job, the
// arrow keys typed on the keyboard, and Confirm Delete clicked. The question names, and the
// deletion takes, the job the list highlights. The case asks the X server what stands where and
// waits for each state within a bound, with a window manager or without one (nothing then frames
// or activates the windows: a click gives a window the keys).
#include "desktop/DesktopSession.h"
#include "support/widgets/AppFixture.h"

#include "platform/sqlite/Database.h"
#include "setup/maintenance/ProgramMaintenanceWindow.h"
#include "shared/widgets/FormWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

#include <functional>

namespace hk::test {

namespace {

class OnAnyDesktopTheDeleteList : public AppFixture {
protected:
    void SetUp() override
    {
        if (!desktop() || !desktop()->running())
            GTEST_SKIP() << "no desktop for the windows: " << (desktop() ? desktop()->missing() : QString()).toStdString();
        startMainMenu();
        // A window manager just started may not yet frame the first window mapped: the main
        // menu shown again is.
        if (!comesTrue([this] { return onScreen(mainMenu.get()); })) {
            mainMenu->hide();
            mainMenu->showForm();
        }
    }

    static bool comesTrue(const std::function<bool()> &condition) { return QTest::qWaitFor(condition, 20'000); }
    static bool managed() { return !desktop()->windowManager().isEmpty(); }

    // Shown on the screen as the X server has it: in the window manager's frame, or on a bare
    // desktop mapped.
    static bool onScreen(const QWidget *window)
    {
        const DesktopSession::Seen seen = desktop()->seen(window->winId());
        return window->isVisible() && seen.viewable && (seen.framed() || !managed());
    }
    // Ready for the user's click: on the screen, and in front where a window manager says which
    // window is.
    static bool ready(const QWidget *window)
    {
        return onScreen(window) && (!managed() || desktop()->activeWindow() == window->winId());
    }

    // The user's click at `point` of `control` (its own coordinates), where the X server has the
    // window, once the window is ready for it.
    static void userClick(const QWidget *window, const QWidget *control, QPoint point)
    {
        ASSERT_TRUE(comesTrue([window] { return ready(window); }))
            << window->objectName().toStdString() << " not in front on the screen";
        const QPoint at = desktop()->seen(window->winId()).inside.topLeft() + control->mapTo(window, point);
        // Two clicks within the double-click interval would be one double click.
        static QElapsedTimer sinceLastClick;
        if (sinceLastClick.isValid())
            QTest::qWait(int(qMax<qint64>(0, QApplication::doubleClickInterval() + 50 - sinceLastClick.elapsed())));
        ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                             QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
        sinceLastClick.start();
        QTest::qWait(0);
    }
    static void userClick(const QWidget *window, const char *name)
    {
        const auto *control = window->findChild<QWidget *>(QLatin1StringView(name));
        ASSERT_NE(control, nullptr) << name;
        userClick(window, control, control->rect().center());
    }

    // The row the list highlights; -1 for none.
    static int highlighted(const QTableView *grid)
    {
        const QModelIndexList rows = grid->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }

    static bool jobStored(int job)
    {
        return Database::open(setup::ProgramMaintenanceWindow::jobDatabase(), OpenMode::ReadOnly)
                   .openTable("Projects", "JobNumber = ?", {FieldValue(job)})
                   .recordCount()
               > 0;
    }
};

} // namespace

// Job 31 clicked, Down pressed twice: job 33 is highlighted, and Confirm Delete names and deletes
// job 33, never the job clicked.
TEST_F(OnAnyDesktopTheDeleteList, ConfirmDeleteTakesTheJobTheArrowKeysHighlighted)
{
    {
        Database db = Database::open(setup::ProgramMaintenanceWindow::jobDatabase());
        for (const auto &[job, name] : {std::pair{31, "Dana Delist"}, {32, "Kim Keep"}, {33, "Lou Last"}})
            db.execute("INSERT INTO Projects (JobNumber, Customername, JobDate, OptnButton) VALUES (?, ?, '12/15/2026', "
                       "'Best')",
                       {FieldValue(job), FieldValue(QLatin1String(name))});
    }
    userClick(mainMenu.get(), "Command8"); // Setup and Maintenance: Basic Setup
    FormWindow *basic = &app::windows().form(WindowName::BasicSetup);
    ASSERT_TRUE(comesTrue([basic] { return ready(basic); })) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    auto *menuBar = basic->findChild<QMenuBar *>();
    ASSERT_NE(menuBar, nullptr);
    auto *entry = basic->findChild<QAction *>(QStringLiteral("MaintenanceBar"));
    ASSERT_NE(entry, nullptr);
    userClick(basic, menuBar, menuBar->actionGeometry(entry).center());

    FormWindow *maintenance = &app::windows().form(WindowName::ProgramMaintenance);
    ASSERT_TRUE(comesTrue([maintenance] { return ready(maintenance); }))
        << shownTexts().join(QStringLiteral(" | ")).toStdString();
    auto *grid = maintenance->findChild<QTableView *>(QStringLiteral("GridDelete"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->index(0, 0).data().toString(), "31");
    userClick(maintenance, grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
    ASSERT_TRUE(comesTrue([grid] { return highlighted(grid) == 0 && grid->hasFocus(); })) << "the click highlights job 31";

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down")}));
    ASSERT_TRUE(comesTrue([grid] { return highlighted(grid) == 2; })) << "row " << highlighted(grid) << " highlighted";

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    userClick(maintenance, "cmdConfirmDelete");
    ASSERT_TRUE(comesTrue([this] { return !dialogs->shown().isEmpty(); })) << "Confirm Delete asked nothing";
    EXPECT_TRUE(dialogs->shown().first().text.startsWith(QStringLiteral("Delete job 33 (Lou Last, Best quality)?")))
        << dialogs->shown().first().text.toStdString();
    EXPECT_FALSE(jobStored(33));
    EXPECT_TRUE(jobStored(31) && jobStored(32));
}

} // namespace hk::test
