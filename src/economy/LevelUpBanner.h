#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Task.h"

#include <string>
#include <vector>

class Canvas;
class Text;

// Celebrates a new player level for a few seconds: its number and what it opened (cells that can now be
// bought, rooms that can now be entered), with a sound. Presses go through it. The tutorial's own level
// steps pass silently: the step panels speak then.
class LevelUpBanner : public Component {
public:
    static constexpr const char* kTitleKey = "level_up_title";  // "Level {0}!"
    static constexpr const char* kCellsKey = "level_up_cells";  // "New cells to buy:"
    static constexpr const char* kRoomKey = "level_up_room";    // "Room open: {0}"
    static constexpr const char* kNothingKey = "level_up_more"; // when nothing opened
    static constexpr const char* kBoardKey = "level_up_cell_board";
    static constexpr const char* kSpawnerKey = "level_up_cell_spawner";
    static constexpr const char* kFightingKey = "level_up_cell_fighting";
    static constexpr double kShowSeconds = 3;
    static constexpr float kVolume = 1;

    Ref<Canvas> canvas;
    Ref<Text> title;
    Ref<Text> description;

    bool IsShowing() const { return showing_; }
    // What the last shown level opened, as shown.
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

protected:
    void Start() override;

private:
    void OnLevelUp();
    std::vector<std::string> RoomsOpenedBetween(int before, int after) const;
    Task HideAfterDelay();

    Subscription levelUp_;
    Snapshot last_;
    bool showing_ = false;
    int showId_ = 0;
    std::string shown_;
};
