#pragma once
#include "platform/Math.h"
#include "platform/ScopedStatic.h"

#include <map>
#include <memory>
#include <string>

// Named values a drawing reads ("_TopColor", "_Radius", ...). A copy is independent of its template,
// as a run-time instance of a shared material is.
class Material {
public:
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    // Black when the value was never set.
    Color GetColor(const std::string& name) const
    {
        auto it = colors_.find(name);
        return it == colors_.end() ? Color::Black() : it->second;
    }
    bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const
    {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }

    void SetVector(const std::string& name, Vec3 value) { vectors_[name] = value; }
    Vec3 GetVector(const std::string& name) const
    {
        auto it = vectors_.find(name);
        return it == vectors_.end() ? Vec3::Zero() : it->second;
    }

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec3> vectors_;
};

// What the scene draws behind everything.
struct RenderSettings {
    static inline SceneScoped<std::shared_ptr<Material>> skybox;
};
