#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class AchievementDescription;
class AchievementMapElement;
class Button;
class GameObject;
class Image;
struct AchievementElement;

// One line of the map, to the node of `achievement` (an index).
struct Connection {
    Ref<Image> ConnectionImage;
    int achievement = 0;
};

// One node of the achievements map: openable and unlocked-looking exactly when the player holds it.
class AchievementMapPlaceholder : public Component {
public:
    static constexpr Color kHeldLine = Color::Rgb(92, 200, 72);
    static constexpr Color kOpenLine = Color::Rgb(110, 110, 110);
    static constexpr Color kLockedPicture = Color::Rgb(70, 70, 70, 190); // a locked node's picture, greyed
    static constexpr float kLockSize = 22;

    Ref<::AchievementMapElement> AchievementMapElement;
    Ref<::Button> Button;
    std::vector<Connection> Connections;
    std::string lockSprite; // the lock picture made on creation
    Ref<Image> lockImage;
    Ref<AchievementDescription> description;

    void Connect(const ::AchievementMapElement& target);
    // Holds every prerequisite of the element (true for none).
    static bool UserHaveUnlockedPreviousAchievements(const AchievementElement& element);
    void ShowAchievementDescription();
    // Openable, lock hidden; no rule of the game calls it.
    void ForceConnect();

protected:
    void Awake() override;

private:
    void ShowHeld(bool held);
};
