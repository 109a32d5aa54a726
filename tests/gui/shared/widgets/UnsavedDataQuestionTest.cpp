// The question before a job with unsaved work is left, on the real message boxes: Enter gives the
// answer that loses nothing, Escape stays.

#include "platform/widgets/MessageBoxDialogLayer.h"
#include "shared/AppState.h"
#include "shared/widgets/UnsavedDataQuestion.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace hk {
namespace {

class UnsavedDataQuestionTest : public ::testing::Test {
protected:
    UnsavedDataQuestionTest()
    {
        resetAppState();
        appState().Dialogs = &boxes;
    }
    ~UnsavedDataQuestionTest() override { resetAppState(); }

    // The question asked, answered by a key on the box once it is up.
    static UnsavedDataAnswer answeredBy(Qt::Key key, const QString &unsavable)
    {
        bool pressed = false;
        QTimer::singleShot(0, [key, &pressed] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, key);
                pressed = true;
            }
        });
        const UnsavedDataAnswer answer = askAboutUnsavedData(UnsavedDataWording::Short, unsavable);
        EXPECT_TRUE(pressed) << "the question was up";
        return answer;
    }

    MessageBoxDialogLayer boxes;
};

// A save that cannot work yet has no Yes: Enter stays in the job to complete it, as Escape does,
// and never drops what the job holds unsaved. With Yes, Enter saves.
TEST_F(UnsavedDataQuestionTest, EnterNeverDropsTheUnsavedWork)
{
    const QString unsavable = QStringLiteral("A Customer Name is required.");
    const struct {
        Qt::Key key;
        QString unsavable;
        UnsavedDataAnswer answer;
    } cases[] = {
        {Qt::Key_Return, unsavable, UnsavedDataAnswer::Stay},
        {Qt::Key_Enter, unsavable, UnsavedDataAnswer::Stay},
        {Qt::Key_Escape, unsavable, UnsavedDataAnswer::Stay},
        {Qt::Key_Return, QString(), UnsavedDataAnswer::Save},
        {Qt::Key_Escape, QString(), UnsavedDataAnswer::Stay},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << ' ' << c.unsavable.toStdString());
        EXPECT_EQ(answeredBy(c.key, c.unsavable), c.answer);
    }
}

} // namespace
} // namespace hk
