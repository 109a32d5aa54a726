#pragma once
// A stand-in for a window of other work: records its loads and activations, and shows itself on
// load when the real one does. A job opened in it leaves it where it is.

#include "shared/AppState.h"
#include "shared/JobWorksheet.h"
#include "shared/widgets/CurrentWindow.h"
#include "shared/widgets/FormWindow.h"

#include <QStringList>
#include <optional>

namespace hk::test {

class FakeWindow : public FormWindow, public OpenedWorksheet {
public:
    FakeWindow(const QString &name, bool showsOnLoad, QStringList *log)
        : FormWindow(name), m_showsOnLoad(showsOnLoad), m_log(log)
    {
        m_saveJob = new QWidget(this);
        m_saveJob->setObjectName(QStringLiteral("cmdSaveJob"));
        m_saveJob->hide();
        resize(200, 100);
    }
    // A job worksheet's grey Save Job: hidden while the job is unsaved.
    bool jobUnsaved() const override { return m_saveJob->isHidden(); }
    void setJobUnsaved(bool unsaved) override { m_saveJob->setHidden(unsaved); }
    bool mayDropJob() override { return true; }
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
    QWidget *m_saveJob;
    QStringList *m_log;
};

} // namespace hk::test
