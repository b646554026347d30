#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;

// The mark on the achievements button while a held achievement of the map waits for its reward.
class AchivementsBadge : public Component {
public:
    Ref<GameObject> badge;

    // A held achievement of the catalogue is not rewarded yet.
    static bool RewardWaiting();

protected:
    void Update() override;
};
