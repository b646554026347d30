#pragma once
#include "platform/Ref.h"

class GameObject;
class Text;

// One text a step panel copies when it starts: what the game's own label shows now (a price, a name)
// into the panel's label.
struct CopyTextInfo {
    Ref<GameObject> targetText;
    Ref<Text> toCopiedText;
};
