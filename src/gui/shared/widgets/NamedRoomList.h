#pragma once
// A room list box showing the job's named rooms, each item carrying its room number.

#include "engine/NamedRooms.h"

#include <array>

class QListWidget;

namespace hk {

// The list made to show `rooms`, left untouched (selection and scrolling kept) when it already does.
void showNamedRooms(QListWidget *list, const QList<engine::NamedRoom> &rooms);

// A worksheet's room list kept showing the job's named rooms: worked out and compared again only
// once a room's name differs from when the list last showed them, or the list was emptied since.
class NamedRoomList {
public:
    explicit NamedRoomList(QListWidget *list = nullptr) : m_list(list) {}
    void show(const model::Job &job);
    // The same once room `number` changed, every other room's change told the same way: only
    // that room's name is compared.
    void showChanged(const model::Job &job, int number);

private:
    QListWidget *m_list;
    std::array<QString, model::Job::MaxRooms> m_names; // each room's name when last shown
    int m_rows = -1;                                   // the list's rows then
};

} // namespace hk
