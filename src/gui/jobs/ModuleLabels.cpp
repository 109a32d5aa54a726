/*
 * Finds the six labels by objectName once, when constructed, and keeps them in the table's order.
 * That lets showDone pair each label with the done field at the same index. grey and showDone only
 * recolour the kept widgets; they never look the labels up again.
 */
#include "jobs/ModuleLabels.h"

#include "jobstore/StoredJob.h"
#include "shared/ClassicColour.h"
#include "shared/widgets/ControlProps.h"
#include "shared/widgets/ControlTable.h"

#include <iterator>

namespace hk::jobs {

namespace {

// The labels and the done flag each shows, in the order a pick colours them.
struct ModuleLabel {
    const char *label;
    const char *field;
};
// The index ties each label to its field: m_labels gets one entry per row here, in this order, so
// reordering this table reorders both sides together.
constexpr ModuleLabel Labels[] = {
    {"lblBid", "BidDone"},   {"LblLoad", "LoadDone"}, {"LblDuct", "DuctDone"},
    {"LblHeat", "HeatDone"}, {"LblCool", "CoolDone"}, {"LblPayback", "PaybackDone"},
};

} // namespace

ModuleLabels::ModuleLabels(const QWidget *window)
{
    for (const ModuleLabel &label : Labels)
        m_labels << control<QWidget>(window, QLatin1StringView(label.label));
}

void ModuleLabels::grey()
{
    for (QWidget *label : m_labels)
        setForeColour(label, colour::Grey);
}

void ModuleLabels::showDone(const JobRecord &record)
{
    for (size_t index = 0; index < std::size(Labels); ++index) {
        const bool done = jobstore::isDone(record, QLatin1StringView(Labels[index].field));
        // The index is always valid for m_labels, because the constructor appended exactly one
        // widget for each row of Labels.
        setForeColour(m_labels[static_cast<qsizetype>(index)], done ? colour::Black : colour::Grey);
    }
}

} // namespace hk::jobs
