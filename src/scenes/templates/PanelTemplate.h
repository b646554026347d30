#pragma once
#include "platform/Math.h"
#include "scenes/InterfaceLayer.h"

#include <string>

class Animator;
class Button;
class Canvas;
class CanvasController;
class CanvasGroup;
class GameObject;

// The skeleton every panel shares: its own sorted canvas with a fade group and the show/hide animation,
// a dimmed full-screen backdrop that closes it, a window in the middle and a close button under the
// window's contents. Built inactive: add the panel's controller, Wire it, set its fields, then activate
// the root. Controls are named after their field plus the panel's name ("closeButton:NoCurrencyPopup").
// A panel without a parent is a root canvas inside the screen's safe area.
class PanelTemplate {
public:
    struct Options {
        InterfaceLayer layer = InterfaceLayer::Menu;
        Vec2 windowSize{440, 340};
        // Not negative: the window keeps its width but takes the screen's height less this margin at the
        // top and the bottom, so a tall panel still fits a short or notched screen.
        float heightMargin = -1;
        std::string closeLabelKey = "popup_ok"; // empty: no close button
        bool backdrop = true;
    };
    struct Parts {
        GameObject* root = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Animator* animator = nullptr;
        GameObject* window = nullptr;
        Button* closeButton = nullptr;
        Button* backgroundCloseButton = nullptr;
    };

    static Parts Build(GameObject* parent, const std::string& name, const Options& options);
    static Parts Build(GameObject* parent, const std::string& name) { return Build(parent, name, Options{}); }
    // Hands the skeleton's canvas, animation and buttons to the panel's controller, and the button that
    // opens the panel, when it has one.
    static void Wire(CanvasController& controller, const Parts& parts, Button* openButton = nullptr);
    static std::string ControlName(const std::string& field, const std::string& panelName);
    // The window's bold heading from its text key, centred `top` reference pixels below its top edge.
    static void Title(GameObject& window, const std::string& key, float width, float top, int size = 38,
                      float height = 52);
};
