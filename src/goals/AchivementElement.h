#pragma once
#include "goals/AchivementType.h"

#include <string>

// One achievement of the catalogue: how it is earned, what earns it, and its index (saved as "_id").
struct AchivementElement {
    ::AchivementType AchivementType = ::AchivementType::None;
    std::string achivementRequierement;
    int index = 0;
};
