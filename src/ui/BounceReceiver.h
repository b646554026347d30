#pragma once
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Math.h"

#include <functional>
#include <memory>

// A pressable world object that squashes when pressed and released over it. `curve` maps the share of
// `totalTime` gone (0..1) to the squash (0 none, 1 full); the object shrinks by amplitude x 15 % along
// its height and widens by half of that. The same values go to `material` for a bounce shader.
class BounceReceiver : public Component {
public:
    static constexpr float kSquash = 0.15f;

    std::function<float(float)> curve;
    float radius = 1;
    float amplitude = 1;
    float totalTime = 1;
    std::shared_ptr<Material> material; // optional

    void Bounce(Vec3 position, Vec3 direction);
    bool IsAnimating() const { return animating_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Apply(float value);

    bool animating_ = false;
    float time_ = 0;
    Vec3 restScale_ = Vec3::One();
};
