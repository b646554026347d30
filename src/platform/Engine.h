#pragma once
#include "platform/Backend.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/TaskScheduler.h"
#include "platform/Time.h"

#include <functional>
#include <memory>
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

    template <class T> T* FindObjectOfType(bool includeInactive = false) const
    {
        for (Component* c : components_)
            if (c && !c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->gameObject().activeInHierarchy()))
                    return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->destroyRequested_)
                if (auto* t = dynamic_cast<T*>(c); t && (includeInactive || c->gameObject().activeInHierarchy()))
                    out.push_back(t);
        return out;
    }
    GameObject* FindObjectByName(const std::string& name, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Component*>& components() const { return components_; }

    // Objects created now belong to this scene (set while a scene is built).
    int buildingScene = 0;

private:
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
    std::vector<class Animator*> animators_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<std::function<void()>> pollers_;
    uint64_t nextSequence_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    float bottomReserve_ = 0;
    Engine* previous_ = nullptr;
};
