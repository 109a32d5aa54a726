#pragma once
// A load worksheet on a fresh application state, with recorded message boxes and doubles for the
// windows around it, driven through its widgets by their object names.

#include "engine/EngineFixture.h"
#include "shared/AppState.h"
#include "support/ScriptedDialogs.h"
#include "support/widgets/UserInput.h"
#include "support/WorksheetDoubles.h"
#include "shared/widgets/PendingActionPair.h"
#include "loadsheet/LoadCalc.h"
#include "loadsheet/RoomParam.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '{' << texts.join(QStringLiteral("|")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace hk::test {

using loadsheet::LoadCalc;

class WorksheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        dialogs = std::make_unique<ScriptedDialogs>();
        sheet = std::make_unique<loadsheet::LoadCalc>();
        home.move(40, 30);
        sheet->setHomeWindow(&home);
        sheet->setDuctFields(&ductFields);
        LoadCalc *window = sheet.get();
        QObject::connect(window, &LoadCalc::saveRequested, [this] {
            ++saves;
            // The job store makes the grey Save Job visible again once the job is written.
            sheet->jobSaved();
        });
        QObject::connect(window, &LoadCalc::goToWorkSheetRequested, [this] { opened << appState().CurrentForm; });
        QObject::connect(window, &LoadCalc::markUnsavedRequested,
                         [this](const QString &target) { markedUnsaved << target; });
        QObject::connect(window, &LoadCalc::customerShowRequested, [this] { ++customerShown; });
        QObject::connect(window, &LoadCalc::mainMenuShowRequested, [this] { ++mainMenuShown; });
        appState().CurrentForm = QStringLiteral("LoadCalc");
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
        QWidget *found = sheet->findChild<QWidget *>(QLatin1String(name));
        if (!found)
            found = sheet->roomParam()->findChild<QWidget *>(QLatin1String(name));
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
    // Only what the user can see can be clicked.
    void click(const char *name)
    {
        QWidget *target = widget(name);
        ASSERT_TRUE(target->isVisible()) << name;
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // Types into a box as the user does: focus, then keys.
    void type(const char *name, const QString &keys) { typeKeys(box(name), keys); }
    void replace(const char *name, const QString &keys) { replaceKeys(box(name), keys); }
    QLabel *label(const char *name) const { return qobject_cast<QLabel *>(widget(name)); }
    bool shown(const char *name) const { return !widget(name)->isHidden(); }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto &box : dialogs->shown())
            texts << box.text;
        return texts;
    }

    std::unique_ptr<ScriptedDialogs> dialogs;
    QWidget home; // the main menu, where the worksheet opens
    DuctFieldsDouble ductFields;
    std::unique_ptr<loadsheet::LoadCalc> sheet;
    int saves = 0;
    int customerShown = 0;
    int mainMenuShown = 0;
    QStringList opened;
    QStringList markedUnsaved;
};

} // namespace hk::test
