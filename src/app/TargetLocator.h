#pragma once
#include "platform/Math.h"

#include <string>

class Engine;
class GameObject;

// Where on the screen a script presses for a name: registered script targets first (cells such as
// "mob:0"), then scene object names, the shown object first when several share a name. Interface
// objects are hit at the centre of their rectangle, world objects at the camera's projection of their
// hit area's centre (or of the object when it has none).
class TargetLocator {
public:
    struct Result {
        Vec2 point;
        std::string error; // empty when found
        bool ok() const { return error.empty(); }
    };

    // What a press at a name's point would do now. `kind` says what the object is: "button" (an
    // interface button), "cell" (a board cell), "world" (an object of the rooms that takes taps, such
    // as the crafting table's blocks, slots and end spot) or "" (anything else, pressed all the same).
    // `error` says why the press would not reach it: unknown, hidden, off screen, disabled (a button
    // that is not interactable, or board input switched off) or covered (by what).
    struct Reach {
        GameObject* object = nullptr;
        Vec2 point;
        std::string kind;
        std::string error;
        bool ok() const { return error.empty(); }
    };

    static Result Locate(const Engine& engine, const std::string& name);
    static Reach Press(Engine& engine, const std::string& name);
    static Result PointOf(const Engine& engine, GameObject& object);
    // The object a name stands for, as Locate finds it; null with the reason when there is none that is shown.
    // `shownCount` (when given) is how many shown objects have the name.
    static GameObject* Find(const Engine& engine, const std::string& name, std::string& error,
                            int* shownCount = nullptr);
    // Active, and no enclosing canvas switched off: a closed panel keeps its objects active.
    static bool IsShown(const GameObject& object);
    // The object's name with those of its parents: "MainCanvas/UpgradesPanel/closeButton".
    static std::string Path(const GameObject& object);
};
