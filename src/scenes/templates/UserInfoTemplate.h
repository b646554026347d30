#pragma once

class GameObject;
class UserInfoController;

// "UserInfo": gems, the player level and the experience bar, a box at the top right of its parent.
// The game manager must exist before it starts: it listens to the level events.
class UserInfoTemplate {
public:
    static constexpr const char* kName = "UserInfo";

    static UserInfoController& Build(GameObject& parent);
};
