#include "worksheet/LoadCalc.h"

#include "shared/AppState.h"
#include "worksheet/ControlBuilder.h"
#include "worksheet/LoadCalcLayout.h"
#include "worksheet/RoomInputTable.h"
#include "worksheet/RoomParam.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace hk::worksheet {

LoadCalc::LoadCalc(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("LoadCalc"));
    setWindowTitle(QStringLiteral("Hestwick Kelvoran - Load Calculations"));
    // The layout is measured for a small sans serif face, as the captions' dot leaders assume.
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(11);
    setFont(face);
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("LoadCalcClient"));
    setCentralWidget(client);
    buildControls(client, worksheetControls());
    buildControls(client, roomDetailsControls());
    buildMenuBar();
    // An image takes no focus, so clicking it runs no check on leaving a box.
    for (const char *image : {"ImgCalc", "Imgparameters", "imgSave"})
        button(QLatin1String(image))->setFocusPolicy(Qt::NoFocus);
    wireRoomInputs();
    wireRoomDetails();
    wireUFactorLists();

    // Loading: once, while start-up keeps the window hidden.
    AppState &state = appState();
    state.JobStatus = QStringLiteral("NEW");
    state.CurrentRoom = 1;
    setFixedSize(px(WorksheetWidth), px(WorksheetHeight));
    if (m_links.mainMenuPosition)
        move(m_links.mainMenuPosition());
    findChild<QWidget *>(QStringLiteral("PixBackground"))->lower();
    m_roomParam = new RoomParam(this);
}

LoadCalc::~LoadCalc() { delete m_roomParam; }

QLineEdit *LoadCalc::box(const QString &name) const { return findChild<QLineEdit *>(name); }
QLabel *LoadCalc::label(const QString &name) const { return findChild<QLabel *>(name); }
QPushButton *LoadCalc::button(const QString &name) const { return findChild<QPushButton *>(name); }
QListWidget *LoadCalc::roomList() const { return findChild<QListWidget *>(QStringLiteral("lstRoom")); }
QTableWidget *LoadCalc::uFactorGrid() const
{
    return findChild<QTableWidget *>(QStringLiteral("GridUfactors"));
}

bool LoadCalc::calculationDue() const { return button(QStringLiteral("cmdCalculate"))->isHidden(); }
bool LoadCalc::jobUnsaved() const { return button(QStringLiteral("cmdSaveJob"))->isHidden(); }
void LoadCalc::markJobUnsaved() { button(QStringLiteral("cmdSaveJob"))->hide(); }

void LoadCalc::DisableCmdButtons() { setEnabled(false); }
void LoadCalc::EnableCmdButtons() { setEnabled(true); }

void LoadCalc::ClearFields()
{
    for (const RoomInput &input : roomInputs())
        box(QLatin1String(input.box))->clear();
    for (const char *result : {"lblRoomGain", "lblRoomLoss", "lblTotalGain", "LblTotalTons",
                               "lblTotalLoss", "LblRoomTons", "lblRoomHydronic", "lblTotalHydronic"})
        label(QLatin1String(result))->clear();
    label(QStringLiteral("lbLloadCalcTitle"))->setText(QStringLiteral("Load Calculation Worksheet"));
    label(QStringLiteral("lblRoomParameters"))->clear();
}

void LoadCalc::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    activate();
}

void LoadCalc::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void LoadCalc::activate()
{
    AppState &state = appState();
    findChild<QWidget *>(QStringLiteral("PixBackground"))->lower();
    if (m_links.mainMenuPosition)
        move(m_links.mainMenuPosition());
    if (!isVisible())
        show();
    raise();
    if (state.CurrentForm == QLatin1String("MainMenu")) {
        DisableCmdButtons();
        ClearFields();
        if (m_links.showCustomer)
            m_links.showCustomer();
    }
    state.CurrentForm = QStringLiteral("LoadCalc");
    if (m_links.ductVisible && m_links.ductVisible()) {
        if (m_links.hideDuct)
            m_links.hideDuct();
        showRoom();
    }
    if (label(QStringLiteral("lblRoomParameters"))->text().isEmpty()) {
        state.WorkText = roomParametersHint();
        label(QStringLiteral("lblRoomParameters"))->setText(state.WorkText);
    }
    findChild<QWidget *>(QStringLiteral("PixDetail"))->hide();
}

// The worksheet is never unloaded: closing it drops the open job and returns to the main menu.
void LoadCalc::closeEvent(QCloseEvent *event)
{
    event->ignore();
    AppState &state = appState();
    if (state.CurrentForm == QLatin1String("LoadCalc") && m_links.showMainMenu)
        m_links.showMainMenu();
    state.Rooms.erase();
    if (m_links.clearCustomer)
        m_links.clearCustomer();
    if (m_links.clearDuct)
        m_links.clearDuct();
    ClearFields();
    hide();
}

} // namespace hk::worksheet
