/*
 * Provides a gtest fixture template for any cost worksheet type Sheet. SetUp resets the
 * application state, points the program folder at a temporary data folder, installs scripted
 * dialogs, then builds, loads and shows the sheet. The sheet's save, worksheet-switch, print and
 * customer-hide requests are connected to counters and lists that tests read. Helpers find
 * children by object name to type, click and read them, and to edit the report notes in the
 * settings database; TearDown destroys the sheet before the dialogs and the state.
 */
#pragma once
// A heating or cooling cost worksheet on a fresh application state, with recorded message boxes
// and saves, driven through its widgets by their object names.

#include "platform/Database.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "shared/JobRecord.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"
#include "support/widgets/UserInput.h"
#include "worksheets/CostWorksheet.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace hk::test {

// Sheet must provide the signals connected below and also load, showForm, setHomeWindow, jobSaved,
// openJob and menuBar.
template <class Sheet>
class CostSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        // The factory databases: the new-job defaults and the report notes.
        appState().ProgramFolder = folder.path();
        dialogs = std::make_unique<ScriptedDialogs>();
        sheet = std::make_unique<Sheet>();
        // The sheet is given this plain widget as its home window.
        home.move(40, 30);
        sheet->setHomeWindow(&home);
        Sheet *window = sheet.get();
        // Counts each save and answers it at once with jobSaved, in place of the job store
        // finishing the write.
        QObject::connect(window, &Sheet::saveRequested, [this](const jobstore::SaveRequest &) {
            ++saves;
            sheet->jobSaved();
        });
        // Records which form was current when a move to another worksheet was asked for.
        QObject::connect(window, &Sheet::goToWorkSheetRequested, [this] { opened << appState().CurrentForm; });
        QObject::connect(window, &Sheet::printRequested, [this] { ++prints; });
        QObject::connect(window, &Sheet::customerHideRequested, [this] { ++customerHides; });
        sheet->load();
        // Set after load and before showForm, to the sheet's own object name.
        appState().CurrentForm = sheet->objectName();
        sheet->showForm();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The sheet goes first, while the dialogs and the application state it may touch still
        // exist.
        sheet.reset();
        dialogs.reset();
        resetAppState();
    }

    QWidget *widget(const char *name) const
    {
        // The template keyword is needed because the sheet's type depends on Sheet. EXPECT rather
        // than ASSERT is used because ASSERT cannot sit in a function that returns a value, so a
        // missing name is reported and nullptr is returned.
        auto *found = sheet->template findChild<QWidget *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *box(const char *name) const { return qobject_cast<QLineEdit *>(widget(name)); }
    QString text(const char *name) const
    {
        if (auto *edit = qobject_cast<QLineEdit *>(widget(name)))
            return edit->text();
        // Anything that is not a line edit is read as a QLabel.
        return qobject_cast<QLabel *>(widget(name))->text();
    }
    bool red(const char *name) const { return foreColour(widget(name)) == classicColour(colour::Red); }
    void click(const char *name)
    {
        QWidget *target = widget(name);
        // The target must be visible; unlike DuctSheetTest::click, whether it is enabled is not
        // checked.
        ASSERT_TRUE(target->isVisible()) << name << " is not on the screen";
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QApplication::processEvents();
    }
    void replace(const char *name, const QString &keys) { replaceKeys(box(name), keys); }
    void choose(const char *entry)
    {
        // Menu entries are QActions found by object name under the menu bar.
        auto *action = sheet->menuBar()->template findChild<QAction *>(QLatin1String(entry));
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
        QApplication::processEvents();
    }
    // The job opened on the worksheet from the customer window, as Ann Smith's.
    void open(bool newJob, bool customerChanged = false, const JobRecord *savedJob = nullptr)
    {
        // The customer's name is always "Ann Smith"; savedJob may be null.
        sheet->openJob({.newJob = newJob,
                        .customerChanged = customerChanged,
                        .customerName = QStringLiteral("Ann Smith"),
                        .savedJob = savedJob});
        QApplication::processEvents();
    }
    QString notes() const
    {
        return sheet->template findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"))->toPlainText();
    }
    // The report notes' row as Setup keeps it.
    void setNote(const char *field, const QString &text)
    {
        // The field name is spliced into the SQL and the text is bound as a parameter; with no
        // WHERE clause, every row of PrintText is set.
        Database::open(folder.settingsDatabase(), OpenMode::Shared)
            .execute(QStringLiteral("UPDATE PrintText SET %1 = ?").arg(QLatin1String(field)), {FieldValue(text)});
    }
    void dropNotes()
    {
        // Removes the notes table so a test can see how the sheet copes without it.
        Database::open(folder.settingsDatabase(), OpenMode::Shared).execute(QStringLiteral("DROP TABLE PrintText"));
    }

    // Returns an empty ShownBox when no box has been shown.
    ShownBox lastBox() const { return dialogs->shown().isEmpty() ? ShownBox{} : dialogs->shown().back(); }

    // Declared first, so the data folder is destroyed after every other member.
    TempDataFolder folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    QWidget home;
    std::unique_ptr<Sheet> sheet;
    int saves = 0;
    int prints = 0;
    int customerHides = 0;
    QStringList opened;
};

} // namespace hk::test
