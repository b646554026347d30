#pragma once

class GameObject;
class UserInfoController;

// "UserInfo", stretched over its parent: gems beside a gem, the player level on a star, and the
// experience bar with the total experience on it. The game manager must exist before it starts: it
// listens to the level events.
class UserInfoTemplate {
public:
    static constexpr const char* kName = "UserInfo";

    static UserInfoController& Build(GameObject& parent);
};
