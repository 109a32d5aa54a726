#pragma once
// A stand-in for a window of other work: records its loads and activations, and shows itself on
// load when the real one does. A job opened in it leaves it where it is.

#include "shared/AppState.h"
#include "shared/widgets/JobWorksheet.h"
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/FormWindow.h"
#include "support/WindowNamed.h"

#include <QStringList>
#include <optional>

namespace hk::test {

class FakeWindow : public FormWindow, public OpenedWorksheet {
public:
    FakeWindow(const QString &name, bool showsOnLoad, QStringList *log)
        : FormWindow(name), m_showsOnLoad(showsOnLoad), m_log(log)
    {
        resize(200, 100);
    }
    bool mayDropJob() override { return true; }
    bool leavingLosesData() const override { return false; }
    void openJob(const JobOpening &) override {}

    std::optional<WindowName> currentAtActivation; // the current window when it was activated
    bool setsCurrentWindow = false; // a setup window makes itself the current window on load

protected:
    void onLoad() override
    {
        if (m_log)
            *m_log << objectName();
        if (setsCurrentWindow)
            CurrentWindow::set(windowNamed(objectName()));
        if (m_showsOnLoad)
            showForm();
    }
    void onActivate() override { currentAtActivation = CurrentWindow::name(); }

private:
    bool m_showsOnLoad;
    QStringList *m_log;
};

} // namespace hk::test
