#pragma once
// The customer window's thirteen header boxes, kept in step with the open job's JobHeader: each
// box writes its member as it changes, and the header is shown in them whole.

#include "shared/OpenJob.h"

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
    // Typing in a box puts its text into the header of `job`.
    JobHeaderBoxes(QWidget *window, OpenJob &job);

    // In the order ClearFields empties them.
    const QList<QWidget *> &boxes() const { return m_boxes; }
    bool contains(const QObject *box) const;
    void show(const JobHeader &header);
    void clear();

    // The text of a box of one line or of several; a text put into one only when it differs, so
    // that the cursor stays where it is.
    static QString text(const QWidget *box);
    static void setText(QWidget *box, const QString &text);

private:
    QList<QWidget *> m_boxes;
};

} // namespace hk::jobs
