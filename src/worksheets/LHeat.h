#pragma once
// LHeat: the heating operating cost worksheet. The user checks or types the building's heat loss,
// the degree days, the fuel and electricity prices and the appliance efficiencies, works out the
// seasonal heating cost table by thermostat setting for five kinds of heating, and saves the
// values with the job. Loaded when entered, unloaded when left.

#include "worksheets/CostWorksheet.h"

class QPlainTextEdit;

namespace hk::worksheets {

class LHeat : public CostWorksheet {
    Q_OBJECT
public:
    explicit LHeat(QWidget *parent = nullptr);

    void ValidateTextFields() override;
    // OpenedWorksheet: the job from the customer window.
    void openJob(const JobOpening &opening) override;

    // What opening a job shows: the fourteen boxes, the title and the report's note; the table
    // back at its placeholders with no row marked.
    void showJob(const ControlTexts &boxes, const QString &title, const QString &note);
    // Works the table out from the boxes; false when the calculation refused (said why).
    bool calculate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onWorksheetActivate() override { ValidateTextFields(); }
    bool takeValuesIntoJob() override;

private:
    void calculateExplained();
    void resetTable();
    void markRow(int highlightedRow);

    QPlainTextEdit *m_notes = nullptr;
};

} // namespace hk::worksheets
