/*
 * Fills the reference grid with one U-factor list at a time and copies a picked row's U-factor
 * into that list's box. takeControls must run first, since it fills m_ui and m_boxes and wires
 * each List button to showList and each grid click to pick. The only record of which list is shown
 * is the label's title, which pick compares against each list's title to find the box to fill.
 */
#include "loadsheet/UFactorListPanel.h"

#include "settings/DesignData.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ReferenceGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hk::loadsheet {

UFactorListPanel::UFactorListPanel(QWidget *parent) : PicturePanel(parent) {}

void UFactorListPanel::takeControls()
{
    m_ui = {HK_CONTROL(this, QTableWidget, GridUfactors), HK_CONTROL(this, QLabel, lblSelectUFactor)};
    // m_boxes follows uFactorLists() order, so a box, its button and its list entry share one
    // index.
    for (size_t list = 0; list < m_boxes.size(); ++list)
        m_boxes[list] = control<QLineEdit>(this, QLatin1String(uFactorLists()[list].box));

    QTableWidget *grid = m_ui.GridUfactors;
    // A list to pick from, not to edit: the column titles stand above it in lblLocation2.
    setUpReferenceGrid(grid, {650, 4500, 695});
    for (int list = 0; list < UFactorListCount; ++list)
        connect(control<QPushButton>(this, QLatin1String(uFactorLists()[static_cast<size_t>(list)].button)),
                &QPushButton::clicked, this, [this, list] { showList(list); });
    connect(grid, &QTableWidget::cellClicked, this, [this](int row, int) { pick(row); });
}

void UFactorListPanel::highlightBox(QWidget *target)
{
    for (QLineEdit *edit : m_boxes)
        setBackColour(edit, edit == target ? colour::Yellow : colour::White);
}

void UFactorListPanel::showList(int index)
{
    const UFactorList &list = uFactorLists()[static_cast<size_t>(index)];
    m_ui.lblSelectUFactor->setText(QLatin1String(list.title));
    Notices told;
    // Problems reading the table are gathered in told and shown after the read, rather than
    // thrown.
    const QList<QStringList> rows = settings::readReferenceList(
        settings::designDataPath(appState().ProgramFolder), QLatin1String(list.table), QStringLiteral("U-factor list"), QStringLiteral("U-Factors"), told);
    showNotices(told);
    showReferenceRows(m_ui.GridUfactors, rows);
    highlightBox(m_boxes[static_cast<size_t>(index)]);
}

void UFactorListPanel::pick(int row)
{
    // Column 2 holds the U-factor; a row with no item there, or only blanks, picks nothing.
    const QTableWidgetItem *cell = m_ui.GridUfactors->item(row, 2);
    const QString uFactor = cell ? cell->text().trimmed() : QString();
    if (uFactor.isEmpty())
        return;
    const QString title = m_ui.lblSelectUFactor->text();
    for (size_t list = 0; list < m_boxes.size(); ++list) {
        // Every list whose title equals the shown title gets the value and its own picked signal.
        if (title == QLatin1String(uFactorLists()[list].title)) {
            m_boxes[list]->setText(uFactor);
            emit picked(m_boxes[list]);
        }
    }
}

} // namespace hk::loadsheet
