#pragma once
#include "board/BoardFixture.h"
#include "board/RaycastController.h"
#include "platform/ui/Button.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "tutorial/TutorialManager.h"
#include "ui/MainCameraController.h"
#include "ui/NewPopupCanvas.h"

#include <string>

// The main scene of a player in the tutorial (a fresh record unless told otherwise), with the shipped
// step panels; walks the steps the way the first session does.
class TutorialTest : public BoardTest {
protected:
    static int StepNumber() { return TutorialManager::Instance ? TutorialManager::Instance->stepNumber : -1; }
    bool PanelShown(int step) const
    {
        GameObject* panel = game->Find("TutorialStep:" + std::to_string(step));
        return panel && panel->activeInHierarchy();
    }
    void Press(const std::string& name)
    {
        g().Click(name);
        g().StepSeconds(0.5); // the panels' animations, the next panel's start
    }
    void DragCells(const std::string& from, const std::string& to)
    {
        Drag(from, to);
        g().StepSeconds(0.5);
    }
    // Plays the steps before `step` as the first session does.
    void WalkTo(int step)
    {
        g().StepSeconds(0.5);
        const auto at = [&](int n) { return StepNumber() == n && n < step; };
        if (at(0)) Press("okButton:NewPopupCanvas");
        if (at(1)) Press("SpawnButton");
        if (at(2)) Press("SpawnButton");
        if (at(3)) DragCells("mob:0", "mob:1");
        if (at(4)) DragCells("mob:1", "spawner:0");
        if (at(5)) Press("TutorialHelpButton:5");
        if (at(6)) Press("SpawnButton");
        if (at(7)) {
            DragCells(FirstOccupied(), "transition:0");
            g().StepSeconds(1); // the camera's glide to the dungeon
        }
        if (at(8)) DragCells("transition:0", "fighting:0");
        if (at(9)) Strike();
        if (at(10)) {
            progress().DungeonProgress.mobHealth = 100.05; // the fighter's work of a minute and more
            Strike();
        }
        if (at(11)) Press("UseDivideHealthPotionButton");
        if (at(12)) {
            progress().DungeonProgress.mobHealth = 0.01;
            Strike();
        }
        ASSERT_EQ(StepNumber(), step);
    }
    void Strike()
    {
        g().StepSeconds(0.6); // the strike's cooldown
        Press("DamageButton");
    }
    static std::string FirstOccupied() { return progress().MobCells[0].Mob.IsEmpty() ? "mob:1" : "mob:0"; }
};
