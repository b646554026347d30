/*
 * Hands queued pointer events to a single poll, then empties the queue.
 */
#include "app/ScriptedInputBackend.h"

void ScriptedInputBackend::PollEvents(FrameEvents& events)
{
    inner_.PollEvents(events);
    events.pointer.insert(events.pointer.end(), queued_.begin(), queued_.end());
    queued_.clear();
}
