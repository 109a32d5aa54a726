// Not a test: a tool run by hand for a picture of the load worksheet as a user sees it after
// typing in a small job (two rooms calculated, the first one shown, the focus in its length box).
// It needs no display:
//   build/bin/worksheet_screenshot                        writes worksheet.png
//   HK_SHOT_FILE=shot.png build/bin/worksheet_screenshot  writes shot.png
// It runs through the worksheet tests' fixture, so it types and clicks as they do.
#include "loadsheet/OpenJobFixture.h"

#include <cstdio>

namespace hk::test {
namespace {

using WorksheetScreenshot = JobTest;

TEST_F(WorksheetScreenshot, TwoRoomsCalculated)
{
    sheet->moveTwips(0, 0);
    enterAndCalculate(living());
    click("cmdNextRoom");
    enterAndCalculate(recRoom());
    click("cmdPreviousRoom");
    box("txtRoomLength")->setFocus();
    QApplication::processEvents();
    const QString file = qEnvironmentVariableIsEmpty("HK_SHOT_FILE") ? QStringLiteral("worksheet.png")
                                                                     : qEnvironmentVariable("HK_SHOT_FILE");
    ASSERT_TRUE(sheet->grab().save(file)) << file.toStdString();
    std::printf("%s\n", qPrintable(file));
}

} // namespace
} // namespace hk::test
