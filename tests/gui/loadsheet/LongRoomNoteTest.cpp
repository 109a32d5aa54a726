// A room's stored note of any length is shown at once on the load worksheet: its start, read-only,
// as every long text is; the room keeps it whole.
#include "OpenJobFixture.h"

#include "shared/widgets/TextArea.h"

namespace hk::test {
namespace {

using LongRoomNoteTest = JobTest;

TEST_F(LongRoomNoteTest, ALongNoteIsShownInPartAndKeptWhole)
{
    enterAndCalculate(living());
    click("cmdNextRoom");
    enterAndCalculate(recRoom());
    const QString longNote = QString(1'000'000, QLatin1Char('n'));
    model::Room first = jobDocument().room(1);
    first.note = longNote;
    jobDocument().setRoom(1, first);
    jobDocument().markSaved();
    auto *note = qobject_cast<TextArea *>(widget("txtLoadNote"));
    ASSERT_NE(note, nullptr);

    click("cmdPreviousRoom");
    ASSERT_EQ(text("txtRoomName"), "Living");
    EXPECT_EQ(note->toPlainText().size(), TextArea::MostShown);
    EXPECT_TRUE(note->isReadOnly());
    EXPECT_EQ(noteOf(note), longNote);
    click("cmdNextRoom");
    EXPECT_EQ(note->toPlainText(), "");
    EXPECT_FALSE(note->isReadOnly());
    EXPECT_EQ(jobDocument().room(1).note, longNote) << "showing it cut nothing";
    EXPECT_FALSE(jobDocument().isUnsaved());
}

} // namespace
} // namespace hk::test
