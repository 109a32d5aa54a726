#pragma once
// What the two print dialogs share: the nine report check boxes, the grey print button over the
// yellow print image, Printer Setup, Exit Print, the background picture, and the print run over
// the ticked boxes.

#include "reports/ReportCatalogue.h"
#include "reports/ReportRun.h"
#include "reports/dialogs/ReportBoxes.h"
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
class WindowPlaces;
} // namespace hk

namespace hk::reports {

class ReportDialog : public FormWindow {
    Q_OBJECT
public:
    // The boxes ticked (disabled ones too: only the tick counts), in screen order.
    QStringList tickedBoxes() const;
    // The print pair: pending (the yellow image offered) while any box is ticked.
    PendingActionPair *printPair() const { return m_printPair; }

    // Where the other windows stand: the dialog opens beside one of them.
    void setWindowPlaces(const WindowPlaces *places) { m_places = places; }
    QStringList missingConnections() const override;

    // A dialog's rows: its own, with the nine boxes added in the check-box panel Picture2 and the
    // buttons in the button row Picture1: Printer Setup, the print pair (2085 wide), Exit Print.
    static void addReportBoxes(ControlTable &table);
    struct ButtonPlaces {
        int setupLeft, setupWidth, printLeft, exitLeft, exitWidth;
    };
    static void addPrintButtons(ControlTable &table, const ButtonPlaces &places);

protected:
    ReportDialog(const QString &name, QWidget *parent);
    // Takes the shared controls from the built window and wires them.
    void takeSharedControls();

    // The opening common to both dialogs: the normal pointer, the background picture, every box
    // unticked and disabled.
    void openFresh();
    // Places the dialog at that offset, in twips, from the named window's top left corner.
    void placeBeside(WindowName window, int right, int down);

    // Every box disabled, then those the test allows enabled.
    void enableBoxes(const std::function<bool(const Report &)> &allowed);
    // The reports of the ticked boxes.
    QList<ReportId> tickedReports() const;
    // The ticked reports printed with the settings in memory, then every box unticked.
    void printTicked(ReportJob job);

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
    const WindowPlaces *m_places = nullptr;
};

} // namespace hk::reports
