// Opening a job picked from the result list: the row's own job, its header, rooms, quality,
// module labels and design values.
#include "jobstore/JobRooms.h"
#include "jobs/LCustInfo.h"
#include "jobstore/StoredJob.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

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
    setMode(Mode::Entering);
    loadJobHeader(m_dataFind.current(), appState().Header);
    showHeader();
}

void LCustInfo::showStoredJob()
{
    AppState &state = appState();
    const JobRecord &record = m_dataFind.current();
    GetRoomData();
    m_ui.txtCustomername->setFocus();
    m_worksheetPair->setPending(true);

    const StoredQuality quality = storedQuality(record);
    setQuality(quality.option);
    if (QRadioButton *button = qualityButton(quality.option))
        button->setEnabled(quality.enabled);

    colourModuleLabels(record);
    loadJobConditions(record, state.Conditions);
    m_ui.Pix2->setFocus();
    state.CustomerChanged.clear();
}

void LCustInfo::GetRoomData()
{
    bool whole = false;
    const qlonglong job = boxText(m_ui.txtJobNumber).toLongLong(&whole);
    Notices told;
    if (!whole || job < 0)
        refuseBadJobNumber(told);
    else
        loadJobRooms(job, told);
    showNotices(told);
}

} // namespace hk
