/*
 * Runs the panel where the installed system's cooling size is typed and turned into an adjusted
 * CFM per ton. takeControls must run first: it binds the labels, the box and the buttons, and
 * keeps the document and the design callback that toggle and calculate read. toggle fills the
 * calculated size and the design CFM per ton from the engine, then opens or closes the panel. A
 * key in the box marks the calculation as due, and calculate checks the range, asks the engine and
 * writes the new CFM label. applicableCfm works the figure out again from the box and gives it
 * only while it still matches that label.
 */
#include "worksheets/AdjustmentPanel.h"
#include "shared/Twips.h"
#include "shared/ValueRanges.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/NumericKeyFilter.h"
#include "shared/widgets/PendingActionPair.h"
#include "worksheets/DuctWorksheetLayout.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hk::worksheets {

AdjustmentPanel::AdjustmentPanel(QWidget *parent) : PicturePanel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void AdjustmentPanel::takeControls(model::JobDocument &document, std::function<engine::DuctDesign()> design)
{
    // Kept as a pointer and dereferenced in toggle, applicableCfm and calculate, so takeControls
    // must run before any of them and the document must outlive the panel.
    m_document = &document;
    m_design = std::move(design);
    m_ui = {HK_CONTROL(this, QLabel, lblCalculatedSystemSize),
            HK_CONTROL(this, QLabel, lblDefaultCFM),
            HK_CONTROL(this, QLabel, lblNewCFM),
            HK_CONTROL(this, QLineEdit, txtUserSystemBTUH),
            HK_CONTROL(this, QPushButton, CmdApplyAdjust),
            HK_CONTROL(this, QPushButton, CmdAdjustCancel)};
    // The pair is found on the panel by these names; its yellow click runs calculate, and
    // setPending(true) marks the calculation as due after a key in the box.
    m_calculatePair = PendingActionPair::attach(this, QStringLiteral("CmdCalculateAdjustment"),
                                                QStringLiteral("imgCalculate"));
    // The installed size is typed, never tabbed to.
    m_ui.txtUserSystemBTUH->setFocusPolicy(Qt::ClickFocus);
    (new NumericKeyFilter(this))->attach(m_ui.txtUserSystemBTUH);
    // Installed after the filter, so it runs first; whether the key is kept or dropped, the
    // calculation is offered after it.
    m_ui.txtUserSystemBTUH->installEventFilter(this);
    connect(m_calculatePair, &PendingActionPair::yellowClicked, this, &AdjustmentPanel::calculate);
    connect(m_ui.CmdApplyAdjust, &QPushButton::clicked, this, &AdjustmentPanel::applyRequested);
    // Cancel only hides: the box and the labels keep their text until the next toggle clears them.
    connect(m_ui.CmdAdjustCancel, &QPushButton::clicked, this, &QWidget::hide);
}

bool AdjustmentPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Any key release in the box marks the calculation as due, a key the numeric filter dropped
    // included; the event is never consumed here, and the base filter decides its fate.
    if (watched == m_ui.txtUserSystemBTUH && event->type() == QEvent::KeyRelease)
        m_calculatePair->setPending(true);
    return PicturePanel::eventFilter(watched, event);
}

void AdjustmentPanel::toggle()
{
    // Both are emptied before any check, so a refused or closing toggle leaves no old installed
    // size or adjusted CFM to apply.
    m_ui.txtUserSystemBTUH->clear();
    m_ui.lblNewCFM->clear();
    const model::JobDocument &document = *m_document;
    Notices told;
    // The design data is fetched anew at each toggle, as the worksheet now has it.
    engine::DuctDesign ductDesign = m_design();
    const std::optional<QString> design = engine::designCfmPerTon(document, ductDesign, told);
    // With no design CFM per ton the engine has put its reasons in told, and they are shown
    // instead of the panel.
    if (!design) {
        showNotices(told);
        return;
    }
    const std::optional<double> system = engine::calculatedSystemBTUH(document, *design);
    // A size of zero counts as no size: the load has not been calculated.
    if (!system || *system == 0) {
        showNotice({QStringLiteral("System Size cannot be adjusted until load has been calculated"),
                    QStringLiteral("Adjust System Size")});
        return;
    }
    m_ui.lblCalculatedSystemSize->setText(engine::calculatedSystemBTUHText(document, *design));
    m_ui.lblDefaultCFM->setText(*design);
    // The labels are refreshed before this test, so a toggle of an open panel closes it; only a
    // closed panel is placed and shown.
    if (!isHidden()) {
        hide();
        return;
    }
    move(twips(AdjustmentLeft), twips(AdjustmentTop));
    show();
    raise();
}

std::optional<int> AdjustmentPanel::applicableCfm() const
{
    // Nothing offered yet, or offered and then cleared by toggle or a refusal, leaves nothing to
    // apply.
    const QString offered = m_ui.lblNewCFM->text();
    if (offered.isEmpty())
        return std::nullopt;
    const QString design = m_ui.lblDefaultCFM->text();
    // The figure is worked out again from the box and not taken from the label. If the box is
    // edited after Calculate and now gives 350 while the label still shows 400, the texts differ
    // and nothing is applied.
    const engine::AdjustedCfm now = engine::adjustedCfmPerTon(
        m_ui.txtUserSystemBTUH->text(), engine::calculatedSystemBTUH(*m_document, design), design);
    if (now.outcome != engine::AdjustedCfm::Outcome::Calculated || now.cfmPerTon < 1
        || QString::number(now.cfmPerTon) != offered)
        return std::nullopt;
    return now.cfmPerTon;
}

// Used by calculate's out-of-range cases: the offered CFM is cleared, so none can be applied, and
// the pair stops pending before the notice is shown.
void AdjustmentPanel::refuseCalculation(const Notice &notice)
{
    m_ui.lblNewCFM->clear();
    m_calculatePair->setPending(false);
    showNotice(notice);
}

void AdjustmentPanel::calculate()
{
    // An installed size no house's system has is refused by its range, and no adjusted CFM is
    // left to apply.
    const RangedText installed[] = {
        {ValueKind::SystemBtuh, m_ui.txtUserSystemBTUH->text(), QStringLiteral("Installed System Cooling BTUH")}};
    // The raw text of the box is checked for range first; the box then takes the focus with its
    // text selected, ready to retype.
    if (const std::optional<RangeRefusal> refused = firstOutOfRange(installed)) {
        refuseCalculation({refused->message, QStringLiteral("Adjust System Size")});
        m_ui.txtUserSystemBTUH->setFocus();
        m_ui.txtUserSystemBTUH->selectAll();
        return;
    }
    const QString design = m_ui.lblDefaultCFM->text();
    const engine::AdjustedCfm adjusted = engine::adjustedCfmPerTon(
        m_ui.txtUserSystemBTUH->text(), engine::calculatedSystemBTUH(*m_document, design), design);
    // LoadNotCalculated keeps any earlier figure in lblNewCFM, OutOfRange clears it through
    // refuseCalculation, and Calculated writes the figure that applicableCfm compares against
    // later.
    switch (adjusted.outcome) {
    case engine::AdjustedCfm::Outcome::LoadNotCalculated:
        m_calculatePair->setPending(false);
        showNotice({QStringLiteral("You must perform your load calculations first.")});
        break;
    case engine::AdjustedCfm::Outcome::OutOfRange:
        refuseCalculation({QStringLiteral("The Adjusted CFM must lie between 1 and %1.\r"
                                          "Please check the Installed System Cooling BTUH.")
                               .arg(engine::LargestCfmPerTon),
                           QStringLiteral("Adjust System Size")});
        break;
    case engine::AdjustedCfm::Outcome::Calculated:
        m_ui.lblNewCFM->setText(QString::number(adjusted.cfmPerTon));
        m_calculatePair->setPending(false);
        break;
    }
}

} // namespace hk::worksheets
