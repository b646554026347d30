#include "scenes/templates/UiElements.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LocalizationHelper.h"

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

Image& UiElements::AddImage(GameObject& object, const std::string& sprite, Color color)
{
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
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
    if (!labelKey.empty()) {
        Text& label = AddLabel(Stretch("Label", object), labelKey, fontSize);
        label.bold = true;
        label.outline = true;
    }
    return button;
}
