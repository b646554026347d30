/*
 * Turns changes of a component's enabled flag into hook calls and hands its tasks to the current
 * engine's scheduler. Enabling runs Awake once, then OnEnable; disabling runs OnDisable only to
 * match an earlier OnEnable. While the object is inactive, no hook runs here.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

Component::~Component() = default;

Transform& Component::transform() const
{
    return gameObject_->transform;
}

const std::string& Component::name() const
{
    return gameObject_->name;
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (kind_ == ComponentKind::Canvas) gameObject_->RefreshHiddenByCanvas();
    Engine::Current().ActivityChanged();
    if (destroyRequested_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        if (!awoken_) {
            // Set before the call, so a SetEnabled made inside Awake cannot run Awake again.
            awoken_ = true;
            Awake();
        }
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::Update()
{
    // The flag keeps this component out of later update lists; the pass under way goes on with the
    // lists it has.
    noUpdate_ = true;
    Engine::Current().PassListsStale();
}

void Component::FixedUpdate()
{
    noFixedUpdate_ = true;
    Engine::Current().PassListsStale();
}

bool Component::isActiveAndEnabled() const
{
    return enabled_ && !destroyRequested_ && gameObject_->activeInHierarchy();
}

TaskHandle Component::StartTask(Task task)
{
    return Engine::Current().tasks().Start(this, std::move(task));
}

void Component::StopTask(TaskHandle& handle)
{
    Engine::Current().tasks().Stop(handle);
    handle = {};
}

void Component::StopAllTasks()
{
    Engine::Current().tasks().StopAllOf(this);
}

bool Component::IsTaskRunning(TaskHandle handle) const
{
    return Engine::Current().tasks().IsRunning(handle);
}
