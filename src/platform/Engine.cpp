/*
 * Runs the frame loop and owns the scene objects, with flat lists of their components. RunFrame
 * takes input and time first, then fixed steps, updates, tasks and animators, draws, and then
 * destroys what was asked to go. Changes of activity raise a counter, and the lists the passes
 * walk are rebuilt when it differs from the value they were built at. Removal happens in two
 * stages: hooks run and list slots become null, then CompactRegistries closes the gaps and frees
 * the objects.
 */
#include "platform/Engine.h"

#include "platform/AwaitedWork.h"

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <stdexcept>

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(IPlatformBackend& backend, EngineServices services)
    : backend_(backend), services_(services), scenes_(std::make_unique<SceneManager>()),
      ui_(std::make_unique<UiSystem>())
{
    // Checked before g_current changes: a constructor that throws gets no destructor call to put
    // it back.
    if (!services_.prefs) throw std::invalid_argument("Engine needs a preference store");
    if (!services_.audio) {
        ownedAudio_ = std::make_unique<SilentAudioDevice>();
        services_.audio = ownedAudio_.get();
    }
    if (!services_.haptics) {
        ownedHaptics_ = std::make_unique<RecordingHaptics>();
        services_.haptics = ownedHaptics_.get();
    }
    previous_ = g_current;
    g_current = this;
}

// Hooks still run here and may call Engine::Current(), so g_current is put back last. Tasks are
// cleared twice because a hook can start new ones. Engines that overlap must end in reverse order
// of creation for previous_ to be right.
Engine::~Engine()
{
    tasks_.Clear();
    // Roots first, in creation order; each takes its tree with it.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->parent()) roots.push_back(o.get());
    for (GameObject* r : roots) {
        r->MarkDestroyed();
        RemoveObjectNow(r);
    }
    tasks_.Clear();
    CompactRegistries();
    objects_.clear();
    g_current = previous_;
}

Engine& Engine::Current()
{
    if (!g_current) throw std::logic_error("No engine is running");
    return *g_current;
}

ScreenInfo Engine::screen() const
{
    ScreenInfo s = backend_.Screen();
    // Never more than the safe area holds, so a canvas keeps a height.
    if (bottomReserve_ > 0) s.safeArea.h = std::max(1.0f, s.safeArea.h - bottomReserve_);
    return s;
}

bool Engine::HasCurrent()
{
    return g_current != nullptr;
}

GameObject& Engine::NewObject(const std::string& name, GameObject* parent)
{
    std::unique_ptr<GameObject> object(new GameObject());
    GameObject& o = *object;
    o.name = name;
    o.sequence_ = ++nextSequence_;
    o.sceneIndex_ = buildingScene;
    o.transform.owner_ = &o;
    objects_.push_back(std::move(object));
    if (parent) {
        o.parent_ = parent;
        o.activeInHierarchy_ = parent->activeInHierarchy_;
        o.hiddenByCanvas_ = parent->hiddenByCanvas_;
        parent->children_.push_back(&o);
        o.sceneIndex_ = parent->root()->sceneIndex_;
    }
    return o;
}

void Engine::RegisterComponent(Component* component)
{
    component->sequence_ = ++nextSequence_;
    component->registryIndex_ = components_.size();
    components_.push_back(component);
    if (component->kind_ != ComponentKind::Other) {
        auto& list = kinds_[static_cast<size_t>(component->kind_)];
        component->kindIndex_ = list.size();
        list.push_back(component);
    }
    ActivityChanged();
}

void Engine::RequestDestroy(GameObject* object)
{
    if (object->destroyRequested_) return;
    object->MarkDestroyed();
    ActivityChanged();
    pendingObjects_.push_back(object);
}

void Engine::RequestDestroy(Component* component)
{
    if (component->destroyRequested_) return;
    // From here isActiveAndEnabled is false, so passes skip it at once; OnDisable and OnDestroy
    // wait for RemoveComponentNow.
    component->destroyRequested_ = true;
    if (component->kind_ == ComponentKind::Canvas) component->gameObject_->RefreshHiddenByCanvas();
    ActivityChanged();
    pendingComponents_.push_back(component);
}

void Engine::RemoveComponentNow(Component* c)
{
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    // OnDestroy answers Awake: a component that was never awake goes without it. Tasks stop after
    // the hooks, so those a hook starts on this component end too.
    if (c->awoken_) c->OnDestroy();
    tasks_.StopAllOf(c);
    // Cleared, not erased: the list is being walked; CompactRegistries closes the gaps once.
    components_[c->registryIndex_] = nullptr;
    if (c->kind_ != ComponentKind::Other) kinds_[static_cast<size_t>(c->kind_)][c->kindIndex_] = nullptr;
    registryHoles_ = true;
    ActivityChanged(); // the active list must not be walked with this one in it
}

// The top of a removed tree leaves its parent's list when the lists are compacted, so that removing
// many children of one parent stays linear.
void Engine::RemoveObjectNow(GameObject* o)
{
    if (o->removed_) return;
    GameObject* parent = o->parent_;
    RemoveTree(o);
    if (parent && !parent->removed_) prunedParents_.push_back(parent);
}

void Engine::RemoveTree(GameObject* o)
{
    // Set first, so a hook that leads back here cannot remove the object twice; children join
    // removedObjects_ before their parent.
    o->removed_ = true;
    std::vector<GameObject*> kids = o->children_; // a hook may change the hierarchy
    for (GameObject* child : kids)
        if (!child->removed_ && child->parent_ == o) RemoveTree(child);
    for (auto& c : o->components_) RemoveComponentNow(c.get());
    // A hook may have given it new children: they go with it.
    for (GameObject* child : std::vector<GameObject*>(o->children_))
        if (!child->removed_ && child->parent_ == o) RemoveTree(child);
    o->children_.clear();
    removedObjects_.push_back(o);
}

void Engine::DestroyPending()
{
    // Hooks run by the removals can ask for more destruction, so this loops until both queues stay
    // empty. No object is freed before CompactRegistries, so a pending child already removed with
    // its parent can still be tested.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (Component* c : comps) {
            GameObject* owner = c->gameObject_;
            if (owner->destroyRequested_) continue; // goes with its object
            RemoveComponentNow(c);
            std::erase_if(owner->components_, [c](auto& p) { return p.get() == c; });
        }
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        // A pending child may already be gone with its pending parent.
        for (GameObject* o : objs) RemoveObjectNow(o);
    }
    CompactRegistries();
}

void Engine::CompactRegistries()
{
    // Goes before the freeing below, as it reads removed_ from the dead children.
    for (GameObject* parent : prunedParents_)
        if (!parent->removed_) std::erase_if(parent->children_, [](GameObject* c) { return c->removed_; });
    prunedParents_.clear();
    if (!removedObjects_.empty()) {
        // Closes the gaps in place, keeping creation order: of A, B, C with B removed, B is
        // released, C moves to slot 1 and kept ends at 2.
        size_t kept = 0;
        for (auto& o : objects_) {
            if (o->removed_) {
                o.release(); // freed below, children first
                continue;
            }
            objects_[kept++] = std::move(o);
        }
        objects_.resize(kept);
        auto removed = std::move(removedObjects_);
        removedObjects_.clear();
        for (GameObject* o : removed) {
            o->parent_ = nullptr;
            delete o;
        }
    }
    if (!registryHoles_) return;
    registryHoles_ = false;
    std::erase(components_, nullptr);
    // Places shift when nulls go, and RemoveComponentNow writes through these indices, so each
    // must match again.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    for (auto& list : kinds_) {
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->kindIndex_ = i;
    }
}

void Engine::DestroyScene(int sceneIndex)
{
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->parent_ && o->sceneIndex() == sceneIndex) roots.push_back(o.get());
    for (GameObject* r : roots) {
        r->MarkDestroyed();
        RemoveObjectNow(r);
    }
    std::erase_if(pendingObjects_, [](GameObject* p) { return p->removed_; });
    CompactRegistries();
}

GameObject* Engine::FindObjectByName(const std::string& name, bool includeInactive) const
{
    for (auto& o : objects_)
        if (o->name == name && !o->destroyRequested_ && (includeInactive || o->activeInHierarchy())) return o.get();
    return nullptr;
}

void Engine::SetApplicationPaused(bool paused)
{
    paused_ = paused;
    // A copy, because a hook may add components; those are not told of this change.
    std::vector<Component*> snapshot = components_;
    for (Component* c : snapshot)
        if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

// Game time is capped, then scaled; realtime gets the full amount. If the cap were 0.1, a 2-second
// stall at timeScale 0.5 would add 0.05 to time and 2 to realtime.
void Engine::AdvanceTime(double realSeconds)
{
    if (realSeconds < 0) realSeconds = 0;
    time_.unscaledDeltaTime = static_cast<float>(realSeconds);
    double scaled = std::min(realSeconds, static_cast<double>(TimeState::maximumDeltaTime)) * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;
    time_.realtime += realSeconds;
    ++time_.frameCount;
}

// Events are applied in order, so a press and release within one frame leave held false but set
// both rawDownThisFrame and upThisFrame. downThisFrame is set only for a press the interface did
// not take; a release is reported either way.
void Engine::RouteInput(const FrameEvents& events)
{
    input_.downThisFrame = input_.upThisFrame = input_.rawDownThisFrame = false;
    input_.keysDown = events.keysDown;
    for (const PointerEvent& e : events.pointer) {
        input_.position = e.position;
        switch (e.kind) {
        case PointerEvent::Kind::Move: ui_->PointerMove(e.position); break;
        case PointerEvent::Kind::Down: {
            input_.held = true;
            input_.rawDownThisFrame = true;
            bool taken = ui_->PointerDown(e.position);
            input_.pressOverInterface = taken;
            if (!taken) input_.downThisFrame = true;
            break;
        }
        case PointerEvent::Kind::Up:
            input_.held = false;
            input_.upThisFrame = true;
            ui_->PointerUp(e.position);
            break;
        }
    }
}

void Engine::RebuildActive()
{
    unstarted_.clear();
    updating_.clear();
    fixedUpdating_.clear();
    for (Component* c : components_) {
        if (!c || !c->isActiveAndEnabled()) continue;
        // Before the panel test, so a component in a closed panel still gets Start, though no
        // Update.
        if (!c->started_) unstarted_.push_back(c);
        if (c->gameObject_->hiddenByCanvas_ && !c->updatesInClosedPanels_) continue;
        if (!c->noUpdate_) updating_.push_back(c);
        if (!c->noFixedUpdate_) fixedUpdating_.push_back(c);
    }
    activeBuiltAt_ = activityChanges_;
}

// Once a visit changes activity the list is not read again, since it may lack components that just
// became active. Say it holds registry places 2, 5 and 9, and the visit to 5 changes something:
// places 6 to n - 1 follow from components_, so 9 is still visited once. That walk filters only
// nulls, so the visitor must test each component itself.
template <class F> bool Engine::ForEachActive(const std::vector<Component*>& list, F&& visit)
{
    const uint64_t stamp = activityChanges_;
    const size_t n = components_.size(); // components made during the pass wait for the next one
    size_t next = 0;                     // registry place after the last component visited
    for (size_t k = 0; k < list.size(); ++k) {
        Component* c = list[k];
        next = c->registryIndex_ + 1;
        visit(c);
        if (activityChanges_ != stamp) {
            for (size_t i = next; i < n; ++i)
                if (Component* rest = components_[i]) visit(rest);
            return false;
        }
    }
    return true;
}

bool Engine::Shown(const Component* c)
{
    return c->started_ && c->isActiveAndEnabled() && (!c->gameObject_->hiddenByCanvas_ || c->updatesInClosedPanels_);
}

// Catches up in whole steps and carries the rest over: were the step 0.02, going from fixedTime 0
// to time 0.05 would run two steps and leave 0.01. The small tolerance keeps rounding from
// delaying a step that is due. Shown needs started_, so no FixedUpdate comes before Start.
void Engine::RunFixedUpdates()
{
    while (time_.fixedTime + TimeState::fixedDeltaTime <= time_.time + 1e-9) {
        time_.fixedTime += TimeState::fixedDeltaTime;
        if (activeBuiltAt_ != activityChanges_) RebuildActive();
        ForEachActive(fixedUpdating_, [](Component* c) {
            if (Shown(c)) c->FixedUpdate();
        });
    }
}

void Engine::RunUpdates()
{
    if (activeBuiltAt_ != activityChanges_) RebuildActive();
    const bool allStarted = ForEachActive(unstarted_, [](Component* c) {
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    });
    // Every component the list held is active, so awake, and now started.
    if (allStarted) unstarted_.clear();
    // A Start hook may have changed activity, so the lists are checked again before Update.
    if (activeBuiltAt_ != activityChanges_) RebuildActive();
    ForEachActive(updating_, [](Component* c) {
        if (Shown(c)) c->Update();
    });
}

void Engine::AdvanceAnimators()
{
    const auto& animators = kinds_[static_cast<size_t>(ComponentKind::Animator)];
    // Fixed before the loop: an animator added meanwhile waits for the next frame. Slots are read
    // by index, since an addition can move the list's storage.
    size_t n = animators.size();
    for (size_t i = 0; i < n; ++i) {
        auto* a = static_cast<Animator*>(animators[i]);
        if (a && a->isActiveAndEnabled()) a->Advance(time_.deltaTime);
    }
}

void Engine::RunFrame()
{
    // Before the pollers, so answers awaited under a simulated clock are there for them in this
    // frame.
    if (backend_.ClockIsSimulated()) AwaitedWork::SettleAll();
    FrameEvents events;
    backend_.PollEvents(events);
    for (bool p : events.pauseChanges) SetApplicationPaused(p);
    if (events.quit) quitRequested_ = true;
    for (auto& poll : pollers_) poll();
    AdvanceTime(backend_.FrameSeconds());
    RouteInput(events);
    RunFixedUpdates();
    RunUpdates();
    tasks_.ResumeDue(time_);
    AdvanceAnimators();
    backend_.Present(*this);
    DestroyPending();
    scenes_->EndOfFrame();
}

void Engine::RunFrames(int count)
{
    for (int i = 0; i < count; ++i) RunFrame();
}
