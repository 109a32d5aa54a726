#pragma once
// The duct specifications window: the supply and return duct and grille sizes per air-flow band
// that duct sizing recommends, one row of the settings table DuctSpec. The boxes are filled on
// activation and written back on every way out. Duct sizing takes the sizes at the next start.

#include "setup/SetupWindow.h"
#include "setup/maintenance/SettingsRowEditor.h"

#include <memory>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace hk::setup {

class DuctSpecificationsWindow : public SetupWindow {
    Q_OBJECT
public:
    explicit DuctSpecificationsWindow(QWidget *parent = nullptr);
    ~DuctSpecificationsWindow() override;

    // The 64 boxes in the order of ductSpecBoxes().
    const QList<QLineEdit *> &sizeBoxes() const { return m_boxes; }

protected:
    void onLoad() override;
    void onActivate() override;
    void saveOnUnload() override;

private:
    struct Controls {
        QWidget *PixScroll;
        QScrollBar *VScroll1;
        QLabel *lblSettingsFile;
    } m_ui{};
    QList<QLineEdit *> m_boxes;
    std::unique_ptr<SettingsRowEditor> m_editor;
};

} // namespace hk::setup
