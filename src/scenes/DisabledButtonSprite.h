#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

class Button;
class Image;

// Shows a button's picture in the art's grey while the button cannot be pressed, which reads better
// than a darkened tint of its colour.
class DisabledButtonSprite : public Component {
public:
    Ref<Button> button;
    Ref<Image> picture;
    std::string normalSprite;
    std::string disabledSprite;

protected:
    void Update() override;
};
