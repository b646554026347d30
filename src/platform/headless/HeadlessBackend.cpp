/*
 * Each poll moves the input queued since the last one into events, replacing what it held, and
 * reports a quit once.
 */
#include "platform/headless/HeadlessBackend.h"

void HeadlessBackend::PollEvents(FrameEvents& events)
{
    events.pointer.assign(queued_.begin(), queued_.end());
    queued_.clear();
    events.keysDown.assign(keys_.begin(), keys_.end());
    keys_.clear();
    events.pauseChanges.assign(pauses_.begin(), pauses_.end());
    pauses_.clear();
    events.quit = quit_;
    quit_ = false;
}
