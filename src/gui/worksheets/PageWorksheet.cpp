/*
 * Base for the bid and payback pages. It builds the page's controls from its design and attaches a
 * ScrollingPanel to the page and its bar. It fills the letterhead and title when a job is shown.
 * On load, it scrolls back to the top and shows the job's part through the subclass's showJobPart.
 * When values are taken, it stores them into the job through storeIntoJob only after the
 * subclass's range check passes.
 */
#include "worksheets/PageWorksheet.h"

#include "shared/AppState.h"
#include "platform/widgets/HourglassCursor.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/ScrollingPanel.h"
#include "engine/Letterhead.h"

#include <QLabel>
#include <QScrollBar>

namespace hk::worksheets {

PageWorksheet::PageWorksheet(model::JobDocument &document, WindowName name, const QString &caption,
                             const PageDesign &design, QWidget *parent)
    : WorksheetShell(document, name, caption, Lifetime::LoadedWhileUsed, parent)
{
    // The controls must exist before the HK_CONTROL lookups below find them by name.
    buildControls(client(), pageWorksheetControls(design));
    finishShell(design.bar.images);
    m_ui = {HK_CONTROL(client(), QWidget, PixScrollBox),  HK_CONTROL(client(), QScrollBar, VScroll1),
            HK_CONTROL(client(), QLabel, lblCoName),      HK_CONTROL(client(), QLabel, lblCoAddress),
            HK_CONTROL(client(), QLabel, lblCoCity),      HK_CONTROL(client(), QLabel, lblCoPhone),
            HK_CONTROL(client(), QLabel, lblCoLicense),   HK_CONTROL(client(), QLabel, lblCusName)};
    const int range = design.page.scrollRange();
    // Scroll range is page height less viewport height; the payback design gives 9800 - 5445 =
    // 4355. The panel is owned by this window.
    new ScrollingPanel(m_ui.VScroll1, m_ui.PixScrollBox, range, design.page.line, this);
    // The title names the open job's customer or none: a job without a name in place of the one
    // shown (New, Open/Search, the main menu) leaves the page naming nobody while it waits behind
    // the customer window, above which its title lies.
    const QString noCustomer = QLatin1String(design.letterhead.titleCaption);
    // Only a job with an empty or blank customer name resets the title. A named job keeps whatever
    // the title shows until showForJob sets it.
    connect(&document, &model::JobDocument::jobReplaced, this, [this, noCustomer] {
        if (this->document().job().header.CustomerName.trimmed().isEmpty())
            m_ui.lblCusName->setText(noCustomer);
    });
}

void PageWorksheet::showForJob(const QString &title)
{
    emit customerHideRequested();
    EnableCmdButtons();
    const engine::LetterheadLines lines = engine::letterhead(appState().Company);
    m_ui.lblCoName->setText(lines.name);
    m_ui.lblCoAddress->setText(lines.address);
    m_ui.lblCoCity->setText(lines.city);
    m_ui.lblCoPhone->setText(lines.contact);
    m_ui.lblCoLicense->setText(lines.license);
    m_ui.lblCusName->setText(title);
}

void PageWorksheet::savePage()
{
    // Keeps the wait cursor for exactly the length of saveWithTyping.
    const HourglassCursor wait;
    saveWithTyping();
}

void PageWorksheet::onLoad()
{
    // Scroll bar and page are both put back to the top, so a reloaded window does not open
    // part-way down the page.
    m_ui.VScroll1->setValue(0);
    m_ui.PixScrollBox->move(0, 0);
    showJobPart();
    // Called after showJobPart, so the results just shown from the job count as current and
    // Calculate is not left pending.
    calculatePair()->setPending(false);
    WorksheetShell::onLoad();
}

bool PageWorksheet::takeValuesIntoJob()
{
    // The range check runs before anything is stored. On refusal the job is left untouched and the
    // caller gets false.
    if (refuseValueOutOfRange())
        return false;
    storeIntoJob();
    return true;
}

} // namespace hk::worksheets
