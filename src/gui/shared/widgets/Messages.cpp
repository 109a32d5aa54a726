/*
 * Sends every message box and captioned-button question through the dialog layer held in the
 * application state, or gives a fixed answer when no layer is installed; a list of notices becomes
 * one OK box each.
 */
#include "shared/widgets/Messages.h"

#include "shared/AppState.h"

namespace hk {

int showMessage(const QString &text, Buttons buttons, const QString &title, Icon icon)
{
    DialogLayer *layer = appState().Dialogs;
    if (!layer) { // no layer installed: nobody can answer, so the box takes its default
        // Without a layer, a default-No question answers No, any other Yes/No question answers
        // Yes, and any other box answers OK.
        if (buttons == Buttons::YesNoDefaultNo)
            return answer::No;
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? answer::Yes : answer::OK;
    }
    return layer->show(text, title, buttons, icon);
}

int showChoice(const QString &text, const QString &title, const QStringList &buttons, Icon icon, int defaultButton)
{
    DialogLayer *layer = appState().Dialogs;
    // With three buttons this returns 2.
    if (!layer)
        return int(buttons.size()) - 1;
    return layer->choose(text, title, buttons, icon, defaultButton);
}

void showNotice(const Notice &notice)
{
    showMessage(notice.text, Buttons::OK, notice.title, notice.icon);
}

void showNotices(const Notices &notices)
{
    for (const Notice &notice : notices)
        showNotice(notice);
}

} // namespace hk
