/*
 * Feeds hand-made SDL events to the translator and checks the pointer, pause, key and quit output
 * it gathers for a frame. The translator remembers things between events, such as which finger is
 * down and whether the game is paused, so the order of events matters and a test that reuses one
 * object builds on its earlier state.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

namespace {
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and motion and button events lay out their coordinates differently, so
    // the type decides which member is filled.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Window(Uint8 what)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

FrameEvents Translated(SdlEventTranslator& t, const std::vector<SDL_Event>& events)
{
    FrameEvents out;
    // The events share one FrameEvents, as if they had arrived in the same frame; that is what
    // lets successive moves merge.
    for (const SDL_Event& e : events) t.Translate(e, out);
    return out;
}

using Kind = PointerEvent::Kind;
} // namespace

TEST(SdlEventTranslator, LeftButtonBecomesThePointerInDrawablePixels)
{
    SdlEventTranslator t;
    t.SetPointerScale(2, 2); // a high-density screen
    // Six events leave four: the two moves merge and the right button is dropped. The final move
    // is reported with no left button held, at 40 * 2 = 80.
    FrameEvents out =
        Translated(t, {Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEMOTION, 11, 21),
                       Mouse(SDL_MOUSEMOTION, 15, 25), Mouse(SDL_MOUSEBUTTONUP, 15, 25),
                       Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEMOTION, 40, 40)});
    ASSERT_EQ(out.pointer.size(), 4u);
    EXPECT_EQ(out.pointer[0].kind, Kind::Down);
    EXPECT_EQ(out.pointer[0].position, Vec2(20, 40));
    EXPECT_EQ(out.pointer[1].kind, Kind::Move); // two moves in a row: the last one counts
    EXPECT_EQ(out.pointer[1].position, Vec2(30, 50));
    EXPECT_EQ(out.pointer[2].kind, Kind::Up);
    EXPECT_EQ(out.pointer[3].position, Vec2(80, 80));
}

TEST(SdlEventTranslator, FirstFingerIsThePointerAndTouchMiceAreIgnored)
{
    SdlEventTranslator t;
    t.SetDrawableSize(540, 960);
    // Finger 7 owns the pointer until it lifts, so the touches of finger 8 in between give
    // nothing. The move to (0.6, 0.5) becomes 0.6 * 540 = 324 and 0.5 * 960 = 480.
    FrameEvents out = Translated(t, {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
                                     Mouse(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                     Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
                                     Finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f), Finger(SDL_FINGERUP, 8, 0.2f, 0.2f),
                                     Finger(SDL_FINGERUP, 7, 0.6f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0, 0)});
    ASSERT_EQ(out.pointer.size(), 4u);
    EXPECT_EQ(out.pointer[0].kind, Kind::Down);
    EXPECT_EQ(out.pointer[0].position, Vec2(270, 240));
    EXPECT_EQ(out.pointer[1].kind, Kind::Move);
    EXPECT_EQ(out.pointer[1].position, Vec2(324, 480));
    EXPECT_EQ(out.pointer[2].kind, Kind::Up);
    EXPECT_EQ(out.pointer[3].kind, Kind::Down); // once the first finger is up, a new one may press
}

TEST(SdlEventTranslator, FocusAndMinimisingPauseOncePerChange)
{
    SdlEventTranslator t;
    struct Case {
        std::vector<Uint8> events;
        std::vector<bool> changes;
    } cases[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, {true}},
        {{SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}, {false}},
        {{SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MOVED}, {true, false}},
    };
    for (const Case& c : cases) { // in sequence: each case starts where the previous left off
        std::vector<SDL_Event> events;
        for (Uint8 w : c.events) events.push_back(Window(w));
        // Losing focus and being minimised make one pause, and the third case is empty because the
        // game is already running by then.
        EXPECT_EQ(Translated(t, events).pauseChanges, c.changes);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(Translated(t, {quit}).quit);
}

TEST(SdlEventTranslator, ArrowKeyPressesAreKeptAndAutoRepeatsAndOtherKeysAreNot)
{
    auto key = [](SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        return e;
    };
    SdlEventTranslator t;
    const FrameEvents out = Translated(t, {key(SDLK_RIGHT), key(SDLK_RIGHT, 1), key(SDLK_a), key(SDLK_LEFT)});
    EXPECT_EQ(out.keysDown, (std::vector<KeyCode>{KeyCode::RightArrow, KeyCode::LeftArrow}));
}
