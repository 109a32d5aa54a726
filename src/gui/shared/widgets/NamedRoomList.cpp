#include "shared/widgets/NamedRoomList.h"

#include <QListWidget>

namespace hk {

void showNamedRooms(QListWidget *list, const QList<engine::NamedRoom> &rooms)
{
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

} // namespace hk
