/*
 * Puts the main camera under a rig that WorldViewFit adjusts, then hangs the sky and the
 * transition strip on the camera. It reads the camera and the room looks from the scene context
 * and writes the anchor, the sky and the strip back into it.
 */
#include "scenes/CameraBuilder.h"

#include "board/TransitionStrip.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "scenes/MainSceneContext.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/rooms/RoomParts.h"
#include "scenes/templates/SkyTemplate.h"
#include "scenes/templates/TransitionStripTemplate.h"
#include "scenes/world/WorldLayout.h"
#include "scenes/world/WorldViewFit.h"
#include "ui/UICamera.h"

namespace {
using L = WorldLayout;
constexpr Vec3 kStripPlace{0, L::kStripY, 10}; // from the camera, which stands 10 in front of the rooms
} // namespace

void CameraBuilder::Build(MainSceneContext& scene)
{
    GameObject& camera = *scene.camera;
    // The interface is drawn for the same camera.
    if (!camera.GetComponent<UICamera>()) camera.AddComponent<UICamera>();
    GameObject& rig = GameObject::Create("CameraRig");
    // Inactive while it is put together, so that WorldViewFit wakes only with its camera and
    // anchor already set.
    rig.SetActive(false);
    camera.SetParent(&rig);
    scene.stripAnchor = &GameObject::Create("StripAnchor", &camera);
    auto& fit = rig.AddComponent<WorldViewFit>();
    fit.camera = camera.GetComponent<Camera>();
    fit.counterAnchor = scene.stripAnchor;
    rig.SetActive(true);

    scene.sky = &SkyTemplate::Build(camera, RoomParts::Look(scene, RoomType::Main), L::kGroundTop);

    const CellTemplate::Look look = RoomParts::CellLook(scene, CellController::Type::Transition, "TransitionCell",
                                                        SpriteIds::kCellTransition, TransitionStripTemplate::kCellSize);
    scene.strip = &TransitionStripTemplate::Build(*scene.stripAnchor, kStripPlace, L::kCellSpacing);
    // The factory outlives this call, so it holds its own copy of the look.
    scene.strip->Cell_pf = [look](GameObject& slot) -> CellController& { return CellTemplate::Build(slot, look); };
}
