#pragma once
#include "platform/Component.h"
#include "platform/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GameObject;

// An authored animation: a length, events at given times, and an optional sampler that poses the
// object at time t (0..length) for drawing.
struct AnimationClip {
    struct Marker {
        float time = 0;
        std::string name;
        std::function<void()> action;
    };
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Marker> events;
    std::function<void(GameObject&, float)> sample;
};

// Triggers and flags by name. A trigger whose name matches a clip plays that clip from its start; a
// flag may switch between two clips. Events fire when playback passes their time, also at the end.
class Animator : public Component {
public:
    Animator() : Component(ComponentKind::Animator) {}
    void AddClip(AnimationClip clip);
    // A clip several animators play; it is shared, never copied.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // While `flag` is true `whenTrue` plays, else `whenFalse` (either may be empty).
    void BindFlag(const std::string& flag, const std::string& whenTrue, const std::string& whenFalse);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }

    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void Play(const std::string& clip);

    const std::string& CurrentClip() const { return current_; }
    float CurrentTime() const { return time_; }
    bool IsPlaying() const { return !current_.empty() && playing_; }
    // The most recent triggers set (up to kHistoryLimit), oldest first; tests and the headless runner read it.
    const std::vector<std::string>& TriggerHistory() const { return triggers_; }
    float speed = 1;

    // Raised for every clip event, after its action.
    Event<const std::string&> onClipEvent;

    // Advanced by the engine after timed tasks, in game time.
    void Advance(float dt);

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    struct FlagBinding {
        std::string whenTrue, whenFalse;
    };
    std::map<std::string, FlagBinding> flagClips_;
    std::map<std::string, bool> flags_;
    std::vector<std::string> triggers_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool fresh_ = false; // events at time 0 are still due
};
