#pragma once
// Sizing the current room's branch ducts and the job's returns, shown on the duct worksheet.

#include "shared/Notice.h"
#include "shared/WorksheetViews.h"

namespace hk::engine {

// Sizes the room numbered CurrentRoom (stepping back over "na" slots) from its cooling load.
// The CFM per ton comes from the defaults when duct.txtDefaultCFM is empty, else from the room.
// Returns false when nothing was sized: no room, or a value that cannot be read (its notice added
// to `told`; no room record changes then). A room beyond the duct tables is sized with a warning
// added to `told`. A caller whose CalculateRoom stopped should not size.
bool SizeDucts(LoadWorksheetView &load, DuctWorksheetView &duct, const QualityOptions &options, Notices &told);

} // namespace hk::engine
