#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

class Animator;
class CellController;

// On a spawner cell: while the cell's flag says it is working, the mob standing on it hops ("Activate")
// instead of idling. Every placement sets a mob idle; this picks the hop up on the next frame.
class SpawnerCellView : public Component {
public:
    Ref<CellController> cell;
    Ref<Animator> flagAnimator;
    std::string flag;

protected:
    void Update() override;
};
