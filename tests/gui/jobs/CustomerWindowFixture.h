#pragma once
// The customer window on a temporary job database, what it asks of other windows recorded.

#include "support/JobDatabaseFixture.h"
#include "jobs/CustomerJobWindow.h"

#include <QPoint>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

namespace hk::test {

class CustomerWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the window as a worksheet of that name would.
    void showFrom(const QString &form);

    QWidget *widget(const QString &name) const;
    QLineEdit *box(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QRadioButton *option(const QString &name) const;
    QTableView *list() const;
    // The text the result list shows in a cell; empty text for a blank one.
    QString cellText(int row, int column) const;
    QString text(const QString &boxName) const;

    // Types into a box as the user does: focus, then one key press and release a character.
    void type(const QString &boxName, const QString &text);
    void click(const QString &name);
    void clickListCell(int row, int column);
    // The "Open/Search" button, then typing into a search box.
    void search(const QString &boxName, const QString &text);
    // Search by name and open the job in that row.
    void openJob(const QString &name, int row = 0);

    // The window places the customer window asks for, logged.
    struct Places : WindowPlaces {
        explicit Places(CustomerWindowTest &owner) : test(owner) {}
        std::optional<QPoint> placeTwips(WindowName window) const override;
        bool isShown(WindowName) const override { return false; }
        CustomerWindowTest &test;
    };

    JobDatabaseFixture fixture;
    QStringList calls; // what the window asked of the others, in order
    std::optional<QPoint> placeOfForm;
    Places places{*this};
    std::optional<JobOpening> opening; // what the last request to open the job in a worksheet told
    std::unique_ptr<jobs::CustomerJobWindow> window;
};

} // namespace hk::test
