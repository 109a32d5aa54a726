/*
 * Ties the controls built from the layout table to the job document and to the worksheet's edit,
 * and keeps them showing the current room with its unapplied values. takeControls runs once, after
 * the children exist. It finds each box and label by name, limits typing, sets prompts, and turns
 * typing, key presses and U-factor picks into valueEdited and conditionChanged signals. The
 * document's signals redraw the panel while it is visible; while it is hidden they set m_behind,
 * which the next showEvent consumes with one redraw. Each redraw uses editedRoom(), the document's
 * current room with the edit laid over it, and writes only texts that differ.
 */
#include "loadsheet/RoomDetailsPanel.h"

#include "model/RoomValues.h"
#include "loadsheet/CalculatedValues.h"
#include "loadsheet/RoomDetailsTable.h"
#include "loadsheet/UFactorListPanel.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/TextBox.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/ScrollingPanel.h"
#include "shared/widgets/TypedKey.h"

#include <QKeyEvent>
#include <utility>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace hk::loadsheet {

namespace {
constexpr int CalculatedValuesEnd = 4700; // twips the values panel scrolls
} // namespace

RoomDetailsPanel::RoomDetailsPanel(QWidget *parent) : PicturePanel(parent) {}

void RoomDetailsPanel::takeControls(model::JobDocument &document, const RoomDetailsEdit &roomEdit)
{
    m_document = &document;
    m_edit = &roomEdit;
    m_ui = {HK_CONTROL(this, UFactorListPanel, Picture9), HK_CONTROL(this, QLabel, lblGrandTotalLatent),
            HK_CONTROL(this, QLabel, lblGrandTotalSensible), HK_CONTROL(this, QLabel, lblGrandTotalHeatLoss)};
    m_ui.Picture9->takeControls();
    for (const QString &name : resettableRowLabels())
        m_rowLabels.insert(name, control<QLabel>(this, name));
    for (const CalculatedRow &row : calculatedRows())
        m_calculatedLabels << (row.member ? control<QLabel>(this, QLatin1String(row.label)) : nullptr);

    // Temperatures and conditions prompt on their tab's line; U-factor boxes are coloured apart.
    auto *temperatures = new FieldFocus(this);
    temperatures->setPromptLine(control<QLabel>(this, QStringLiteral("lblMessageTemperatures")));
    auto *conditions = new FieldFocus(this);
    conditions->setPromptLine(control<QLabel>(this, QStringLiteral("Label41")));
    auto *uFactorFocus = new FieldFocus(this);
    // U-factor boxes get no focus colouring. Entering one asks the list panel to highlight it
    // instead.
    uFactorFocus->setColouring(false);
    connect(uFactorFocus, &FieldFocus::entered, m_ui.Picture9, &UFactorListPanel::highlightBox);
    for (const DetailBox &detail : detailBoxes()) {
        FieldFocus *focus = detail.tab == DetailTab::Temperatures ? temperatures
                            : detail.tab == DetailTab::Conditions ? conditions
                                                                  : uFactorFocus;
        auto *edit = control<QLineEdit>(this, QLatin1String(detail.box));
        // A box never takes more typing than the room table keeps of its value.
        const model::RoomValue *value = model::roomValue(QLatin1StringView(detail.column));
        // Typing is capped at the stored width of the value's room-table column, looked up by the
        // column name that HK_NUMBER gives, for example "TM".
        limitTyping(edit, value->storedWidth, QLatin1String(value->caption));
        m_detailBoxes << edit;
        focus->addBox(edit, QLatin1String(detail.prompt), QLatin1String(detail.checkTitle));
        // The filter sees key presses and releases in the box for the condition flags.
        edit->installEventFilter(this);
        // textEdited fires only for user typing, not for setText, so the redraws in showRoomValues
        // never come back as edits.
        connect(edit, &QLineEdit::textEdited, this,
                [this, member = detail.member](const QString &text) { emit valueEdited(member, text); });
    }
    connect(m_ui.Picture9, &UFactorListPanel::picked, this, [this](QLineEdit *box) {
        // A box outside the list gets no signal. For a box in the list, the same index leads to
        // its entry in detailBoxes().
        if (const qsizetype index = m_detailBoxes.indexOf(box); index >= 0) {
            const DetailBox &detail = detailBoxes()[static_cast<size_t>(index)];
            // A pick reports both the condition and the value, as a key press and typing in the
            // box would.
            emit conditionChanged(detail.flag);
            emit valueEdited(detail.member, box->text());
        }
    });
    // Scrolls pixDetails under VScroll1 across CalculatedValuesEnd twips, in steps of
    // CalculatedRowStep.
    new ScrollingPanel(control<QScrollBar>(this, QStringLiteral("VScroll1")),
                       control<QWidget>(this, QStringLiteral("pixDetails")), CalculatedValuesEnd, CalculatedRowStep);
    // One close button per page, named by the page index in the layout.
    for (int tab = 0; tab < 4; ++tab)
        connect(control<QPushButton>(this, QStringLiteral("cmdCloseConditions%1").arg(tab)), &QPushButton::clicked,
                this, &RoomDetailsPanel::closeRequested);

    connect(&document, &model::JobDocument::jobReplaced, this, &RoomDetailsPanel::followDocument);
    connect(&document, &model::JobDocument::currentRoomChanged, this, &RoomDetailsPanel::followDocument);
    // A change to any room can move the structure totals, so the totals are redrawn for every
    // room. The values are redrawn only when the changed room is the current one.
    connect(&document, &model::JobDocument::roomChanged, this, [this](int number) {
        if (!isVisible()) {
            m_behind = true;
            return;
        }
        if (number == m_document->currentRoom()) {
            const model::Room room = editedRoom();
            showRoomValues(room);
            showCalculatedValues(room);
        }
        showStructureTotals();
    });
    // Fills the controls once, right after taking them.
    showRoom();
}

void RoomDetailsPanel::followDocument()
{
    if (isVisible())
        showRoom();
    else
        m_behind = true;
}

void RoomDetailsPanel::showEvent(QShowEvent *event)
{
    PicturePanel::showEvent(event);
    // Reads and clears the flag in one step, so a change made out of sight causes exactly one
    // redraw when the panel shows.
    if (std::exchange(m_behind, false))
        showRoom();
}

model::Room RoomDetailsPanel::editedRoom() const
{
    const int current = m_document->currentRoom();
    // When the edit belongs to another room, appliedTo returns the stored room unchanged.
    return m_edit->appliedTo(current, m_document->room(current));
}

void RoomDetailsPanel::showRoom()
{
    // A full redraw covers anything missed while the panel was hidden.
    m_behind = false;
    const model::Room room = editedRoom();
    showRoomValues(room);
    showCalculatedValues(room);
    showStructureTotals();
}

void RoomDetailsPanel::markSelections()
{
    // Marks come from the stored room, not from the edited one, so an unapplied edit does not move
    // them.
    for (const QString &name : selectedRowLabels(m_document->room(m_document->currentRoom())))
        setForeColour(m_rowLabels.value(name), colour::Red);
}

void RoomDetailsPanel::resetRowColours()
{
    for (const QString &name : resettableRowLabels())
        setForeColour(m_rowLabels.value(name), colour::ButtonText);
}

void RoomDetailsPanel::showRoomValues(const model::Room &room)
{
    for (size_t index = 0; index < detailBoxes().size(); ++index) {
        const QString &value = (room.numbers.*detailBoxes()[index].member).text();
        QLineEdit *box = m_detailBoxes[static_cast<qsizetype>(index)];
        // Only a differing text is written, so a box the user is typing in keeps its cursor.
        if (box->text() != value)
            box->setText(value);
    }
}

void RoomDetailsPanel::showCalculatedValues(const model::Room &room)
{
    const auto rows = calculatedRows();
    for (size_t index = 0; index < rows.size(); ++index) {
        QLabel *label = m_calculatedLabels[static_cast<qsizetype>(index)];
        if (!label)
            continue;
        const QString shown = calculatedValueText(
            room.loads ? std::optional<float>((*room.loads).*(rows[index].member)) : std::nullopt, rows[index].when);
        if (label->text() != shown)
            label->setText(shown);
    }
}

void RoomDetailsPanel::showStructureTotals()
{
    const StructureTotals totals = structureTotals(m_document->job());
    // The pairs refer to the strings in totals, which live until the end of the function.
    const std::pair<QLabel *, const QString &> shown[] = {{m_ui.lblGrandTotalLatent, totals.latent},
                                                          {m_ui.lblGrandTotalSensible, totals.sensible},
                                                          {m_ui.lblGrandTotalHeatLoss, totals.heatLoss}};
    for (const auto &[label, text] : shown)
        if (label->text() != text)
            label->setText(text);
}

// A key in a design value box marks the value changed: most on key press, the below-grade wall
// box on release.
bool RoomDetailsPanel::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return PicturePanel::eventFilter(watched, event);
    // Tab moves the focus, Escape answers the window: no key of the box.
    if (isWindowKey(static_cast<QKeyEvent *>(event)))
        return PicturePanel::eventFilter(watched, event);
    // Only the 37 design value boxes raise condition flags; other watched objects pass straight
    // through.
    if (const qsizetype index = m_detailBoxes.indexOf(watched); index >= 0) {
        const DetailBox &detail = detailBoxes()[static_cast<size_t>(index)];
        const bool onRelease = detail.flagOn == FlagOn::KeyUp;
        // For a press-flagged box, a press gives false == false and fires. For the below-grade
        // wall box (FlagOn::KeyUp), only a release gives true == true. The event is never
        // consumed.
        if ((type == QEvent::KeyRelease) == onRelease)
            emit conditionChanged(detail.flag);
    }
    return PicturePanel::eventFilter(watched, event);
}

} // namespace hk::loadsheet
