/*
 * Builds a scrolled page worksheet from a page design and keeps it loaded only while in use. The
 * page widget "PixScrollBox" is moved by the vertical bar "VScroll1" through a ScrollingPanel.
 * Loading resets the bar and page to the top, starts a new job and clears the unsaved mark before
 * the shell's own load. Saving stores the worksheet's values into the job under a wait cursor,
 * then asks for a save.
 */
#include "worksheets/PageWorksheet.h"

#include "shared/AppState.h"
#include "shared/HourglassCursor.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/ScrollingPanel.h"
#include "engine/Letterhead.h"

#include <QLabel>
#include <QScrollBar>

namespace hk::worksheets {

PageWorksheet::PageWorksheet(WindowName name, const QString &caption, const PageDesign &design, QWidget *parent)
    : WorksheetShell(name, caption, Lifetime::LoadedWhileUsed, parent)
{
    buildControls(client(), pageWorksheetControls(design));
    finishShell(design.bar.images);
    // Both controls are found by name, so buildControls must run first.
    m_page = control<QWidget>(client(), QStringLiteral("PixScrollBox"));
    m_bar = control<QScrollBar>(client(), QStringLiteral("VScroll1"));
    const int range = design.page.scrollRange();
    auto *scrolling = new ScrollingPanel(m_bar, m_page, range, ScrollingPanel::SmallStep, ScrollingPanel::LargeStep, this);
    scrolling->setOnEveryChange(range);
}

void PageWorksheet::startNewJob()
{
    showFreshPage();
    calculatePair()->setPending(false);
}

void PageWorksheet::showForJob(const QString &title)
{
    emit customerHideRequested();
    EnableCmdButtons();
    showTexts(client(), letterhead(appState().Company));
    control<QLabel>(client(), QStringLiteral("lblCusName"))->setText(title);
}

void PageWorksheet::savePage()
{
    const HourglassCursor wait;
    // takeValuesIntoJob always returns true here, so a save is always requested.
    if (takeValuesIntoJob())
        requestSave();
}

void PageWorksheet::onLoad()
{
    // The bar and the page are reset together so the page's position matches the bar at zero.
    m_bar->setValue(0);
    m_page->move(0, 0);
    startNewJob();
    setJobUnsaved(false);
    WorksheetShell::onLoad();
}

bool PageWorksheet::takeValuesIntoJob()
{
    storeIntoJob();
    return true;
}

} // namespace hk::worksheets
