/*
 * Runs the Room Parameters dialog, a separate top-level window in which the user picks the
 * ceiling, floor and wall conditions of the current room from three lists. Showing it centres it
 * over the worksheet and disables the worksheet; every way out goes through clickOk, which enables
 * the worksheet again. clickOk writes the choices into the current room's record, puts a summary
 * or the hint into the worksheet's lblRoomParameters label, and shows or hides the worksheet's
 * grey Calculate and Room Parameters buttons. Any change of list selection sets the shared
 * RoomParamsChanged flag, which clickOk reads.
 */
#include "worksheet/RoomParam.h"

#include "shared/AppState.h"
#include "worksheet/ControlBuilder.h"
#include "worksheet/LoadCalcLayout.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace hk::worksheet {

// The worksheet's lblRoomParameters shows this text when not all three lists have a selection.
QString roomParametersHint()
{
    return QStringLiteral(
        "Click on ROOM PARAMETERS to specify air temperatures and UFactors that affect this room");
}

// A null parent makes the dialog its own window rather than a child of the worksheet; the title
// hint keeps a title bar without the usual frame buttons.
RoomParam::RoomParam(QWidget *worksheet)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_worksheet(worksheet)
{
    setObjectName(QStringLiteral("RoomParam"));
    setWindowTitle(QString());
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(11);
    setFont(face);
    setFixedSize(px(RoomParamWidth), px(RoomParamHeight));
    buildControls(this, roomParamControls());
    m_aboveCeiling = findChild<QListWidget *>(QStringLiteral("LstAboveCeiling"));
    m_belowFloor = findChild<QListWidget *>(QStringLiteral("LstBelowFloor"));
    m_walls = findChild<QListWidget *>(QStringLiteral("LstWalls"));
    m_aboveCeiling->addItems({QStringLiteral("Attic or Crawl Space Above"),
                              QStringLiteral("Conditioned Space Above")});
    m_belowFloor->addItems({QStringLiteral("Unheated Basement Below"),
                            QStringLiteral("Conditioned Space Below"),
                            QStringLiteral("Concrete Slab Below"), QStringLiteral("Crawl Space Below")});
    m_walls->addItems({QStringLiteral("Exposed Walls Above Grade"),
                       QStringLiteral("Exposed Walls Below Grade")});
    // A change of selection, by the user or by the room display, makes the calculation due.
    for (QListWidget *list : {m_aboveCeiling, m_belowFloor, m_walls})
        connect(list, &QListWidget::currentRowChanged, this,
                [] { appState().RoomParamsChanged = 1; });
    auto *ok = findChild<QPushButton *>(QStringLiteral("CmdOKParameters"));
    connect(ok, &QPushButton::clicked, this, &RoomParam::clickOk);
    setTabOrder(ok, m_aboveCeiling);
    setTabOrder(m_aboveCeiling, m_belowFloor);
    setTabOrder(m_belowFloor, m_walls);
}

// Returns an empty string when the list has no current item, or when the current item is not
// selected.
QString RoomParam::listText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Only an exact, case-sensitive match is selected; with no match the current item stays as it was.
// A change of row here also sets RoomParamsChanged.
void RoomParam::selectText(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        list->setCurrentItem(found.front());
}

// Example: a 600-pixel-high worksheet and a 300-pixel dialog give (9000 - 4500) / 2.2 = 2045
// twips, or about 136 pixels below the sheet's top, where dividing by 2 would give 150.
QPoint RoomParam::placement() const
{
    // Worked in twips like the rest of the layout, a little above the middle (2.2, not 2).
    const QRect sheet = m_worksheet->geometry();
    const float sheetTop = static_cast<float>(sheet.top() * 15);
    const float sheetLeft = static_cast<float>(sheet.left() * 15);
    const float top = sheetTop + static_cast<float>(sheet.height() * 15 - height() * 15) / 2.2f;
    const float left = sheetLeft + static_cast<float>(sheet.width() * 15 - width() * 15) / 2.0f;
    return {qRound(left / 15.0f), qRound(top / 15.0f)};
}

void RoomParam::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    move(placement());
    raise();
    activateWindow();
    // The worksheet stays disabled until clickOk enables it again.
    m_worksheet->setEnabled(false);
}

// Only OK gives the worksheet back; closing the frame another way does the same as OK.
void RoomParam::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps Qt from closing the window; clickOk then stores the choices and
    // hides it.
    event->ignore();
    clickOk();
}

void RoomParam::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const int w = width(), h = height();
    // Draws a 2-pixel white edge at the top and left and a grey edge at the bottom and right,
    // which makes the dialog look raised.
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(0, 1, w, 1);
    painter.drawLine(1, 0, 1, h);
    painter.setPen(QPen(Qt::gray, 2));
    painter.drawLine(0, h - 1, w, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h);
}

void RoomParam::clickOk()
{
    AppState &state = appState();
    const QString ceiling = listText(m_aboveCeiling);
    const QString floor = listText(m_belowFloor);
    const QString walls = listText(m_walls);
    const bool allChosen = !ceiling.isEmpty() && !floor.isEmpty() && !walls.isEmpty();
    state.WorkText = allChosen ? QStringLiteral("Parameters: ") + ceiling + QStringLiteral(", ") +
                                     floor + QStringLiteral(", ") + walls
                               : roomParametersHint();
    m_worksheet->findChild<QLabel *>(QStringLiteral("lblRoomParameters"))->setText(state.WorkText);

    // Empty selections are stored as empty strings; the wall choice is stored in
    // DefaultOutsideTemp.
    RoomRecord &room = state.Rooms[state.CurrentRoom];
    room.DefaultFloor = floor;
    room.DefaultRoof = ceiling;
    room.DefaultOutsideTemp = walls;

    auto filled = [this](const char *name) {
        return !m_worksheet->findChild<QLineEdit *>(QLatin1String(name))->text().isEmpty();
    };
    // Hiding the grey cmdCalculate shows the yellow Calculate beneath it, which happens only when
    // the four size boxes are filled and a selection changed while the dialog was open.
    if (filled("txtRoomName") && filled("txtRoomLength") && filled("txtRoomWidth") &&
        filled("txtWallHeight") && state.RoomParamsChanged == 1)
        m_worksheet->findChild<QWidget *>(QStringLiteral("cmdCalculate"))->hide();
    // Showing the grey cmdParameters covers the yellow image once all three lists have a choice;
    // with a list left empty, the button's visibility is left as it was.
    if (allChosen)
        m_worksheet->findChild<QWidget *>(QStringLiteral("cmdParameters"))->show();

    m_worksheet->setEnabled(true);
    hide();
}

} // namespace hk::worksheet
