#pragma once
#include "ui/CanvasController.h"

// The offer of the earnings made while the game was closed. The reward itself comes with the offline
// earnings; until then Init offers nothing.
class OfflineRewardController : public CanvasController {
public:
    void Init();
};
