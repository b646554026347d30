#pragma once
#include "platform/Component.h"
#include "platform/Task.h"

// Tells the runner that the main scene has finished initialising: one frame after the scene's objects
// started, so that objects they created in their own start have started too.
class MainSceneReadySignal : public Component {
protected:
    void Start() override;

private:
    Task SignalNextFrame();
};
