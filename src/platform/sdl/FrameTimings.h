#pragma once

// Where the time of one frame went, in milliseconds.
struct FrameTimings {
    double frameMs = 0;   // from the start of the previous frame to the start of this one
    double logicMs = 0;   // events, updates, tasks and animators: everything before drawing
    double drawMs = 0;    // building the picture (world and interface)
    double presentMs = 0; // showing it: copy to the window, vsync and the frame-rate wait
    int sprites = 0;      // world pictures drawn (sprites and sparkles on screen)
    int interfaceItems = 0;
};
