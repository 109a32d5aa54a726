/*
 * Gives each GUI test a fresh application state on a temporary program folder seeded with copies
 * of the factory files, with message boxes answered by ScriptedDialogs and URL opening recorded
 * rather than performed. The constructor makes the dialogs first because freshAppState stores
 * their pointer in the state. restartProgram drops the windows, the main menu and the current
 * window without running any unload handler, then rebuilds state and windows the way the
 * constructor does before starting the main menu again.
 */
#include "support/widgets/AppFixture.h"

#include "shared/ProgramPictures.h"
#include "shared/widgets/CurrentWindow.h"
#include "platform/files/FilePaths.h"

#include <QDir>
#include <QFile>

namespace hk::test {

AppFixture::AppFixture()
{
    // Must come before freshAppState, which reads dialogs.get() into the state.
    dialogs = std::make_unique<ScriptedDialogs>();
    freshAppState();
    copyFactoryFiles(QStringLiteral(HK_FACTORY_DIR), folder.path());
    resetWindows();
}

void AppFixture::freshAppState(const QString &programFolder)
{
    resetAppState();
    AppState &state = appState();
    state.Dialogs = dialogs.get();
    // An empty argument means the fixture's own temporary folder.
    state.ProgramFolder = programFolder.isEmpty() ? folder.path() : programFolder;
    // Each request is appended to openedUrls, and the reply is desktopOpens as it stands at call
    // time, so a test can flip it between calls.
    state.OpenUrl = [this](const QUrl &url) {
        openedUrls << url;
        return desktopOpens;
    };
}

void AppFixture::restartProgram(const QString &programFolder)
{
    // Ending is immediate: no window's unload handler runs.
    app::windows().clear();
    mainMenu.reset();
    CurrentWindow::forget();
    freshAppState(programFolder);
    resetWindows();
    startMainMenu();
}

void AppFixture::resetWindows()
{
    app::windows().clear();
    app::defineProgramWindows(app::windows());
}

AppFixture::~AppFixture()
{
    app::windows().clear();
    dialogs.reset();
    resetAppState();
}

Database AppFixture::settingsDatabase() const
{
    return Database::open(folder.settingsDatabase(), OpenMode::Shared);
}

void AppFixture::onSettings(const QString &sql, const QList<FieldValue> &values)
{
    settingsDatabase().execute(sql, values);
}

// Opens the settings database afresh on each call and reads only the first record of Table1.
QString AppFixture::storedSetting(const QString &field) const
{
    Database database = settingsDatabase();
    Recordset table1 = database.openTable(QStringLiteral("Table1"));
    // An empty table reads as "<no row>" and a null field as "<Null>", so both stay distinct from
    // an empty text.
    if (table1.recordCount() == 0)
        return QStringLiteral("<no row>");
    table1.moveFirst();
    const FieldValue value = table1.field(field);
    return value.isNull() ? QStringLiteral("<Null>") : value.text();
}

QString AppFixture::writeNotAPicture(const QString &name) const
{
    const QString path = joinPath(folder.path(), name);
    QFile file(path);
    // A failed open only marks the test as failed; the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a picture\n");
    return path;
}

app::MainMenu &AppFixture::startMainMenu()
{
    mainMenu = std::make_unique<app::MainMenu>();
    app::windows().adopt(WindowName::MainMenu, mainMenu.get());
    mainMenu->setProgramEnd([this] { ++programEnds; });
    mainMenu->load();
    return *mainMenu;
}

QStringList AppFixture::shownTexts() const
{
    QStringList texts;
    for (const ShownBox &box : dialogs->shown())
        texts << box.text;
    return texts;
}

} // namespace hk::test
