#pragma once
#include "platform/Ref.h"
#include "platform/Task.h"

#include <cstdint>
#include <string>
#include <type_traits>

class GameObject;
struct Transform;

// The kinds the engine keeps lists of, so hit queries, drawing and animation need neither a scan of
// every component nor a cast. Set by the kind's constructor; everything else is Other.
enum class ComponentKind : uint8_t {
    Other,
    Animator,
    BoxCollider,
    SpriteRenderer,
    ParticleSystem,
    Camera,
    Canvas,
    RectTransform,
    CanvasGroup,
    Count
};

class Animator;
class BoxCollider;
class SpriteRenderer;
class ParticleSystem;
class Camera;
class Canvas;
class RectTransform;
class CanvasGroup;

// The engine's list a component type is kept in, and what GetComponent compares instead of casting;
// Other for types without one.
template <class T> constexpr ComponentKind KindOf()
{
    if constexpr (std::is_same_v<T, Animator>)
        return ComponentKind::Animator;
    else if constexpr (std::is_same_v<T, BoxCollider>)
        return ComponentKind::BoxCollider;
    else if constexpr (std::is_same_v<T, SpriteRenderer>)
        return ComponentKind::SpriteRenderer;
    else if constexpr (std::is_same_v<T, ParticleSystem>)
        return ComponentKind::ParticleSystem;
    else if constexpr (std::is_same_v<T, Camera>)
        return ComponentKind::Camera;
    else if constexpr (std::is_same_v<T, Canvas>)
        return ComponentKind::Canvas;
    else if constexpr (std::is_same_v<T, RectTransform>)
        return ComponentKind::RectTransform;
    else if constexpr (std::is_same_v<T, CanvasGroup>)
        return ComponentKind::CanvasGroup;
    else
        return ComponentKind::Other;
}

// Behaviour attached to a scene object. Hooks run on the main loop:
// Awake (first time the object is active) -> OnEnable -> Start (before its first Update) -> Update...
class Component {
public:
    Component() = default;
    explicit Component(ComponentKind kind) : kind_(kind) {}
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyRequested_; }

    // Runs the task's body up to its first wait now; the task then belongs to this component.
    TaskHandle StartTask(Task task);
    void StopTask(TaskHandle& handle);
    void StopAllTasks();
    bool IsTaskRunning(TaskHandle handle) const;

    template <class T> T* GetComponent() const;

    const LifeToken& Life() const { return life_; }
    ComponentKind kind() const { return kind_; }
    // Creation order among components.
    uint64_t sequence() const { return sequence_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Reached only by a type without its own: the engine then leaves it out of that pass.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // For a read-out that others read while its panel is closed: Update and FixedUpdate then run
    // under a switched-off Canvas too. Call from the constructor.
    void KeepUpdatingInClosedPanels() { updatesInClosedPanels_ = true; }

public:
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran without a matching OnDisable
    bool destroyRequested_ = false;
    bool updatesInClosedPanels_ = false;
    bool noUpdate_ = false;
    bool noFixedUpdate_ = false;
    uint64_t sequence_ = 0;
    ComponentKind kind_ = ComponentKind::Other;
    size_t registryIndex_ = 0; // place in the engine's update list, for removal without a search
    size_t kindIndex_ = 0;     // place in the engine's list of its kind
    LifeToken life_;
};
