#pragma once
#include "scenes/InterfaceLayer.h"

class GameObject;
class LevelUpBanner;

// "LevelUpBanner": a new level's number and what it opened, or a chapter won with the next chapter's first
// boss, over the middle of the screen for a few seconds; presses go through it.
class LevelUpBannerTemplate {
public:
    static constexpr const char* kName = "LevelUpBanner";

    static LevelUpBanner& Build(GameObject* parent, InterfaceLayer layer = InterfaceLayer::Banner);
};
