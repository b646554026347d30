/*
 * Maintains the object tree: transforms, parent links, cached activity and canvas flags, and the
 * component hooks that follow from them. Creation and destruction are passed to the current
 * engine. SetActive and SetParent first settle the cached flags down the subtree, then tell the
 * engine through ActivityChanged, and run hooks last through PropagateActivation. Attach brings a
 * new component to the same state as its object. Parent and child links are plain pointers, while
 * components are owned by their object.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"

#include <algorithm>

Transform::World Transform::world() const
{
    GameObject* p = owner_->parent();
    if (!p) return {localPosition, localScale};
    const World up = p->transform.world();
    // With a parent at x 10 and scale 2, local x 3 lands at 10 + 3 * 2 = 16.
    return {up.position + localPosition.Scaled(up.scale), localScale.Scaled(up.scale)};
}

void Transform::SetPosition(Vec3 world)
{
    GameObject* p = owner_->parent();
    if (!p) {
        localPosition = world;
        return;
    }
    const World up = p->transform.world();
    Vec3 base = up.position;
    Vec3 s = up.scale;
    Vec3 d = world - base;
    // Undoes world(): for a parent at x 10 with scale 2, world x 16 gives local (16 - 10) / 2 = 3.
    // An axis with zero parent scale cannot be inverted and gets 0.
    localPosition = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0, s.z != 0 ? d.z / s.z : 0};
}

GameObject& GameObject::Create(const std::string& name, GameObject* parent)
{
    return Engine::Current().NewObject(name, parent);
}

void GameObject::Destroy(GameObject* object)
{
    if (object) Engine::Current().RequestDestroy(object);
}

void GameObject::Destroy(Component* component)
{
    if (component) Engine::Current().RequestDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject& object)
{
    // Set on the root because sceneIndex() reads the flag there.
    object.root()->persistent_ = true;
}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy()
{
    // Relies on the parent's cached flag, so the refresh must run from the top down.
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return; // the subtree below already agrees
    activeInHierarchy_ = now;
    for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

bool GameObject::HasClosedCanvas() const
{
    // A canvas already marked for destruction no longer hides anything.
    for (auto& c : components_)
        if (c->kind_ == ComponentKind::Canvas && !c->enabled_ && !c->destroyRequested_) return true;
    return false;
}

void GameObject::RefreshHiddenByCanvas()
{
    const bool now = (parent_ && parent_->hiddenByCanvas_) || HasClosedCanvas();
    if (now == hiddenByCanvas_) return;
    hiddenByCanvas_ = now;
    for (GameObject* child : children_) child->RefreshHiddenByCanvas();
}

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    // Under an inactive parent the effective state cannot change, so the switch is stored and no
    // hooks run.
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    activeSelf_ = active;
    // The whole subtree's state is settled before any hook runs, as hooks may look anywhere in it.
    RefreshActiveInHierarchy();
    Engine::Current().ActivityChanged();
    if (parentActive) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool nowActive)
{
    // Indexed with the size read again each turn, as a hook may add components and move the
    // vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_) continue;
        if (nowActive) {
            if (!c->awoken_) {
                // Set before the call so that a nested activation from inside Awake does not run
                // it again.
                c->awoken_ = true;
                c->Awake();
            }
            // Asked again because Awake may have switched the object or the component off.
            if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
        } else if (c->enabledCalled_) {
            // Reached only after a matching OnEnable, which keeps the two hooks paired.
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    // A hook may have changed the hierarchy; walk a copy.
    std::vector<GameObject*> kids = children_;
    // Skips children that a hook has switched off or moved elsewhere.
    for (GameObject* child : kids)
        if (child->activeSelf_ && child->parent_ == this) child->PropagateActivation(nowActive);
}

GameObject* GameObject::root()
{
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void GameObject::SetParent(GameObject* newParent)
{
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // would make a cycle
    // Taken before relinking, to compare with the state under the new parent.
    bool wasActive = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        // sceneIndex() reads the root's index, so the copy lets this object keep its scene if it
        // is later detached.
        sceneIndex_ = parent_->root()->sceneIndex_;
    }
    RefreshActiveInHierarchy();
    RefreshHiddenByCanvas();
    Engine::Current().ActivityChanged();
    bool nowActive = activeInHierarchy();
    // Moving between two active parents, or two inactive ones, runs no hooks.
    if (wasActive != nowActive && activeSelf_) PropagateActivation(nowActive);
}

int GameObject::SiblingIndex() const
{
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetAsLastSibling()
{
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

GameObject* GameObject::Find(const std::string& path) const
{
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* c : children_) {
        if (c->name != head || c->destroyRequested_) continue;
        if (slash == std::string::npos) return c;
        // With two children named "a", "a/b" tries the second when the first has no "b".
        if (GameObject* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// An object is not its own descendant: the walk starts at the parent.
bool GameObject::IsDescendantOf(const GameObject* ancestor) const
{
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

int GameObject::sceneIndex() const
{
    const GameObject* r = this;
    while (r->parent_) r = r->parent_;
    // A persistent root gives -1 for its whole tree.
    return r->persistent_ ? -1 : r->sceneIndex_;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    // Set before Awake runs, since Component::GetComponent goes through this pointer.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Current().RegisterComponent(c);
    // On an inactive object Awake waits until PropagateActivation first reaches the component.
    if (activeInHierarchy()) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed or disabled the component, or a nested activation may have
        // enabled it already.
        if (c->enabled_ && !c->destroyRequested_ && activeInHierarchy() && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
}

// Only marks the subtree; the links stay, and Find and GetComponent skip what is marked.
void GameObject::MarkDestroyed()
{
    destroyRequested_ = true;
    for (auto& c : components_) c->destroyRequested_ = true;
    for (GameObject* child : children_) child->MarkDestroyed();
}
