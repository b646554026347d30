/*
 * Places an object on its spot after a short wait, in a task that holds only a Ref to it.
 */
#include "rooms/crafting/CraftSpot.h"

#include "platform/GameObject.h"

void CraftSpot::SetResourceSmoothly(GameObject& object)
{
    StartTask(Settle(Ref<GameObject>(&object), _resourceSetPos, 0, false));
}

Task CraftSpot::Settle(Ref<GameObject> object, Vec3 position, float rotation, bool turn)
{
    co_await WaitSeconds(kSettleSeconds);
    // The object may be destroyed during the wait.
    if (!object) co_return;
    object->transform.localPosition = position;
    if (turn) object->transform.localRotation = rotation;
}
