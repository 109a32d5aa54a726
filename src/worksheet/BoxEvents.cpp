// Focus, keys and the check on leaving for the room boxes and the Room Details boxes.
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/NumberText.h"
#include "worksheet/LoadCalc.h"
#include "worksheet/RoomDetailsTable.h"
#include "worksheet/RoomInputTable.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace hk::worksheet {

namespace {
// Finds the room-input row whose box name equals the object's name, by a linear scan; an object
// that is none of them gives null.
const RoomInput *roomInputOf(const QObject *object)
{
    for (const RoomInput &input : roomInputs())
        if (object->objectName() == QLatin1String(input.box))
            return &input;
    return nullptr;
}

const DetailBox *detailBoxOf(const QObject *object)
{
    for (const DetailBox &detail : detailBoxes())
        if (object->objectName() == QLatin1String(detail.box))
            return &detail;
    return nullptr;
}

// Base is the colour behind a line edit's text.
void colourBox(QLineEdit *edit, QRgb rgb)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, QColor(rgb));
    edit->setPalette(palette);
}

// Leaving for another control of the window runs the check; a message box or another window
// taking the focus does not.
bool leavesWithinWindow(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// A typed character with a code above 26 that is not allowed is dropped; control codes pass.
bool keyRefused(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    // Only the first character is tested. Codes 0 to 26, such as Backspace (8) and Enter (13),
    // always pass; anything above must be listed in AllowedKeys.
    return text.front().unicode() > 26 && !appState().AllowedKeys.contains(text.front());
}

const char *promptLineOf(DetailTab tab)
{
    // The Temperatures tab has its own prompt line; the other tabs that show prompts share
    // Label41.
    return tab == DetailTab::Temperatures ? "lblMessageTemperatures" : "Label41";
}
} // namespace

// A box with no check title, an empty box or a numeric one passes. Otherwise the message uses the
// box's title and focus goes back to the box: "12a" in a titled room box fails and keeps the
// cursor there.
bool LoadCalc::checkOnLeaving(QLineEdit *edit)
{
    QString title;
    if (const RoomInput *input = roomInputOf(edit))
        title = QLatin1String(input->checkTitle);
    else if (const DetailBox *detail = detailBoxOf(edit))
        title = QLatin1String(detail->checkTitle);
    const QString text = edit->text().trimmed();
    if (title.isEmpty() || text.isEmpty() || num::isNumeric(text))
        return true;
    showMessage(QStringLiteral("Please check input Value"), Buttons::OK, title);
    edit->setFocus(Qt::OtherFocusReason);
    return false;
}

bool LoadCalc::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return QMainWindow::eventFilter(watched, event);
    AppState &state = appState();
    const RoomInput *input = roomInputOf(edit);
    // A box found among the room inputs is not searched among the detail boxes.
    const DetailBox *detail = input ? nullptr : detailBoxOf(edit);
    if (!input && !detail)
        return QMainWindow::eventFilter(watched, event);
    const bool uFactor = detail && detail->tab == DetailTab::UFactors;
    // The prompt is null for U-factor boxes and is read only on paths where uFactor is false.
    QLabel *prompt = input ? label(QStringLiteral("lblpromptline"))
                     : uFactor ? nullptr
                               : label(QLatin1String(promptLineOf(detail->tab)));

    switch (event->type()) {
    case QEvent::FocusIn:
        if (uFactor) {
            highlightUFactorBox(edit->objectName());
        } else {
            prompt->setText(QLatin1String(input ? input->prompt : detail->prompt));
            // The box is yellow while it has focus and goes back to white when a check passes on
            // leaving.
            colourBox(edit, 0xFFFF00);
        }
        break;
    case QEvent::FocusOut: {
        auto *focus = static_cast<QFocusEvent *>(event);
        // Focus lost to a popup or another window keeps the box's state and runs no check.
        if (!leavesWithinWindow(focus))
            break;
        // A failed check returns before the prompt and colour are reset, so the box stays yellow
        // with the focus back in it.
        if (!checkOnLeaving(edit))
            return false;
        if (!uFactor) {
            prompt->clear();
            colourBox(edit, 0xFFFFFF);
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only room inputs with a member mark the room changed and filter keys. Returning true for
        // a refused key keeps the character out of the box.
        if (input && input->member != 0) {
            state.RoomChanged = 1;
            if (keyRefused(key))
                return true;
        } else if (detail) {
            state.RoomChanged = 1;
            // The change flag is a pointer to a member of ChangeFlags. Each detail box sets it on
            // key down or on key up, as its flagOn says.
            if (detail->flagOn == FlagOn::KeyDown)
                state.ChangeFlags.*(detail->flag) = QStringLiteral("Yes");
        }
        break;
    }
    case QEvent::KeyRelease:
        if (input) {
            updateCalculateOffer();
        } else if (detail->flagOn == FlagOn::KeyUp) {
            state.RoomChanged = 1;
            state.ChangeFlags.*(detail->flag) = QStringLiteral("Yes");
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace hk::worksheet
