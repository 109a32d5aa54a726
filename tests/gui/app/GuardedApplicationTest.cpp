/*
 * Checks that an exception escaping an event handler is caught by the application object, shown as
 * one error dialog, and that event handling goes on afterwards. The dialog text joins a fixed
 * lead-in, the error's text or number, an optional explanation and a closing line with carriage
 * returns. Each test resets the shared application state and installs scripted dialogs that record
 * what would be shown. SetUp resets before making the dialogs and TearDown drops them before
 * resetting, so no test sees another's dialogs or state.
 */
#include "app/GuardedApplication.h"
#include "platform/files/AppError.h"
#include "shared/AppState.h"
#include "support/ScriptedDialogs.h"

#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace hk;

namespace {

class GuardedApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        dialogs = std::make_unique<test::ScriptedDialogs>();
    }
    void TearDown() override
    {
        dialogs.reset();
        resetAppState();
    }
    std::unique_ptr<test::ScriptedDialogs> dialogs;
};

// A click whose handler fails, as a save or a calculation may.
TEST_F(GuardedApplicationTest, AnExceptionFromAClickedButtonIsShownAndTheProgramGoesOn)
{
    // The checks below only mean anything when the running application is the guarded kind.
    ASSERT_NE(dynamic_cast<app::GuardedApplication *>(QCoreApplication::instance()), nullptr);
    QPushButton button;
    int clicks = 0;
    // Only the first click throws, so the second click shows whether the button still delivers
    // clicks after a failure.
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            throw std::runtime_error("table 25L is locked");
    });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(dialogs->shown().size(), 1);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("The last action could not be completed: table 25L is "
                                                      "locked\rThe open job is still in memory."));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Error"));
    // The same button works on the next click.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(dialogs->shown().size(), 1);
}

TEST_F(GuardedApplicationTest, AnErrorNumberIsShownAsTheProgramShowsErrorNumbers)
{
    struct Failing : QObject {
        bool event(QEvent *event) override
        {
            if (event->type() == QEvent::User)
                throw AppError(3044, QStringLiteral("no folder"));
            return QObject::event(event);
        }
    } receiver;
    QEvent event(QEvent::User);
    // The guarded delivery reports the event as unhandled once the receiver threw.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    ASSERT_EQ(dialogs->shown().size(), 1);
    // A numbered error shows its number, not its text.
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("The last action could not be completed: error 3044\rThe open job is still in memory."));
}

TEST_F(GuardedApplicationTest, AnExplainedFailureIsShownWithWhatTheUserIsToRead)
{
    struct Failing : QObject {
        bool event(QEvent *event) override
        {
            if (event->type() == QEvent::User)
                throw AppError(3343, QStringLiteral("not a database"), QStringLiteral("The database X.MDB is damaged."));
            return QObject::event(event);
        }
    } receiver;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    ASSERT_EQ(dialogs->shown().size(), 1);
    // The explanation comes between the number and the closing line.
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("The last action could not be completed: error 3343\rThe "
                                                       "database X.MDB is damaged.\rThe open job is still in memory."));
}

} // namespace
