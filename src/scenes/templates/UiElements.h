#pragma once
#include "platform/Math.h"
#include "scenes/InterfaceLayer.h"

#include <string>

class Button;
class GameObject;
class Image;
class Text;
enum class TextAnchor;

// Small builders of interface pieces shared by the panel templates.
class Canvas;

class UiElements {
public:
    // An object with a rectangle: a box of `size` whose centre sits at `anchor` (0..1, y down) + offset.
    static GameObject& Box(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 offset = {});
    static GameObject& Stretch(const std::string& name, GameObject& parent);
    // A hidden full-screen root (under `parent`, or a scene root) with a canvas of its own, sorted by its
    // interface layer; the caller decides about the safe area.
    static Canvas& LayerRoot(const std::string& name, GameObject* parent, InterfaceLayer layer);
    // Knows the frame of the art's nine-slice pieces, which it keeps crisp once the image is Sliced.
    static Image& AddImage(GameObject& object, const std::string& sprite, Color color = Color::White());
    // The frame in sprite pixels of a nine-slice piece of the art; 0 for any other sprite.
    static int SliceBorder(const std::string& sprite);
    // A label whose text is the translation of `key` (empty key: no translation, text set by code).
    static Text& AddLabel(GameObject& object, const std::string& key, int fontSize);
    // A sliced button with a centred, translated label child named "Label".
    static Button& AddButton(GameObject& object, const std::string& sprite, const std::string& labelKey, int fontSize);

    // A picture in its own box that keeps its proportions and lets presses through.
    static Image& Icon(const std::string& name, GameObject& parent, const std::string& sprite, Vec2 anchor, Vec2 size,
                       Vec2 offset = {});
    // A label in its own box, outlined so that it reads on any background; it shrinks to fit the box.
    static Text& Label(const std::string& name, GameObject& parent, const std::string& key, int fontSize, Vec2 anchor,
                       Vec2 size, Vec2 offset, TextAnchor alignment);
    // A rewarded advert button's wait: a dimmed cover over the whole button with its countdown, hidden
    // while the advert is ready. Lets presses through.
    static Text& AdvertWaitLabel(GameObject& button);
};
