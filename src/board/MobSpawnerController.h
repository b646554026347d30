#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

class CellController;
class SpawnerController;

// On every spawner cell: shows whether a mob stands on it (and so earns coins).
class MobSpawnerController : public Component {
public:
    static constexpr const char* kActivatedFlag = "isActivated";

    // The animation flag that shows an occupied spawner.
    std::string isActivated_anim = kActivatedFlag;
    Ref<CellController> cell;
    Ref<SpawnerController> spawner;

    void Activate();
    void Idle();

protected:
    void Start() override;

private:
    void SetFlag(bool value);
};
