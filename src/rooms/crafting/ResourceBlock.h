#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class SpriteRenderer;

// A pooled resource block: the kind it stands for and the picture that shows it.
class ResourceBlock : public Component {
public:
    ResourceType type = ResourceType::None;
    Ref<SpriteRenderer> mesh;
};
