/*
 * Builds a fresh LCustInfo for each customer window test and replaces its links to the rest of the
 * program with lambdas that only append a short text to calls. Tests can then read from calls what
 * the window asked for and in what order. The helpers find the window's widgets by object name and
 * drive them with real key and mouse events. Both search and openJob go through those same clicks
 * and key presses.
 */
#include "jobs/CustomerWindowFixture.h"

#include "shared/AppState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace hk::test {

void CustomerWindowTest::SetUp()
{
    window = std::make_unique<LCustInfo>();
    CustomerWindowLinks links;
    // windowPlace records the name it was asked about and answers with placeOfForm, so a test sets
    // that member first to choose the answer.
    links.windowPlace = [this](const QString &name) {
        calls << QStringLiteral("place ") + name;
        return placeOfForm;
    };
    links.showMainMenu = [this](bool front) { calls << (front ? "main menu in front" : "main menu shown"); };
    links.unloadOtherWorksheets = [this] { calls << QStringLiteral("unload others"); };
    links.openOtherWorksheet = [this](const QString &name) { calls << QStringLiteral("open ") + name; };
    // The load and duct sheets get the same hooks, told apart by a prefix: the duct sheet's
    // clearFields records "duct clear".
    for (auto [sheet, prefix] : {std::pair{&links.load, "load "}, std::pair{&links.duct, "duct "}}) {
        const QString p = QLatin1StringView(prefix);
        sheet->bringUp = [this, p] { calls << p + "bring up"; };
        sheet->clearFields = [this, p] { calls << p + "clear"; };
        sheet->hide = [this, p] { calls << p + "hide"; };
        sheet->focusRoom = [this, p] { calls << p + "focus"; };
        sheet->showNewJob = [this, p] { calls << p + "new job"; };
        // The room number is read when the hook runs, so CurrentRoom 2 gives "load room 2".
        sheet->showStoredRoom = [this, p] { calls << p + "room " + QString::number(appState().CurrentRoom); };
        sheet->setTitle = [this, p](const QString &title) { calls << p + "title " + title; };
        sheet->fillRoomList = [this, p] { calls << p + "room list"; };
        sheet->markUnsaved = [this, p] { calls << p + "unsaved"; };
    }
    window->setLinks(std::move(links));
}

void CustomerWindowTest::TearDown()
{
    window.reset();
}

void CustomerWindowTest::showFrom(const QString &form)
{
    // CurrentForm is set before showForm runs. Making the window active and processing events lets
    // focus and key input reach it before the test goes on.
    appState().CurrentForm = form;
    window->showForm();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
}

// findChild returns null when no child of that type has the name.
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

QTableWidget *CustomerWindowTest::list() const
{
    return window->findChild<QTableWidget *>(QStringLiteral("GridCustomer"));
}

QString CustomerWindowTest::text(const QString &boxName) const
{
    return box(boxName)->text();
}

void CustomerWindowTest::type(const QString &boxName, const QString &text)
{
    QLineEdit *target = box(boxName);
    target->setFocus();
    QTest::keyClicks(target, text);
}

void CustomerWindowTest::click(const QString &name)
{
    QWidget *target = widget(name);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

void CustomerWindowTest::clickListCell(int row, int column)
{
    QTableWidget *grid = list();
    // Scrolling first keeps the cell's rectangle inside the viewport, so the click lands on it.
    grid->scrollTo(grid->model()->index(row, column));
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

void CustomerWindowTest::search(const QString &boxName, const QString &text)
{
    click(QStringLiteral("cmdFindCustomer"));
    type(boxName, text);
}

void CustomerWindowTest::openJob(const QString &name, int row)
{
    // Searches by customer name, then clicks the first column of the given row.
    search(QStringLiteral("txtCustomername"), name);
    clickListCell(row, 0);
}

} // namespace hk::test
