#include "scenes/rooms/RoomParts.h"

#include "board/RoomController.h"
#include "core/EnumExtensions.h"
#include "scenes/MainSceneContext.h"
#include "scenes/art/RoomLooks.h"
#include "scenes/templates/RoomBackdropTemplate.h"

#include <map>

// The art does not change while the game runs: read the rooms' looks once per data folder.
const RoomLook& RoomParts::Look(const MainSceneContext& scene, RoomType type)
{
    static std::map<std::filesystem::path, std::map<RoomType, RoomLook>> looks;
    auto found = looks.find(scene.assets);
    if (found == looks.end()) found = looks.emplace(scene.assets, RoomLooks::Load(scene.assets)).first;
    return found->second.at(type);
}

GameObject& RoomParts::Room(const MainSceneContext& scene, RoomType type)
{
    GameObject& room = GameObject::Create("Room:" + std::string(EnumExtensions::GetName(type)));
    room.SetActive(false);
    const float x = scene.settings.RoomX(type);
    room.transform.localPosition = {x, 0, 0};
    auto& controller = room.AddComponent<RoomController>();
    controller.RandomPos = {x, -scene.settings.roomParkingDrop, 0};
    // A view wider than a room sees its neighbours; past the ends of the row it sees more ground.
    constexpr int kEndColumns = 6;
    const size_t place = MainSceneContext::Place(type);
    RoomBackdropTemplate::Build(room, Look(scene, type), place == 0 ? kEndColumns : 0,
                                place + 1 == RoomRegistry::Count() ? kEndColumns : 0);
    return room;
}

CellTemplate::Look RoomParts::CellLook(const MainSceneContext& scene, CellController::Type type, const char* name,
                                       const char* sprite, float size)
{
    CellTemplate::Look look;
    look.type = type;
    look.name = name;
    look.sprite = sprite;
    look.size = size;
    look.layer = scene.cellLayer;
    return look;
}
