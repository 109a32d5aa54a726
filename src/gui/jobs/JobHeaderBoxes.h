#pragma once
// The customer window's thirteen header boxes, kept in step with the open job's JobHeader: each
// box edits its member through the job document as it is typed in, and the header is shown in
// them whole.

#include "model/JobDocument.h"

#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace hk {
struct JobHeader;
}

namespace hk::jobs {

class JobHeaderBoxes {
public:
    // Takes the boxes of the built window; their changes are connected for as long as `window` lives.
    // Typing in a box edits the document's header; what the window puts in a box itself (show,
    // clear, put) fills it, leaving what is unsaved as it was.
    JobHeaderBoxes(QWidget *window, model::JobDocument &document);

    // In the order ClearFields empties them.
    const QList<QWidget *> &boxes() const { return m_boxes; }
    bool contains(const QObject *box) const;
    void show(const JobHeader &header);
    void clear();
    // The window's own text in one of its boxes.
    void put(QWidget *box, const QString &text);
    // While the boxes hold a search's criteria, what is typed in them is no part of any job.
    void setSearching(bool searching) { m_searching = searching; }

    // The text of a box of one line or of several; a text put into one only when it differs, so
    // that the cursor stays where it is.
    static QString text(const QWidget *box);
    static void setText(QWidget *box, const QString &text);

private:
    void boxChanged(QString JobHeader::*member, const QString &text);

    model::JobDocument &m_document;
    QList<QWidget *> m_boxes;
    bool m_filling = false; // the window itself is writing the boxes
    bool m_searching = false;
};

} // namespace hk::jobs
