#include "loadsheet/LoadCalc.h"

#include "engine/WorksheetViews.h"
#include "shared/AppState.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/PixBackground.h"
#include "loadsheet/LoadCalcLayout.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/RoomParam.h"
#include "loadsheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hk::loadsheet {

LoadCalc::LoadCalc(QWidget *parent) : FormWindow(QStringLiteral("LoadCalc"), parent)
{
    setWindowTitle(QStringLiteral("Hestwick Kelvoran - Load Calculations"));
    // The layout is measured for a small sans serif face, as the captions' dot leaders assume.
    QFont face(QStringLiteral("Liberation Sans"));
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
    buildControls(m_client, worksheetControls());
    buildControls(m_client, roomDetailsControls());
    m_calculatePair = PendingActionPair::attach(m_client, QStringLiteral("cmdCalculate"), QStringLiteral("ImgCalc"));
    m_parametersPair =
        PendingActionPair::attach(m_client, QStringLiteral("cmdParameters"), QStringLiteral("Imgparameters"));
    m_savePair = PendingActionPair::attach(m_client, QStringLiteral("cmdSaveJob"), QStringLiteral("imgSave"));
    buildMenuBar();
    wireRoomInputs();
    wireRoomDetails();
    m_roomParam = new RoomParam(this);
}

LoadCalc::~LoadCalc() { delete m_roomParam; }

QLineEdit *LoadCalc::box(const QString &name) const { return control<QLineEdit>(m_client, name); }
QLabel *LoadCalc::label(const QString &name) const { return control<QLabel>(m_client, name); }
QPushButton *LoadCalc::button(const QString &name) const { return control<QPushButton>(m_client, name); }
QListWidget *LoadCalc::roomList() const { return control<QListWidget>(m_client, QStringLiteral("lstRoom")); }

bool LoadCalc::calculationDue() const { return m_calculatePair->isPending(); }

QStringList LoadCalc::missingConnections() const
{
    QStringList missing = FormWindow::missingConnections();
    if (!m_duct)
        missing << QStringLiteral("duct fields");
    if (!m_home)
        missing << QStringLiteral("home window");
    return missing;
}

void LoadCalc::moveToHome()
{
    if (m_home)
        move(m_home->pos());
}

void LoadCalc::showBackgroundPicture()
{
    auto *background = control<PixBackground>(m_client, QStringLiteral("PixBackground"));
    if (appState().Company.BackgroundPix == QLatin1String("None"))
        background->clearPicture();
    else
        background->tryLoadBackground();
}

void LoadCalc::DisableCmdButtons() { setEnabled(false); }
void LoadCalc::EnableCmdButtons() { setEnabled(true); }

void LoadCalc::ClearFields()
{
    engine::LoadWorksheetView view = captureView(*this);
    view.clearFields();
    showView(*this, view);
}

void LoadCalc::onLoad()
{
    AppState &state = appState();
    state.JobStatus = QStringLiteral("NEW");
    state.CurrentRoom = 1;
    resizeTwips(MainWidthTwips, MainHeightTwips);
    moveToHome();
    auto *background = control<PixBackground>(m_client, QStringLiteral("PixBackground"));
    background->move(twips(60), 0);
    // A background picture that cannot be read leaves the worksheet plain; nothing else depends on it.
    background->tryLoadBackground();
}

void LoadCalc::onActivate()
{
    AppState &state = appState();
    control<QWidget>(m_client, QStringLiteral("PixBackground"))->lower();
    resizeTwips(MainWidthTwips, MainHeightTwips);
    moveToHome();
    raise();
    if (state.CurrentForm == QLatin1String("MainMenu")) {
        DisableCmdButtons();
        ClearFields();
        emit customerShowRequested();
    }
    state.CurrentForm = QStringLiteral("LoadCalc");
    if (m_duct && m_duct->ductShown()) {
        m_duct->hideDuct();
        showRoom();
    }
    if (label(QStringLiteral("lblRoomParameters"))->text().isEmpty()) {
        state.WorkText = engine::RoomParametersHint;
        label(QStringLiteral("lblRoomParameters"))->setText(state.WorkText);
    }
    m_details->hide();
}

// The worksheet is never unloaded: closing it drops the open job and returns to the main menu.
void LoadCalc::onUnload(bool &cancel)
{
    cancel = true;
    AppState &state = appState();
    if (state.CurrentForm == QLatin1String("LoadCalc"))
        emit mainMenuShowRequested();
    state.Rooms.erase();
    emit customerClearRequested();
    if (m_duct)
        m_duct->clearDuct();
    ClearFields();
    hide();
}

} // namespace hk::loadsheet
