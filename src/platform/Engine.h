#pragma once
#include "platform/Backend.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/TaskScheduler.h"
#include "platform/Time.h"

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class IPreferenceStore;
class IAudioDevice;
class IHaptics;
class SceneManager;
class UiSystem;

struct EngineServices {
    IPreferenceStore* prefs = nullptr; // required
    IAudioDevice* audio = nullptr;     // null: a silent device
    IHaptics* haptics = nullptr;       // null: recorded pulses
};

// The main loop and every scene object. One engine is current at a time; game code reaches it
// through the static facades (Time, Input, PlayerPrefs, ...).
class Engine {
public:
    Engine(IPlatformBackend& backend, EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // events -> time -> input -> fixed steps -> Update -> tasks -> animators -> drawing -> destruction
    void RunFrame();
    void RunFrames(int count);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Tells every active component that the application was paused or resumed.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return paused_; }

    // Runs once per frame after events; used for network polling and the like.
    void AddFramePoller(std::function<void()> poll) { pollers_.push_back(std::move(poll)); }

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    TaskScheduler& tasks() { return tasks_; }
    SceneManager& scenes() { return *scenes_; }
    UiSystem& ui() { return *ui_; }
    IPlatformBackend& backend() { return backend_; }
    // The backend's screen, with the reserved strip at the bottom taken off the safe area.
    ScreenInfo screen() const;
    // Pixels at the bottom of the safe area that the game leaves free (an advert banner stands there).
    void SetBottomReserve(float pixels) { bottomReserve_ = pixels > 0 ? pixels : 0; }
    float BottomReserve() const { return bottomReserve_; }
    IPreferenceStore& prefs() { return *services_.prefs; }
    IAudioDevice& audio() { return *services_.audio; }
    IHaptics& haptics() { return *services_.haptics; }

    // Creation order. Types with a list of their own (see KindOf) are found without a scan or a cast.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const
    {
        T* found = nullptr;
        ForEachOfType<T>(includeInactive, [&found](T* t) {
            found = t;
            return false;
        });
        return found;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        ForEachOfType<T>(includeInactive, [&out](T* t) {
            out.push_back(t);
            return true;
        });
        return out;
    }
    // Every live component of a kind, in creation order; entries may be null until the end of the frame.
    const std::vector<Component*>& ComponentsOfKind(ComponentKind kind) const
    {
        return kinds_[static_cast<size_t>(kind)];
    }
    GameObject* FindObjectByName(const std::string& name, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Component*>& components() const { return components_; }

    // Objects created now belong to this scene (set while a scene is built).
    int buildingScene = 0;

    // Called whenever something may have changed which components are active and enabled.
    void ActivityChanged() { ++activityChanges_; }
    // The next pass rebuilds its lists; the one under way goes on as it is.
    void PassListsStale() { activeBuiltAt_ = ~uint64_t{0}; }

private:
    // Calls `visit` (returning false to stop) for each live T, in creation order.
    template <class T, class F> void ForEachOfType(bool includeInactive, F&& visit) const
    {
        constexpr ComponentKind kind = KindOf<T>();
        const auto& list = kind == ComponentKind::Other ? components_ : kinds_[static_cast<size_t>(kind)];
        for (Component* c : list) {
            if (!c || c->destroyRequested_ || !(includeInactive || c->gameObject().activeInHierarchy())) continue;
            T* t = nullptr;
            if constexpr (kind == ComponentKind::Other)
                t = dynamic_cast<T*>(c);
            else
                t = static_cast<T*>(c);
            if (t && !visit(t)) return;
        }
    }
    // Calls `visit` for every component of `list` (built when the pass began), without touching the
    // others. When a hook changes what is active, the rest of the pass walks every component, exactly
    // as a pass over the whole registry would, and returns false.
    template <class F> bool ForEachActive(const std::vector<Component*>& list, F&& visit);
    void RebuildActive();
    // Takes part in Update and FixedUpdate: started, active and enabled, and not in a closed panel.
    static bool Shown(const Component* c);

    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    GameObject& NewObject(const std::string& name, GameObject* parent);
    void RegisterComponent(Component* component);
    void RequestDestroy(GameObject* object);
    void RequestDestroy(Component* component);
    void DestroyPending();
    void DestroyScene(int sceneIndex);
    void CompactRegistries();
    void RemoveObjectNow(GameObject* object);
    void RemoveTree(GameObject* object);
    void RemoveComponentNow(Component* component);
    void AdvanceTime(double realSeconds);
    void RouteInput(const FrameEvents& events);
    void RunUpdates();
    void RunFixedUpdates();
    void AdvanceAnimators();

    IPlatformBackend& backend_;
    EngineServices services_;
    std::unique_ptr<IAudioDevice> ownedAudio_;
    std::unique_ptr<IHaptics> ownedHaptics_;
    TimeState time_;
    InputState input_;
    TaskScheduler tasks_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<UiSystem> ui_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::array<std::vector<Component*>, static_cast<size_t>(ComponentKind::Count)> kinds_;
    // Active and enabled, in creation order: those still to start, and those not in a closed panel
    // whose type has an Update or a FixedUpdate (one not yet called counts as having one).
    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    std::vector<Component*> fixedUpdating_;
    uint64_t activityChanges_ = 0;
    bool registryHoles_ = false;              // a removed component left a null in the lists
    std::vector<GameObject*> removedObjects_; // children before parents, freed at the next compaction
    std::vector<GameObject*> prunedParents_;  // live objects that lost children since the last compaction
    uint64_t activeBuiltAt_ = ~uint64_t{0};
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<std::function<void()>> pollers_;
    uint64_t nextSequence_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    float bottomReserve_ = 0;
    Engine* previous_ = nullptr;
};
