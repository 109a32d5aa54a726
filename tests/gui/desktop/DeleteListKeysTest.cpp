// Program Maintenance's delete list on a desktop, as a user works it: a real click on a job, the
// arrow keys typed on the keyboard, and Confirm Delete clicked. The question names, and the
// deletion takes, the job the list highlights. The case asks the X server what stands where and
// waits for each state within a bound, with a window manager or without one (nothing then frames
// or activates the windows: a click gives a window the keys).
#include "desktop/DesktopFixture.h"

#include "platform/sqlite/Database.h"
#include "setup/maintenance/ProgramMaintenanceWindow.h"
#include "shared/widgets/FormWindow.h"

#include <QItemSelectionModel>
#include <QMenuBar>
#include <QTableView>

namespace hk::test {

namespace {

class OnAnyDesktopTheDeleteList : public DesktopFixture {
protected:
    // Where a window manager says which window is in front, the click waits for it; on a bare
    // desktop the click itself gives the window the keys.
    static Window inFront() { return desktop()->managed() ? Window::InFront : Window::AnyWhere; }
    static bool ready(const QWidget *window)
    {
        return framed(window) && (!desktop()->managed() || activeOnTheDesktop(window));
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
    userClick(mainMenu.get(), "Command8", inFront()); // Setup and Maintenance: Basic Setup
    FormWindow *basic = &app::windows().form(WindowName::BasicSetup);
    ASSERT_TRUE(comesTrue([basic] { return ready(basic); })) << shownTexts().join(QStringLiteral(" | ")).toStdString();
    auto *menuBar = basic->findChild<QMenuBar *>();
    ASSERT_NE(menuBar, nullptr);
    auto *entry = basic->findChild<QAction *>(QStringLiteral("MaintenanceBar"));
    ASSERT_NE(entry, nullptr);
    userClick(basic, menuBar, menuBar->actionGeometry(entry).center(), inFront());

    FormWindow *maintenance = &app::windows().form(WindowName::ProgramMaintenance);
    ASSERT_TRUE(comesTrue([maintenance] { return ready(maintenance); }))
        << shownTexts().join(QStringLiteral(" | ")).toStdString();
    auto *grid = maintenance->findChild<QTableView *>(QStringLiteral("GridDelete"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->index(0, 0).data().toString(), "31");
    userClick(maintenance, grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center(), inFront());
    ASSERT_TRUE(comesTrue([grid] { return highlighted(grid) == 0 && grid->hasFocus(); })) << "the click highlights job 31";

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down")}));
    ASSERT_TRUE(comesTrue([grid] { return highlighted(grid) == 2; })) << "row " << highlighted(grid) << " highlighted";

    dialogs->clear();
    dialogs->answerNext(answer::Yes);
    userClick(maintenance, "cmdConfirmDelete", inFront());
    ASSERT_TRUE(comesTrue([this] { return !dialogs->shown().isEmpty(); })) << "Confirm Delete asked nothing";
    EXPECT_TRUE(dialogs->shown().first().text.startsWith(QStringLiteral("Delete job 33 (Lou Last, Best quality)?")))
        << dialogs->shown().first().text.toStdString();
    EXPECT_FALSE(jobStored(33));
    EXPECT_TRUE(jobStored(31) && jobStored(32));
}

} // namespace hk::test
