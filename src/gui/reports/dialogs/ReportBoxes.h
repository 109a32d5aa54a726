#pragma once
// The check boxes of both print dialogs, top to bottom, each ticking the report of its id.

#include "reports/ReportCatalogue.h"

#include <span>

namespace hk::reports {

struct ReportBox {
    ReportId report;
    const char *name; // the check box: "Check1" ...
    int top;          // in the check-box panel, twips
};

// In the order of reportCatalogue().
std::span<const ReportBox> reportBoxes();

} // namespace hk::reports
