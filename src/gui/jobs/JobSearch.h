#pragma once
// The customer window's search of the stored jobs: its four search boxes, the query run on the
// job cursor as the user types in one, and the result list beside the searched box, each row
// carrying its own record. What the search has to tell stands in the window (lblSearchNotice),
// never in a box that would take the keys typed next. Down and Up in a search box move the
// list's highlighted row, Enter opens it as a click does.

#include "jobstore/JobCursor.h"
#include "jobs/SearchBoxes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QTableView;
class QWidget;

namespace hk {
class TextGridModel;
}

namespace hk::jobs {

class JobSearch : public QObject {
    Q_OBJECT
public:
    // Takes the search boxes and the result list (GridCustomer) of the built window; the query
    // runs on `cursor`, the window's.
    JobSearch(QWidget *window, jobstore::JobCursor &cursor);

    // The list as a freshly loaded window shows it: hidden, no job listed.
    void reset();
    // A search begins: records the job database holds that a search cannot tell apart by their
    // job number, or cannot open at all, are named in the window.
    void begin();
    // The search boxes yellow while searching, in the box colour otherwise.
    void showSearching(bool searching);
    bool isSearchBox(const QObject *box) const;
    // Whether the user changed the text of this search box since this was last asked of it; the
    // asking clears it. A key that changes nothing (an arrow, Shift, Ctrl+A) runs no search.
    bool takeTextChange(const QWidget *box);
    // One criterion stands at a time: typing in one search box empties the others.
    void emptyOtherBoxes(const QWidget *typed);
    void clearBoxes();

    // The criterion of the first search box that holds text, searched for at once.
    void takeCriteria();
    // Runs the search for the criterion taken and lists the matches beside its box.
    void run();
    // The job the window now stands on, as a search by job number would find it.
    void standOnJob(const QString &jobNumber);
    void hideList();

    // The search as the last key release left it.
    const QString &value() const { return m_value; }
    // The job of each row of the result list; a row past the matches has none.
    std::optional<std::int64_t> listedJob(int row) const;
    // The match of each row, with the place of its record; a row past the matches has none.
    std::optional<jobstore::JobMatch> listedMatch(int row) const;

signals:
    void rowClicked(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOutList(const SearchBox &box);
    void fillList(const SearchBox &box);
    void tell(const QString &text);
    void highlightRow(int row);

    QWidget *m_window;
    jobstore::JobCursor &m_cursor;
    QList<QWidget *> m_boxes; // in the order of searchBoxes()
    QList<bool> m_changed;    // each box's text changed by the user since last asked
    QTableView *m_list = nullptr;
    QLabel *m_notice = nullptr;
    TextGridModel *m_listModel = nullptr;
    std::optional<jobstore::SearchField> m_field;
    QString m_value;
    // The matches the list shows, a row each; the cursor's own list, not a copy, when it shows
    // them all (a blank search at 100,000 jobs).
    QList<jobstore::JobMatch> m_listed;
};

} // namespace hk::jobs
