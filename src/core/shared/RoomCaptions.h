#pragma once
// The words the windows show for a room's values: each stored member's caption, so that a message
// about a value names the box the user sees, never the member it is kept in.

#include <QString>

namespace hk {

// The caption of a room record member ("FI": "Duct Insulation Factor"); empty for a member the
// table does not name.
QString roomValueCaption(const QString &memberName);

} // namespace hk
