#pragma once
#include "platform/Component.h"

// Marks scene objects that exist only for the tutorial (its pointers); no behaviour.
class TutorialExtra : public Component {};
