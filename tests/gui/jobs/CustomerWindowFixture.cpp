/*
 * Sets up, for each test, a customer job window on a freshly started job document, and records
 * what the window asks of other windows as plain strings in calls, in the order asked. SetUp wires
 * the window's requests, the document's job replacements and saved-job notices before any test
 * step runs. Places answers each position query with placeOfForm and logs it. The widget helpers
 * find children by object name, and the input helpers drive them with simulated keys and clicks,
 * so search and openJob go through the window as a user would.
 */
#include "jobs/CustomerWindowFixture.h"

#include "jobstore/JobSaves.h"
#include "shared/AppState.h"
#include "shared/widgets/CurrentWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include "support/widgets/OpenDocument.h"
#include "support/WindowNamed.h"

namespace hk::test {

void CustomerWindowTest::SetUp()
{
    test::startJobDocument();
    // The window is built after startJobDocument so it works on the fresh document; TearDown
    // destroys it before the other fixture members.
    window = std::make_unique<jobs::CustomerJobWindow>(test::jobDocument());
    window->setWindowPlaces(&places);
    jobs::CustomerJobWindow *customer = window.get();
    QObject::connect(customer, &jobs::CustomerJobWindow::mainMenuShowRequested,
                     [this] { calls << QStringLiteral("main menu in front"); });
    // A replacement is logged as a dropped job only when the document is back to New status
    // holding exactly model::newJob(); opening a stored job logs nothing here.
    QObject::connect(&test::jobDocument(), &model::JobDocument::jobReplaced, customer, [this] {
        if (test::jobDocument().status() == model::JobStatus::New && test::jobDocument().job() == model::newJob())
            calls << QStringLiteral("job dropped");
    });
    QObject::connect(customer, &jobs::CustomerJobWindow::roomWorksheetsHideRequested,
                     [this] { calls << QStringLiteral("room worksheets hidden"); });
    QObject::connect(customer, &jobs::CustomerJobWindow::otherWorksheetsUnloadRequested,
                     [this] { calls << QStringLiteral("unload others"); });
    // With the window as context, saved notices reach showSavedJob only while this window exists.
    QObject::connect(&jobstore::jobSaves(), &jobstore::JobSaves::saved, customer, &jobs::CustomerJobWindow::showSavedJob);
    QObject::connect(customer, &jobs::CustomerJobWindow::worksheetOpenRequested,
                     [this](WindowName worksheet, const JobOpening &asked) {
                         calls << QStringLiteral("open ") + nameOf(worksheet);
                         // Keeps the last request's JobOpening so a test can check what the
                         // worksheet would be told.
                         opening = asked;
                     });
}

std::optional<QPoint> CustomerWindowTest::Places::placeTwips(WindowName window) const
{
    // Each position query is logged before it is answered; the answer is whatever the test put in
    // placeOfForm, nullopt unless set.
    test.calls << QStringLiteral("place ") + nameOf(window);
    return test.placeOfForm;
}

void CustomerWindowTest::TearDown()
{
    window.reset();
}

void CustomerWindowTest::showFrom(const QString &form)
{
    // The current window is set before showForm, so the window treats the named form as the one it
    // was shown from.
    CurrentWindow::set(windowNamed(form));
    window->showForm();
    // The window is made active and pending events are run, so focus and painting settle before a
    // test types or clicks.
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
}

QWidget *CustomerWindowTest::widget(const QString &name) const
{
    return window->findChild<QWidget *>(name);
}

QLineEdit *CustomerWindowTest::box(const QString &name) const
{
    return window->findChild<QLineEdit *>(name);
}

QPushButton *CustomerWindowTest::button(const QString &name) const
{
    return window->findChild<QPushButton *>(name);
}

QRadioButton *CustomerWindowTest::option(const QString &name) const
{
    return window->findChild<QRadioButton *>(name);
}

QTableView *CustomerWindowTest::list() const
{
    return window->findChild<QTableView *>(QStringLiteral("GridCustomer"));
}

QString CustomerWindowTest::cellText(int row, int column) const
{
    // An index out of the model's range is invalid, and its data reads as an empty string.
    return list()->model()->index(row, column).data().toString();
}

QString CustomerWindowTest::text(const QString &boxName) const
{
    return box(boxName)->text();
}

void CustomerWindowTest::type(const QString &boxName, const QString &text)
{
    QLineEdit *target = box(boxName);
    // Focus comes first so the simulated key presses land in this box.
    target->setFocus();
    QTest::keyClicks(target, text);
}

void CustomerWindowTest::click(const QString &name)
{
    QWidget *target = widget(name);
    // The click point is the centre of the widget's rectangle, in the widget's own coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void CustomerWindowTest::clickListCell(int row, int column)
{
    QTableView *grid = list();
    // Scrolling first brings the cell into view, so its visual rectangle lies inside the viewport
    // where the click can reach it.
    grid->scrollTo(grid->model()->index(row, column));
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    // The click goes to the viewport, the widget that takes mouse input for the table's cells.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void CustomerWindowTest::search(const QString &boxName, const QString &text)
{
    // The find button comes first, then the text goes into the named search box.
    click(QStringLiteral("cmdFindCustomer"));
    type(boxName, text);
}

void CustomerWindowTest::openJob(const QString &name, int row)
{
    search(QStringLiteral("txtCustomername"), name);
    // The job opens from a click on column 0 of the row; row defaults to 0, the first match.
    clickListCell(row, 0);
}

} // namespace hk::test
