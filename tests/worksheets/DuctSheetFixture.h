/*
 * Provides a gtest fixture for the LDuct duct sizing worksheet. SetUp resets the application
 * state, lets a subclass prepare the job, installs scripted dialogs and recognisable duct sizes,
 * and then builds the sheet with a home window and a load-fields double. Each signal the sheet
 * sends is recorded: save requests by their loadTotalShown, worksheet moves and unsaved marks by
 * name, and the rest as lines in log, in the order they arrive. Helpers type, click, pick list
 * rows and enter whole rooms by object name, and only reach widgets that are visible and enabled.
 */
#pragma once
// A duct sizing worksheet on a fresh application state, with recorded message boxes and doubles
// for the windows around it, driven through its widgets by their object names.

#include "engine/EngineFixture.h"
#include "platform/widgets/ImageButton.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/PendingActionPair.h"
#include "support/ScriptedDialogs.h"
#include "support/widgets/UserInput.h"
#include "support/WorksheetDoubles.h"
#include "worksheets/AdjustmentPanel.h"
#include "worksheets/LDuct.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace hk::test {

using worksheets::LDuct;

class DuctSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        // Called from SetUp, not from the constructor, so a subclass's override runs; it runs
        // before the sheet exists, so the sheet's load sees the prepared job.
        prepareJob();
        dialogs = std::make_unique<ScriptedDialogs>();
        // The sizes are set before the sheet is built.
        appState().DuctSizes = recognisableDuctSizes();
        sheet = std::make_unique<LDuct>();
        home.move(40, 30);
        sheet->setHomeWindow(&home);
        // The double is a fixture member declared before the sheet, so it outlives the sheet.
        sheet->setLoadFields(&loadFields);
        LDuct *window = sheet.get();
        QObject::connect(window, &LDuct::saveRequested, [this](const jobstore::SaveRequest &request) {
            // Each request's loadTotalShown is kept in order, so a test can check both how many
            // saves were asked for and what each carried.
            saveRequests << request.loadTotalShown;
            // The job store shows the grey Save Job again once the job is written.
            sheet->jobSaved();
        });
        QObject::connect(window, &LDuct::goToWorkSheetRequested, [this] { opened << appState().CurrentForm; });
        QObject::connect(window, &LDuct::markUnsavedRequested,
                         [this](const QString &target) { markedUnsaved << target; });
        // Each of these signals appends one fixed line to log, so a test can check their order.
        QObject::connect(window, &LDuct::customerShowRequested, [this] { log << "customer shown"; });
        QObject::connect(window, &LDuct::customerHideRequested, [this] { log << "customer hidden"; });
        QObject::connect(window, &LDuct::customerClearRequested, [this] { log << "customer cleared"; });
        QObject::connect(window, &LDuct::jobCursorReleaseRequested, [this] { log << "job cursor released"; });
        QObject::connect(window, &LDuct::mainMenuShowRequested, [this] { log << "main menu shown"; });
        QObject::connect(window, &LDuct::printRequested, [this] { log << "print"; });
        sheet->load();
        // Set after load and before showForm, as the cost fixture does with the sheet's object
        // name.
        appState().CurrentForm = QStringLiteral("LDuct");
        sheet->showForm();
        QApplication::processEvents();
    }
    // The job in memory before the worksheet first comes to the front.
    virtual void prepareJob() {}
    void TearDown() override
    {
        sheet.reset();
        dialogs.reset();
        resetAppState();
    }

    QWidget *widget(const char *name) const
    {
        // EXPECT rather than ASSERT, because ASSERT cannot sit in a function that returns a value;
        // a missing name is reported and nullptr is returned.
        auto *found = sheet->findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *box(const char *name) const { return qobject_cast<QLineEdit *>(widget(name)); }
    QLabel *label(const char *name) const { return qobject_cast<QLabel *>(widget(name)); }
    // A line edit's text, then a button's caption, and otherwise a label's text.
    QString text(const char *name) const
    {
        if (auto *edit = qobject_cast<QLineEdit *>(widget(name)))
            return edit->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget(name)))
            return button->text();
        return label(name)->text();
    }
    // Only what the user can see and reach can be clicked.
    void click(const char *name)
    {
        QWidget *target = widget(name);
        ASSERT_TRUE(target->isVisible()) << name << " is not on the screen";
        ASSERT_TRUE(target->isEnabled()) << name << " is greyed out";
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QApplication::processEvents();
    }
    // Types into a box as the user does: focus, then keys.
    void type(const char *name, const QString &keys) { typeKeys(widget(name), keys); }
    void replace(const char *name, const QString &keys) { replaceKeys(box(name), keys); }
    void choose(const char *entry)
    {
        auto *action = sheet->menuBar()->findChild<QAction *>(QLatin1String(entry));
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
        QApplication::processEvents();
    }
    // Clicks the middle of the row's rectangle in the list's viewport, where item clicks are
    // received; the list must already be shown.
    void pickRoom(int row)
    {
        auto *list = qobject_cast<QListWidget *>(widget("lstDuctRoom"));
        ASSERT_TRUE(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QApplication::processEvents();
    }
    // A room typed in and calculated.
    void enterRoom(const QString &name, const QString &length, const QString &width, const QString &height,
                   const QString &btu)
    {
        replace("txtCurrentRoom", name);
        replace("txtSpaceLength", length);
        replace("txtSpaceWidth", width);
        replace("txtSpaceHeight", height);
        replace("txtCoolingBTUH", btu);
        ASSERT_TRUE(sheet->calculationDue()) << name.toStdString();
        click("imgCalculateDuct");
        ASSERT_FALSE(sheet->calculationDue()) << name.toStdString() << boxTexts().join('|').toStdString();
    }
    // Texts of every box shown since the dialogs were last cleared, oldest first.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto &box : dialogs->shown())
            texts << box.text;
        return texts;
    }
    QStringList listed() const
    {
        QStringList names;
        auto *list = qobject_cast<QListWidget *>(widget("lstDuctRoom"));
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }
    // Reads the colour from a QLabel, where the cost fixture reads it from any widget.
    bool red(const char *name) const { return foreColour(label(name)) == classicColour(colour::Red); }

    std::unique_ptr<ScriptedDialogs> dialogs;
    QWidget home; // the main menu, where the worksheet opens
    LoadFieldsDouble loadFields;
    std::unique_ptr<LDuct> sheet;
    // One entry per save asked for, holding its loadTotalShown.
    QList<bool> saveRequests; // loadTotalShown of each save asked for
    QStringList opened;
    QStringList markedUnsaved;
    QStringList log;
};

} // namespace hk::test
