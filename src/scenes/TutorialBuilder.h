#pragma once

struct MainSceneContext;

// The tutorial object with its step panels, on the tutorial layer. Built last, after the panels: its
// start defeats the first boss through the dungeon and opens the new-mob pop-up. The steps' texts are
// the keys "tutorial_step_<n>"; each panel is "TutorialStep:<n>" with its label "TutorialText:<n>", an
// arrow "TutorialPointer:<n>" over what the step asks for, and on a panel that only tells something a
// "TutorialHelpButton:<n>" that moves on.
class TutorialBuilder {
public:
    static constexpr const char* kName = "Tutorial";
    static void Build(MainSceneContext& scene);
};
