#pragma once
// OpenJobPrintDialog: the print dialog of the job open in the worksheets, opened by a worksheet's Print
// button. The worksheet waits, disabled, until the dialog closes, however it is closed; the dialog
// is modal to the whole program meanwhile. The
// boxes are enabled by the done flags of the job as saved and by the worksheet the dialog
// was opened from; before printing, that worksheet must hold calculated results.

#include "shared/CostEntries.h"
#include "model/JobDocument.h"
#include "shared/JobAsSaved.h"
#include "reports/dialogs/ReportDialog.h"

#include <memory>
#include <optional>

namespace hk::reports {

// The worksheets' calculated results, by worksheet, as the dialog checks them, and what the
// reports read of the worksheet they are printed from.
class CalculatedResults {
public:
    virtual ~CalculatedResults() = default;
    // Whether the worksheet holds calculated data; false when that worksheet is not loaded.
    virtual bool holdsCalculatedResult(WindowName worksheet) const = 0;
    // What the reports read of the values typed on the worksheet (ReportContext::typedOnWorksheet);
    // nothing when that worksheet is not loaded.
    virtual TypedCostValues typedValues(WindowName worksheet) const
    {
        (void)worksheet;
        return {};
    }
};

class OpenJobPrintDialog : public ReportDialog {
    Q_OBJECT
public:
    // It prints the open job of `document`.
    explicit OpenJobPrintDialog(model::JobDocument &document, QWidget *parent = nullptr);
    ~OpenJobPrintDialog() override;

    void setCalculatedResults(std::unique_ptr<CalculatedResults> results);
    QStringList missingConnections() const override;

    // The worksheet the dialog serves; none when the current window was none of the six.
    const std::optional<WindowName> &worksheet() const { return m_worksheet; }
    // The open job as saved, its stored version's record at the last activation; nullopt for a
    // job not read nor saved here.
    const std::optional<JobAsSaved> &savedJob() const { return m_savedJob; }

signals:
    // The worksheet waits (disabled) while the dialog is open.
    void worksheetWaiting(hk::WindowName worksheet, bool waiting);

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool &cancel) override;
    void printClicked() override;

private:
    model::JobDocument &m_document;
    bool holdsCalculatedData() const;

    std::unique_ptr<CalculatedResults> m_results;
    std::optional<WindowName> m_worksheet;
    std::optional<JobAsSaved> m_savedJob;
};

} // namespace hk::reports
