#include "economy/OfflineRewardController.h"

void OfflineRewardController::Init() {}
