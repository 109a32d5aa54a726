#pragma once
// PaybackWorksheet: the payback analysis worksheet. The user describes a standard and a high-efficiency
// system by price and seasonal costs, works out the price difference, the annual costs and
// savings, the years to recover the added price and the cumulative savings, and saves them with
// the job. Loaded when entered, unloaded when left; the page scrolls under the heading.

#include "engine/Payback.h"
#include "shared/JobRecords.h"
#include "worksheets/PageWorksheet.h"

#include <QList>

class QLabel;
class QLineEdit;

namespace hk::worksheets {

class PaybackWorksheet : public PageWorksheet {
    Q_OBJECT
public:
    explicit PaybackWorksheet(model::JobDocument &document, QWidget *parent = nullptr);

    // Public procedures: the completeness test that arms Calculate, and Save Job.
    void OKtoCalculate();
    void SavePayback() { savePage(); }

    // OpenedWorksheet: the letterhead, the title and the job's saved analysis.
    void openJob(const JobOpening &opening) override;
    // PrintedWorksheet: the job's standard annual cost the page shows, "0.00" until something is
    // calculated.
    bool holdsCalculatedResult() const override;

protected:
    void showJobPart() override { showJobPayback(true); }
    // The eight boxes into the job's payback, as an edit; results of other inputs cleared.
    void storeIntoJob() override;
    // Typed inputs complete are calculated first, as Calculate would (false when it refuses,
    // said why): the job never keeps results beside inputs they were not worked out from.
    bool takeValuesIntoJob() override;
    bool refuseValueOutOfRange() override;
    // What taking the boxes into the job would refuse, as it would say it: a value out of its
    // range, or complete inputs the analysis cannot work out. Every way out then asks without Yes.
    QString whySaveCannotWork() const override;
    // A box typed in whose text the job's payback does not have: typing is taken into the job by
    // Calculate, Save Job and Print.
    bool holdsTypingNotInJob() const override;
    bool printAllowed() override { return takeValuesIntoJob(); }
    void onWorksheetActivate() override;
    // The customer window comes up over the payback window, which stays enabled; typing the
    // job does not have is asked about first.
    void customerClicked() override;
    void dropTyping() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The yellow Calculate: the analysis, then the grey Calculate back on top.
    void calculateClicked();
    // Nothing is changed when it fails (said why): false.
    bool calculate();
    void calculateExplained();
    // The eight boxes as they stand.
    engine::PaybackEntries entries() const;
    // The job's payback with the eight boxes' texts.
    JobPayback typedPayback() const;
    // A box of the page showing a value of the job.
    void showInput(qsizetype box, const QString &text);
    // The job's payback as it now stands, changed elsewhere or filled: the results, and the boxes
    // whose values it changed (`whole`: another job, every box).
    void showJobPayback(bool whole);
    // The ten results of the job's payback onto their labels.
    void showResultLabels(const JobPayback &job);
    // The ten results of `values` with the eight boxes into the job, and its results onto the page.
    void showResults(const JobPayback &values, model::Change change);

    struct Controls {
        QLineEdit *txtStandardName, *txtStandardPrice, *txtStandardCoolingCost, *txtStandardHeatingCost;
        QLineEdit *txtHiEFFName, *txtHiEFFPrice, *txtHiEFFCoolingCost, *txtHiEFFHeatingCost;
        QLabel *lblPriceDifference, *lblStdAnnualCost, *lblHiAnnualCost, *lblAnnualSavingsAmount, *lblPaybackPeriod;
        QLabel *lblSavingsAmount1, *lblSavingsAmount5, *lblSavingsAmount10, *lblSavingsAmount15, *lblSavingsAmount20;
    };
    Controls m_ui;
    QList<QLineEdit *> m_inputs; // in tab order, the order of the job's payback fields
    QList<QLabel *> m_results;   // in the order of the job's payback fields that follow them
    JobPayback m_jobShown;       // the job's payback as the page last showed it
};

} // namespace hk::worksheets
