#pragma once
// The adjustment panel of the duct sizing worksheet: the installed system's size, the adjusted
// CFM per ton it gives, and the commands to apply it to every room or to cancel. It shows and
// takes back its fields as the adjustment's view; applying needs the worksheet's fields, so the
// worksheet does it when the panel asks.

#include "platform/widgets/PicturePanel.h"
#include "engine/AirFlowAdjustment.h"
#include "model/JobDocument.h"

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
    // `document`.
    void takeControls(model::JobDocument &document);

    engine::AdjustmentPanelView view() const;
    void showView(const engine::AdjustmentPanelView &view);

    // "Adjust System Size": opened over the worksheet's columns, or closed when open.
    void toggle();

signals:
    void applyRequested(); // "Apply New CFM"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    model::JobDocument *m_document = nullptr;
    void calculate();

    struct Controls {
        QLabel *lblCalculatedSystemSize, *lblDefaultCFM, *lblNewCFM;
        QLineEdit *txtUserSystemBTUH;
        QPushButton *CmdApplyAdjust, *CmdAdjustCancel;
    };
    Controls m_ui{};
    PendingActionPair *m_calculatePair = nullptr;
};

} // namespace hk::worksheets
