#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <memory>
#include <string>
#include <vector>

class GameObject;

// Position, rotation (degrees about z) and scale relative to the parent.
struct Transform {
    Vec3 localPosition;
    Vec3 localScale = Vec3::One();
    float localRotation = 0;

    struct World {
        Vec3 position;
        Vec3 scale;
    };

    Vec3 position() const { return world().position; }
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const { return world().scale; }
    // Position and scale in one walk up the parents.
    World world() const;
    GameObject& gameObject() const { return *owner_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
};

// A scene object. Owned by the engine; destroyed at the end of the frame in which Destroy was asked.
class GameObject {
public:
    // Creates an object in the scene being built (or the active scene), under `parent` if given.
    static GameObject& Create(const std::string& name, GameObject* parent = nullptr);
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps the object's root, and so the whole tree, alive across scene changes.
    static void DontDestroyOnLoad(GameObject& object);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform;

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and SetParent, so asking costs nothing.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyRequested_; }
    // Under a switched-off Canvas (on this object or a parent): a closed panel. Cached like
    // activeInHierarchy; the per-frame Update and FixedUpdate passes skip such objects.
    bool hiddenByCanvas() const { return hiddenByCanvas_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* root();
    // Local position, rotation and scale are kept, as the game's "make X the parent" expects.
    void SetParent(GameObject* newParent);
    int SiblingIndex() const;
    void SetAsLastSibling();
    // Direct child by name, or a path "a/b/c".
    GameObject* Find(const std::string& path) const;
    bool IsDescendantOf(const GameObject* ancestor) const;

    template <class T, class... A> T& AddComponent(A&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T> T* GetComponent() const
    {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->destroyRequested_) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    template <class T> T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    int sceneIndex() const;
    uint64_t sequence() const { return sequence_; }
    const LifeToken& Life() const { return life_; }

private:
    friend class Engine;
    friend class Component;
    GameObject() = default;
    // A kind the engine knows is a compare, not a cast.
    template <class T> static T* As(Component* c)
    {
        constexpr ComponentKind kind = KindOf<T>();
        if constexpr (kind == ComponentKind::Other)
            return dynamic_cast<T*>(c);
        else
            return c->kind() == kind ? static_cast<T*>(c) : nullptr;
    }
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void RefreshActiveInHierarchy();
    void RefreshHiddenByCanvas();
    bool HasClosedCanvas() const;
    void MarkDestroyed();

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool hiddenByCanvas_ = false;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    bool removed_ = false; // hooks ran, freed once the engine compacts its lists
    int sceneIndex_ = -1;
    uint64_t sequence_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_;
};

template <class T> T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}
