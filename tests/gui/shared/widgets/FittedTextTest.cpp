// A label's figure shown whole: drawn smaller while wider than the label, with the whole figure
// as its tip, and in the label's own font again once it fits.
#include "shared/widgets/FittedText.h"
#include "support/widgets/TextFits.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace hk::test {
namespace {

TEST(FittedText, AFigureWiderThanItsLabelIsDrawnSmallerAndTheOwnFontComesBack)
{
    QLabel label;
    label.resize(74, 17);
    const QFont own = label.font();
    const QString wide = QStringLiteral("$900,999,989,470,826,000,000,000.00");
    ASSERT_FALSE(fitsWhole(&label, wide));
    setTextFitted(&label, wide);
    EXPECT_EQ(label.text(), wide);
    EXPECT_TRUE(fitsWhole(&label, wide)) << textWidth(&label, wide) << " px in " << textRoom(&label);
    EXPECT_LT(label.font().pointSizeF() + label.font().pixelSize(), own.pointSizeF() + own.pixelSize());
    EXPECT_EQ(label.toolTip(), wide);

    setTextFitted(&label, QStringLiteral("$300.00"));
    EXPECT_EQ(label.text(), "$300.00");
    EXPECT_EQ(label.font(), own);
    EXPECT_TRUE(label.toolTip().isEmpty());
}

} // namespace
} // namespace hk::test
