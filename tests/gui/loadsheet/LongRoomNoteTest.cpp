// A room's stored note of any length is shown at once on the load worksheet: its start, read-only,
// as every long text is; the room keeps it whole.
#include "OpenJobFixture.h"

#include "support/widgets/LongNote.h"

namespace hk::test {
namespace {

using LongRoomNoteTest = JobTest;

TEST_F(LongRoomNoteTest, ALongNoteIsShownInPartAndKeptWhole)
{
    enterAndCalculate(living());
    click("cmdNextRoom");
    enterAndCalculate(recRoom());
    const QString note = longNote('n');
    model::Room first = jobDocument().room(1);
    first.note = note;
    jobDocument().setRoom(1, first);
    jobDocument().markSaved();
    auto *box = qobject_cast<QPlainTextEdit *>(widget("txtLoadNote"));

    click("cmdPreviousRoom");
    ASSERT_EQ(text("txtRoomName"), "Living");
    expectShownInPart(box, note);
    click("cmdNextRoom");
    expectShownToWrite(box, QString());
    EXPECT_EQ(jobDocument().room(1).note, note) << "showing it cut nothing";
    EXPECT_FALSE(jobDocument().isUnsaved());
}

} // namespace
} // namespace hk::test
