#pragma once
// BidWorksheet: the bid worksheet. Under the company letterhead and the proposal's title the contractor
// writes the introduction, the equipment offered, its prices and their total, and notes for the
// job, as the printed proposal will show them, and saves the bid with the job. Loaded when
// entered, unloaded when left; the page scrolls under the heading.

#include "engine/BidTotal.h"
#include "settings/ReportNotes.h"
#include "shared/JobRecords.h"
#include "shared/ValueRanges.h"
#include "worksheets/PageWorksheet.h"

#include <QList>
#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace hk::worksheets {

class BidWorksheet : public PageWorksheet {
    Q_OBJECT
public:
    explicit BidWorksheet(model::JobDocument &document, QWidget *parent = nullptr);

    // OpenedWorksheet: the job's bid (a new job's as Print Setup starts it), the letterhead and
    // the title.
    void openJob(const JobOpening &opening) override;
    // PrintedWorksheet: the job's bid total the page shows; none means nothing to print.
    bool holdsCalculatedResult() const override;

protected:
    void showJobPart() override { showJobBid(); }
    void storeIntoJob() override;
    // Typing on the page is the job's at once, as an edit (boxChanged): whether any is not.
    bool holdsTypingNotInJob() const override;
    bool refuseValueOutOfRange() override;
    // A price out of its range, which the save refuses: every way out asks without Yes.
    QString whySaveCannotWork() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A typed total that is not the sum of the prices is saved, printed or carried to another
    // worksheet only as the user chooses: the sum, the typed total, or (save and print) neither.
    bool takeValuesIntoJob() override;
    bool printAllowed() override;
    void openingWorksheet(WindowName target) override;

private:
    // Print Setup's introduction into a bid that has none of its own yet.
    void giveIntroduction(const JobOpening &opening);
    // The yellow Calculate: the total of the two prices.
    void calculateTotal();
    void calculateExplained();
    // The grey Calculate after a key in a price box; `own` is that box's text as the test sees it.
    void updateCalculateState(const QString &own);
    // The first of the two prices and the total outside its range; none while all fit.
    std::optional<RangeRefusal> priceOutOfRange() const;
    // The two price boxes as they stand.
    engine::BidPrices prices() const;
    // The eight boxes, in the order of the job's bid fields.
    void showValues(const JobBid &values);
    // The job's bid as it now stands, changed elsewhere or filled, when the page shows another.
    void showJobBid();
    JobBid shownBid() const; // the job's bid with what the boxes show
    // A change of any box by the user leaves the bid unsaved.
    void boxChanged();
    // A price changed: a total that followed the prices follows them (engine::totalFollowsPrices).
    void priceChanged();
    // The note beside a typed total that is not the sum of the prices.
    void showTotalState();
    // True once a typed total that is not the sum is settled: the sum taken, or the typed total
    // kept, asked once for the total and prices as they stand. False: the user stays (Cancel,
    // offered when `stayOffered`).
    bool totalChosen(bool stayOffered);

    struct Controls {
        QPlainTextEdit *txtIntro, *txtBidNotes;
        QLineEdit *txtEquipmentName, *txtEquipmentType, *txtSEER, *txtPriceEquipment, *txtPriceOther, *txtTotal;
        QLabel *lblTotalTyped;
    };
    Controls m_ui;
    QList<QWidget *> m_boxes;       // in the order of the job's bid fields
    bool m_filling = false;         // the window itself is writing the boxes
    engine::BidPrices m_pricesShown; // the prices before the change now made
    // Print Setup's title and introduction, read as the job is opened here.
    settings::PrintSetupBid m_printSetup;
    // The total and prices whose typed total the user chose to keep.
    std::optional<QStringList> m_totalChosen;
};

} // namespace hk::worksheets
