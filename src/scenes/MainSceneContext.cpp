/*
 * Turns a room or a button name into the object that the scene's builders left in the context.
 * Rooms and layers sit in vectors indexed by Place, so the same index leads to both.
 */
#include "scenes/MainSceneContext.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/templates/RoomCanvasTemplate.h"

#include <stdexcept>

size_t MainSceneContext::Place(RoomType room)
{
    if (auto place = RoomRegistry::IndexOf(room)) return *place;
    throw std::out_of_range("no room of value " + std::to_string(static_cast<int>(room)));
}

GameObject& MainSceneContext::Room(RoomType room) const
{
    return *rooms.at(Place(room));
}

// Dereferences the stored pointer, so the interface frame must have been built before this or
// Controls is called.
RoomCanvasController& MainSceneContext::Layer(RoomType room) const
{
    return *layers.at(Place(room));
}

GameObject& MainSceneContext::Controls(RoomType room) const
{
    return RoomCanvasTemplate::Controls(Layer(room));
}

namespace {
// The read-outs put their buttons deep inside the HUD.
GameObject* FindInTree(GameObject& root, const std::string& name)
{
    // Depth first, and the root's own name is not tested.
    for (GameObject* child : root.children()) {
        if (child->name == name) return child;
        if (GameObject* found = FindInTree(*child, name)) return found;
    }
    return nullptr;
}
} // namespace

// Rooms are searched before the HUD, so a room's button wins over a HUD button of the same name.
Button* MainSceneContext::FindButton(const std::string& name) const
{
    for (RoomCanvasController* layer : layers) {
        if (!layer) continue;
        if (GameObject* object = RoomCanvasTemplate::Controls(*layer).Find(name))
            if (Button* button = object->GetComponent<Button>()) return button;
    }
    GameObject* object = hud ? FindInTree(*hud, name) : nullptr;
    return object ? object->GetComponent<Button>() : nullptr;
}
