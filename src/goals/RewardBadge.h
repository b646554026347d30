#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;

// The mark on a menu button while something behind it waits to be claimed; each kind says what.
class RewardBadge : public Component {
public:
    Ref<GameObject> badge;

protected:
    virtual bool Waiting() const = 0;
    void Update() override;
};
