#pragma once
// A dialog layer for tests: records every box shown and answers as the test scripted.

#include "platform/program/DialogLayer.h"
#include "shared/Notice.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

namespace hk::test {

struct ShownBox {
    QString text;
    QString title;
    Buttons buttons;
    Icon icon;
    QStringList choices; // the buttons of a choice, in order; empty for a box of standard buttons
    int defaultChoice = 0; // the button of a choice Enter answers
};

class ScriptedDialogs : public DialogLayer {
public:
    // Installs itself as the dialog layer of the current application state.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // The next Yes/No box gets this answer; unscripted questions are answered No. A choice takes
    // it as the index of its button; an unscripted choice is answered by its last button (Escape).
    void answerNext(int answer) { m_answers.push_back(answer); }
    // Runs as each box is shown, before it is answered: the moment a user would act elsewhere.
    void whenShown(std::function<void(const ShownBox &)> action) { m_whenShown = std::move(action); }
    int show(const QString &text, const QString &title, Buttons buttons, Icon icon) override;
    int choose(const QString &text, const QString &title, const QStringList &buttons, Icon icon,
               int defaultButton) override;

    // What a core routine hands back, shown as the window that called it shows it: an OK box a
    // notice, in order.
    void showNotices(const Notices &notices);
    // Runs a core routine whose last parameter collects its notices, then shows them:
    // telling(CalculateRoom, document) is what the window does around CalculateRoom.
    template <class Result, class... Params, class... Args>
    Result telling(Result (*routine)(Params...), Args &&...args)
    {
        Notices told;
        if constexpr (std::is_void_v<Result>) {
            routine(std::forward<Args>(args)..., told);
            showNotices(told);
        } else {
            Result result = routine(std::forward<Args>(args)..., told);
            showNotices(told);
            return result;
        }
    }
    // The same for a routine that tells as it goes.
    Tell tell()
    {
        return [this](const Notice &notice) { show(notice.text, notice.title, Buttons::OK, notice.icon); };
    }

    const QList<ShownBox> &shown() const { return m_shown; }
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.back().text; }
    void clear() { m_shown.clear(); }

private:
    QList<ShownBox> m_shown;
    std::deque<int> m_answers;
    std::function<void(const ShownBox &)> m_whenShown;
};

} // namespace hk::test
