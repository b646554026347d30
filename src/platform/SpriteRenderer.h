#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

#include <string>
#include <vector>

// A world picture: a texture id drawn over `size` world units, centred on the object.
// Higher sortingOrder draws later (on top).
class SpriteRenderer : public Component {
public:
    SpriteRenderer() : Component(ComponentKind::SpriteRenderer) {}
    std::string sprite;
    Color color = Color::White();
    Vec2 size{1, 1};
    int sortingOrder = 0;
    bool flipX = false;
};

struct GradientKey {
    float time;
    Color color;
};

// Particle effect settings that the game sets (start colour, colour over lifetime); the backend
// draws a few sparkles from them.
class ParticleSystem : public Component {
public:
    ParticleSystem() : Component(ComponentKind::ParticleSystem) {}
    Color startColor = Color::White();
    bool colorOverLifetimeEnabled = false;
    std::vector<GradientKey> colorOverLifetime; // colour keys with alpha in .a
    bool emitting = true;
    float rate = 4; // particles per second
    float lifetime = 0.8f;
    Color Evaluate(float t) const;
};
