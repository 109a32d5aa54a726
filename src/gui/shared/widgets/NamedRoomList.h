#pragma once
// A room list box showing the job's named rooms, each item carrying its room number.

#include "engine/NamedRooms.h"

class QListWidget;

namespace hk {

// The list made to show `rooms`, left untouched (selection and scrolling kept) when it already does.
void showNamedRooms(QListWidget *list, const QList<engine::NamedRoom> &rooms);

} // namespace hk
