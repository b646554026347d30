#pragma once
#include "platform/Component.h"
#include "platform/Task.h"

class LayoutGroup;

// Beside a laid-out group whose children change size as they wake (texts, pictures): lays it out at
// once and twice more, 0.05 s and 0.1 s later, when created, started and enabled.
class LayoutRebuild : public Component {
public:
    static constexpr double kSecondPass = 0.05;
    static constexpr double kThirdPass = 0.1;

    bool RebuildOnStart = true;
    bool RebuildOnEnable = true;

    void Rebuild();

protected:
    void Awake() override { Rebuild(); }
    void Start() override;
    void OnEnable() override;

private:
    Task LaterPasses();
    LayoutGroup* Group() const;
};

// Lays its group out in the next frame's update when asked (updateLayout), once.
class ForceLayoutRebuild : public Component {
public:
    bool updateLayout = false;

protected:
    void Update() override;
};
