/*
 * Sorts one SDL event at a time into the frame's lists; event types that Translate does not name
 * leave the frame untouched. Mouse and touch both end in Pointer, which merges runs of moves,
 * while focus and window changes end in Pause, which drops repeats. The pause state and the
 * tracked finger outlive a frame, so a press in one frame can be matched with its release in a
 * later one.
 */
#include "platform/sdl/SdlEventTranslator.h"

// Only the newest entry is compared, so moves never merge across a press or release: Move, Move,
// Down, Move becomes Move, Down, Move.
void SdlEventTranslator::Pointer(FrameEvents& out, PointerEvent::Kind kind, Vec2 position)
{
    // Only the last position of a run of moves matters to the frame.
    if (kind == PointerEvent::Kind::Move && !out.pointer.empty() && out.pointer.back().kind == PointerEvent::Kind::Move)
        out.pointer.back().position = position;
    else
        out.pointer.push_back({kind, position});
}

void SdlEventTranslator::Pause(FrameEvents& out, bool paused)
{
    // Minimising also takes the focus: the game hears of each change once.
    if (paused == paused_) return;
    paused_ = paused;
    out.pauseChanges.push_back(paused);
}

void SdlEventTranslator::Translate(const SDL_Event& e, FrameEvents& out)
{
    using Kind = PointerEvent::Kind;
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out.quit = true; break;
    case SDL_APP_WILLENTERBACKGROUND: Pause(out, true); break;
    case SDL_APP_DIDENTERFOREGROUND: Pause(out, false); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: Pause(out, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: Pause(out, false); break;
        default: break;
        }
        break;
    // Mouse events that SDL makes up from touches are skipped: the finger events carry them.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Pointer(out, e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                {e.button.x * scaleX_, e.button.y * scaleY_});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Pointer(out, Kind::Move, {e.motion.x * scaleX_, e.motion.y * scaleY_});
        break;
    case SDL_FINGERDOWN:
        if (finger_) break; // a second finger is not a pointer
        finger_ = e.tfinger.fingerId;
        Pointer(out, Kind::Down, {e.tfinger.x * drawableW_, e.tfinger.y * drawableH_});
        break;
    case SDL_FINGERMOTION:
        // An empty finger_ equals no id, so motion is ignored while no finger is tracked.
        if (finger_ == e.tfinger.fingerId)
            Pointer(out, Kind::Move, {e.tfinger.x * drawableW_, e.tfinger.y * drawableH_});
        break;
    case SDL_FINGERUP:
        // Lifting another finger changes nothing. Once the tracked one lifts, a finger still
        // resting stays ignored until it touches down again.
        if (finger_ != e.tfinger.fingerId) break;
        finger_.reset();
        Pointer(out, Kind::Up, {e.tfinger.x * drawableW_, e.tfinger.y * drawableH_});
        break;
    case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_LEFT) out.keysDown.push_back(KeyCode::LeftArrow);
        if (e.key.keysym.sym == SDLK_RIGHT) out.keysDown.push_back(KeyCode::RightArrow);
        break;
    default: break;
    }
}
