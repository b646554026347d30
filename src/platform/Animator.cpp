/*
 * Plays named clips for one scene object. Triggers, flag changes and direct calls all end in Play,
 * which rewinds and poses the object; Advance then moves the time on, fires the events it passes
 * and poses again. Clips are looked up by name at each step, so one can be replaced while it
 * plays.
 */
#include "platform/Animator.h"

#include "platform/BoundedHistory.h"
#include "platform/GameObject.h"

void Animator::AddClip(AnimationClip clip)
{
    AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip)
{
    if (!clip) return;
    std::string name = clip->name;
    clips_[name] = std::move(clip);
}

void Animator::BindFlag(const std::string& flag, const std::string& whenTrue, const std::string& whenFalse)
{
    flagClips_[flag] = {whenTrue, whenFalse};
}

void Animator::SetTrigger(const std::string& name)
{
    AppendBounded(triggers_, name);
    if (HasClip(name)) Play(name);
}

void Animator::SetBool(const std::string& name, bool value)
{
    // Worked out before the write below. A first set counts as a change, so setting an unknown
    // flag to false still plays its whenFalse clip.
    bool changed = !flags_.count(name) || flags_[name] != value;
    flags_[name] = value;
    if (!changed) return;
    auto it = flagClips_.find(name);
    if (it == flagClips_.end()) return;
    const std::string& clip = value ? it->second.whenTrue : it->second.whenFalse;
    if (!clip.empty() && HasClip(clip)) Play(clip);
}

bool Animator::GetBool(const std::string& name) const
{
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void Animator::Play(const std::string& clip)
{
    current_ = clip;
    time_ = 0;
    playing_ = true;
    fresh_ = true;
    if (auto it = clips_.find(clip); it != clips_.end() && it->second->sample) it->second->sample(gameObject(), 0);
}

void Animator::Advance(float dt)
{
    if (!playing_) return;
    auto it = clips_.find(current_);
    if (it == clips_.end()) {
        playing_ = false;
        return;
    }
    // Held, not copied: an event may play another clip or replace this one.
    const std::shared_ptr<const AnimationClip> held = it->second;
    const AnimationClip& clip = *held;
    std::string playing = current_;
    float from = time_;
    float to = time_ + dt * speed;
    bool wrapped = false;
    // A non-looping clip of length 1 at time 0.9, moved on by 0.2, is cut from 1.1 to 1 and stops;
    // an event at 1 still fires.
    if (to >= clip.length) {
        if (clip.loop && clip.length > 0) {
            wrapped = true;
        } else {
            to = clip.length;
            playing_ = false;
        }
    }
    // An event exactly at `from` belongs to the previous step, unless fresh_ is set, as Play does
    // so that one at time 0 fires.
    bool includeStart = fresh_;
    fresh_ = false;
    float limit = wrapped ? clip.length : to;
    for (auto& e : clip.events) {
        bool due = (e.time > from || (includeStart && e.time >= from)) && e.time <= limit;
        if (!due) continue;
        if (e.action) e.action();
        onClipEvent.Raise(e.name);
        if (current_ != playing || time_ != from) return; // the event changed the animation
    }
    time_ = wrapped ? to - clip.length : to;
    if (wrapped) fresh_ = true;
    if (clip.sample) clip.sample(gameObject(), time_);
}
