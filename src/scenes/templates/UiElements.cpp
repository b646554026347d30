/*
 * Creates the objects and components that the panel templates are put together from. Box and
 * Stretch make a child object with a rectangle, while the Add methods put components on an object
 * that exists already. Icon, Label and AdvertWaitLabel combine the two. Most results are
 * references to the new component, so callers go on to adjust its fields.
 */
#include "scenes/templates/UiElements.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "ui/LocalizationHelper.h"

#include <map>

GameObject& UiElements::Box(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 offset)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>().SetBox(anchor, size, offset);
    return object;
}

GameObject& UiElements::Stretch(const std::string& name, GameObject& parent)
{
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>().SetStretch();
    return object;
}

Canvas& UiElements::LayerRoot(const std::string& name, GameObject* parent, InterfaceLayer layer)
{
    GameObject& root = GameObject::Create(name, parent);
    // Left inactive on return, so the caller can fill the layer and set its fields first, and has
    // to activate it afterwards.
    root.SetActive(false);
    root.AddComponent<RectTransform>().SetStretch();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = SortingOrder(layer);
    return canvas;
}

int UiElements::SliceBorder(const std::string& sprite)
{
    // Built once, on the first call. A new nine-slice sprite needs an entry here, otherwise its
    // border is 0.
    static const std::map<std::string, int> kBorders{
        {SpriteIds::kPanel, SpriteIds::kPanelBorder},
        {SpriteIds::kPanelInset, SpriteIds::kPanelBorder},
        {SpriteIds::kButton, SpriteIds::kButtonBorder},
        {SpriteIds::kButtonBlue, SpriteIds::kButtonBorder},
        {SpriteIds::kButtonRed, SpriteIds::kButtonBorder},
        {SpriteIds::kButtonDisabled, SpriteIds::kButtonBorder},
        {SpriteIds::kSpawnButton, SpriteIds::kSpawnButtonBorder},
        {SpriteIds::kSlot, SpriteIds::kSlotBorder},
        {SpriteIds::kBarBack, SpriteIds::kBarBorder},
        {SpriteIds::kBarFill, SpriteIds::kBarBorder},
    };
    const auto it = kBorders.find(sprite);
    return it == kBorders.end() ? 0 : it->second;
}

// The image's type is left alone, so a caller that wants a nine-slice sets Sliced itself. The
// border is worked out from the sprite given here; code that assigns another sprite later keeps
// this border unless it sets a new one.
Image& UiElements::AddImage(GameObject& object, const std::string& sprite, Color color)
{
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    // Used once the image is made Sliced.
    image.sliceBorder = SliceBorder(sprite);
    return image;
}

Text& UiElements::AddLabel(GameObject& object, const std::string& key, int fontSize)
{
    Text& text = object.AddComponent<Text>();
    text.fontSize = fontSize;
    if (!key.empty()) object.AddComponent<LocalizationHelper>(key);
    return text;
}

Button& UiElements::AddButton(GameObject& object, const std::string& sprite, const std::string& labelKey, int fontSize)
{
    Image& image = AddImage(object, sprite);
    image.type = Image::Type::Sliced;
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &image;
    // With an empty key the button gets no label child at all, which leaves room for a caller's
    // own content.
    if (!labelKey.empty()) {
        Text& label = AddLabel(Stretch("Label", object), labelKey, fontSize);
        label.bold = true;
        label.outline = true;
    }
    return button;
}

Image& UiElements::Icon(const std::string& name, GameObject& parent, const std::string& sprite, Vec2 anchor, Vec2 size,
                        Vec2 offset)
{
    Image& image = AddImage(Box(name, parent, anchor, size, offset), sprite);
    image.preserveAspect = true;
    // Icons often lie on top of a button, and would otherwise catch the presses meant for it.
    image.raycastTarget = false;
    return image;
}

Text& UiElements::Label(const std::string& name, GameObject& parent, const std::string& key, int fontSize, Vec2 anchor,
                        Vec2 size, Vec2 offset, TextAnchor alignment)
{
    Text& text = AddLabel(Box(name, parent, anchor, size, offset), key, fontSize);
    text.alignment = alignment;
    text.outline = true;
    return text;
}

// Returns the countdown text, not the cover. The text is a grandchild of the button, so showing
// the wait means activating the text's parent "AdvertWait"; setting the text alone leaves it
// hidden.
Text& UiElements::AdvertWaitLabel(GameObject& button)
{
    GameObject& cover = Stretch("AdvertWait", button);
    // No sprite, just black at an alpha of 150 out of 255, about 59%, so the button still shows
    // through.
    AddImage(cover, "", Color::Rgb(0, 0, 0, 150)).raycastTarget = false;
    Text& wait = AddLabel(Stretch("Label", cover), "", 28);
    wait.bold = true;
    wait.outline = true;
    cover.SetActive(false);
    return wait;
}
