/*
 * Sets up the Load Calculations worksheet window and handles its load, activate and unload steps.
 * The constructor builds a menu bar and a client widget and fills the client from the worksheet
 * and Room Details tables. It then attaches the pending-action pairs, a job-saved listener, the
 * menu and the box wiring, which all look up controls the tables made. The typed accessors find
 * controls by name under the client and throw std::out_of_range when one is absent. Each link to
 * another window is an optional callback that is checked before it is called.
 */
#include "worksheet/LoadCalc.h"

#include "engine/WorksheetViews.h"
#include "jobstore/JobSavedListener.h"
#include "shared/AppState.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/PixBackground.h"
#include "worksheet/LoadCalcLayout.h"
#include "worksheet/RoomParam.h"
#include "worksheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hk::worksheet {

LoadCalc::LoadCalc(QWidget *parent) : FormWindow(QStringLiteral("LoadCalc"), parent)
{
    setWindowTitle(QStringLiteral("Hestwick Kelvoran - Load Calculations"));
    // The layout is measured for a small sans serif face, as the captions' dot leaders assume.
    QFont face(QString::fromLatin1(DialogFontFamily));
    // A pixel size, not a point size, keeps the face the same on screens of any density.
    face.setPixelSize(11);
    setFont(face);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    layout->setMenuBar(m_menuBar);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("LoadCalcClient"));
    layout->addWidget(m_client);
    buildLayout(m_client, worksheetControls());
    buildLayout(m_client, roomDetailsControls());
    // Each pair takes a named button and image, so it can only be attached after the tables have
    // built them.
    m_calculatePair = PendingActionPair::attach(m_client, QStringLiteral("cmdCalculate"), QStringLiteral("ImgCalc"));
    m_parametersPair =
        PendingActionPair::attach(m_client, QStringLiteral("cmdParameters"), QStringLiteral("Imgparameters"));
    m_savePair = PendingActionPair::attach(m_client, QStringLiteral("cmdSaveJob"), QStringLiteral("imgSave"));
    // A finished save clears the save pair's pending mark. The listener lives in a unique_ptr
    // member and goes with the window.
    m_jobSaved = std::make_unique<jobstore::JobSavedListener>(
        [this](const jobstore::SaveResult &) { m_savePair->setPending(false); });
    buildMenuBar();
    wireRoomInputs();
    wireRoomDetails();
    wireUFactorLists();
    m_roomParam = new RoomParam(this);
}

LoadCalc::~LoadCalc() { delete m_roomParam; }

QLineEdit *LoadCalc::box(const QString &name) const { return control<QLineEdit>(m_client, name); }
QLabel *LoadCalc::label(const QString &name) const { return control<QLabel>(m_client, name); }
QPushButton *LoadCalc::button(const QString &name) const { return control<QPushButton>(m_client, name); }
QListWidget *LoadCalc::roomList() const { return control<QListWidget>(m_client, QStringLiteral("lstRoom")); }
QTableWidget *LoadCalc::uFactorGrid() const
{
    return control<QTableWidget>(m_client, QStringLiteral("GridUfactors"));
}

// Whether a calculation is due and whether the job is unsaved are both read from the pairs'
// pending state.
bool LoadCalc::calculationDue() const { return m_calculatePair->isPending(); }
bool LoadCalc::jobUnsaved() const { return m_savePair->isPending(); }
void LoadCalc::markJobUnsaved() { m_savePair->setPending(true); }

// Disabling the window disables every control in it, not only the buttons.
void LoadCalc::DisableCmdButtons() { setEnabled(false); }
void LoadCalc::EnableCmdButtons() { setEnabled(true); }

void LoadCalc::ClearFields()
{
    // The fields are cleared by taking the controls into a view, clearing the view and writing it
    // back.
    engine::LoadWorksheetView view = captureView(*this);
    view.clearFields();
    showView(*this, view);
}

void LoadCalc::onLoad()
{
    AppState &state = appState();
    state.JobStatus = QStringLiteral("NEW");
    // A new job starts at room 1.
    state.CurrentRoom = 1;
    resizeTwips(MainWidthTwips, MainHeightTwips);
    if (m_links.mainMenuPosition)
        move(m_links.mainMenuPosition());
    auto *background = control<PixBackground>(m_client, QStringLiteral("PixBackground"));
    // The background sits 60 twips from the client's left edge.
    background->move(twips(60), 0);
    // A background picture that cannot be read leaves the worksheet plain; nothing else depends on it.
    background->tryLoadBackground();
}

void LoadCalc::onActivate()
{
    AppState &state = appState();
    // The background is lowered again on each activation so that it stays behind the controls.
    control<QWidget>(m_client, QStringLiteral("PixBackground"))->lower();
    resizeTwips(MainWidthTwips, MainHeightTwips);
    if (m_links.mainMenuPosition)
        move(m_links.mainMenuPosition());
    raise();
    // This test must run before CurrentForm is overwritten below. Arriving from the main menu
    // disables the buttons, clears the fields and shows the customer.
    if (state.CurrentForm == QLatin1String("MainMenu")) {
        DisableCmdButtons();
        ClearFields();
        if (m_links.showCustomer)
            m_links.showCustomer();
    }
    state.CurrentForm = QStringLiteral("LoadCalc");
    // If the duct window is showing, it is hidden and the current room is shown again.
    if (m_links.ductVisible && m_links.ductVisible()) {
        if (m_links.hideDuct)
            m_links.hideDuct();
        showRoom();
    }
    // The hint is set only when the label is empty, so text already there is kept.
    if (label(QStringLiteral("lblRoomParameters"))->text().isEmpty())
        label(QStringLiteral("lblRoomParameters"))->setText(engine::RoomParametersHint);
    control<QWidget>(m_client, QStringLiteral("PixDetail"))->hide();
}

// The worksheet is never unloaded: closing it drops the open job and returns to the main menu.
void LoadCalc::onUnload(bool &cancel)
{
    // Cancel is set at once, so the window is hidden below rather than destroyed.
    cancel = true;
    AppState &state = appState();
    // The main menu is shown only when the worksheet is the current form.
    if (state.CurrentForm == QLatin1String("LoadCalc") && m_links.showMainMenu)
        m_links.showMainMenu();
    // Erasing the rooms and clearing the customer, duct and fields drops the open job before the
    // window hides.
    state.Rooms.erase();
    if (m_links.clearCustomer)
        m_links.clearCustomer();
    if (m_links.clearDuct)
        m_links.clearDuct();
    ClearFields();
    hide();
}

} // namespace hk::worksheet
