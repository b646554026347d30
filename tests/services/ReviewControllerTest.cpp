/*
 * Runs the app review flow on a local SDK that is told to succeed or to fail, and checks the flag
 * that guards it, the stored record and the number of launches. A test calls Make first, because
 * sdk and review are empty until then, and steps the game to let the flow finish.
 */
#include "services/ReviewController.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "platform/local/LocalReviewSdk.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
class ReviewControllerTest : public ::testing::Test {
protected:
    ReviewControllerTest()
    {
        GameLogger::enableLogging = true;
        RuntimeDB::localUser = std::make_unique<User>();
        RuntimeDB::savingAllowed = true;
    }
    // The record and the switches are static and would otherwise carry over into the next test.
    ~ReviewControllerTest() override { ScopedStatics::ResetAll(); }

    ReviewController& Make(bool fail)
    {
        sdk = std::make_shared<LocalReviewSdk>(fail);
        GameObject& object = GameObject::Create("ReviewController");
        // Inactive while the SDK is put in, so the component does not start without it.
        object.SetActive(false);
        review = &object.AddComponent<ReviewController>();
        review->sdk = sdk;
        object.SetActive(true);
        return *review;
    }
    std::string Saved() const { return g.prefs().GetString(RuntimeDB::kUserKey).value_or(""); }

    mutable TestGame g;
    std::shared_ptr<LocalReviewSdk> sdk;
    ReviewController* review = nullptr;
};
} // namespace

TEST_F(ReviewControllerTest, TwoQuickPressesStartOneFlowWhichMarksTheRecordReviewed)
{
    Make(false);
    review->OpenAppReviewFlow();
    review->OpenAppReviewFlow();
    // The flag is up before any step has run, which is how the second press finds a flow already
    // under way.
    EXPECT_TRUE(review->rateIsPlaying);
    g.Step(4);
    EXPECT_EQ(sdk->launches(), 1);
    EXPECT_FALSE(review->rateIsPlaying);
    EXPECT_TRUE(RuntimeDB::localUser->Settings.haveReviewedApp);
    EXPECT_NE(Saved().find("\"haveReviewedApp\":true"), std::string::npos);
    EXPECT_EQ(g.log().Count("Start Flow"), 1);

    // In the same run another flow may start.
    review->OpenAppReviewFlow();
    g.Step(4);
    EXPECT_EQ(sdk->launches(), 2);
}

TEST_F(ReviewControllerTest, AFailedFlowBlocksFurtherFlowsAndLeavesTheRecordAlone)
{
    Make(true);
    review->OpenAppReviewFlow();
    g.Step(4);
    // After a failure the flag stays up. The next press is therefore logged but starts nothing:
    // two "Open App Review" lines, one "Start Flow".
    EXPECT_TRUE(review->rateIsPlaying);
    review->OpenAppReviewFlow();
    g.Step(4);
    EXPECT_EQ(g.log().Count("Start Flow"), 1);
    EXPECT_EQ(g.log().Count("Open App Review"), 2);
    EXPECT_EQ(sdk->launches(), 0);
    EXPECT_FALSE(RuntimeDB::localUser->Settings.haveReviewedApp);
    EXPECT_EQ(Saved(), "");
}
