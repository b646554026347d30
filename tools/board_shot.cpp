// Draws the main room offscreen from a prepared player record and writes the frame as a PNG, the way the
// runner's --screenshot does, and prints how long drawing a frame took. With --drag a mob is picked up
// and held over another cell when the frame is taken, so the lifted mob, the drop highlight and the sell
// cell show.
//
// Usage: board_shot OUT.png [--record new|full|dungeon|chapter|mining|crafter] [--drag FROM TO] [--size WxH]
//                   [--safe-area L,T,R,B] [--frames N] [--data-dir DIR] [--world-only]
//                   [--room Main|Mining|Dungeon|Crafting] [--level N] [--lang en|ru] [--click NAME]...
//                   [--no-layer-cache] [--whole-frames] [--window] [--no-adverts] [--experience X] [--drop]
//   --record full: twelve board cells of mixed tiers and six working spawners (default: new, a fresh game)
//   --record dungeon: the full board in the Zombie chapter, four mobs fighting a Zombie boss
//   --record chapter: the same fighters before the Slime chapter's last boss, one health left
//   --record mining: four mining cells at work, two resources still locked, a wallet of resources
//   --record crafter: the full board with a mined wallet, every resource unlocked and four potions held
//   --drag mob:3 sell: press on the first cell, move over the second, keep holding
//   --data-dir: where the record is stored (default: a fresh folder under the system's temporary folder)
//   --world-only: without the interface, to look at (and time) the world alone
//   --room: the room the camera goes to, as the room menu sends it; the frame is taken once it is there
//   --level N: the full record's player level (9 opens every room; 1 leaves the mining and crafting rooms locked)
//   --lang: the device language (default English)
//   --click: presses a named interface object once the room is on screen (repeatable)
//   --no-layer-cache: every world picture drawn one by one, to compare pixels and timings with the cache
//   --whole-frames: every frame drawn whole, to compare pixels and timings with drawing only what changed
//   --no-adverts: the advertising stand-in never fills, so no banner and no advert offers show
//   --window: draws in a real window (needs a display, e.g. xvfb-run) with its accelerated renderer, still
//             on a clock of 1/60 s a frame; the software renderer offscreen always draws whole frames
//   --experience X: the full record's experience (its level follows), to show a level reached by a merge
//   --drop: with --drag, lets go over the second cell and takes the frame a quarter second later
#include "app/AppSession.h"
#include "app/AppSprites.h"
#include "app/ScriptedInputBackend.h"
#include "board/GameManager.h"
#include "board/MobsDatabase.h"
#include "board/SpawnerIncome.h"
#include "board/TransitionStrip.h"
#include "core/UserJson.h"
#include "core/records/User.h"
#include "core/registry/RoomRegistry.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ScriptTargets.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/rooms/DungeonRoomBuilder.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/rooms/MiningRoomBuilder.h"
#include "services/PrivacyPolicyController.h"
#include "ui/MainCameraController.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {
struct Options {
    std::string out;
    std::string record = "new";
    std::string dragFrom, dragTo;
    int width = 540, height = 960;
    float inset[4] = {0, 0, 0, 0};
    int frames = 120;
    std::string dataDir;
    bool world = false; // without the interface
    int room = 0;       // RoomType the camera looks at
    int level = 9;
    std::string language = "English";
    std::vector<std::string> clicks;
    bool layerCache = true;
    bool wholeFrames = false;
    bool window = false;
    bool adverts = true;
    double experience = -1; // the level's own start when negative
    bool drop = false;
};

bool Parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--record") {
            const char* v = next();
            if (!v) return false;
            o.record = v;
        } else if (a == "--drag") {
            const char* from = next();
            const char* to = next();
            if (!from || !to) return false;
            o.dragFrom = from;
            o.dragTo = to;
        } else if (a == "--experience") {
            const char* v = next();
            if (!v || (o.experience = std::atof(v)) < 0) return false;
        } else if (a == "--drop") {
            o.drop = true;
        } else if (a == "--no-layer-cache") {
            o.layerCache = false;
        } else if (a == "--whole-frames") {
            o.wholeFrames = true;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--no-adverts") {
            o.adverts = false;
        } else if (a == "--size") {
            const char* v = next();
            if (!v || std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0) return false;
        } else if (a == "--safe-area") {
            const char* v = next();
            if (!v || std::sscanf(v, "%f,%f,%f,%f", &o.inset[0], &o.inset[1], &o.inset[2], &o.inset[3]) != 4)
                return false;
        } else if (a == "--frames") {
            const char* v = next();
            if (!v || (o.frames = std::atoi(v)) <= 0) return false;
        } else if (a == "--data-dir") {
            const char* v = next();
            if (!v) return false;
            o.dataDir = v;
        } else if (a == "--room") {
            const char* v = next();
            const RoomRow* room = nullptr;
            for (const RoomRow& row : RoomRegistry::Rows())
                if (v && row.name == v) room = &row;
            if (!room) return false;
            o.room = static_cast<int>(room->value);
        } else if (a == "--click") {
            const char* v = next();
            if (!v) return false;
            o.clicks.emplace_back(v);
        } else if (a == "--level") {
            const char* v = next();
            if (!v || (o.level = std::atoi(v)) < 0) return false;
        } else if (a == "--lang") {
            const char* v = next();
            if (!v || (std::strcmp(v, "en") != 0 && std::strcmp(v, "ru") != 0)) return false;
            o.language = std::strcmp(v, "ru") == 0 ? "Russian" : "English";
        } else if (a == "--world-only") {
            o.world = true;
        } else if (o.out.empty() && a[0] != '-') {
            o.out = a;
        } else {
            return false;
        }
    }
    return !o.out.empty() && (o.record == "new" || o.record == "full" || o.record == "dungeon" ||
                              o.record == "chapter" || o.record == "mining" || o.record == "crafter");
}

// A player well into the game: every board and spawner cell bought and taken, tiers of two families mixed,
// a few pairs ready to merge.
User FullBoard(int level, double experience = -1)
{
    User user;
    UserProgress& p = user.userProgress;
    p.TutorialProgress.mainTutorialComplete = true;
    p.TutorialProgress.newTutorialComplete = true;
    p.Level.userLevel = level;
    if (experience >= 0) {
        p.Level.userExperience = experience;
        p.Level.UpdateLevel();
    }
    p.CurrentMob = MobReference("ZombieFirst");
    user.currency.Coins._value = 48250;
    user.currency.Gems._value = 37;
    const char* board[] = {"SlimeFourth", "ZombieFirst", "SlimeSecond", "SlimeFifth",  "ZombieSecond", "SlimeLast",
                           "SlimeThird",  "ZombieFirst", "SlimeFourth", "ZombieThird", "SlimeSecond",  "SlimeFirst"};
    const char* spawners[] = {"SlimeLast", "ZombieSecond", "SlimeFifth", "ZombieThird", "SlimeFourth", "ZombieFirst"};
    p.MobCells.clear();
    for (int i = 0; i < MainRoomBuilder::kBoardSlots; ++i) {
        p.MobCells.emplace_back(i);
        p.MobCells.back().Mob = MobReference(board[i]);
    }
    for (int i = 0; i < MainRoomBuilder::kSpawnerSlots; ++i) {
        p.SpawnerCells.emplace_back(i);
        p.SpawnerCells.back().Mob = MobReference(spawners[i]);
    }
    p.CanUnlockedMobsCells = MainRoomBuilder::kBoardSlots;
    p.CanUnlockedSpawnerCells = MainRoomBuilder::kSpawnerSlots;
    p.CanUnlockedFightingCells = 2;
    // The rate is kept in the record, not worked out when it loads.
    MobsDatabase::SetInstance(
        MobsDatabase::LoadFromFile((std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "data" / "mobs.json").string()));
    p.Income.coinsPerSecond = SpawnerIncome::IncomeFromSpawners(p);
    MobsDatabase::SetInstance(nullptr);
    return user;
}

// The full board a chapter on: the Zombie chapter's third boss half beaten by four fighting mobs, two
// halving potions at hand.
User DungeonFight()
{
    User user = FullBoard(9);
    UserProgress& p = user.userProgress;
    p.CurrentMob = MobReference("ZombieSecond");
    p.DungeonProgress.Mob = MobReference("ZombieThird");
    p.CanUnlockedFightingCells = DungeonRoomBuilder::kFightingSlots;
    const char* fighters[] = {"ZombieSecond", "SlimeLast", "ZombieFirst", "ZombieSecond"};
    for (int i = 0; i < DungeonRoomBuilder::kFightingSlots; ++i) {
        p.FightCells.emplace_back(i);
        p.FightCells.back().Mob = MobReference(fighters[i]);
    }
    MobsDatabase::SetInstance(
        MobsDatabase::LoadFromFile((std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "data" / "mobs.json").string()));
    p.DungeonProgress.mobHealth = MobsDatabase::Instance()->GetMobByID("ZombieThird")->mobHealth * 0.55;
    MobsDatabase::SetInstance(nullptr);
    user.inventory.potions = {Potion(PotionType::DivideBossHealth), Potion(PotionType::DivideBossHealth)};
    return user;
}

// The Slime chapter's last boss with one health left: a strike wins the chapter.
User ChapterWin()
{
    User user = DungeonFight();
    UserProgress& p = user.userProgress;
    p.CurrentMob = MobReference("SlimeFifth");
    p.DungeonProgress.Mob = MobReference("SlimeLast");
    p.DungeonProgress.mobHealth = 1;
    return user;
}

// A player at level 10 whose four mining cells are at work on four resources, with two resources still
// locked and a wallet of what was mined so far.
// The full board with a mined wallet (13 Bonemeal and 7 DrySlime pay for three x2-coins potions), every
// resource unlocked and a few potions held: what the crafting room and the potions menu are shown with.
User Crafter(int level)
{
    User user = FullBoard(level);
    MiningCurrency& wallet = user.miningCurrency;
    const std::pair<ResourceType, double> held[] = {{ResourceType::Bonemeal, 13},    {ResourceType::DrySlime, 7},
                                                    {ResourceType::Coal, 24},        {ResourceType::LapisCrumbles, 9},
                                                    {ResourceType::IronPowder, 6},   {ResourceType::GoldDust, 5},
                                                    {ResourceType::EnderEssence, 4}, {ResourceType::DiamondDust, 2}};
    for (const auto& [type, amount] : held) wallet.GetUserResource(type)->_value = amount;
    for (Resource& resource : user.userProgress.MiningInfo.Resources) resource.isUnlocked = true;
    for (PotionType type : {PotionType::MiningSpeed, PotionType::DivideBossHealth, PotionType::DivideBossHealth,
                            PotionType::DamageDouble})
        user.inventory.potions.emplace_back(type);
    return user;
}

User MiningRoom()
{
    User user;
    UserProgress& p = user.userProgress;
    p.TutorialProgress.mainTutorialComplete = true;
    p.TutorialProgress.newTutorialComplete = true;
    p.Level.userLevel = 10;
    p.Level.userExperience = 1040;
    p.CurrentMob = MobReference("ZombieFirst");
    user.currency.Coins._value = 18400;
    user.currency.Gems._value = 12;
    const char* mobs[] = {"SlimeLast", "ZombieThird", "ZombieFirst", "SlimeFifth"};
    const ResourceType mined[] = {ResourceType::Coal, ResourceType::GoldDust, ResourceType::LapisCrumbles,
                                  ResourceType::DiamondDust};
    for (int i = 0; i < MiningRoomBuilder::kMiningSlots; ++i) {
        MiningCell& cell = p.MiningCells.emplace_back(i);
        cell.Mob = MobReference(mobs[i]);
        cell.resourceType = mined[i];
    }
    if (Upgrade* cells = p.Upgrades.Find(UpgradeType::IncreaseMaxMiningCellsCount, MobType::None, PotionType::None,
                                         UpgradeRoomType::Mining))
        cells->level = MiningRoomBuilder::kMiningSlots - 1;
    for (Resource& resource : p.MiningInfo.Resources)
        resource.isUnlocked = resource.type != ResourceType::IronPowder && resource.type != ResourceType::EnderEssence;
    const double held[] = {0, 35, 12, 1480, 220, 0, 64, 0, 9};
    for (int r = 1; r <= 8; ++r) user.miningCurrency.GetUserResource(static_cast<ResourceType>(r))->_value = held[r];
    return user;
}

std::optional<Vec2> ScreenPointOf(const std::string& target)
{
    GameObject* object = ScriptTargets::Resolve(target);
    Camera* camera = Camera::main();
    if (!object || !camera) return std::nullopt;
    const Vec3 p = camera->WorldToScreenPoint(object->transform.position());
    return Vec2{p.x, p.y};
}

void Print(const char* what, const FrameTimings& t, size_t layers)
{
    std::printf(
        "%s: draw %.2f ms, logic %.2f ms, present %.2f ms, %d sprites, %d interface items, %zu layer textures\n", what,
        t.drawMs, t.logicMs, t.presentMs, t.sprites, t.interfaceItems, layers);
}
} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: board_shot OUT.png [--record new|full|dungeon|mining|crafter] [--drag FROM TO] "
                             "[--size WxH] [--safe-area L,T,R,B] [--frames N] [--data-dir DIR] [--world-only] "
                             "[--room NAME] [--level N] [--lang en|ru] [--click NAME]... [--no-layer-cache] "
                             "[--whole-frames] [--window]\n"
                             "       [--experience X] [--drop]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path data =
        o.dataDir.empty()
            ? fs::temp_directory_path() /
                  ("board_shot-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))
            : fs::path(o.dataDir);
    fs::create_directories(data);
    EngineLog::SetEchoToStderr(false);
    Application::SetSystemLanguage(o.language);
    try {
        SqlitePreferenceStore prefs(data);
        if (o.record == "full") prefs.SetString("USER", UserJson::Write(FullBoard(o.level, o.experience)));
        if (o.record == "dungeon") prefs.SetString("USER", UserJson::Write(DungeonFight()));
        if (o.record == "chapter") prefs.SetString("USER", UserJson::Write(ChapterWin()));
        if (o.record == "mining") prefs.SetString("USER", UserJson::Write(MiningRoom()));
        if (o.record == "crafter") prefs.SetString("USER", UserJson::Write(Crafter(o.level)));
        // The shots show the board: the privacy notice counts as accepted while drawing, and the store is
        // left as it was found, so a later run still meets the notice.
        struct NoticeAccepted {
            SqlitePreferenceStore& prefs;
            bool wasAccepted;
            ~NoticeAccepted()
            {
                if (!wasAccepted) prefs.DeleteKey(PrivacyPolicyController::kPrefsKey);
            }
        } notice{prefs, prefs.HasKey(PrivacyPolicyController::kPrefsKey)};
        prefs.SetString(PrivacyPolicyController::kPrefsKey, PrivacyPolicyController::kAccepted);

        SdlBackendOptions drawing;
        drawing.drawOnlyChanges = !o.wholeFrames;
        drawing.fixedFrameSeconds = 1.0 / 60;
        drawing.vsync = false;
        drawing.targetFps = 0;
        drawing.idleAfterSeconds = 0;
        std::unique_ptr<SdlBackend> screen = o.window
                                                 ? SdlBackend::CreateWindow("board_shot", o.width, o.height, drawing)
                                                 : SdlBackend::CreateOffscreen(o.width, o.height, drawing);
        screen->SetSafeAreaInsets(o.inset[0], o.inset[1], o.inset[2], o.inset[3]);
        screen->SetWorldLayerCache(o.layerCache);
        RegisterSprites(*screen, std::filesystem::path(BLOCKMERGE_SOURCE_DIR) / "data");
        ScriptedInputBackend pointer(*screen);
        AppSession session(pointer,
                           {data,
                            fs::path(BLOCKMERGE_SOURCE_DIR) / "data",
                            &prefs,
                            nullptr,
                            nullptr,
                            false,
                            std::nullopt,
                            {},
                            o.adverts ? LocalAdsBehaviour::Fill : LocalAdsBehaviour::NoFill},
                           std::nullopt, std::cout);
        if (!session.RunUntilReady(AppSession::kStartUpLimitSeconds)) {
            std::fprintf(stderr, "board_shot: the main scene did not start\n");
            return 1;
        }
        Engine& engine = session.engine();
        if (o.world)
            for (Canvas* canvas : engine.FindObjectsOfType<Canvas>()) canvas->SetEnabled(false);
        if (o.room != 0 && MainCameraController::Instance)
            MainCameraController::Instance->MoveTo(static_cast<RoomType>(o.room));
        engine.RunFrames(90); // the spawner mobs arrive within a second
        Print("resting", screen->AverageFrameTimings(), screen->CachedWorldLayers());
        for (const std::string& name : o.clicks) {
            GameObject* object = engine.FindObjectByName(name);
            auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
            if (!rect) {
                std::fprintf(stderr, "board_shot: nothing to press named '%s'\n", name.c_str());
                return 2;
            }
            const Vec2 at = rect->ScreenRect().Center();
            pointer.Queue({PointerEvent::Kind::Move, at});
            pointer.Queue({PointerEvent::Kind::Down, at});
            engine.RunFrame();
            pointer.Queue({PointerEvent::Kind::Up, at});
            engine.RunFrames(30); // the panel's show animation
        }

        if (!o.dragFrom.empty()) {
            const auto from = ScreenPointOf(o.dragFrom), to = ScreenPointOf(o.dragTo);
            if (!from || !to) {
                std::fprintf(stderr, "board_shot: no cell '%s'\n", (from ? o.dragTo : o.dragFrom).c_str());
                return 2;
            }
            pointer.Queue({PointerEvent::Kind::Move, *from});
            pointer.Queue({PointerEvent::Kind::Down, *from});
            engine.RunFrame();
            // Across in small steps, then hovering near the target with a slight wobble.
            for (int i = 1; i <= o.frames; ++i) {
                const float share = i < 30 ? i / 30.f : 1;
                const float wobble = i < 30 ? 0 : 6 * std::sin(i * 0.3f);
                pointer.Queue({PointerEvent::Kind::Move,
                               {from->x + (to->x - from->x) * share + wobble, from->y + (to->y - from->y) * share}});
                engine.RunFrame();
            }
            pointer.Queue({PointerEvent::Kind::Move, {to->x + 4, to->y - 6}});
            engine.RunFrames(12);
            Print("dragging", screen->AverageFrameTimings(), screen->CachedWorldLayers());
            if (o.drop) {
                pointer.Queue({PointerEvent::Kind::Up, *to});
                engine.RunFrames(15);
            }
        } else {
            engine.RunFrames(o.frames);
            Print("resting", screen->AverageFrameTimings(), screen->CachedWorldLayers());
        }
        Print("last frame", screen->LastFrameTimings(), screen->CachedWorldLayers());
        std::printf("frames: %llu drawn (%llu of them only where they changed), %llu left as they were\n",
                    static_cast<unsigned long long>(screen->DrawnFrames()),
                    static_cast<unsigned long long>(screen->PartlyDrawnFrames()),
                    static_cast<unsigned long long>(screen->UnchangedFrames()));
        if (!screen->SavePng(o.out)) return 1;
        std::printf("wrote %s\n", o.out.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "board_shot: %s\n", e.what());
        return 1;
    }
    return 0;
}
