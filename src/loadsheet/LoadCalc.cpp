#include "loadsheet/LoadCalc.h"

#include "engine/WorksheetViews.h"
#include "shared/AppState.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/DialogFont.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/PixBackground.h"
#include "loadsheet/LoadCalcLayout.h"
#include "loadsheet/RoomDetailsPanel.h"
#include "loadsheet/RoomInputTable.h"
#include "loadsheet/RoomParam.h"
#include "loadsheet/WorksheetView.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hk::loadsheet {

LoadCalc::LoadCalc(QWidget *parent) : FormWindow(QStringLiteral("LoadCalc"), parent)
{
    setWindowTitle(QStringLiteral("Hestwick Kelvoran - Load Calculations"));
    // The layout is measured for a small sans serif face, as the captions' dot leaders assume.
    QFont face(QString::fromLatin1(DialogFontFamily));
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
    m_ui = {HK_CONTROL(m_client, QLabel, lblpromptline),
            HK_CONTROL(m_client, QPushButton, cmdCustomerInfo),
            HK_CONTROL(m_client, QPushButton, cmdPrint),
            HK_CONTROL(m_client, QPushButton, CmdNote),
            HK_CONTROL(m_client, QPushButton, cmdCloseNote),
            HK_CONTROL(m_client, QPushButton, Command1),
            HK_CONTROL(m_client, QPushButton, cmdNextRoom),
            HK_CONTROL(m_client, QPushButton, cmdPreviousRoom),
            HK_CONTROL(m_client, QPushButton, cmdDeleteRoom),
            HK_CONTROL(m_client, QPushButton, cmdDesignConditions),
            HK_CONTROL(m_client, QPushButton, cmdThisRoomOnly),
            HK_CONTROL(m_client, QPushButton, cmdApplyToAll),
            HK_CONTROL(m_client, QListWidget, lstRoom),
            HK_CONTROL(m_client, QWidget, PixNotes),
            HK_CONTROL(m_client, QWidget, PixDesign),
            HK_CONTROL(m_client, hk::PixBackground, PixBackground),
            HK_CONTROL(m_client, RoomDetailsPanel, PixDetail)};
    m_fields = takeViewFields(m_client);
    for (const RoomInput &input : roomInputs())
        m_roomBoxes << control<QLineEdit>(m_client, QLatin1String(input.box));
    m_calculatePair = PendingActionPair::attach(m_client, QStringLiteral("cmdCalculate"), QStringLiteral("ImgCalc"));
    m_parametersPair =
        PendingActionPair::attach(m_client, QStringLiteral("cmdParameters"), QStringLiteral("Imgparameters"));
    m_savePair = PendingActionPair::attach(m_client, QStringLiteral("cmdSaveJob"), QStringLiteral("imgSave"));
    buildMenuBar();
    wireRoomInputs();
    wireRoomDetails();
    m_roomParam = new RoomParam(this);
    connect(m_roomParam, &RoomParam::chosen, this, &LoadCalc::takeRoomParameters);
}

LoadCalc::~LoadCalc() { delete m_roomParam; }

QListWidget *LoadCalc::roomList() const { return m_ui.lstRoom; }

QList<QLineEdit *> LoadCalc::requiredBoxes() const
{
    return {m_fields.txtRoomName, m_fields.txtRoomLength, m_fields.txtRoomWidth, m_fields.txtWallHeight};
}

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
    PixBackground *background = m_ui.PixBackground;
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
    PixBackground *background = m_ui.PixBackground;
    background->move(twips(60), 0);
    // A background picture that cannot be read leaves the worksheet plain; nothing else depends on it.
    background->tryLoadBackground();
}

void LoadCalc::onActivate()
{
    AppState &state = appState();
    m_ui.PixBackground->lower();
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
    if (m_fields.lblRoomParameters->text().isEmpty())
        m_fields.lblRoomParameters->setText(engine::RoomParametersHint);
    m_ui.PixDetail->hide();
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
