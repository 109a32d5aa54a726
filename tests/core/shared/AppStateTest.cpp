#include "shared/AppState.h"
#include "model/Job.h"

#include <gtest/gtest.h>
#include <type_traits>

using namespace hk;

TEST(AppState, ResetGivesAFreshState)
{
    appState().DesignDataState = QStringLiteral("OH");
    resetAppState();
    EXPECT_TRUE(appState().DesignDataState.isEmpty());
}

// The open job is the job document's, which the windows are given: the application state
// carries settings and services alone.
static_assert(!std::is_base_of_v<model::Job, AppState>);
static_assert(!std::is_convertible_v<AppState &, model::Job &>);
