#pragma once
// What the two print dialogs share: the nine report check boxes, the grey print button over the
// yellow print image, Printer Setup, Exit Print, the background picture, and the print run over
// the ticked boxes.

#include "reports/ReportCatalogue.h"
#include "reports/ReportRun.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FormWindow.h"

#include <QStringList>
#include <array>
#include <functional>

class QCheckBox;
class QPushButton;

namespace hk {
class PendingActionPair;
class PixBackground;
} // namespace hk

namespace hk::reports {

class ReportDialog : public FormWindow {
    Q_OBJECT
public:
    // The boxes ticked (disabled ones too: only the tick counts), in screen order.
    QStringList tickedBoxes() const;
    // The print pair: pending (the yellow image offered) while any box is ticked.
    PendingActionPair *printPair() const { return m_printPair; }

    // A dialog's rows: its own, with the nine boxes added in the check-box panel Picture2.
    static void addReportBoxes(ControlTable &table);

protected:
    ReportDialog(const QString &name, QWidget *parent);
    // Takes the shared controls from the built window and wires them.
    void takeSharedControls();

    // Every box disabled, then those the test allows enabled.
    void enableBoxes(const std::function<bool(const ReportBox &)> &allowed);
    // The background picture at its place, unless the settings say "None".
    void showBackground();
    // A fresh dialog: every box unticked and disabled.
    void resetBoxes();
    // The ticked reports printed, then every box unticked.
    void printTicked(const ReportJob &job);

    // The yellow print image: the dialog's own checks, then printTicked.
    virtual void printClicked() = 0;

private:
    void greyPrintClicked();
    void printerSetup();
    void tickChanged();

    struct Controls {
        QPushButton *Command1, *Command3;
        hk::PixBackground *PixBackground;
    };
    Controls m_ui{};
    std::array<QCheckBox *, 9> m_boxes{}; // in the order of reportBoxes()
    PendingActionPair *m_printPair = nullptr;
};

} // namespace hk::reports
