#include "scenes/MainSceneContext.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/templates/RoomCanvasTemplate.h"

GameObject& MainSceneContext::Room(RoomType room) const
{
    return *rooms.at(static_cast<size_t>(room));
}

RoomCanvasController& MainSceneContext::Layer(RoomType room) const
{
    return *layers.at(static_cast<size_t>(room));
}

GameObject& MainSceneContext::Controls(RoomType room) const
{
    return RoomCanvasTemplate::Controls(Layer(room));
}

Button* MainSceneContext::FindButton(const std::string& name) const
{
    for (RoomCanvasController* layer : layers) {
        if (!layer) continue;
        if (GameObject* object = RoomCanvasTemplate::Controls(*layer).Find(name))
            if (Button* button = object->GetComponent<Button>()) return button;
    }
    GameObject* object = hud ? hud->Find(name) : nullptr;
    return object ? object->GetComponent<Button>() : nullptr;
}
