/*
 * Builds player records for dungeon tests, starts the main scene with them and hands out the
 * room's widgets. A test makes a record with DungeonPlayer and passes it to StartDungeon, or to
 * StartFighting when the cells should already be attacking. The widget pointers belong to the
 * running game, so they are stale after Restart until StartDungeon fills them again. The active
 * room and the events are static and outlive a game, which is why they are reset both before a
 * test's first game and between two games.
 */
#pragma once
#include "board/BoardFixture.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/DungeonProgressBarController.h"
#include "rooms/dungeon/DungeonProgressElement.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "rooms/dungeon/FightMobController.h"
#include "rooms/dungeon/FightingCellController.h"
#include "rooms/dungeon/MobTakenDamageController.h"
#include "ui/MainCameraController.h"
#include "ui/MainUIController.h"
#include "ui/NewPopupCanvas.h"

#include <cmath>
#include <vector>

// A player past the tutorial whose fighting cells hold the given kinds ("" for an empty cell), facing
// `boss` with `health` left.
inline User DungeonPlayer(std::vector<std::string> fighters, const std::string& boss = "SlimeFirst", double health = 80,
                          const std::string& current = "SlimeFirst")
{
    User user = BoardPlayer({"", "", "", ""});
    auto& p = user.userProgress;
    // The position in the list becomes the cell's index: an empty name followed by SlimeFirst
    // leaves cell 0 free and puts the mob in cell 1.
    for (size_t i = 0; i < fighters.size(); ++i) {
        p.FightCells.emplace_back(static_cast<int>(i));
        p.FightCells.back().Mob = MobReference(fighters[i]);
    }
    p.DungeonProgress.Mob = MobReference(boss);
    // Stored as given, with no limit and no check against the kind's full health, so tests can
    // also pass zero, negative or non-finite values.
    p.DungeonProgress.mobHealth = health;
    p.CurrentMob = MobReference(current);
    return user;
}

// The game's main scene with its dungeon, on the headless clock.
class DungeonTest : public BoardTest {
protected:
    static constexpr int kSlots = 6;

    // Runs before the test's own start, so subscribers and the active room left by an earlier test
    // do not leak in.
    DungeonTest() { ResetDungeon(); }

    // Between two games of one test.
    void Restart()
    {
        // The old game must be gone before the events are cleared and the new one is made;
        // otherwise its objects could still take part in the new game's events.
        game.reset();
        ResetDungeon();
        game = std::make_unique<TestGame>();
        hitTimes.clear();
    }
    void ResetDungeon()
    {
        // With Main as the active room the dungeon is off screen; tests that want to see labels or
        // hear hits switch to the dungeon themselves.
        MainCameraController::ActiveRoom = RoomType::Main;
        // These four share the type without arguments and fit one loop; the events below are
        // cleared one by one.
        for (Event<>* event : {&DungeonRoomController::updateDungeonUI, &DungeonRoomController::checkMobHealth,
                               &DungeonRoomController::onMobDefeat, &Inventory::OnPotionsCountChanged})
            event->Clear();
        DungeonRoomController::onMobTypeDefeat.Clear();
        DungeonRoomController::onChapterOpened.Clear();
        GameManager::OnUserLevelChange.Clear();
        GameManager::onLevelUp.Clear();
    }

    void StartDungeon(User player)
    {
        // Stops here if the start failed, since the lines below read through the room's instance.
        ASSERT_NO_FATAL_FAILURE(Start(std::move(player)));
        ASSERT_TRUE(DungeonRoomController::Instance);
        damageButton = room().damageButton.get();
        usePotionButton = room().useDivideHealthPotionButton.get();
        usePotionByAdButton = room().useDivideHealthPotionByAdButton.get();
        potionsCount = room().potionsCountText.get();
        damageText = room().damagePerSecondText.get();
        strip = room().progressBarController.get();
        popup = NewPopupCanvas::Instance.get();
        ASSERT_TRUE(popup);
    }

    // Past the cells' random start (up to two seconds).
    void StartFighting(User player)
    {
        ASSERT_NO_FATAL_FAILURE(StartDungeon(std::move(player)));
        // The extra 0.05 seconds put the clock past the longest possible delay and not just on it.
        g().StepSeconds(FightingCellController::kMaxStartDelay + 0.05);
    }

    // Valid once StartDungeon has succeeded; before that there is no instance to dereference.
    static DungeonRoomController& room() { return *DungeonRoomController::Instance; }
    static DungeonProgress& dungeon() { return progress().DungeonProgress; }
    static FightMobController& boss() { return *room().fightMobController; }
    static FightingCellController& Fighter(const std::string& name)
    {
        return *Cell(name).GetComponent<FightingCellController>();
    }

    // The moments of every hit, tap and instant damage from now on.
    void RecordHits()
    {
        // Restart clears this event, so recording has to be switched on again for a second game.
        hits_ = DungeonRoomController::checkMobHealth.Subscribe([this] { hitTimes.push_back(Time::time()); });
    }
    double MeanInterval() const
    {
        // Divides by the gaps, not the hits: times 1, 3 and 5 give (5 - 1) / 2 = 2. Fewer than two
        // hits have no gap and give 0, which also keeps the unsigned size() - 1 from wrapping.
        return hitTimes.size() < 2 ? 0 : (hitTimes.back() - hitTimes.front()) / (hitTimes.size() - 1);
    }

    Button* damageButton = nullptr;
    Button* usePotionButton = nullptr;
    Button* usePotionByAdButton = nullptr;
    Text* potionsCount = nullptr;
    Text* damageText = nullptr;
    DungeonProgressBarController* strip = nullptr;
    NewPopupCanvas* popup = nullptr;
    std::vector<double> hitTimes;

private:
    Subscription hits_;
};
