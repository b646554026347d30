#pragma once

class Animator;
class Canvas;
class CanvasGroup;

// The show and hide clips every panel uses: "Show" switches the canvas on at its start and fades the
// group in; "Hide" fades it out and switches the canvas off at its end.
class PanelAnimations {
public:
    static constexpr float kDefaultSeconds = 0.2f;

    static void AddShowHide(Animator& animator, Canvas& canvas, CanvasGroup* fade, float seconds = kDefaultSeconds);
};
