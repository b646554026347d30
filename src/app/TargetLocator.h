#pragma once
#include "platform/Math.h"

#include <string>

class Engine;
class GameObject;

// Where on the screen a script presses for a name: registered script targets first (cells such as
// "mob:0"), then scene object names. Interface objects are hit at the centre of their rectangle, world
// objects at the camera's projection of their hit area's centre (or of the object when it has none).
class TargetLocator {
public:
    struct Result {
        Vec2 point;
        std::string error; // empty when found
        bool ok() const { return error.empty(); }
    };

    static Result Locate(const Engine& engine, const std::string& name);
    static Result PointOf(const Engine& engine, GameObject& object);
    // The object a name stands for, as Locate finds it; null with the reason when there is none that is shown.
    static GameObject* Find(const Engine& engine, const std::string& name, std::string& error);
    // Active, and no enclosing canvas switched off: a closed panel keeps its objects active.
    static bool IsShown(const GameObject& object);
};
