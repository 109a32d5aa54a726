// The print dialogs' check boxes held against the report catalogue: each report has one box, in
// the catalogue's order top to bottom, and no box is without its report.

#include "reports/dialogs/ReportBoxes.h"

#include <QSet>
#include <gtest/gtest.h>

namespace hk::test {
namespace {

TEST(ReportBoxes, EachReportHasOneBoxTopToBottom)
{
    const std::span<const reports::ReportBox> boxes = reports::reportBoxes();
    const std::span<const reports::Report> catalogue = reports::reportCatalogue();
    ASSERT_EQ(boxes.size(), catalogue.size()) << "no box without its report";
    QSet<QString> names;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        SCOPED_TRACE(boxes[index].name);
        EXPECT_EQ(boxes[index].report, catalogue[index].id);
        EXPECT_TRUE(QLatin1StringView(boxes[index].name).startsWith(QLatin1StringView("Check")));
        names.insert(QLatin1StringView(boxes[index].name));
        if (index > 0) {
            EXPECT_GT(boxes[index].top, boxes[index - 1].top);
        }
    }
    EXPECT_EQ(names.size(), qsizetype(boxes.size())) << "a box of its own for each report";
}

} // namespace
} // namespace hk::test
