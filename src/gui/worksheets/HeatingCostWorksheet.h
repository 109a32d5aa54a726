#pragma once
// HeatingCostWorksheet: the heating operating cost worksheet. The user checks or types the building's heat loss,
// the degree days, the fuel and electricity prices and the appliance efficiencies, works out the
// seasonal heating cost table by thermostat setting for five kinds of heating, and saves the
// values with the job. Loaded when entered, unloaded when left.

#include "engine/HeatingCost.h"
#include "worksheets/CostWorksheet.h"

#include <array>
#include <vector>

class QPlainTextEdit;

namespace hk::worksheets {

class HeatingCostWorksheet : public CostWorksheet {
    Q_OBJECT
public:
    explicit HeatingCostWorksheet(model::JobDocument &document, QWidget *parent = nullptr);

    void ValidateTextFields() override;
    // OpenedWorksheet: the job from the customer window.
    void openJob(const JobOpening &opening) override;
    // PrintedWorksheet: the boxes as they stand.
    TypedCostValues typedValues() const override { return entries(); }

    // What opening a job shows: the fourteen boxes, the title and the report's note; the table
    // back at its placeholders with no row marked.
    void showJob(const HeatingEntries &entries, const QString &title, const QString &note);
    // Works the table out from the boxes, and the cost values it was worked out with into the job:
    // the user's calculation (an edit, which leaves the job's conditions to save, the heat loss
    // typed among them), or a fill as a stored job is shown worked out. False when the calculation
    // refused (said why).
    bool calculate(model::Change change = model::Change::Edit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onWorksheetActivate() override { ValidateTextFields(); }
    bool takeValuesIntoJob() override;
    QString whySaveCannotWork() const override;
    JobConditions typedConditions() const override;
    bool typingFitsJob() const override;
    void showNoJob() override;

private:
    void calculateExplained();
    void resetTable();
    void markRow(int highlightedRow);
    QLineEdit *box(engine::HeatingBox box) const;
    // The fourteen boxes as they stand.
    HeatingEntries entries() const { return boxEntries(m_entryBoxes); }

    struct Controls {
        QLabel *lblHeatingCostTitle;
        QPlainTextEdit *txtNotes;
        std::array<QLineEdit *, engine::HeatingBoxes> boxes{};                                     // by HeatingBox
        std::array<QLabel *, engine::HeatingRows> thermostats{};                                   // top to bottom
        std::array<std::array<QLabel *, engine::HeatingFuels>, engine::HeatingRows> costs{}; // a row by HeatingFuel
    };
    Controls m_ui;
    std::vector<EntryBox<HeatingEntries>> m_entryBoxes;
    // The boxes that cannot be edited, with the title of the notice a key typed in them shows.
    struct LockedBox {
        const QObject *box;
        QString title;
    };
    std::vector<LockedBox> m_locked;
};

} // namespace hk::worksheets
