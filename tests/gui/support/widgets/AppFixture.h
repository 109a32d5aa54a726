#pragma once
// A fresh application state on a temporary program folder holding copies of the factory
// databases and pictures, with scripted message boxes, a stubbed desktop and no windows.

#include "app/MainMenu.h"
#include "app/WindowRegistry.h"
#include "platform/sqlite/Database.h"
#include "shared/AppState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"
#include "support/widgets/OpenDocument.h"
#include "support/widgets/UserInput.h"

#include <QList>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace hk::test {

class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    QString programFolder() const { return folder.path(); }
    // Runs SQL on the program folder's settings database.
    void onSettings(const QString &sql, const QList<FieldValue> &values = {});
    Database settingsDatabase() const;
    // The first row of Table1 as stored: field -> text, "<Null>" for Null.
    QString storedSetting(const QString &field) const;
    // A picture file in the program folder that is not a picture.
    QString writeNotAPicture(const QString &name) const;
    QStringList shownTexts() const;
    // The program's windows as main() defines them (a test may then put stand-ins in their place).
    void resetWindows();
    // The main menu made and loaded: the whole start.
    app::MainMenu &startMainMenu();
    // The program ended and started again on the same folders (or from another program folder,
    // a copy of the first one): nothing of the run before is left in memory or on the screen.
    void restartProgram(const QString &programFolder = {});
    template <class T>
    T *find(const QWidget *window, const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TempDataFolder folder;
    std::unique_ptr<ScriptedDialogs> dialogs;
    QList<QUrl> openedUrls;
    bool desktopOpens = true;
    int programEnds = 0;
    std::unique_ptr<app::MainMenu> mainMenu;

private:
    // A new application state on the program folder (the fixture's when empty), answered by `dialogs`.
    void freshAppState(const QString &programFolder = {});
};

} // namespace hk::test
