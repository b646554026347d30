#pragma once
#include <cstdint>

// Which switch of the settings panel a button drives.
enum class GameSettingsParameter : int32_t { Sounds = 0, Music = 1, Vibration = 2, TierMarks = 3, ReducedMotion = 4 };
