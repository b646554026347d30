#include "board/MobCatalogueAuthoring.h"
#include "core/CatalogueError.h"
#include "core/EnumExtensions.h"
#include "core/UserJson.h"
#include "core/registry/FamilyRegistry.h"
#include "core/registry/PotionRegistry.h"
#include "core/registry/ResourceRegistry.h"
#include "core/registry/RoomRegistry.h"
#include "economy/UpgradesDatabase.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/CraftingFixture.h"
#include "rooms/crafting/PotionButton.h"
#include "scenes/RoomNavigationBuilder.h"
#include "scenes/rooms/PotionsButtons.h"
#include "scenes/templates/PotionsPanelTemplate.h"
#include "scenes/templates/ResourceCountersTemplate.h"
#include "support/TempFolder.h"
#include "ui/RoomCanvasController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace {
using Json = nlohmann::ordered_json;

constexpr auto kWisp = static_cast<MobType>(10);
constexpr auto kHaste = static_cast<PotionType>(9); // after None, which keeps 8
constexpr auto kGarden = static_cast<RoomType>(5);  // after Loading, which keeps 4
constexpr auto kAmber = static_cast<ResourceType>(9);

// One new entry of each kind: its registry row, and the data and art it brings, in a copy of the data
// folder. Nothing else of the game knows them.
struct ExtraContent {
    FamilyRegistry::ExtraRow family{{kWisp, "Wisp", {0.8f, 0.9f, 1, 1}}};
    PotionRegistry::ExtraRow potion{{kHaste, "Haste"}};
    RoomRegistry::ExtraRow room{{kGarden, "Garden"}};
    ResourceRegistry::ExtraRow resource{{kAmber, "Amber", nullptr, 9}};
    TempFolder data;

    ExtraContent()
    {
        std::filesystem::copy(TestAssets(), data.Path(), std::filesystem::copy_options::recursive);
        std::ofstream(data / "art/garden.art")
            << "room Garden sky=#9fd8a0,#e8f8e0 ground=block/grass fill=block/dirt\n";
        Append("potions.json", "PotionSO", [](Json& kind) {
            kind["PotionType"] = "Haste";
            kind["modelSprite"] = "potion/Haste";
        });
        Json upgrades = Json::parse(std::ifstream(data / "upgrades.json"));
        for (const Json& row : Json(upgrades["UpgradesSO"]))
            if (row["MobType"] == "Stray") {
                Json wisp = row;
                wisp["MobType"] = "Wisp";
                wisp["upgradeSprite"] = "WispFirst";
                upgrades["UpgradesSO"].push_back(wisp);
            }
        std::ofstream(data / "upgrades.json") << upgrades.dump(2);
        Append("resources.json", "ResourceElements", [](Json& element) {
            element["resourceType"] = "Amber";
            element["sprite"] = "resource/Amber";
            element["texture"] = "resblock/Amber";
        });
    }
    // A copy of the list's last entry, changed into the new one.
    template <class F> void Append(const std::string& file, const char* list, F change)
    {
        Json root = Json::parse(std::ifstream(data / file));
        Json entry = root[list].back();
        change(entry);
        root[list].push_back(entry);
        std::ofstream(data / file) << root.dump(2);
    }
};

class ContentRegistryTest : protected ExtraContent, public CraftingTest {
protected:
    ContentRegistryTest() : CraftingTest(data.Path())
    {
        UpgradesDatabase::SetInstance(UpgradesDatabase::LoadFromFile((data / "upgrades.json").string()));
    }
    static bool HasUpgrade(const User& user, UpgradeType type, MobType family, PotionType potion)
    {
        const auto& list = user.userProgress.Upgrades.Upgrades;
        return std::any_of(list.begin(), list.end(), [&](const Upgrade& u) {
            return u.UpgradeType == type && u.MobType == family && u.PotionType == potion;
        });
    }
};

// The catalogues and a fresh record take the new entries from their rows alone, and refuse data that
// lacks them.
TEST_F(ContentRegistryTest, CataloguesAndFreshRecordsTakeTheNewRows)
{
    EXPECT_EQ(EnumExtensions::Parse<MobType>("Wisp"), kWisp);
    EXPECT_EQ(EnumExtensions::GetName(PotionType::None), "None");
    EXPECT_EQ(static_cast<int>(*EnumExtensions::Parse<PotionType>("None")), 8);
    EXPECT_EQ(static_cast<int>(*EnumExtensions::Parse<RoomType>("Loading")), 4);

    const std::vector<MobSO> kinds = MobCatalogueAuthoring::Generate(MobCatalogueAuthoring::FirstKind());
    ASSERT_EQ(kinds.size(), FamilyRegistry::Count() * MobCatalogueAuthoring::kTiersPerFamily);
    EXPECT_EQ(kinds.back().id(), "WispLast");
    EXPECT_EQ(kinds.back().BossModel, "WispBoss");

    EXPECT_NE(PotionsDatabase::Find(kHaste), nullptr);
    EXPECT_NE(ResourcesDB::Instance()->GetResource(kAmber), nullptr);
    EXPECT_THROW(PotionsDatabase::LoadFromFile((TestAssets() / "potions.json").string()), CatalogueError);
    EXPECT_THROW(ResourcesDB::LoadFromFile((TestAssets() / "resources.json").string()), CatalogueError);

    const User fresh;
    EXPECT_TRUE(HasUpgrade(fresh, UpgradeType::IncreaseMaxSpawnerCellsIncome, kWisp, PotionType::None));
    EXPECT_TRUE(HasUpgrade(fresh, UpgradeType::IncreaseMaxFightingCellsDPS, kWisp, PotionType::None));
    EXPECT_TRUE(HasUpgrade(fresh, UpgradeType::IncreaseMaxPotionDuration, MobType::None, kHaste));
    EXPECT_TRUE(HasUpgrade(fresh, UpgradeType::IncreaseMaxPotionDuration, MobType::None, PotionType::None));
    EXPECT_EQ(fresh.userProgress.MiningInfo.Resources.back().type, kAmber);
    EXPECT_EQ(fresh.userProgress.MiningIncome.MineIncomeInfos.back().ResourceType, kAmber);

    // The record saves and reads back with the new values in it.
    EXPECT_EQ(UserJson::Read(UserJson::Write(fresh)), fresh);
}

// The main scene built with them: the room stands at the end of the row with its layer, menu button and
// potions opener, the camera goes there; the family has its upgrade rows, the potion its card and its
// read-out, the resource its table button and its counter.
TEST_F(ContentRegistryTest, TheMainSceneShowsTheNewFamilyRoomPotionAndResource)
{
    StartCrafting();
    ASSERT_EQ(parts.rooms.size(), RoomRegistry::Count());
    GameObject& garden = parts.Room(kGarden);
    EXPECT_EQ(garden.name, "Room:Garden");
    EXPECT_FLOAT_EQ(garden.transform.localPosition.x, 4 * parts.settings.roomSpacing);
    EXPECT_EQ(parts.gameManager->Rooms.size(), RoomRegistry::Count());
    EXPECT_NE(g().Find(RoomNavigationBuilder::RoomButtonName(kGarden)), nullptr);
    EXPECT_NE(parts.FindButton(PotionsButtons::Name(kGarden)), nullptr);

    ASSERT_TRUE(MainCameraController::Instance->MoveTo(kGarden));
    g().Step(90);
    EXPECT_EQ(MainCameraController::ActiveRoom, kGarden);
    EXPECT_TRUE(parts.Layer(kGarden).canvas->enabled());
    EXPECT_FALSE(MainCameraController::Instance->MoveBy(1)) << "the new room ends the row";
    EXPECT_TRUE(MainCameraController::Instance->MoveBy(-1));
    g().Step(90);
    EXPECT_EQ(MainCameraController::ActiveRoom, RoomType::Crafting);

    for (const char* row :
         {"UpgradeElement:IncreaseMaxSpawnerCellsIncome:Wisp", "UpgradeElement:IncreaseMaxFightingCellsDPS:Wisp"})
        EXPECT_NE(g().Find(row), nullptr) << row;
    EXPECT_NE(Find<PotionButton>("PotionButton:Haste"), nullptr);
    EXPECT_NE(g().Find("BoostReadout:Haste"), nullptr);
    EXPECT_NE(Find<ResourceCraftButton>("ResourceCraftButton:Amber"), nullptr);
    EXPECT_NE(g().Find(ResourceCountersTemplate::CounterName(static_cast<int>(kAmber))), nullptr);
}
} // namespace
