#include "app/App.h"
#include "app/ExitCode.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// docs/adverts.txt on the real game: a returning player accepts the privacy notice, watches a rewarded
// advert from the gem offer and gets the gems; analytics.jsonl holds the success.
TEST(AdvertsScript, TheGemOfferPaysAfterTheAdvertAndTheSuccessIsLogged)
{
    TempFolder dir;
    const auto data = dir / "data";
    {
        std::filesystem::create_directories(data);
        SqlitePreferenceStore prefs(data);
        User player;
        player.currency.Gems._value = 37;
        player.userProgress.TutorialProgress.mainTutorialComplete = true;
        player.userProgress.TutorialProgress.newTutorialComplete = true;
        // Left "later" than the device's clock reads: no offline earnings, so no panel opens over the offers
        // however long the start-up takes on the simulated clock.
        player.userProgress.OfflineEarning.lastGameExit = "2026-12-25 11:00:00";
        prefs.SetString("USER", UserJson::Write(player));
    }
    const auto script = std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "docs" / "adverts.txt";
    std::ostringstream out, err;
    ASSERT_EQ(RunApp({"--headless", "--data-dir", data.string(), "--script", script.string(), "--seed", "1", "--lang",
                      "en", "--clock", "2026-12-25 10:00:00"},
                     out, err),
              ExitCode::kOk)
        << err.str();

    std::vector<std::string> lines;
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u) << out.str();
    EXPECT_NE(lines[0].find("acceptBtn:PrivacyPolicy"), std::string::npos);
    EXPECT_EQ(UserJson::Read(lines[1]).currency.Gems._value, 37);
    EXPECT_EQ(lines[2], "4"); // 30 to 49 gems: four are offered
    EXPECT_EQ(lines[3], "Reward in 4 s");
    EXPECT_EQ(lines[4], "Reward earned!");
    EXPECT_EQ(UserJson::Read(lines[5]).currency.Gems._value, 41);

    std::ifstream analytics(data / "analytics.jsonl");
    std::string line, all;
    while (std::getline(analytics, line)) all += line + "\n";
    EXPECT_NE(all.find("{\"event\":\"ad_reward_success\""), std::string::npos) << all;
    EXPECT_EQ(all.find("ad_reward_failed"), std::string::npos) << all;
}
