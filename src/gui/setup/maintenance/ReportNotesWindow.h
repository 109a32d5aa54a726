#pragma once
// The report notes window: the bid title and the six notes that the reports print under
// "Disclaimer" and the cost and bid worksheets show, one row of the settings table PrintText.
// The boxes are filled on activation and written back on every way out; a line break typed in a
// note is stored as CR LF.

#include "setup/SetupWindow.h"
#include "setup/maintenance/SettingsRowEditor.h"

#include <memory>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace hk::setup {

class ReportNotesWindow : public SetupWindow {
    Q_OBJECT
public:
    explicit ReportNotesWindow(QWidget *parent = nullptr);
    ~ReportNotesWindow() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void saveOnUnload() override;

private:
    struct Controls {
        QWidget *PixScrollBox;
        QScrollBar *VScroll1;
        QLineEdit *txtBidTitle;
        QLabel *lblSettingsFile;
    } m_ui{};
    std::unique_ptr<SettingsRowEditor> m_editor;
};

} // namespace hk::setup
