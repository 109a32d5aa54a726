/*
 * Builds and runs the Prepare Bid page, a fixed layout of captions and boxes bound to the job's
 * bid: the introduction, the equipment lines, two prices, a total and notes. Each edit the user
 * makes in a box writes the whole bid the page shows into the document at once. The document's
 * signals bring changes made elsewhere back into the boxes, and m_filling keeps those writes from
 * being stored again. A price edit keeps a total that followed the prices in step with them. A
 * typed total that differs from their sum is noted beside the box and must be settled before save,
 * print or a move to another worksheet.
 */
#include "worksheets/BidWorksheet.h"

#include "platform/files/DatabaseFiles.h"
#include "settings/ReportNotes.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/TypedTotalQuestion.h"
#include "shared/widgets/NumericKeyFilter.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextArea.h"
#include "shared/widgets/TypedKey.h"
#include "engine/BidTotal.h"
#include "shared/ValueRanges.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

namespace hk::worksheets {

namespace {

using S = PageStyle;


// Each entry gives a control's name, its caption, left, top, width, height and style. The
// constructor looks up the boxes by these names.
constexpr PageItem PageItems[] = {
    {"lblIntroText", "Text of Introductory Paragraph Appearing on Printed Bid", 390, 2190, 8235, 315,
     S::BoxHeading},
    {"txtIntro", "", 330, 2520, 8355, 915, S::TextArea},
    {"lblEquipmentname", "Equipment Size, Model, Brand Name ..........", 270, 3720, 3255, 255, S::Plain},
    {"txtEquipmentName", "", 3480, 3690, 5205, 285, S::Box},
    {"lblType", "Type of Equipment (Example: Furnace) .......", 240, 4050, 3285, 255, S::Plain},
    {"txtEquipmentType", "", 3480, 4020, 5205, 285, S::Box},
    {"lblSEER", "S.E.E.R., C.O.P., Description.......................", 240, 4380, 3285, 225, S::Plain},
    {"txtSEER", "", 3480, 4350, 5205, 285, S::Box},
    {"lblPrice1", "Price: Equipment, Labor, Taxes ..................", 240, 4710, 3285, 375, S::Plain},
    {"txtPriceEquipment", "", 3480, 4710, 1005, 285, S::Box},
    {"lblPriceOther", "Price: Ducting, Extras, Misc.      ..................", 240, 5040, 3285, 255, S::Plain},
    {"txtPriceOther", "", 3480, 5010, 1005, 285, S::Box},
    {"lblBidTotal", "Total ", 2850, 5370, 495, 255, S::BoldCaption},
    {"txtTotal", "", 3480, 5340, 1335, 285, S::Box},
    {"lblTotalTyped", "", 4905, 5370, 3780, 255, S::Heading},
    {"lblBidNotes", "Job Notes to be Printed on Printout", 330, 5970, 8355, 315, S::BoxHeading},
    {"txtBidNotes", "", 330, 6330, 8355, 915, S::TextArea},
};

const PageDesign &design()
{
    // Being a function-local static, the design is built once, on the first call, and the
    // reference returned stays valid for the whole run.
    static const PageDesign design{
        .bar = {.left = 1590,
                .top = 6060,
                .width = 5955,
                .customer = {0, 1485},
                .saveJob = {1500, 1455},
                .calculate = {2970, 1455},
                .print = {4440, 1455},
                .customerCaption = QStringLiteral("Customer"),
                .images = {.saveJob = QStringLiteral("ImgSaveJob"), .calculate = QStringLiteral("imgCalculate")}},
        .stripHeight = 555,
        .headingName = "lblPrepareBidTitle",
        .heading = "Prepare Bid",
        .page = {.viewTop = 600, .viewHeight = 5385, .pageHeight = 7680, .barHeight = 5325, .line = 330},
        .letterhead = {.lefts = {1110, 1110, 1110, 1110, 1110, 1080},
                       .tops = {150, 450, 660, 900, 1140, 1620},
                       .titleCaption = "Proposal for Customer Name"},
        .items = PageItems};
    return design;
}

// A box of several lines gives its text with the line breaks of a stored note (CR LF), which the
// printed proposal breaks its lines at, and shows a stored text as every note is shown.
QString boxText(const QWidget *box)
{
    // A QLineEdit gives its text as it is; any other box in m_boxes is cast to a QPlainTextEdit,
    // and its text is read as a note.
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    return noteOf(static_cast<const QPlainTextEdit *>(box));
}

void setBoxText(QWidget *box, const QString &text)
{
    // This mirrors boxText: line boxes take the text directly, and the two areas show it as a
    // note.
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else
        showNote(static_cast<QPlainTextEdit *>(box), text);
}

} // namespace

BidWorksheet::BidWorksheet(model::JobDocument &document, QWidget *parent)
    : PageWorksheet(document, WindowName::BidWorksheet, QStringLiteral("Hestwick Kelvoran - Prepare Bid"), design(), parent)
{
    // The controls are looked up by name in the client area, under the names PageItems gives them.
    m_ui = {HK_CONTROL(client(), QPlainTextEdit, txtIntro),
            HK_CONTROL(client(), QPlainTextEdit, txtBidNotes),
            HK_CONTROL(client(), QLineEdit, txtEquipmentName),
            HK_CONTROL(client(), QLineEdit, txtEquipmentType),
            HK_CONTROL(client(), QLineEdit, txtSEER),
            HK_CONTROL(client(), QLineEdit, txtPriceEquipment),
            HK_CONTROL(client(), QLineEdit, txtPriceOther),
            HK_CONTROL(client(), QLineEdit, txtTotal),
            HK_CONTROL(client(), QLabel, lblTotalTyped)};
    // The order must match BidFields, because showValues and shownBid pair m_boxes[i] with
    // BidFields[i]. The tab order below differs from it: the notes follow the introduction.
    m_boxes = {m_ui.txtIntro,          m_ui.txtEquipmentName, m_ui.txtEquipmentType, m_ui.txtSEER,
               m_ui.txtPriceEquipment, m_ui.txtPriceOther,    m_ui.txtTotal,         m_ui.txtBidNotes};

    const QList<QWidget *> tabOrder = {m_ui.txtIntro,         m_ui.txtBidNotes,       m_ui.txtEquipmentName,
                                       m_ui.txtEquipmentType, m_ui.txtSEER,           m_ui.txtPriceEquipment,
                                       m_ui.txtPriceOther,    m_ui.txtTotal};
    // Starting at 1 links each box to the one before it, so the chain runs from the introduction
    // to the total.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // One filter, owned by the worksheet, serves all three money boxes.
    auto *filter = new NumericKeyFilter(this);
    for (QLineEdit *money : {m_ui.txtPriceEquipment, m_ui.txtPriceOther, m_ui.txtTotal})
        filter->attach(money);
    // Installed after the key filter, so it sees every key press, a dropped one too.
    for (QWidget *box : {m_ui.txtPriceEquipment, m_ui.txtPriceOther})
        box->installEventFilter(this);
    // The price boxes connect to boxChanged before priceChanged, so Qt stores the edited bid
    // before the total is worked out again; setting the total in turn reaches boxChanged and
    // showTotalState.
    for (QLineEdit *line : {m_ui.txtEquipmentName, m_ui.txtEquipmentType, m_ui.txtSEER, m_ui.txtPriceEquipment,
                            m_ui.txtPriceOther, m_ui.txtTotal})
        connect(line, &QLineEdit::textChanged, this, &BidWorksheet::boxChanged);
    for (QLineEdit *price : {m_ui.txtPriceEquipment, m_ui.txtPriceOther})
        connect(price, &QLineEdit::textChanged, this, &BidWorksheet::priceChanged);
    // Every change of the total, typed or set by code, refreshes the note beside it.
    connect(m_ui.txtTotal, &QLineEdit::textChanged, this, &BidWorksheet::showTotalState);
    for (QPlainTextEdit *area : {m_ui.txtIntro, m_ui.txtBidNotes})
        connect(area, &QPlainTextEdit::textChanged, this, &BidWorksheet::boxChanged);

    connect(calculatePair(), &PendingActionPair::yellowClicked, this, &BidWorksheet::calculateTotal);
    // The grey click explains only when both prices are empty; otherwise it does nothing.
    connect(calculatePair(), &PendingActionPair::greyClicked, this, &BidWorksheet::calculateExplained);
    // The page shows the job's bid, whichever window changed it.
    connect(&document, &model::JobDocument::bidChanged, this, &BidWorksheet::showJobBid);
    connect(&document, &model::JobDocument::jobReplaced, this, &BidWorksheet::showJobBid);
}

void BidWorksheet::openJob(const JobOpening &opening)
{
    if (opening.newJob)
        applyNewJobDefaults();
    // The page shows the job's bid as read or as typed since, saved or not, under Print Setup's
    // title; the job takes the title with its first edit.
    m_printSetup = settings::readPrintSetupBid(appState().dataFile(dbfile::settings()));
    load();
    giveIntroduction(opening);
    showJobBid();
    showForJob(m_printSetup.title + QStringLiteral(" for ") + opening.customerName);
    showForm();
}

void BidWorksheet::giveIntroduction(const JobOpening &opening)
{
    // A new job's bid, or a stored one whose record holds no introduction, starts from Print
    // Setup's, once: an introduction typed, emptied or saved is the bid's own from then on, and
    // is never filled again.
    const bool held = !opening.newJob && opening.saved && opening.saved->bidIntroductionHeld;
    const model::JobDocument &job = document();
    // Nothing is filled when the saved record held an introduction, when the bid has unsaved
    // edits, or when BINTRO already has text.
    if (held || job.unsaved().testFlag(model::JobPart::Bid) || !job.job().bid.BINTRO.isEmpty())
        return;
    JobBid bid = job.job().bid;
    bid.BINTRO = m_printSetup.introduction;
    // Passed as Change::Fill, not the default kind boxChanged uses for a user's edit.
    document().setBid(bid, model::Change::Fill);
}

bool BidWorksheet::holdsCalculatedResult() const
{
    // The page keeps the job's bid in step with its boxes (storeIntoJob).
    return !document().job().bid.BTOTAL.isEmpty();
}

bool BidWorksheet::eventFilter(QObject *watched, QEvent *event)
{
    // The equipment price is tested on key release, after the key has changed the text. The other
    // price is tested on a press that types a character, before its text changes. Either text goes
    // to updateCalculateState as own.
    if (event->type() == QEvent::KeyRelease) {
        if (watched == m_ui.txtPriceEquipment)
            updateCalculateState(m_ui.txtPriceEquipment->text());
    } else if (event->type() == QEvent::KeyPress && watched == m_ui.txtPriceOther
               && typesCharacter(static_cast<QKeyEvent *>(event))) {
        // Before the key reaches the box.
        updateCalculateState(m_ui.txtPriceOther->text());
    }
    return PageWorksheet::eventFilter(watched, event);
}

void BidWorksheet::updateCalculateState(const QString &own)
{
    // When the engine gives no answer, the pair is left as it is.
    if (const std::optional<bool> due = engine::bidCalculateDue(own, prices()))
        calculatePair()->setPending(*due);
}

std::optional<RangeRefusal> BidWorksheet::priceOutOfRange() const
{
    // The order matters: refuseValueOutOfRange uses RangeRefusal::index on the same three boxes,
    // equipment 0, other 1, total 2.
    const RangedText prices[] = {
        {ValueKind::Money, m_ui.txtPriceEquipment->text(), QStringLiteral("Price: Equipment, Labor, Taxes")},
        {ValueKind::Money, m_ui.txtPriceOther->text(), QStringLiteral("Price: Ducting, Extras, Misc.")},
        {ValueKind::Money, m_ui.txtTotal->text(), QStringLiteral("Total")}};
    return firstOutOfRange(prices);
}

QString BidWorksheet::whySaveCannotWork() const
{
    const std::optional<RangeRefusal> refused = priceOutOfRange();
    // An empty string means all three values fit their ranges.
    return refused ? refused->message : QString();
}

bool BidWorksheet::refuseValueOutOfRange()
{
    const std::optional<RangeRefusal> refused = priceOutOfRange();
    if (!refused)
        return false;
    showMessage(refused->message, Buttons::OK, engine::BidCalculateTitle);
    // The box at the refused index, 0 to 2 as priceOutOfRange orders them, takes the focus with
    // its text selected.
    QLineEdit *box = std::array{m_ui.txtPriceEquipment, m_ui.txtPriceOther, m_ui.txtTotal}[std::size_t(refused->index)];
    box->setFocus();
    box->selectAll();
    return true;
}

void BidWorksheet::calculateTotal()
{
    // An out-of-range value stops the sum; in every outcome after this check the pair stops
    // pending.
    if (refuseValueOutOfRange()) {
        calculatePair()->setPending(false);
        return;
    }
    const engine::BidTotalResult result = engine::bidTotal(prices());
    calculatePair()->setPending(false);
    // An engine failure is shown instead of a total. With no failure and no total, the total box
    // is left as it is.
    if (!result.failure.isEmpty()) {
        showMessage(result.failure, Buttons::OK, engine::BidCalculateTitle);
        return;
    }
    if (result.total)
        m_ui.txtTotal->setText(*result.total);
}

engine::BidPrices BidWorksheet::prices() const
{
    return {m_ui.txtPriceEquipment->text(), m_ui.txtPriceOther->text()};
}

void BidWorksheet::calculateExplained()
{
    if (m_ui.txtPriceEquipment->text().isEmpty() && m_ui.txtPriceOther->text().isEmpty())
        showMessage(engine::BidPriceRequired, Buttons::OK, engine::BidCalculateTitle);
}

void BidWorksheet::showValues(const JobBid &values)
{
    // m_filling makes boxChanged and priceChanged return at once while the boxes are written, so a
    // fill from the job is not stored back into it and does not move the total.
    m_filling = true;
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        setBoxText(m_boxes[i], values.*BidFields[std::size_t(i)].member);
    m_filling = false;
    // The prices shown become the baseline priceChanged compares against, and any earlier choice
    // to keep a typed total is forgotten, since it belonged to the earlier bid.
    m_pricesShown = prices();
    m_totalChosen.reset();
    showTotalState();
}

void BidWorksheet::showJobBid()
{
    // The page's own changes are the job's already.
    const JobBid job = m_printSetup.shown(document().job().bid);
    // Skipped while filling, and when the boxes already show the job's bid, as they do after the
    // page's own edits, which boxChanged has already stored.
    if (!m_filling && shownBid() != job)
        showValues(job);
}

void BidWorksheet::priceChanged()
{
    if (m_filling)
        return;
    // Whether the total followed the prices as they were before this change.
    const bool follows = engine::totalFollowsPrices(m_ui.txtTotal->text(), m_pricesShown);
    m_pricesShown = prices();
    if (follows)
        m_ui.txtTotal->setText(engine::bidTotal(m_pricesShown).total.value_or(QString()));
    showTotalState();
}

void BidWorksheet::showTotalState()
{
    const auto mismatch = engine::typedTotalMismatch(m_ui.txtTotal->text(), prices());
    m_ui.lblTotalTyped->setText(mismatch ? engine::typedTotalNote(*mismatch) : QString());
}

bool BidWorksheet::totalChosen(bool stayOffered)
{
    const auto mismatch = engine::typedTotalMismatch(m_ui.txtTotal->text(), prices());
    // A total with no mismatch, an empty one included, needs no choice.
    if (!mismatch)
        return true;
    // The choice is keyed to the texts of the total and both prices, so a change to any of them
    // asks again.
    const QStringList chosenFor{m_ui.txtTotal->text(), m_ui.txtPriceEquipment->text(), m_ui.txtPriceOther->text()};
    if (m_totalChosen == chosenFor)
        return true;
    const TypedTotalAnswer answer = askAboutTypedTotal(*mismatch, stayOffered);
    if (answer == TypedTotalAnswer::UseSum) {
        // The sum is written into the box, which refreshes the note and stores the bid through the
        // textChanged connections.
        m_ui.txtTotal->setText(*engine::bidTotal(prices()).total);
        return true;
    }
    if (answer == TypedTotalAnswer::KeepTyped) {
        m_totalChosen = chosenFor;
        return true;
    }
    // Any other answer (Cancel, offered only when stayOffered) keeps the user on the page.
    return false;
}

// A price outside the range of money is refused before the total is compared with the prices.
bool BidWorksheet::takeValuesIntoJob()
{
    // Short-circuit order: the range refusal, then the total question, then the base save; a
    // refused price never brings the question about the total.
    return !refuseValueOutOfRange() && totalChosen(true) && PageWorksheet::takeValuesIntoJob();
}

bool BidWorksheet::printAllowed()
{
    return !refuseValueOutOfRange() && totalChosen(true) && PageWorksheet::printAllowed();
}

void BidWorksheet::openingWorksheet(WindowName target)
{
    // The job goes on to another worksheet, unsaved with it: its total is settled here, where
    // it can be seen.
    totalChosen(false);
    PageWorksheet::openingWorksheet(target);
}

JobBid BidWorksheet::shownBid() const
{
    // This starts from the job's bid as Print Setup shows it, so fields without a box keep their
    // values, then lays each box's text over its field.
    JobBid bid = m_printSetup.shown(document().job().bid);
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        bid.*BidFields[std::size_t(i)].member = boxText(m_boxes[i]);
    return bid;
}

bool BidWorksheet::holdsTypingNotInJob() const
{
    // Whole bids are compared, so one box that differs from its field is enough.
    return shownBid() != m_printSetup.shown(document().job().bid);
}

// Every change of a box is in the job already (boxChanged).
void BidWorksheet::storeIntoJob()
{
    // Stored as a fill, since each box's content reached the job as it was typed.
    document().setBid(shownBid(), model::Change::Fill);
}

void BidWorksheet::boxChanged()
{
    // Boxes filled from the job are the job's already.
    if (!m_filling)
        document().setBid(shownBid());
}

} // namespace hk::worksheets
