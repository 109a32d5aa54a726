#include "loadsheet/RoomParametersDialog.h"

#include "loadsheet/RoomBoxes.h"
#include "shared/AppState.h"
#include "shared/WindowName.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/DialogFont.h"
#include "loadsheet/LayoutRow.h"
#include "loadsheet/LoadWorksheetLayout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace hk::loadsheet {

RoomParametersDialog::RoomParametersDialog(FormWindow *worksheet, model::JobDocument &document)
    : FormWindow(nameOf(WindowName::RoomParameters)), m_worksheet(worksheet), m_document(document)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString());
    QFont face(QString::fromLatin1(DialogFontFamily));
    face.setPixelSize(11);
    setFont(face);
    setFixedSize(twips(RoomParametersDialogWidth), twips(RoomParametersDialogHeight));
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
    // A pick is the room's choice at once: the entry's choice, and no other text beside it.
    using Choose = void (*)(model::Room &, const QString &);
    const std::pair<QListWidget *, Choose> choices[] = {
        {m_ui.LstAboveCeiling,
         [](model::Room &room, const QString &entry) {
             room.ceiling = model::ceilingChoiceOf(entry);
             room.otherChoices.ceiling.clear();
         }},
        {m_ui.LstBelowFloor,
         [](model::Room &room, const QString &entry) {
             room.floor = model::floorChoiceOf(entry);
             room.otherChoices.floor.clear();
         }},
        {m_ui.LstWalls, [](model::Room &room, const QString &entry) {
             room.walls = model::wallChoiceOf(entry);
             room.otherChoices.walls.clear();
         }}};
    for (const auto &[list, choose] : choices) {
        list->installEventFilter(this);
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list, choose] {
            m_changed = true;
            if (m_showing)
                return;
            // The selection, not the current item: a key moves the current item after selecting.
            const QList<QListWidgetItem *> picked = list->selectedItems();
            const int slot = m_document.currentRoom();
            model::Room room = m_document.room(slot);
            choose(room, picked.isEmpty() ? QString() : picked.front()->text());
            m_document.setRoom(slot, room);
        });
        connect(list, &QListWidget::itemClicked, this, [this] { m_changed = true; });
    }
    connect(&m_document, &model::JobDocument::jobReplaced, this, &RoomParametersDialog::showChoices);
    connect(&m_document, &model::JobDocument::currentRoomChanged, this, &RoomParametersDialog::showChoices);
    connect(&m_document, &model::JobDocument::roomChanged, this, [this](int number) {
        if (number == m_document.currentRoom())
            showChoices();
    });
    showChoices();
    connect(m_ui.CmdOKParameters, &QPushButton::clicked, this, &RoomParametersDialog::clickOk);
    answerEscape(this, m_ui.CmdOKParameters);
    setTabOrder(m_ui.CmdOKParameters, m_ui.LstAboveCeiling);
    setTabOrder(m_ui.LstAboveCeiling, m_ui.LstBelowFloor);
    setTabOrder(m_ui.LstBelowFloor, m_ui.LstWalls);
}

QString RoomParametersDialog::listText(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void RoomParametersDialog::selectText(QListWidget *list, const QString &text)
{
    const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        list->setCurrentItem(found.front());
}

void RoomParametersDialog::showChoices()
{
    const model::Room &room = m_document.room(m_document.currentRoom());
    m_showing = true;
    // The list entries of the choices: empty for none, and for a text no list offers.
    const std::pair<QListWidget *, QString> shown[] = {{m_ui.LstAboveCeiling, model::textOf(room.ceiling)},
                                                       {m_ui.LstBelowFloor, model::textOf(room.floor)},
                                                       {m_ui.LstWalls, model::textOf(room.walls)}};
    for (const auto &[list, choice] : shown) {
        if (listText(list) == choice)
            continue;
        const auto found = list->findItems(choice, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.isEmpty() || choice.isEmpty()) {
            list->clearSelection();
            list->setCurrentRow(-1);
        } else {
            list->setCurrentItem(found.front());
        }
    }
    m_showing = false;
}

QPoint RoomParametersDialog::placement() const
{
    // A little above the middle: divided by 2.2, not 2. The dialog's size as it is built, not as
    // framed: the window system frames it only once it shows, so its framed size would place it
    // one way the first time and another way every time after.
    const float top = static_cast<float>(m_worksheet->topTwips()) +
                      static_cast<float>(m_worksheet->heightTwips() - RoomParametersDialogHeight) / 2.2f;
    const float left = static_cast<float>(m_worksheet->leftTwips()) +
                       static_cast<float>(m_worksheet->widthTwips() - RoomParametersDialogWidth) / 2.0f;
    return {qRound(left), qRound(top)};
}

void RoomParametersDialog::onActivate()
{
    const QPoint at = placement();
    moveTwips(at.x(), at.y());
    raise();
    activateWindow();
    m_worksheet->setEnabled(false);
}

// Only OK gives the worksheet back; closing the frame another way does the same as OK.
void RoomParametersDialog::onUnload(bool &cancel)
{
    cancel = true;
    clickOk();
}

// The focus entering a list makes its first entry current without selecting it: the first arrow
// key selects that entry instead of moving past it.
bool RoomParametersDialog::eventFilter(QObject *watched, QEvent *event)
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

void RoomParametersDialog::paintEvent(QPaintEvent *event)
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

void RoomParametersDialog::openForChoice()
{
    m_changed = false;
    show();
}

void RoomParametersDialog::clickOk()
{
    // A stored choice no list holds ("na" of an empty room) is no choice: the room keeps none.
    const int slot = m_document.currentRoom();
    model::Room room = m_document.room(slot);
    if (room.ceiling == model::CeilingChoice::Other)
        room.ceiling = model::CeilingChoice::None;
    if (room.floor == model::FloorChoice::Other)
        room.floor = model::FloorChoice::None;
    if (room.walls == model::WallChoice::Other)
        room.walls = model::WallChoice::None;
    room.otherChoices = {};
    m_document.setRoom(slot, room);
    const QString ceiling = model::textOf(room.ceiling);
    const QString floor = model::textOf(room.floor);
    const QString walls = model::textOf(room.walls);
    const bool allChosen = !ceiling.isEmpty() && !floor.isEmpty() && !walls.isEmpty();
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
