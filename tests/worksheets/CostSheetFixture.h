#pragma once
// A heating or cooling cost worksheet on a fresh application state, with recorded message boxes
// and saves, driven through its widgets by their object names.

#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"
#include "worksheets/CostWorksheet.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace hk::test {

template <class Sheet>
class CostSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        dialogs = std::make_unique<ScriptedDialogs>();
        sheet = std::make_unique<Sheet>();
        home.move(40, 30);
        sheet->setHomeWindow(&home);
        Sheet *window = sheet.get();
        QObject::connect(window, &Sheet::saveRequested, [this](const jobstore::SaveRequest &) {
            ++saves;
            sheet->jobSaved();
        });
        QObject::connect(window, &Sheet::goToWorkSheetRequested, [this] { opened << appState().CurrentForm; });
        QObject::connect(window, &Sheet::printRequested, [this] { ++prints; });
        sheet->load();
        appState().CurrentForm = sheet->objectName();
        sheet->showForm();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        sheet.reset();
        dialogs.reset();
        resetAppState();
    }

    QWidget *widget(const char *name) const
    {
        auto *found = sheet->template findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *box(const char *name) const { return qobject_cast<QLineEdit *>(widget(name)); }
    QString text(const char *name) const
    {
        if (auto *edit = qobject_cast<QLineEdit *>(widget(name)))
            return edit->text();
        return qobject_cast<QLabel *>(widget(name))->text();
    }
    bool red(const char *name) const { return foreColour(widget(name)) == classicColour(colour::Red); }
    void click(const char *name)
    {
        QWidget *target = widget(name);
        ASSERT_TRUE(target->isVisible()) << name << " is not on the screen";
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QApplication::processEvents();
    }
    void replace(const char *name, const QString &keys) { replaceKeys(box(name), keys); }
    void choose(const char *entry)
    {
        auto *action = sheet->menuBar()->template findChild<QAction *>(QLatin1String(entry));
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
        QApplication::processEvents();
    }
    ShownBox lastBox() const { return dialogs->shown().isEmpty() ? ShownBox{} : dialogs->shown().back(); }

    std::unique_ptr<ScriptedDialogs> dialogs;
    QWidget home;
    std::unique_ptr<Sheet> sheet;
    int saves = 0;
    int prints = 0;
    QStringList opened;
};

} // namespace hk::test
