#pragma once
#include "platform/Math.h"

#include <string>

class Button;
class GameObject;
class Image;
class Text;

// Small builders of interface pieces shared by the panel templates.
class UiElements {
public:
    // An object with a rectangle: a box of `size` whose centre sits at `anchor` (0..1, y down) + offset.
    static GameObject& Box(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 offset = {});
    static GameObject& Stretch(const std::string& name, GameObject& parent);
    static Image& AddImage(GameObject& object, const std::string& sprite, Color color = Color::White());
    // A label whose text is the translation of `key` (empty key: no translation, text set by code).
    static Text& AddLabel(GameObject& object, const std::string& key, int fontSize);
    // A sliced button with a centred, translated label child named "Label".
    static Button& AddButton(GameObject& object, const std::string& sprite, const std::string& labelKey, int fontSize);
};
