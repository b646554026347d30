#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

class Animator;

// Plays a clip from its start whenever the object is shown.
class PlayOnEnable : public Component {
public:
    Ref<Animator> animator;
    std::string clip;

protected:
    void OnEnable() override;
};
