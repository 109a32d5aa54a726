// The customer window's job search: entering and leaving search mode, the query on each key
// release and the result list beside the searched box.
#include "jobstore/JobDatabase.h"
#include "jobs/LCustInfo.h"
#include "jobs/LCustInfoControls.h"
#include "jobstore/SearchPattern.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FieldFocus.h"
#include "shared/widgets/PendingActionPair.h"
#include "shared/widgets/TextGridModel.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <memory>

namespace hk {

// Enters search mode: the job counts as EXISTING, the cursor points at the job database, the boxes
// and rooms are cleared, the open job is dropped, and every quality option is left unchecked and
// disabled until the search ends.
void LCustInfo::findCustomerClicked()
{
    AppState &state = appState();
    m_newPair->setPending(false);
    state.JobStatus = QStringLiteral("EXISTING");
    m_ui.txtCustomername->setReadOnly(false);
    m_dataFind.setDatabase(jobDatabasePath());
    ClearFields();
    emit openJobDropped();
    setMode(Mode::Searching);
    for (const QualityOption &option : m_qualityOptions) {
        // An auto-exclusive radio button cannot be unchecked on its own, so exclusivity is lifted
        // around the uncheck and then restored.
        option.button->setAutoExclusive(false);
        option.button->setChecked(false);
        option.button->setAutoExclusive(true);
        option.button->setEnabled(false);
    }
    // The toggled handler writes OptnButton only when a button turns on, so unchecking them leaves
    // the old word behind unless it is emptied here.
    appState().Header.OptnButton.clear();
}

// The first search box, in searchFields order, that holds any text sets the criterion; the rest
// are ignored. With every box empty nothing is searched.
void LCustInfo::setSearchCriteria()
{
    m_searchField.reset();
    m_searchValue.clear();
    for (size_t index = 0; index < searchFields().size(); ++index) {
        const SearchFieldInfo &info = searchFields()[index];
        const QString text = boxText(m_searchBoxes[static_cast<qsizetype>(index)]);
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
    // The cleaned text gets a trailing * wildcard before it becomes the search pattern.
    m_searchValue = cleanSearchText(m_searchValue) + QLatin1Char('*');

    int matches = 0;
    try {
        // The database may have been unset by a cleared window, so it is set again before the
        // source is built.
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
    // Each search field has its own list place and column widths, so the list is laid out before
    // it is filled, then raised over the boxes it covers.
    layOutResultList(info);
    fillResultList(info);
    m_list->show();
    m_list->raise();
}

void LCustInfo::layOutResultList(const SearchFieldInfo &info)
{
    placeTwips(m_list, ResultListLeft, info.listTop, ResultListWidth, info.listHeight);
    m_list->setColumnWidth(0, twips(info.column0Width));
    // Only fields with a second column width set it; otherwise column 1 keeps its width from
    // onLoad.
    if (info.column1Width)
        m_list->setColumnWidth(1, twips(*info.column1Width));
}

void LCustInfo::fillResultList(const SearchFieldInfo &info)
{
    // The matches with a value to show, in their order. The view asks only for the rows it
    // shows, and each row's texts are read once, when first shown.
    const QList<JobMatch> matches = m_dataFind.matches();
    QList<JobMatch> listed;
    m_listedJobs.clear();
    for (const JobMatch &match : matches) {
        if (!match.listed)
            continue;
        listed.append(match);
        m_listedJobs.append(match.jobNumber);
    }
    // Copies of the lambda share this one cache through the pointer, so a row read once is not
    // read again.
    const auto shown = std::make_shared<QHash<int, MatchTexts>>();
    m_listModel->setRows(resultListRows(static_cast<int>(matches.size())),
                         [listed, shown, database = m_dataFind.database(), field = info.field,
                          names = info.listsCustomerName](int row, int column) -> QString {
                             // The row count is worked out from all matches, listed or not, so a
                             // row at or past the listed count shows empty text in both columns.
                             if (row >= listed.size())
                                 return {};
                             auto found = shown->constFind(row);
                             if (found == shown->cend())
                                 found = shown->insert(row, JobCursor::readMatchTexts(database, field, listed[row]));
                             if (column == 0)
                                 return found->value;
                             return names ? found->customerName : QString();
                         });
    // The first row becomes current without being selected.
    m_list->selectionModel()->setCurrentIndex(m_listModel->index(0, 0), QItemSelectionModel::NoUpdate);
}

// Back to entering: search boxes and header emptied, list hidden, cursor source released,
// qualities enabled on Normal, New Job armed and the name box focused.
void LCustInfo::cancelFindClicked()
{
    setMode(Mode::Entering);
    for (QWidget *box : m_searchBoxes)
        setBoxText(box, QString());
    ClearFields();
    m_list->hide();
    m_dataFind.clearRecordSource();
    m_dataFind.refresh();
    enableQualities(true);
    setQuality(QStringLiteral("Normal"));
    m_newPair->setPending(true);
    m_ui.txtCustomername->setFocus();
}

} // namespace hk
