#pragma once
#include "scenes/InterfaceLayer.h"

class GameObject;
class OfflineRewardController;

// The panel "OfflineRewardPanel" that greets a player back: the coins and gems earned while away, the
// coins against the offline cap as a bar, Collect, and the advert button that pays twice more (three
// times in all). The game opens it; it has no opener and no close button of its own.
class OfflineRewardPanelTemplate {
public:
    static constexpr const char* kName = "OfflineRewardPanel";

    static OfflineRewardController& Build(GameObject* parent, InterfaceLayer layer);
};
