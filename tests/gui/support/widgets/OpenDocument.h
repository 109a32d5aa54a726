#pragma once
// The open job's document and its records, reached as the windows reach them: the window
// registry keeps the document the catalogue gives them.

#include "app/WindowRegistry.h"
#include "model/JobDocument.h"
#include "support/FilledParts.h"

namespace hk::test {

inline model::JobDocument &jobDocument() { return app::windows().document(); }
inline OpenJob &jobRecords() { return jobDocument().records(); }
inline const model::Job &openJob() { return jobDocument().job(); }
// A test's fresh start for the windows it makes itself: a new document, and no window in the
// registry that holds the one before.
inline void startJobDocument() { app::windows().clear(); }

} // namespace hk::test
