#include "worksheets/AdjustmentPanel.h"
#include "shared/AppState.h"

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

void AdjustmentPanel::takeControls(model::JobDocument &document)
{
    m_document = &document;
    m_ui = {HK_CONTROL(this, QLabel, lblCalculatedSystemSize),
            HK_CONTROL(this, QLabel, lblDefaultCFM),
            HK_CONTROL(this, QLabel, lblNewCFM),
            HK_CONTROL(this, QLineEdit, txtUserSystemBTUH),
            HK_CONTROL(this, QPushButton, CmdApplyAdjust),
            HK_CONTROL(this, QPushButton, CmdAdjustCancel)};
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
    connect(m_ui.CmdAdjustCancel, &QPushButton::clicked, this, &QWidget::hide);
}

bool AdjustmentPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.txtUserSystemBTUH && event->type() == QEvent::KeyRelease)
        m_calculatePair->setPending(true);
    return PicturePanel::eventFilter(watched, event);
}

engine::AdjustmentPanelView AdjustmentPanel::view() const
{
    return {.PixAdjustmentVisible = !isHidden(),
            .lblCalculatedSystemSize = m_ui.lblCalculatedSystemSize->text(),
            .txtUserSystemBTUH = m_ui.txtUserSystemBTUH->text(),
            .lblDefaultCFM = m_ui.lblDefaultCFM->text(),
            .lblNewCFM = m_ui.lblNewCFM->text(),
            .CmdCalculateAdjustmentVisible = !m_calculatePair->isPending()};
}

void AdjustmentPanel::showView(const engine::AdjustmentPanelView &view)
{
    m_ui.lblCalculatedSystemSize->setText(view.lblCalculatedSystemSize);
    if (m_ui.txtUserSystemBTUH->text() != view.txtUserSystemBTUH)
        m_ui.txtUserSystemBTUH->setText(view.txtUserSystemBTUH);
    m_ui.lblDefaultCFM->setText(view.lblDefaultCFM);
    m_ui.lblNewCFM->setText(view.lblNewCFM);
    m_calculatePair->setPending(!view.CmdCalculateAdjustmentVisible);
    if (view.PixAdjustmentVisible && isHidden()) {
        move(twips(AdjustmentLeft), twips(AdjustmentTop));
        setVisible(true);
        raise();
    } else if (!view.PixAdjustmentVisible) {
        setVisible(false);
    }
}

void AdjustmentPanel::toggle()
{
    engine::AdjustmentPanelView panel = view();
    Notices told;
    engine::ShowAdjustWindow(*m_document, panel, told);
    showNotices(told);
    showView(panel);
}

void AdjustmentPanel::calculate()
{
    engine::AdjustmentPanelView panel = view();
    // An installed size no house's system has is refused by its range, and no adjusted CFM is
    // left to apply.
    const RangedText installed[] = {
        {ValueKind::SystemBtuh, panel.txtUserSystemBTUH, QStringLiteral("Installed System Cooling BTUH")}};
    if (const std::optional<RangeRefusal> refused = firstOutOfRange(installed)) {
        panel.lblNewCFM.clear();
        panel.CmdCalculateAdjustmentVisible = true;
        showMessage(refused->message, Buttons::OK, QStringLiteral("Adjust System Size"));
        showView(panel);
        m_ui.txtUserSystemBTUH->setFocus();
        m_ui.txtUserSystemBTUH->selectAll();
        return;
    }
    Notices told;
    engine::CalculateAdjustment(*m_document, panel, told);
    showNotices(told);
    showView(panel);
}

} // namespace hk::worksheets
