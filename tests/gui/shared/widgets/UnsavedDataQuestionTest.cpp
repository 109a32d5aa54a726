// The question before a job with unsaved work is left, on the real message boxes: Enter gives the
// answer that loses nothing, Escape stays.

#include "platform/widgets/MessageBoxDialogLayer.h"
#include "shared/AppState.h"
#include "shared/widgets/UnsavedDataQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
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

    // The question asked, answered by a key on the box once it is up. A key the box does not
    // answer leaves it up: it is closed after a bound, as Escape would, and the test fails.
    static UnsavedDataAnswer answeredBy(Qt::Key key, const QString &unsavable,
                                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        bool pressed = false;
        QTimer::singleShot(0, [key, modifiers, &pressed] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            // An access key is the active window's, as the user's keys are.
            box->activateWindow();
            if (!QTest::qWaitForWindowActive(box))
                ADD_FAILURE() << "the question never became the active window";
            QTest::keyClick(box, key, modifiers);
            pressed = true;
            QTimer::singleShot(5000, box, [box] {
                ADD_FAILURE() << "the key left the question unanswered";
                box->close();
            });
        });
        const UnsavedDataAnswer answer = askAboutUnsavedData(UnsavedDataWording::Short, unsavable);
        EXPECT_TRUE(pressed) << "the question was up";
        return answer;
    }

    // The access keys of the buttons of the question (a button without one: an empty sequence).
    static QList<QKeySequence> accessKeys(const QString &unsavable)
    {
        QList<QKeySequence> keys;
        QTimer::singleShot(0, [&keys] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
                keys << button->shortcut();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        askAboutUnsavedData(UnsavedDataWording::Short, unsavable);
        return keys;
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

namespace hk {
namespace {

// No answers its access key on every unsaved-data question, the one without Yes too: Alt+N, or N
// alone in the box, as the question with Yes answers it.
TEST_F(UnsavedDataQuestionTest, NoAnswersItsAccessKeyWhetherOrNotTheJobCanBeSaved)
{
    const QString unsavable = QStringLiteral("Purchase Price of Standard Efficiency Equipment must be between 0 and "
                                             "9,999,999.99.");
    for (const QString &why : {QString(), unsavable})
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
            SCOPED_TRACE(testing::Message() << why.toStdString() << " modifiers " << modifiers.toInt());
            EXPECT_EQ(answeredBy(Qt::Key_N, why, modifiers), UnsavedDataAnswer::Leave);
        }
    // The buttons they share carry the same keys.
    const QList<QKeySequence> withYes = accessKeys(QString());
    ASSERT_EQ(withYes.size(), 3);
    const QList<QKeySequence> withoutYes = accessKeys(unsavable);
    ASSERT_EQ(withoutYes.size(), 2);
    EXPECT_EQ(withoutYes.first(), QKeySequence(Qt::ALT | Qt::Key_N));
    EXPECT_TRUE(withYes.contains(withoutYes.first()));
    EXPECT_TRUE(withYes.contains(withoutYes.last())) << withoutYes.last().toString().toStdString();
}

} // namespace
} // namespace hk
