#pragma once

class Animator;

// The transition strip's "show" and "hide": it slides up into its place, or down out of the view, easing
// in and out. Each slide runs from the end state of the other.
class StripClips {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kHiddenDrop = 12; // world units under its place: below any view

    // The strip's height under its place at time t of a slide from `fromDrop` to `toDrop`.
    static float Drop(float t, float fromDrop, float toDrop);
    // `shownY`: the strip's local height when shown.
    static void AddTo(Animator& animator, float shownY);
};
