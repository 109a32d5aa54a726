#include "loadsheet/RoomParam.h"

#include "shared/WorksheetViews.h"
#include "shared/AppState.h"
#include "shared/WindowName.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/DialogFont.h"
#include "loadsheet/LayoutRow.h"
#include "loadsheet/LoadCalcLayout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace hk::loadsheet {

RoomParam::RoomParam(FormWindow *worksheet, OpenJob &job)
    : FormWindow(nameOf(WindowName::RoomParam)), m_worksheet(worksheet), m_job(job)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    QFont face(QString::fromLatin1(DialogFontFamily));
    face.setPixelSize(11);
    setFont(face);
    setFixedSize(twips(RoomParamWidth), twips(RoomParamHeight));
    buildControls(this, roomParamControls());
    m_ui = {HK_CONTROL(this, QListWidget, LstAboveCeiling), HK_CONTROL(this, QListWidget, LstBelowFloor),
            HK_CONTROL(this, QListWidget, LstWalls), HK_CONTROL(this, QPushButton, CmdOKParameters)};
    m_ui.LstAboveCeiling->addItems(
        {QStringLiteral("Attic or Crawl Space Above"), QStringLiteral("Conditioned Space Above")});
    m_ui.LstBelowFloor->addItems({QStringLiteral("Unheated Basement Below"),
                                  QStringLiteral("Conditioned Space Below"), QStringLiteral("Concrete Slab Below"),
                                  QStringLiteral("Crawl Space Below")});
    m_ui.LstWalls->addItems(
        {QStringLiteral("Exposed Walls Above Grade"), QStringLiteral("Exposed Walls Below Grade")});
    // A change of selection, by the user or by the room display, makes the calculation due. The
    // focus entering a list sets its current row without selecting anything: that is no change.
    for (QListWidget *list : {m_ui.LstAboveCeiling, m_ui.LstBelowFloor, m_ui.LstWalls}) {
        list->installEventFilter(this);
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { m_changed = true; });
        connect(list, &QListWidget::itemClicked, this, [this] { m_changed = true; });
    }
    connect(m_ui.CmdOKParameters, &QPushButton::clicked, this, &RoomParam::clickOk);
    answerEscape(this, m_ui.CmdOKParameters);
    setTabOrder(m_ui.CmdOKParameters, m_ui.LstAboveCeiling);
    setTabOrder(m_ui.LstAboveCeiling, m_ui.LstBelowFloor);
    setTabOrder(m_ui.LstBelowFloor, m_ui.LstWalls);
}

QString RoomParam::listText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void RoomParam::selectText(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        list->setCurrentItem(found.front());
}

QPoint RoomParam::placement() const
{
    // A little above the middle: divided by 2.2, not 2.
    const float top = static_cast<float>(m_worksheet->topTwips()) +
                      static_cast<float>(m_worksheet->heightTwips() - heightTwips()) / 2.2f;
    const float left = static_cast<float>(m_worksheet->leftTwips()) +
                       static_cast<float>(m_worksheet->widthTwips() - widthTwips()) / 2.0f;
    return {qRound(left), qRound(top)};
}

void RoomParam::onActivate()
{
    const QPoint at = placement();
    moveTwips(at.x(), at.y());
    raise();
    activateWindow();
    m_worksheet->setEnabled(false);
}

// Only OK gives the worksheet back; closing the frame another way does the same as OK.
void RoomParam::onUnload(bool &cancel)
{
    cancel = true;
    clickOk();
}

// The focus entering a list makes its first entry current without selecting it: the first arrow
// key selects that entry instead of moving past it.
bool RoomParam::eventFilter(QObject *watched, QEvent *event)
{
    auto *list = qobject_cast<QListWidget *>(watched);
    if (list && event->type() == QEvent::KeyPress && list->selectedItems().isEmpty() && list->count() > 0) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
            return true;
        }
    }
    return FormWindow::eventFilter(watched, event);
}

void RoomParam::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const int w = width(), h = height();
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(0, 1, w, 1);
    painter.drawLine(1, 0, 1, h);
    painter.setPen(QPen(Qt::gray, 2));
    painter.drawLine(0, h - 1, w, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h);
}

void RoomParam::openForChoice()
{
    m_changed = false;
    show();
}

void RoomParam::clickOk()
{
    const QString ceiling = listText(m_ui.LstAboveCeiling);
    const QString floor = listText(m_ui.LstBelowFloor);
    const QString walls = listText(m_ui.LstWalls);
    const bool allChosen = !ceiling.isEmpty() && !floor.isEmpty() && !walls.isEmpty();
    RoomRecord &room = m_job.Rooms[m_job.CurrentRoom];
    room.DefaultFloor = floor;
    room.DefaultRoof = ceiling;
    room.DefaultOutsideTemp = walls;
    const QString shown = allChosen ? QStringLiteral("Parameters: ") + ceiling + QStringLiteral(", ") + floor
                                          + QStringLiteral(", ") + walls
                                    : RoomParametersHint;
    emit chosen(shown, allChosen, m_changed);

    m_worksheet->setEnabled(true);
    hide();
    // The worksheet the dialog gives back becomes the active window again, so the keys reach it
    // without another click.
    m_worksheet->activateWindow();
}

} // namespace hk::loadsheet
