#pragma once
#include "core/Enums.h"
#include "platform/Math.h"

#include <string>

// One mob kind of the catalogue. Pictures and models are ids resolved by the scene builders.
class MobSO {
public:
    double MobCost = 0;
    double MobExperience = 0;
    double mobIncome = 0;
    double mobDamage = 0;
    double mobAttackDelay = 1;
    double mobMining = 0;
    double mobHealth = 0;
    ::MobType MobType = ::MobType::None;
    ::MobTier MobTier = ::MobTier::None;
    std::string MobSprite;
    std::string MobModel;  // the kind's own model; the board uses the shared mob model instead
    std::string BossModel; // instantiated when the kind is the dungeon boss
    Color MobColor;

    // Family name followed by tier name, e.g. "SlimeFirst".
    std::string id() const;

    bool operator==(const MobSO&) const = default;
};
