#pragma once

struct MainSceneContext;

// The main camera's rig: its parent "CameraRig" fits the view to the screen; the camera carries the sky
// and, on an anchor that undoes the fit's shift, the transition strip, so both go along from room to
// room. The strip is made inactive; the scene wakes it once everything is wired.
class CameraBuilder {
public:
    static void Build(MainSceneContext& scene);
};
