/*
 * Runs the Basic Setup window: the company details, background and main-menu picture names, and
 * the network data path. The constructor builds the controls from SetupControls and pairs each
 * SetupBoxes entry, in order, with its line edit in m_setupBoxes, so index i of one is index i of
 * the other when filling and reading. FillSetupScreen copies the in-memory company settings into
 * the boxes. ExitSetup1 reads them back, checks a changed network path and new picture names, and
 * writes the settings only when their read-back form differs from memory. exitSetup and leaveFor
 * both go through ExitSetup1 and stop when it refuses.
 */
#include "setup/BasicSetupWindow.h"

#include "setup/DataFolderDuctSizes.h"
#include "jobstore/NewJobDatabase.h"
#include "platform/sqlite/Database.h"
#include "platform/files/ErrorExplanation.h"
#include "platform/files/FactoryCopies.h"
#include "platform/program/ProgramFolder.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/FilePaths.h"
#include "shared/ProgramPictures.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStore.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"
#include "shared/PictureFile.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/TextBox.h"
#include "shared/widgets/PixBackground.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace hk::setup {

namespace {

// The two picture columns, and the rows of the lower half.
constexpr int ColA = 360, ColB = 4860, ColWidth = 4380, NameWidth = 1380, ButtonWidth = 2130;
// The name boxes sit at PictureNameTop, their labels 30 twips lower, and the lists are placed so
// they end at this row.
constexpr int PictureHeadingTop = 3000, PictureNoteTop = 3240, PictureNameTop = 4290, PictureButtonTop = 4665;
constexpr int NetworkHeadingTop = 5070, NetworkNoteTop = 5310, NetworkBoxTop = 5940;

// The fourth text names the parent panel: the last three rows lie inside Picture1, the preview
// frame that previewPicture shows and Close Window hides.
const ControlSpec SetupControls[] = {
    {"PixBackground", ControlKind::Background, "", "", 60, 0, 9345, 6405},
    {"lblHeading", ControlKind::Label, "Basic Setup", "", 360, 60, 1900, 330, DefaultColour, DefaultColour, "Arial",
     12, true},
    {"lblCompanyNote", ControlKind::Label, "The company information below is printed on every printed item.", "",
     2340, 150, 6900, 225, DefaultColour, DefaultColour, "", 0, true},
    {"lblName", ControlKind::Label, "Name", "", 360, 540, 900, 225},
    {"txtCoName", ControlKind::TextBox, "", "", 1320, 510, 3360, 315},
    {"lblAddress", ControlKind::Label, "Address", "", 360, 930, 900, 225},
    {"TxtCoAddress", ControlKind::TextBox, "", "", 1320, 900, 3360, 315},
    {"lblCity", ControlKind::Label, "City", "", 360, 1320, 900, 225},
    {"TxtCoCity", ControlKind::TextBox, "", "", 1320, 1290, 1800, 315},
    {"lblState", ControlKind::Label, "State", "", 3240, 1320, 600, 225},
    {"TxtCoState", ControlKind::TextBox, "", "", 3840, 1290, 840, 315},
    {"lblZip", ControlKind::Label, "Zip", "", 360, 1710, 900, 225},
    {"TxtCoZip", ControlKind::TextBox, "", "", 1320, 1680, 1200, 315},
    {"lblPhone", ControlKind::Label, "Phone", "", 4920, 540, 900, 225},
    {"TxtCoPhone", ControlKind::TextBox, "", "", 5880, 510, 3360, 315},
    {"lblFax", ControlKind::Label, "Fax", "", 4920, 930, 900, 225},
    {"TxtCoFax", ControlKind::TextBox, "", "", 5880, 900, 3360, 315},
    {"lblEmail", ControlKind::Label, "Email", "", 4920, 1320, 900, 225},
    {"TxtCoEmail", ControlKind::TextBox, "", "", 5880, 1290, 3360, 315},
    {"lblLicenseHeading", ControlKind::Label, "Contractor License #", "", 360, 2130, 2340, 225, DefaultColour,
     DefaultColour, "", 0, true},
    {"lblLicenseNote", ControlKind::Label,
     "To include a contractor license number (or numbers) on your printed materials, enter the information here "
     "(80 character limit).",
     "", 2760, 2100, 6480, 420},
    {"lblLicense", ControlKind::Label, "Lic. #", "", 360, 2610, 900, 225},
    {"TxtLicense", ControlKind::TextBox, "", "", 1320, 2580, 7920, 315},

    {"lblBackgroundHeading", ControlKind::Label, "Custom Background", "", ColA, PictureHeadingTop, ColWidth, 240,
     DefaultColour, DefaultColour, "", 0, true},
    {"lblBackgroundNote", ControlKind::Label,
     "To customize the appearance of the program screens, click on Select Background to choose one of the "
     "backgrounds provided or enter the name of a background you have created. See Help - Backgrounds for "
     "additional information.",
     "", ColA, PictureNoteTop, ColWidth, 1020},
    {"lblBackgroundName", ControlKind::Label, "Background Name", "", ColA, PictureNameTop + 30, NameWidth, 225},
    {"TxtBackgroundName", ControlKind::TextBox, "", "", ColA + NameWidth + 60, PictureNameTop,
     ColWidth - NameWidth - 60, 315},
    {"cmdSelectBackground", ControlKind::CommandButton, "Select Background", "", ColA, PictureButtonTop,
     ButtonWidth, 345},
    {"cmdTestBackground", ControlKind::CommandButton, "Test Background", "", ColA + ColWidth - ButtonWidth,
     PictureButtonTop, ButtonWidth, 345},

    {"lblPictureHeading", ControlKind::Label, "Main Menu Picture", "", ColB, PictureHeadingTop, ColWidth, 240,
     DefaultColour, DefaultColour, "", 0, true},
    {"lblPictureNote", ControlKind::Label,
     "To customize the appearance of the Main Menu screen, click on Select Picture and choose one of the pictures "
     "provided or type in the name of a picture you have created. See Help - Backgrounds for additional "
     "information.",
     "", ColB, PictureNoteTop, ColWidth, 1020},
    {"lblPictureName", ControlKind::Label, "Picture Name", "", ColB, PictureNameTop + 30, NameWidth, 225},
    {"txtPictureName", ControlKind::TextBox, "", "", ColB + NameWidth + 60, PictureNameTop, ColWidth - NameWidth - 60,
     315},
    {"cmdSelectPicture", ControlKind::CommandButton, "Select Picture", "", ColB, PictureButtonTop, ButtonWidth, 345},
    {"cmdPreviewPicture", ControlKind::CommandButton, "Preview Picture", "", ColB + ColWidth - ButtonWidth,
     PictureButtonTop, ButtonWidth, 345},

    {"lblNetworkHeading", ControlKind::Label, "Network Path", "", ColA, NetworkHeadingTop, ColWidth, 240,
     DefaultColour, DefaultColour, "", 0, true},
    {"lblNetworkNote", ControlKind::Label,
     "By default, the program databases are located in the current program directory/folder. If the program is "
     "networked and the databases you want to access are on another computer, specify the network path in the "
     "window below (Example: \\\\computer1\\drivec\\Kelvoran). Refer to HELP: Networking for additional "
     "information. ",
     "", ColA, NetworkNoteTop, 8880, 615},
    {"lblNetworkPath", ControlKind::Label, "Network Path", "", ColA, NetworkBoxTop + 30, NameWidth, 225},
    {"TxtNetworkPath", ControlKind::TextBox, "", "", ColA + NameWidth + 60, NetworkBoxTop, 5400, 315},

    // The lists open just above their boxes.
    {"LstBackground", ControlKind::ListBox, "", "", ColA + NameWidth + 60, PictureNameTop - 1530,
     ColWidth - NameWidth - 60, 1530, DefaultColour, DefaultColour, "", 0, false, false},
    {"LstPicture", ControlKind::ListBox, "", "", ColB + NameWidth + 60, PictureNameTop - 570, ColWidth - NameWidth - 60,
     570, DefaultColour, DefaultColour, "", 0, false, false},

    {"Picture1", ControlKind::PicturePanel, "", "", 210, 60, 8880, 5985, DefaultColour, colour::ButtonFace, "", 0,
     false, false},
    {"lblPreviewHeading", ControlKind::Label, "Main Menu Picture Preview", "Picture1", 90, 90, 4500, 285,
     colour::Red, DefaultColour, "", 0, true},
    {"cmdCloseWindow", ControlKind::CommandButton, "Close Window", "Picture1", 7245, 45, 1500, 345},
    {"PixPreview", ControlKind::PicturePanel, "", "Picture1", 90, 420, 8655, 5130},
};

// The boxes, the settings member (and Table1 field) each one edits, and the characters it takes.
struct SetupBox {
    const char *box;
    const char *field;
    int maxLength;       // 0: no limit
    const char *caption; // names the box when a text does not fit
};
// Entry i is paired with m_setupBoxes[i], which the constructor appends in this same order, in
// both FillSetupScreen and ExitSetup1.
constexpr SetupBox SetupBoxes[] = {
    {"txtCoName", "CoName", 40, "Name"},
    {"TxtCoAddress", "CoAddress", 40, "Address"},
    {"TxtCoCity", "CoCity", 25, "City"},
    {"TxtCoState", "CoState", 12, "State"},
    {"TxtCoZip", "CoZip", 10, "Zip"},
    {"TxtCoPhone", "CoPhone", 30, "Phone"},
    {"TxtCoFax", "CoFax", 30, "Fax"},
    {"TxtCoEmail", "CoEmail", 40, "Email"},
    {"TxtLicense", "CoLicenseNumber", 80, "Contractor License #"},
    {"TxtBackgroundName", "BackgroundPix", 0, "Background Name"},
    {"txtPictureName", "StartupPix", 0, "Picture Name"},
    {"TxtNetworkPath", "NetworkPath", 60, "Network Path"},
};

// The list entry and box text that stand for no picture; QString comparison is case-sensitive, so
// only this exact spelling counts.
const QString None = QStringLiteral("None");

// The pointer is reset before the message is shown; the hint, when given, follows the error number
// text.
void reportError(const QString &text, const AppError &error, const QString &hint = QString())
{
    restoreNormalPointer();
    showMessage(text + num::errorNumberText(error) + hint);
}


} // namespace

namespace {

// The four entries handed to SetupWindow, each pairing a name and caption with a target window.
constexpr setup::SetupMenuEntry SetupEntries[] = {
    {"TemperaturesBar", "Temperatures and Conditions", WindowName::DefaultDesignData},
    {"MaintenanceBar", "Program Maintenance", WindowName::ProgramMaintenance},
    {"PrintBar", "Print Setup", WindowName::ReportNotes},
    {"DuctBar", "Duct Specifications", WindowName::DuctSpecifications},
};

} // namespace

BasicSetupWindow::BasicSetupWindow(QWidget *parent)
    : SetupWindow(WindowName::BasicSetup, QStringLiteral("Hestwick Kelvoran - Basic Setup"), SetupEntries, parent)
{
    // Controls are built in client(), then found by name from this.
    buildControls(client(), SetupControls);
    m_ui = {HK_CONTROL(this, hk::PixBackground, PixBackground),
            HK_CONTROL(this, QLineEdit, TxtCoState),
            HK_CONTROL(this, QLineEdit, TxtBackgroundName),
            HK_CONTROL(this, QLineEdit, txtPictureName),
            HK_CONTROL(this, QLineEdit, TxtNetworkPath),
            HK_CONTROL(this, QListWidget, LstBackground),
            HK_CONTROL(this, QListWidget, LstPicture),
            HK_CONTROL(this, QPushButton, cmdSelectBackground),
            HK_CONTROL(this, QPushButton, cmdTestBackground),
            HK_CONTROL(this, QPushButton, cmdSelectPicture),
            HK_CONTROL(this, QPushButton, cmdPreviewPicture),
            HK_CONTROL(this, QPushButton, cmdCloseWindow),
            HK_CONTROL(this, PicturePanel, Picture1),
            HK_CONTROL(this, PicturePanel, PixPreview)};
    // limitTyping uses the caption to name the box when a text is too long; a maxLength of 0 sets
    // no limit.
    for (const SetupBox &box : SetupBoxes) {
        auto *edit = control<QLineEdit>(this, QString::fromLatin1(box.box));
        limitTyping(edit, box.maxLength, QLatin1String(box.caption));
        m_setupBoxes.append(edit);
    }

    // None heads each list; picking it puts None in the box, which testBackground and
    // previewPicture treat as no picture.
    m_ui.LstBackground->addItems(QStringList{None} + BackgroundPictures);
    m_ui.LstPicture->addItems(QStringList{None} + MainMenuPictures);
    // The filter closes the background list as soon as a key is pressed in its box.
    m_ui.TxtBackgroundName->installEventFilter(this);
    connect(m_ui.LstBackground, &QListWidget::itemClicked, this,
            [this] { pick(m_ui.LstBackground, m_ui.TxtBackgroundName); });
    connect(m_ui.LstPicture, &QListWidget::itemClicked, this, [this] { pick(m_ui.LstPicture, m_ui.txtPictureName); });

    const auto onClick = [this](QPushButton *button, auto handler) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(m_ui.cmdSelectBackground, [this] { toggleList(m_ui.LstBackground); });
    onClick(m_ui.cmdSelectPicture, [this] { toggleList(m_ui.LstPicture); });
    onClick(m_ui.cmdTestBackground, [this] { testBackground(); });
    onClick(m_ui.cmdPreviewPicture, [this] { previewPicture(); });
    // Close Window only hides the preview frame; its picture stays until the next preview.
    onClick(m_ui.cmdCloseWindow, [this] { m_ui.Picture1->hide(); });
}

void BasicSetupWindow::onLoad()
{
    // The lists and the preview frame start hidden on every load, whatever was open when the
    // window last closed.
    for (QWidget *hidden : {static_cast<QWidget *>(m_ui.LstBackground), static_cast<QWidget *>(m_ui.LstPicture),
                            static_cast<QWidget *>(m_ui.Picture1)})
        hidden->hide();
    openFrame(QStringLiteral("Error loading Basic Setup Screen: "));
    FillSetupScreen();
    raise();
    activateWindow();
}

void BasicSetupWindow::FillSetupScreen()
{
    const CompanySettings &settings = appState().Company;
    for (qsizetype i = 0; i < m_setupBoxes.size(); ++i) {
        const SetupBox &box = SetupBoxes[i];
        QLineEdit *edit = m_setupBoxes[i];
        // The member is found by its text name, e.g. "CoCity" for the TxtCoCity box.
        const QString &text = settings::settingsMember(settings, QString::fromLatin1(box.field));
        edit->setText(text);
    }
}

// Returns false, with focus on the network path box and nothing saved, when a changed path is not
// a folder or no job database is there or made; otherwise true, whether or not anything was
// written.
bool BasicSetupWindow::ExitSetup1()
{
    AppState &state = appState();
    // typed holds only what the twelve boxes show; takeOverSetupBoxes turns it into the record
    // that is checked and stored.
    CompanySettings typed;
    for (qsizetype i = 0; i < m_setupBoxes.size(); ++i)
        settings::settingsMember(typed, QString::fromLatin1(SetupBoxes[i].field)) = m_setupBoxes[i]->text();
    CompanySettings stored = settings::takeOverSetupBoxes(typed);
    // Only a path the user changed is looked at: the one the settings hold stays as it is, reached
    // at the start or not.
    const bool pathChanged = stored.NetworkPath != state.Company.NetworkPath;
    // An empty path stands for the program folder, which is then what is tested and compared.
    const QString folder = stored.NetworkPath.isEmpty() ? state.ProgramFolder : stored.NetworkPath;
    if (pathChanged && !QFileInfo(folder).isDir()) {
        // A data folder that is not there would send every job and design-data file astray.
        showMessage(QStringLiteral("The network path ") + folder
                        + QStringLiteral(" does not exist or cannot be reached.\rPlease check the path. "
                                         "Nothing has been saved."),
                    Buttons::OK, QStringLiteral("Network Path"));
        m_ui.TxtNetworkPath->setFocus();
        return false;
    }
    // A path changed in text that still names the folder in use is not a new data folder, so no
    // job-database check and no reconnection follow.
    const bool newDataFolder = pathChanged && folder != state.dataFolder();
    if (newDataFolder && !dataFolderHoldsJobs(folder)) {
        m_ui.TxtNetworkPath->setFocus();
        return false;
    }
    // An unreadable new picture name is replaced by the previous one before the record is compared
    // and saved.
    keepReadablePicture(stored.BackgroundPix, state.Company.BackgroundPix, m_ui.TxtBackgroundName,
                        BackgroundUnreadable);
    keepReadablePicture(stored.StartupPix, state.Company.StartupPix, m_ui.txtPictureName, MainMenuPictureUnreadable);
    // Cleared on every accepted exit; leaveFor sets it again only when going to the design-data
    // window.
    state.DesignDataState.clear();
    // The run keeps what the next start reads back; settings left as they were are not written.
    const CompanySettings kept = settings::settingsAsRead(stored);
    // When the read-back form equals memory nothing is written and true is returned as after a
    // save.
    if (kept == state.Company)
        return true;
    state.Company = kept;
    // The new path was just found to be a folder, so the flag about the old one is cleared.
    if (pathChanged)
        state.DataFolderUnreachable = false;
    // The record as the boxes made it is written, while memory holds its read-back form.
    SaveCoData(stored);
    // The files of the folder left behind are not the program's any more: their connections go,
    // and the new folder's files are opened as they are asked for, its duct sizes now.
    if (newDataFolder) {
        Database::closeKeptConnections();
        takeDataFolderDuctSizes();
    }
    return true;
}

// A data folder without a job database would fail every search and save: one is made there on
// the user's word (with the settings database the folder keeps beside it, the program folder's,
// when it has none), or the folder is not taken.
bool BasicSetupWindow::dataFolderHoldsJobs(const QString &folder)
{
    // The job database is looked for by name in the folder, whatever the case of the file name.
    const QString jobs = joinPath(folder, dbfile::jobs());
    if (!findFileNoCase(jobs).isEmpty())
        return true;
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
    const QString question =
        QStringLiteral("The folder %1 has no job database (%2).\r\r"
                       "Create a new, empty job database there and work with it from now on?\r"
                       "No: nothing is saved; type the folder that holds your job database.")
            .arg(shown, dbfile::jobs());
    if (showMessage(question, Buttons::YesNo, QStringLiteral("Network Path"), Icon::Question) != answer::Yes)
        return false;
    const QString settingsCopy = joinPath(folder, dbfile::settings());
    try {
        HourglassCursor hourglass;
        // A factory copy next to the executable is the template when found; otherwise the program
        // folder's own job database is used.
        const QString factory = factoryCopyOf(dbfile::jobs(), QCoreApplication::applicationDirPath());
        jobstore::createEmptyJobDatabase(jobs, factory.isEmpty() ? joinPath(appState().ProgramFolder, dbfile::jobs()) : factory);
        // The settings database is copied only when the folder has none, so an existing one is
        // never overwritten.
        if (findFileNoCase(settingsCopy).isEmpty())
            Database::open(joinPath(appState().ProgramFolder, dbfile::settings()), OpenMode::ReadOnly).copyTo(settingsCopy);
    } catch (const AppError &error) {
        restoreNormalPointer();
        // explainedFailure ties the error to the job database path before its number text is
        // shown.
        showMessage(QStringLiteral("Error creating the job database: ") + num::errorNumberText(explainedFailure(error, jobs))
                        + QStringLiteral("\rNothing has been saved."),
                    Buttons::OK, QStringLiteral("Network Path"));
        return false;
    }
    return true;
}

// A picture name that cannot be read would leave every later start without it and reporting it:
// the previous picture stays, and the box shows it again.
void BasicSetupWindow::keepReadablePicture(QString &chosen, const QString &previous, QLineEdit *box, const QString &what)
{
    // None and an unchanged name are not read again.
    if (chosen == None || chosen == previous)
        return;
    try {
        // The read serves only as a test; an exception means the picture is kept out.
        readPicture(chosen);
    } catch (const AppError &error) {
        reportUnreadablePicture(what, error, QStringLiteral("\rThe picture stays ") + previous + QLatin1Char('.'));
        chosen = previous;
        box->setText(previous);
    }
}

void BasicSetupWindow::SaveCoData(const CompanySettings &record)
{
    HourglassCursor hourglass;
    try {
        // Written beside the program, in the program folder, whatever the network path names.
        settings::saveSettingsRecord(record, appState().ProgramFolder);
    } catch (const AppError &error) {
        // A damaged file is left as it is: named, with the way to put it right.
        const QString damaged = error.number() == err::NotADatabase
                                    ? QLatin1Char('\r')
                                          + settings::damagedSettingsText(
                                              joinPath(appState().ProgramFolder, dbfile::settings()))
                                    : QString();
        // The error ends here with a message; ExitSetup1 carries on and returns true.
        reportError(QStringLiteral("Error saving company data: "), error, damaged);
    }
}

void BasicSetupWindow::exitSetup()
{
    // The window stays open, with nothing sent, when ExitSetup1 refuses.
    if (!ExitSetup1())
        return;
    HourglassCursor hourglass;
    // The main menu reads the new pictures (and reports a failure); the worksheets show the same
    // background file.
    emit backgroundPictureChanged();
    emit mainMenuShowRequested();
    unload();
}

bool BasicSetupWindow::leaveFor(WindowName target)
{
    // A refusal is passed back as false; on success the background signal goes out here, as in
    // exitSetup.
    if (!ExitSetup1())
        return false;
    // The pictures are saved now; the other setup windows lead back to the main menu without
    // passing here again.
    emit backgroundPictureChanged();
    // The state typed in the company box is handed over only to the design-data window, after
    // ExitSetup1 has cleared it.
    if (target == WindowName::DefaultDesignData)
        appState().DesignDataState = m_ui.TxtCoState->text();
    return true;
}

// Blank and None both clear the background; any other name is opened and shown, and a failure is
// reported without setting a picture.
void BasicSetupWindow::testBackground()
{
    PixBackground *background = m_ui.PixBackground;
    // Lowered first so any picture shown stays under the controls.
    background->lower();
    QString name = m_ui.TxtBackgroundName->text().trimmed();
    if (name.isEmpty())
        name = None;
    if (name == None) {
        background->clearPicture();
        return;
    }
    try {
        background->setPicture(openPicture(name));
    } catch (const AppError &error) {
        reportUnreadablePicture(BackgroundUnreadable, error);
    }
}

void BasicSetupWindow::previewPicture()
{
    PicturePanel *frame = m_ui.Picture1;
    // The frame is put back at its table place, 210,60 and 8880 by 5985 twips, before each
    // preview.
    placeTwips(frame, 210, 60, 8880, 5985);
    const QString text = m_ui.txtPictureName->text();
    // Blank or None is passed on as an empty name; any other text is trimmed.
    const QString picture = (text.isEmpty() || text == None) ? QString() : text.trimmed();
    PicturePanel *preview = m_ui.PixPreview;
    try {
        preview->setPicture(openPicture(picture));
    } catch (const AppError &error) {
        // The old preview is cleared and the frame is not shown after a failed open.
        preview->clearPicture();
        reportUnreadablePicture(MainMenuPictureUnreadable, error);
        return;
    }
    frame->show();
    frame->raise();
}

void BasicSetupWindow::toggleList(QListWidget *list)
{
    // Shows a hidden list and hides a shown one; a shown list is raised above the boxes it covers.
    list->setVisible(list->isHidden());
    if (list->isVisible())
        list->raise();
}

void BasicSetupWindow::pick(QListWidget *list, QLineEdit *box)
{
    // With no current item the box keeps its text; the list closes either way.
    if (QListWidgetItem *item = list->currentItem())
        box->setText(item->text());
    list->hide();
}

bool BasicSetupWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the background name box close the list; every event still goes on to
    // FormWindow's filter.
    if (event->type() == QEvent::KeyPress && watched == m_ui.TxtBackgroundName)
        m_ui.LstBackground->hide();
    return FormWindow::eventFilter(watched, event);
}

} // namespace hk::setup
