#pragma once
// CoolingCostWorksheet: the cooling operating cost worksheet. The user checks or types the building's heat gain,
// the SEER, the electricity price and the hours of operation, works out the seasonal cooling cost
// table and saves the four values with the job. Loaded when entered, unloaded when left.

#include "engine/CoolingCost.h"
#include "worksheets/CostWorksheet.h"

#include <array>

class QPlainTextEdit;

namespace hk::worksheets {

class CoolingCostWorksheet : public CostWorksheet {
    Q_OBJECT
public:
    explicit CoolingCostWorksheet(model::JobDocument &document, QWidget *parent = nullptr);

    void ValidateTextFields() override;
    // OpenedWorksheet: the job from the customer window.
    void openJob(const JobOpening &opening) override;
    // PrintedWorksheet: the boxes as they stand.
    TypedCostValues typedValues() const override { return entries(); }

    // What opening a job shows: the four boxes, the title and the report's note; the table back
    // at its placeholders.
    void showJob(const CoolingEntries &entries, const QString &title, const QString &note);
    // Works the table out from the boxes: the user's calculation (an edit, which leaves the job's
    // conditions to save) or, as a stored job is shown worked out, a fill. False when the
    // calculation refused (said why).
    bool calculate(model::Change change = model::Change::Edit);

protected:
    void onWorksheetActivate() override;
    bool takeValuesIntoJob() override;
    QString whySaveCannotWork() const override;
    JobConditions typedConditions() const override;
    bool typingFitsJob() const override;
    void showNoJob() override;

private:
    void calculateExplained();
    void resetTable();
    QLineEdit *box(engine::CoolingBox box) const;
    // The four boxes as they stand.
    CoolingEntries entries() const { return boxEntries(m_entryBoxes); }

    struct Controls {
        QLabel *lblCoolingCostTitle;
        QPlainTextEdit *txtNotes;
        std::array<QLineEdit *, engine::CoolingBoxes> boxes{}; // by CoolingBox
        std::array<QLabel *, engine::CoolingRows> hours{};    // top to bottom
        std::array<QLabel *, engine::CoolingRows> costs{};
    };
    Controls m_ui;
    std::vector<EntryBox<CoolingEntries>> m_entryBoxes;
};

} // namespace hk::worksheets
