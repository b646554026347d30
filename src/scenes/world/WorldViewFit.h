#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class Camera;
class GameObject;

// On the camera's parent: sizes the camera so that the world's content band (WorldLayout) fills the part
// of the screen the interface leaves free, inside the safe area, at the interface's scale, and shifts
// the parent so the band sits there. The camera itself stays free for the room glide. `counterAnchor`
// (a child of the camera carrying the transition strip) gets the opposite shift, so what the camera
// carries keeps its place against the rooms.
class WorldViewFit : public Component {
public:
    struct View {
        float orthographicSize = 0;
        Vec3 offset; // of the camera's parent
    };

    Ref<Camera> camera;
    Ref<GameObject> counterAnchor;

    // The view for a screen of `width` x `height` pixels with that safe area.
    static View Fit(float width, float height, Rect safeArea);
    void Apply();

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }
};
