#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Animator;

// The spawner's flag: keeps its animation component at hand.
class SpawnerController : public Component {
public:
    Animator* animator();

protected:
    void Awake() override;

private:
    Ref<Animator> animator_;
};
