// Opening a job picked from the result list: the row's own job, its header, rooms, quality,
// module labels and design values.
#include "jobs/JobRooms.h"
#include "jobs/LCustInfo.h"
#include "jobs/StoredJob.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace hk {

void LCustInfo::resultListClicked(int row, int /*column*/)
{
    m_list->hide();
    // Each row carries its job, so either column of a row opens that row's job, and two jobs of
    // the same name open each by its own row.
    const std::optional<std::int64_t> job = listedJob(row);
    if (!job)
        return;
    m_searchField = SearchField::JobNumber;
    m_searchValue = QString::number(*job);

    bool found = false;
    try {
        found = m_dataFind.findJob(*job);
    } catch (const AppError &) {
        found = false;
    }
    if (!found) {
        showMessage(QStringLiteral("Record Not Found"), Buttons::OK, QStringLiteral("Customers"));
        return;
    }

    leaveSearchMode();
    showStoredJob();
}

void LCustInfo::leaveSearchMode()
{
    setSearchBoxesBackground(false);
    loadJobHeader(m_dataFind.current(), appState().Header);
    showHeader();
    setJobNumberLocked(true);
    control<QWidget>(this, QStringLiteral("Pix3"))->hide();
    control<QWidget>(this, QStringLiteral("cmdCancelFind"))->hide();
    control<QWidget>(this, QStringLiteral("Pix2"))->show();
    m_focus->setColouring(true);
}

void LCustInfo::showStoredJob()
{
    AppState &state = appState();
    const JobRecord &record = m_dataFind.current();
    GetRoomData();
    control<QWidget>(this, QStringLiteral("txtCustomername"))->setFocus();
    m_worksheetPair->setPending(true);

    const StoredQuality quality = storedQuality(record);
    setQuality(quality.option);
    control<QRadioButton>(this, QStringLiteral("optn") + quality.option)->setEnabled(quality.enabled);

    colourModuleLabels(record);
    loadJobConditions(record, state.Conditions);
    control<QWidget>(this, QStringLiteral("Pix2"))->setFocus();
    state.CustomerChanged.clear();
}

void LCustInfo::GetRoomData()
{
    bool whole = false;
    const qlonglong job = boxText("txtJobNumber").toLongLong(&whole);
    if (!whole || job < 0) {
        reportBadJobNumber();
        return;
    }
    loadJobRooms(job);
}

} // namespace hk
