// Opening the room parameter dialog and choosing in it by keys.
#include "WorksheetFixture.h"

namespace hk::test {
namespace {

class RoomParametersDialogKeysTest : public WorksheetTest {
protected:
    QListWidget *list(const char *name) { return qobject_cast<QListWidget *>(widget(name)); }
    static QStringList selected(const QListWidget *list)
    {
        QStringList texts;
        for (const QListWidgetItem *item : list->selectedItems())
            texts << item->text();
        return texts;
    }
};

// The focus entering a list makes its first entry current but selects nothing; the first arrow
// key selects that entry, the next one moves on.
TEST_F(RoomParametersDialogKeysTest, TheFirstArrowKeyInAListWithoutASelectionSelectsTheFirstEntry)
{
    click("cmdParameters");
    ASSERT_TRUE(sheet->roomParam()->isVisible());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        QListWidget *floor = list("LstBelowFloor");
        floor->clearSelection();
        floor->setFocus();
        floor->setCurrentRow(0, QItemSelectionModel::NoUpdate); // as the focus entering leaves it
        QTest::keyClick(floor, key);
        EXPECT_EQ(selected(floor), QStringList{"Unheated Basement Below"}) << key;
    }
    QTest::keyClick(list("LstBelowFloor"), Qt::Key_Down);
    EXPECT_EQ(selected(list("LstBelowFloor")), QStringList{"Conditioned Space Below"});
    bool changed = false;
    QObject::connect(sheet->roomParam(), &loadsheet::RoomParametersDialog::chosen, sheet.get(),
                     [&changed](const QString &, bool, bool choiceChanged) { changed = choiceChanged; });
    sheet->roomParam()->clickOk();
    EXPECT_TRUE(changed) << "a key that selects is a change of choice";
}

// Pasted text that is no number stays in its box while the dialog opens: neither button runs the
// box's check; Calculate does, later.
TEST_F(RoomParametersDialogKeysTest, OpeningTheDialogDoesNotCheckTheBoxThatHadTheFocus)
{
    for (const char *button : {"Imgparameters", "cmdParameters"}) {
        SCOPED_TRACE(button);
        dialogs->clear();
        sheet->parametersPair()->setPending(QLatin1String(button) == QLatin1String("Imgparameters"));
        type("txtRoomLength", QString());
        box("txtRoomLength")->setText(QStringLiteral("12x")); // as a paste leaves it
        box("txtRoomLength")->setFocus();
        click(button);
        EXPECT_TRUE(dialogs->shown().isEmpty()) << boxTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(sheet->roomParam()->isVisible());
        EXPECT_FALSE(sheet->isEnabled());
        click("CmdOKParameters");
        EXPECT_TRUE(sheet->isEnabled());
        EXPECT_EQ(text("txtRoomLength"), "12x");
        box("txtRoomLength")->clear();
    }
}

} // namespace
} // namespace hk::test
