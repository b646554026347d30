#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Task.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class Canvas;
class Image;
class Text;

// Celebrates, for a few seconds each and one after the other, a new player level (its number and what it
// opened: cells that can now be bought, rooms that can now be entered) and a chapter won (the next
// chapter's family and its first boss), with a sound. Presses go through it. It waits while `waitWhile`
// says so (the new-mob pop-up of the same win), and the tutorial's own level steps pass silently: the
// step panels speak then.
class LevelUpBanner : public Component {
public:
    // Its own canvas is off between moments, and Update is what opens it.
    LevelUpBanner() { KeepUpdatingInClosedPanels(); }
    static constexpr const char* kTitleKey = "level_up_title";  // "Level {0}!"
    static constexpr const char* kCellsKey = "level_up_cells";  // "New cells to buy:"
    static constexpr const char* kRoomKey = "level_up_room";    // "Room open: {0}"
    static constexpr const char* kNothingKey = "level_up_more"; // when nothing opened
    static constexpr const char* kBoardKey = "level_up_cell_board";
    static constexpr const char* kSpawnerKey = "level_up_cell_spawner";
    static constexpr const char* kFightingKey = "level_up_cell_fighting";
    static constexpr const char* kChapterTitleKey = "chapter_won_title"; // "Chapter won!"
    static constexpr const char* kChapterNextKey = "chapter_won_next";   // "Next chapter: {0}"
    static constexpr const char* kChapterBossKey = "chapter_won_boss";   // "Its first boss: {0}"
    static constexpr double kShowSeconds = 3;
    static constexpr float kVolume = 1;

    Ref<Canvas> canvas;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Image> icon;
    std::string levelSprite;                                  // the level's picture
    std::function<std::string(const std::string&)> mobSprite; // a mob kind's picture by id; set by the scene
    std::function<bool()> waitWhile;
    Subscription chapterOpened; // set by the scene: ChapterWon on each chapter opened

    bool IsShowing() const { return showing_; }
    // What the moment on show (or the last one) says under its title.
    const std::string& ShownDescription() const { return shown_; }

    // The text for a rise from the `before` snapshot to now; public for the tests of its wording.
    struct Snapshot {
        int level = 0;
        int mobCells = 0;
        int spawnerCells = 0;
        int fightCells = 0;
    };
    static Snapshot Now();
    static std::string Describe(const Snapshot& before, const Snapshot& after,
                                const std::vector<std::string>& roomsOpened);
    // The chapter of `next` opened: the family's name and its first boss.
    void ChapterWon(MobType next);

protected:
    void Start() override;
    void Update() override;

private:
    struct Moment {
        std::string title, description, sprite;
    };
    void OnLevelUp();
    void Queue(Moment moment);
    std::vector<std::string> RoomsOpenedBetween(int before, int after) const;
    Task HideAfterDelay();

    Subscription levelUp_;
    Snapshot last_;
    std::deque<Moment> waiting_;
    bool showing_ = false;
    std::string shown_;
};
