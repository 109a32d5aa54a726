#pragma once
// The About box: names the program and its version; opens beside the main menu, not modal.

#include "shared/widgets/FormWindow.h"

namespace hk::app {

class LAbout : public FormWindow {
    Q_OBJECT
public:
    explicit LAbout(QWidget *parent = nullptr);

protected:
    void onLoad() override;
};

} // namespace hk::app
