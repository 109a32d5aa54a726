/*
 * Keeps a list widget showing the job's named rooms, each item's user data holding its room
 * number; NamedRoomList remembers the names and row count it last showed so that unchanged rooms
 * skip the work.
 */
#include "shared/widgets/NamedRoomList.h"

#include <QListWidget>

namespace hk {

void showNamedRooms(QListWidget *list, const QList<engine::NamedRoom> &rooms)
{
    // Both the text and the number must match row by row; any difference clears and refills the
    // whole list.
    bool same = list->count() == rooms.size();
    for (int row = 0; same && row < list->count(); ++row)
        same = list->item(row)->text() == rooms[row].name && list->item(row)->data(Qt::UserRole).toInt() == rooms[row].number;
    if (same)
        return;
    list->clear();
    for (const engine::NamedRoom &room : rooms) {
        auto *item = new QListWidgetItem(room.name, list);
        item->setData(Qt::UserRole, room.number);
    }
}

void NamedRoomList::show(const model::Job &job)
{
    // m_rows starts at -1, so the first call always rebuilds; a different row count means the list
    // was emptied since.
    bool same = m_list->count() == m_rows;
    for (int slot = 1; slot <= model::Job::MaxRooms; ++slot) {
        QString &name = m_names[size_t(slot - 1)];
        if (name != job.room(slot).name) {
            name = job.room(slot).name;
            same = false;
        }
    }
    if (same)
        return;
    showNamedRooms(m_list, engine::namedRooms(job));
    m_rows = m_list->count();
}

void NamedRoomList::showChanged(const model::Job &job, int number)
{
    // number is 1-based.
    if (m_list->count() == m_rows && m_names[size_t(number - 1)] == job.room(number).name)
        return;
    show(job);
}

} // namespace hk
