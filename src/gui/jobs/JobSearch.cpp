#include "jobs/JobSearch.h"

#include "jobs/JobHeaderBoxes.h"
#include "jobs/CustomerJobWindowControls.h"
#include "jobstore/JobCursor.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/SearchPattern.h"
#include "platform/AppError.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/TextGridModel.h"

#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <memory>
#include <utility>

namespace hk::jobs {

JobSearch::JobSearch(QWidget *window, jobstore::JobCursor &cursor) : QObject(window), m_window(window), m_cursor(cursor)
{
    for (const jobstore::SearchFieldInfo &info : jobstore::searchFields()) {
        auto *box = control<QLineEdit>(window, QLatin1StringView(info.box));
        const auto at = m_boxes.size();
        m_boxes << box;
        m_changed << false;
        // Typing, a paste or a deletion; never the emptying of the other boxes or a job shown.
        connect(box, &QLineEdit::textEdited, this, [this, at] { m_changed[at] = true; });
    }
    m_list = control<QTableView>(window, QStringLiteral("GridCustomer"));
    m_listModel = textGridModel(m_list);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    // The style's least row height follows its font and can exceed the grid's standard row.
    m_list->verticalHeader()->setMinimumSectionSize(twips(GridRowHeight));
    m_list->verticalHeader()->setDefaultSectionSize(twips(GridRowHeight));
    // The columns are as wide as the list, so there is nothing to scroll to across: the second
    // column of a name or address search lies out of view on purpose.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list, &QTableView::clicked, this, [this](const QModelIndex &cell) { emit rowClicked(cell.row()); });
}

void JobSearch::reset()
{
    m_list->setColumnWidth(0, twips(3600));
    m_list->setColumnWidth(1, twips(1360));
    m_list->setCurrentIndex(m_listModel->index(0, 0));
    m_list->hide();
    m_listed.clear();
}

void JobSearch::showSearching(bool searching)
{
    for (QWidget *box : m_boxes)
        setBackColour(box, searching ? classicColour(colour::Yellow) : m_window->palette().color(QPalette::Base));
}

bool JobSearch::isSearchBox(const QObject *box) const
{
    for (const QWidget *widget : m_boxes)
        if (widget == box)
            return true;
    return false;
}

bool JobSearch::takeTextChange(const QWidget *box)
{
    for (qsizetype at = 0; at < m_boxes.size(); ++at)
        if (m_boxes[at] == box)
            return std::exchange(m_changed[at], false);
    return false;
}

void JobSearch::emptyOtherBoxes(const QWidget *typed)
{
    for (QWidget *other : m_boxes)
        if (other != typed)
            JobHeaderBoxes::setText(other, QString());
}

void JobSearch::clearBoxes()
{
    for (QWidget *box : m_boxes)
        JobHeaderBoxes::setText(box, QString());
}

void JobSearch::takeCriteria()
{
    m_field.reset();
    m_value.clear();
    for (size_t index = 0; index < jobstore::searchFields().size(); ++index) {
        const jobstore::SearchFieldInfo &info = jobstore::searchFields()[index];
        const QString text = JobHeaderBoxes::text(m_boxes[static_cast<qsizetype>(index)]);
        if (text.isEmpty())
            continue;
        m_field = info.field;
        m_value = info.trimmed ? text.trimmed() : text;
        break;
    }
    if (m_field)
        run();
}

void JobSearch::run()
{
    if (!m_field)
        return;
    const jobstore::SearchFieldInfo &info = jobstore::searchFieldInfo(*m_field);
    m_value = jobstore::cleanSearchText(m_value) + QLatin1Char('*');

    int matches = 0;
    try {
        if (m_cursor.database().isEmpty())
            m_cursor.setDatabase(jobstore::jobDatabasePath(appState().Company.NetworkPath));
        m_cursor.setSearchSource(info.field, jobstore::SearchPattern(m_value));
        m_cursor.refresh();
        matches = static_cast<int>(m_cursor.matchCount());
    } catch (const AppError &error) {
        showMessage(QStringLiteral("Error performing search:")
                        + num::errorNumberText(jobstore::explainedJobDatabaseFailure(error, m_cursor.database())),
                    Buttons::OK, QStringLiteral("Program Error"));
    }
    if (matches == 0) {
        showMessage(QStringLiteral("No records were found that matched your search criteria.\r"
                                   "Try revising your criteria."),
                    Buttons::OK, QStringLiteral("Find Customer\\Job"));
        return;
    }
    layOutList(info);
    fillList(info);
    m_list->show();
    m_list->raise();
}

void JobSearch::standOnJob(const QString &jobNumber)
{
    m_field = jobstore::SearchField::JobNumber;
    m_value = jobNumber;
}

void JobSearch::hideList() { m_list->hide(); }

std::optional<std::int64_t> JobSearch::listedJob(int row) const
{
    if (row < 0 || row >= m_listed.size())
        return std::nullopt;
    return m_listed[row].jobNumber;
}

void JobSearch::layOutList(const jobstore::SearchFieldInfo &info)
{
    placeTwips(m_list, jobstore::ResultListLeft, info.listTop, jobstore::ResultListWidth, info.listHeight);
    m_list->setColumnWidth(0, twips(info.column0Width));
    if (info.column1Width)
        m_list->setColumnWidth(1, twips(*info.column1Width));
}

void JobSearch::fillList(const jobstore::SearchFieldInfo &info)
{
    // The matches with a value to show, in their order, and a row for every match. The view asks
    // only for the rows it shows, and each row's texts are read once, when first shown.
    m_listed = m_cursor.matches();
    const auto shown = std::make_shared<QHash<int, jobstore::MatchTexts>>();
    m_listModel->setRows(jobstore::resultListRows(static_cast<int>(m_cursor.matchCount())),
                         [listed = m_listed, shown, database = m_cursor.database(), field = info.field,
                          names = info.listsCustomerName](int row, int column) -> QString {
                             if (row >= listed.size())
                                 return {};
                             auto found = shown->constFind(row);
                             if (found == shown->cend())
                                 found = shown->insert(
                                     row, jobstore::JobCursor::readMatchTexts(database, field, listed[row]));
                             if (column == 0)
                                 return found->value;
                             return names ? found->customerName : QString();
                         });
    m_list->selectionModel()->setCurrentIndex(m_listModel->index(0, 0), QItemSelectionModel::NoUpdate);
}

} // namespace hk::jobs
