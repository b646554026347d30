#pragma once

class Button;
class GameObject;

// A square menu button at the left or the right end of a room's bottom row: its picture over its name.
class MenuButtonTemplate {
public:
    enum class End { Left, Right };

    static Button& Build(GameObject& controls, const char* name, End end, const char* icon, const char* labelKey);
};
