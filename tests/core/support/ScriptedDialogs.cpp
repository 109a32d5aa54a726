/*
 * Stands in for the program's dialogs while it exists: construction puts it in appState().Dialogs
 * and destruction takes it out. Each show or choose records what was shown, runs the whenShown
 * hook, and answers from a queue of scripted answers in order, with a fixed answer when the queue
 * is empty.
 */
#include "support/ScriptedDialogs.h"

#include "shared/AppState.h"

namespace hk::test {

ScriptedDialogs::ScriptedDialogs()
{
    appState().Dialogs = this;
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Only when still installed, so a later ScriptedDialogs that replaced it stays in place.
    if (appState().Dialogs == this)
        appState().Dialogs = nullptr;
}

int ScriptedDialogs::show(const QString &text, const QString &title, Buttons buttons, Icon icon)
{
    m_shown.push_back({text, title, buttons, icon, {}});
    if (m_whenShown)
        m_whenShown(m_shown.back());
    // An OK-only dialog takes no scripted answer, so notices leave the queue for the questions.
    if (buttons == Buttons::OK)
        return answer::OK;
    if (m_answers.empty())
        return answer::No;
    const int next = m_answers.front();
    m_answers.pop_front();
    return next;
}

int ScriptedDialogs::choose(const QString &text, const QString &title, const QStringList &buttons, Icon icon,
                            int defaultButton)
{
    m_shown.push_back({text, title, Buttons::OK, icon, buttons, defaultButton});
    if (m_whenShown)
        m_whenShown(m_shown.back());
    // Without a scripted answer the last button is chosen; an empty button list gives -1.
    if (m_answers.empty())
        return int(buttons.size()) - 1;
    const int next = m_answers.front();
    m_answers.pop_front();
    return next;
}

void ScriptedDialogs::showNotices(const Notices &notices)
{
    // Each notice is recorded as an OK dialog and uses no answer.
    for (const Notice &notice : notices)
        show(notice.text, notice.title, Buttons::OK, notice.icon);
}

} // namespace hk::test
