#pragma once
// The adjustment panel of the duct sizing worksheet: the installed system's size, the adjusted
// CFM per ton it gives, and the commands to apply it to every room or to cancel. Applying sizes
// every room the worksheet shows, so the worksheet does it when the panel asks.

#include "platform/widgets/PicturePanel.h"
#include "engine/AirFlowAdjustment.h"
#include "model/JobDocument.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace hk {
class PendingActionPair;
}

namespace hk::worksheets {

class AdjustmentPanel : public PicturePanel {
    Q_OBJECT
public:
    explicit AdjustmentPanel(QWidget *parent = nullptr);

    // Takes its controls once the layout has built them into it; it works on the open job of
    // `document`, with the design data `design` gives as the worksheet sizes with it.
    void takeControls(model::JobDocument &document, std::function<engine::DuctDesign()> design);

    // "Adjust System Size": opened over the worksheet's columns with the job's calculated system
    // size and design CFM per ton, or closed when open; refused while no load is calculated. Either
    // way the installed size and the adjusted CFM per ton are emptied.
    void toggle();

    // The adjusted CFM per ton the panel offers for the installed size now in its box, when it
    // is one that can be applied (1 to 32767); nullopt otherwise.
    std::optional<int> applicableCfm() const;

signals:
    void applyRequested(); // "Apply New CFM"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    model::JobDocument *m_document = nullptr;
    std::function<engine::DuctDesign()> m_design;
    // The panel's yellow Calculate: the adjusted CFM per ton for the installed size.
    void calculate();
    void refuseCalculation(const Notice &notice);

    struct Controls {
        QLabel *lblCalculatedSystemSize, *lblDefaultCFM, *lblNewCFM;
        QLineEdit *txtUserSystemBTUH;
        QPushButton *CmdApplyAdjust, *CmdAdjustCancel;
    };
    Controls m_ui{};
    PendingActionPair *m_calculatePair = nullptr;
};

} // namespace hk::worksheets
