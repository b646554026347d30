#pragma once

struct MainSceneContext;

// The main scene's interface frame, in two steps.
//
// Build: the room layers under "RoomsCanvas" (each room builder puts its controls into its own), the top
// bar of "HudCanvas" with the anchors of the read-outs, and the "MainUIController" that ties them
// together. Made inactive, so that the game manager can be given the controller first; Activate afterwards.
//
// BuildReadouts, once the game manager exists (its Start replaces the listeners of the level change, and
// the read-outs listen to it): the coin and player read-outs with the rising "+N" of each payout.
class MainInterfaceBuilder {
public:
    static constexpr const char* kRoomsCanvasName = "RoomsCanvas";
    static constexpr const char* kHudName = "HudCanvas";
    static constexpr const char* kTopBarName = "TopBar";
    static constexpr const char* kIncomeInfoAnchorName = "IncomeInfoAnchor";
    static constexpr const char* kUserInfoAnchorName = "UserInfoAnchor";

    static void Build(MainSceneContext& scene);
    static void Activate(const MainSceneContext& scene);
    static void BuildReadouts(MainSceneContext& scene);
};
