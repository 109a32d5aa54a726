#pragma once
// The About box: names the program and its version; opens beside the main menu, not modal.

#include "shared/widgets/FormWindow.h"

class QPushButton;

namespace hk::app {

class AboutBox : public FormWindow {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);

protected:
    void onLoad() override;

private:
    // The controls the box works with, taken once from the built window (HK_CONTROL).
    struct Controls {
        QPushButton *CmdOK;
    };
    Controls m_ui{};
};

} // namespace hk::app
