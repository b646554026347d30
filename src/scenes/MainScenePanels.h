#pragma once
#include "scenes/InterfaceLayer.h"

#include <span>

class Button;
class CanvasController;
struct MainSceneContext;

// The main scene's panels and pop-ups, one entry each. They are built after the game manager (its Start
// replaces the listeners of the level change, which some panels' rows join), in table order; a panel on
// the menu layer with an opener joins the main interface's group of menu panels, of which one is open at
// a time. Adding a panel is one entry here.
class MainScenePanels {
public:
    struct Entry {
        const char* name;
        InterfaceLayer layer;
        const char* openerButton; // the opener's object name among the rooms' controls; null: the game opens it
        // Builds the panel on its layer with its opener (null if none) and hands it to the scene; returns
        // the panel if it is one of the shared panel base.
        CanvasController* (*build)(MainSceneContext& scene, InterfaceLayer layer, Button* opener);
    };

    static std::span<const Entry> Table();
    static void Build(MainSceneContext& scene);
};
