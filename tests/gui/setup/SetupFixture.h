#pragma once
// A started program whose data folder is a second temporary folder (so a window that works on
// the wrong copy of a database shows), with the setup windows reached as a user reaches them:
// the main menu's "Setup and Maintenance", then Basic Setup's menu bar.

#include "support/widgets/AppFixture.h"
#include "support/WindowNamed.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace hk::test {

class SetupFixture : public AppFixture {
protected:
    SetupFixture()
    {
        onSettings(QStringLiteral("UPDATE Table1 SET NetworkPath = ?"), {data.path()});
    }

    // Opens Basic Setup from the main menu, then the named window from its menu bar entry.
    FormWindow *openFromBasicSetup(const char *entry, const QString &name)
    {
        if (!mainMenu)
            startMainMenu();
        QTest::mouseClick(find<QWidget>(mainMenu.get(), "Command8"), Qt::LeftButton);
        FormWindow *basic = app::windows().loaded(WindowName::BasicSetup);
        EXPECT_NE(basic, nullptr);
        dialogs->clear();
        if (basic)
            menuEntry(basic, entry);
        FormWindow *window = app::windows().loaded(windowNamed(name));
        EXPECT_NE(window, nullptr) << name.toStdString();
        // The window system makes the window shown in front the active one.
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }
    void menuEntry(const QWidget *window, const char *name) const
    {
        QAction *entry = find<QAction>(window, name);
        if (entry)
            entry->trigger();
    }
    // The box's text replaced as a user types it.
    void type(const QWidget *window, const char *box, const QString &text) const
    {
        auto *edit = find<QLineEdit>(window, box);
        if (!edit)
            return;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    Database dataSettings() const { return Database::open(data.settingsDatabase()); }
    // A field of the first row of a settings table, "<null>" for Null.
    static QString stored(const QString &file, const QString &table, const QString &field)
    {
        Database db = Database::open(file, OpenMode::ReadOnly);
        Recordset rs = db.openTable(table);
        rs.moveFirst();
        return rs.field(field).textOr(QStringLiteral("<null>"));
    }

    TempDataFolder data;
};

} // namespace hk::test
