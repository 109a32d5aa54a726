#pragma once
// Stand-ins for the worksheets a window under test is connected to: they record what the window
// asked of them.

#include "shared/DuctFields.h"
#include "shared/AppState.h"
#include "shared/JobWorksheet.h"
#include "shared/LoadFields.h"

#include <QStringList>

namespace hk::test {

// The duct worksheet's fields, never shown. Unless it holds them, a calculation finds them empty
// and its duct results are dropped.
class DuctFieldsDouble : public loadsheet::DuctFields {
public:
    bool holds = false;
    engine::DuctWorksheetView view;
    int cleared = 0;

    bool ductShown() const override { return false; }
    void hideDuct() override {}
    void clearDuct() override { ++cleared; }
    engine::DuctWorksheetView captureDuct() const override { return holds ? view : engine::DuctWorksheetView{}; }
    void showDuct(const engine::DuctWorksheetView &duct) override
    {
        if (holds)
            view = duct;
    }
};

// The load worksheet's fields, never shown: what the duct worksheet left in them, and how often
// it cleared or hid them.
class LoadFieldsDouble : public worksheets::LoadFields {
public:
    engine::LoadWorksheetView view;
    bool totalShown = false;
    int cleared = 0;
    int hidden = 0;

    engine::LoadWorksheetView captureLoad() const override { return view; }
    void showLoad(const engine::LoadWorksheetView &shown) override { view = shown; }
    void clearLoad() override
    {
        ++cleared;
        view.clearFields();
    }
    void hideLoad() override { ++hidden; }
    bool loadTotalShown() const override { return totalShown; }
};

// A load or duct worksheet as the customer window opens a job in it: every step is logged as
// the prefix and the step ("load bring up", "load room 1", ...).
class RoomWorksheetDouble : public RoomWorksheet {
public:
    RoomWorksheetDouble(QStringList &log, const QString &prefix) : m_log(log), m_prefix(prefix) {}

    bool jobUnsaved() const override { return m_unsaved; }
    void setJobUnsaved(bool unsaved) override
    {
        m_unsaved = unsaved;
        if (unsaved)
            m_log << m_prefix + QStringLiteral("unsaved");
    }
    void bringUp() override { m_log << m_prefix + QStringLiteral("bring up"); }
    void clearFields() override { m_log << m_prefix + QStringLiteral("clear"); }
    void hideSheet() override { m_log << m_prefix + QStringLiteral("hide"); }
    void focusRoom() override { m_log << m_prefix + QStringLiteral("focus"); }
    void showNewJob() override { m_log << m_prefix + QStringLiteral("new job"); }
    void showStoredRoom() override { m_log << m_prefix + QStringLiteral("room ") + QString::number(appState().CurrentRoom); }
    void setTitle(const QString &title) override { m_log << m_prefix + QStringLiteral("title ") + title; }
    void fillRoomList() override { m_log << m_prefix + QStringLiteral("room list"); }

private:
    QStringList &m_log;
    QString m_prefix;
    bool m_unsaved = false;
};

} // namespace hk::test
