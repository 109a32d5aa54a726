#include "jobs/JobSearch.h"

#include "jobs/JobHeaderBoxes.h"
#include "jobs/CustomerJobWindowControls.h"
#include "jobstore/JobCursor.h"
#include "jobstore/JobDatabase.h"
#include "jobstore/JobDatabaseLayout.h"
#include "jobstore/JobNumbers.h"
#include "jobstore/SearchFailure.h"
#include "jobstore/SearchPattern.h"
#include "platform/files/AppError.h"
#include "shared/AppState.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/Messages.h"
#include "shared/NumberText.h"
#include "shared/Twips.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"
#include "shared/widgets/FittingColumns.h"
#include "shared/widgets/ShownRows.h"
#include "shared/widgets/TextGridModel.h"

#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <memory>
#include <utility>

namespace hk::jobs {

JobSearch::JobSearch(QWidget *window, jobstore::JobCursor &cursor) : QObject(window), m_window(window), m_cursor(cursor)
{
    for (const SearchBox &search : searchBoxes()) {
        auto *box = control<QLineEdit>(window, QLatin1StringView(search.box));
        const auto at = m_boxes.size();
        m_boxes << box;
        m_changed << false;
        // Typing, a paste or a deletion; never the emptying of the other boxes or a job shown.
        connect(box, &QLineEdit::textEdited, this, [this, at] { m_changed[at] = true; });
        box->installEventFilter(this);
    }
    m_notice = control<QLabel>(window, QStringLiteral("lblSearchNotice"));
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_list = control<QTableView>(window, QStringLiteral("GridCustomer"));
    m_listModel = textGridModel(m_list);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    // The style's least row height follows its font and can exceed the grid's standard row.
    m_list->verticalHeader()->setMinimumSectionSize(twips(GridRowHeight));
    m_list->verticalHeader()->setDefaultSectionSize(twips(GridRowHeight));
    // The columns are as wide as the list, so there is nothing to scroll to across; a text too
    // long for its column shows whole as the cell's tip.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The last column takes what the list has left beside its scroll bar.
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->installEventFilter(this);
    connect(m_list, &QTableView::clicked, this, [this](const QModelIndex &cell) { emit rowClicked(cell.row()); });
}

bool JobSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_list->isVisible() || m_listed.isEmpty())
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    const int current = std::max(0, m_list->currentIndex().row());
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit rowClicked(current);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        if (watched == m_list)
            break; // the list moves its own highlight
        highlightRow(std::clamp(current + (key->key() == Qt::Key_Down ? 1 : -1), 0,
                                static_cast<int>(m_listed.size()) - 1));
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void JobSearch::highlightRow(int row)
{
    const QModelIndex cell = m_listModel->index(row, 0);
    m_list->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(cell);
}

void JobSearch::tell(const QString &text)
{
    m_notice->setText(text);
    m_notice->setToolTip(text);
    m_notice->setVisible(!text.isEmpty());
    m_notice->raise();
}

void JobSearch::begin()
{
    QString faults;
    try {
        faults = jobstore::jobNumberFaultsText(jobstore::findJobNumberFaults(m_cursor.database()));
    } catch (const AppError &) {
        // a file that cannot be read is told by the search itself, with what is wrong
    }
    tell(faults);
}

void JobSearch::reset()
{
    m_list->setCurrentIndex(m_listModel->index(0, 0));
    m_list->hide();
    m_listed.clear();
    tell(QString());
}

void JobSearch::showSearching(bool searching)
{
    if (!searching)
        tell(QString());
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
    for (size_t index = 0; index < searchBoxes().size(); ++index) {
        const SearchBox &box = searchBoxes()[index];
        const QString text = JobHeaderBoxes::text(m_boxes[static_cast<qsizetype>(index)]);
        if (text.isEmpty())
            continue;
        m_field = box.field;
        m_value = box.trimmed ? text.trimmed() : text;
        break;
    }
    if (m_field)
        run();
}

void JobSearch::run()
{
    if (!m_field)
        return;
    const SearchBox &box = searchBoxOf(*m_field);
    m_value = jobstore::cleanSearchText(m_value) + QLatin1Char('*');

    int matches = 0;
    try {
        if (m_cursor.database().isEmpty())
            m_cursor.setDatabase(jobstore::jobDatabasePath(appState().dataFolder()));
        m_cursor.setSearchSource(box.field, jobstore::SearchPattern(m_value));
        m_cursor.refresh();
        matches = static_cast<int>(m_cursor.matchCount());
    } catch (const AppError &error) {
        // The failure is what the user reads, not a search that found nothing.
        m_list->hide();
        tell(QString());
        showMessage(jobstore::searchFailureText(jobstore::explainedJobDatabaseFailure(error, m_cursor.database()),
                                                m_cursor.database()),
                    Buttons::OK, QStringLiteral("Program Error"));
        return;
    }
    if (matches == 0) {
        // Told in the window: a box here would take the keys the user goes on typing.
        m_list->hide();
        m_listed.clear();
        tell(QStringLiteral("No records were found that matched your search criteria. Try revising your criteria."));
        return;
    }
    tell(QString());
    layOutList(box);
    fillList(box);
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
    const std::optional<jobstore::JobMatch> match = listedMatch(row);
    return match ? std::optional<std::int64_t>(match->jobNumber) : std::nullopt;
}

std::optional<jobstore::JobMatch> JobSearch::listedMatch(int row) const
{
    if (row < 0 || row >= m_listed.size())
        return std::nullopt;
    return m_listed[row];
}

void JobSearch::layOutList(const SearchBox &box)
{
    placeTwips(m_list, ResultListLeft, box.listTop, ResultListWidth, box.listHeight);
}

void JobSearch::fillList(const SearchBox &box)
{
    // The matches with a value to show, in their order, and a row for every match. The view asks
    // only for the rows it shows, and each row's texts are read once, when first shown.
    m_listed = m_cursor.matches();
    const auto shown = std::make_shared<ShownRows<jobstore::MatchTexts>>(
        [listed = m_listed, database = m_cursor.database(), field = box.field](int row) {
            return jobstore::JobCursor::readMatchTexts(database, field, listed[row]);
        });
    const auto columns = box.listColumns;
    m_listModel->setRows(
        resultListRows(static_cast<int>(m_cursor.matchCount())), static_cast<int>(columns.size()),
        [listed = m_listed, shown, columns](int row, int column) -> QString {
            if (row >= listed.size() || column >= static_cast<int>(columns.size()))
                return {};
            const jobstore::MatchTexts &found = shown->at(row);
            switch (columns[static_cast<size_t>(column)].part) {
            case MatchPart::Searched:
                return found.value;
            case MatchPart::CustomerName:
                return found.customerName;
            case MatchPart::JobNumber:
                return QString::number(listed[row].jobNumber);
            case MatchPart::JobDate:
                return found.jobDate;
            case MatchPart::Quality:
                return found.quality;
            case MatchPart::Address:
                return found.address;
            }
            return {};
        });
    // The quality is never cut, as in the other job lists.
    for (size_t column = 0; column < columns.size(); ++column)
        m_list->setColumnWidth(static_cast<int>(column), columns[column].width == FittedWidth
                                                              ? widthFitting(m_list, qualityWords())
                                                              : twips(columns[column].width));
    // The first match is highlighted: Enter opens it, Down moves on to the next.
    highlightRow(0);
}

} // namespace hk::jobs
