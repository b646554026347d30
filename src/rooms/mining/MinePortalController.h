#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <vector>

class GameObject;
class ParticleSystem;
class SpriteRenderer;

// The glowing portal behind a working mining cell, in the colour of the resource it mines.
class MinePortalController : public Component {
public:
    Ref<GameObject> Portal;
    Ref<SpriteRenderer> Mesh;
    std::vector<Ref<ParticleSystem>> Particles;

    // Shows the portal; the mesh and every emitter take the colour.
    void Enable(Color color);
    void Disable();
};
