// The customer window's job search: entering and leaving search mode, the query on each key
// release and the result list beside the searched box.
#include "jobs/JobDatabase.h"
#include "jobs/LCustInfo.h"
#include "jobs/LCustInfoControls.h"
#include "jobs/SearchPattern.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/Messages.h"
#include "shared/NumberText.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/PendingActionPair.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace hk {

void LCustInfo::findCustomerClicked()
{
    AppState &state = appState();
    m_newPair->setPending(false);
    control<QWidget>(this, QStringLiteral("Pix2"))->hide();
    control<QWidget>(this, QStringLiteral("Pix3"))->show();
    state.JobStatus = QStringLiteral("EXISTING");
    control<QLineEdit>(this, QStringLiteral("txtCustomername"))->setReadOnly(false);
    m_dataFind.setDatabase(jobDatabasePath());
    ClearFields();
    m_focus->setColouring(false);
    setSearchBoxesBackground(true);
    setJobNumberLocked(false);
    control<QWidget>(this, QStringLiteral("cmdCancelFind"))->show();
    for (const char *name : {"optnCustom", "optnNormal", "optnPoor", "optnBest"}) {
        auto *button = control<QRadioButton>(this, QLatin1StringView(name));
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        button->setEnabled(false);
    }
    appState().Header.OptnButton.clear();
}

void LCustInfo::setSearchCriteria()
{
    m_searchField.reset();
    m_searchValue.clear();
    for (const SearchFieldInfo &info : searchFields()) {
        const QString text = boxText(info.box);
        if (text.isEmpty())
            continue;
        m_searchField = info.field;
        m_searchValue = info.trimmed ? text.trimmed() : text;
        break;
    }
    if (m_searchField)
        StartSearch();
}

void LCustInfo::StartSearch()
{
    if (!m_searchField)
        return;
    const SearchFieldInfo &info = searchFieldInfo(*m_searchField);
    m_searchValue = cleanSearchText(m_searchValue) + QLatin1Char('*');

    int matches = 0;
    try {
        if (m_dataFind.database().isEmpty())
            m_dataFind.setDatabase(jobDatabasePath());
        m_dataFind.setSearchSource(info.field, SearchPattern(m_searchValue));
        m_dataFind.refresh();
        matches = static_cast<int>(m_dataFind.matches().size());
    } catch (const AppError &error) {
        showMessage(QStringLiteral("Error performing search:") + num::errorNumberText(error.number()),
                    Buttons::OK, QStringLiteral("Program Error"));
    }
    if (matches == 0) {
        showMessage(QStringLiteral("No records were found that matched your search criteria.\r"
                                   "Try revising your criteria."),
                    Buttons::OK, QStringLiteral("Find Customer\\Job"));
        return;
    }
    layOutResultList(info, resultListRows(matches));
    fillResultList(info);
    m_list->show();
    m_list->raise();
}

void LCustInfo::layOutResultList(const SearchFieldInfo &info, int rows)
{
    m_list->clearContents();
    m_listedJobs.clear();
    placeTwips(m_list, ResultListLeft, info.listTop, ResultListWidth, info.listHeight);
    m_list->setColumnWidth(0, twips(info.column0Width));
    if (info.column1Width)
        m_list->setColumnWidth(1, twips(*info.column1Width));
    m_list->setRowCount(rows);
}

void LCustInfo::fillResultList(const SearchFieldInfo &info)
{
    int row = 0;
    for (const JobMatch &match : m_dataFind.matches()) {
        const QString value = match.value.textOr(QString());
        if (value.isEmpty())
            continue;
        m_list->setItem(row, 0, new QTableWidgetItem(value));
        if (info.listsCustomerName)
            m_list->setItem(row, 1, new QTableWidgetItem(match.customerName));
        m_listedJobs.append(match.jobNumber);
        ++row;
    }
    m_list->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
}

void LCustInfo::cancelFindClicked()
{
    control<QWidget>(this, QStringLiteral("Pix3"))->hide();
    control<QWidget>(this, QStringLiteral("cmdCancelFind"))->hide();
    control<QWidget>(this, QStringLiteral("Pix2"))->show();
    for (const char *name : {"txtCustomername", "txtAddress1", "txtPhone1", "txtJobNumber"})
        setBoxText(name, QString());
    setSearchBoxesBackground(false);
    setJobNumberLocked(true);
    ClearFields();
    m_focus->setColouring(true);
    m_list->hide();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
    enableQualities(true);
    setQuality(QStringLiteral("Normal"));
    m_newPair->setPending(true);
    control<QWidget>(this, QStringLiteral("txtCustomername"))->setFocus();
}

} // namespace hk
