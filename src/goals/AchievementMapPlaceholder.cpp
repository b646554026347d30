/*
 * Draws one node of the achievements map and the lines leaving it, from what the player holds.
 * Awake prepares the node as not openable, with a padlock if it has a sprite for one. Connect then
 * colours the line to one target and sets the node's own state through ShowHeld. A press on a held
 * node opens the shared description with the node's element.
 */
#include "goals/AchievementMapPlaceholder.h"

#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "goals/AchievementDescription.h"
#include "goals/AchievementMapElement.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace {
// False without a player, so the whole map then counts as locked.
bool Holds(int index)
{
    bool rewarded = false;
    return RuntimeDB::localUser && RuntimeDB::localUser->userProgress.Achievements.HaveAchievement(index, rewarded);
}
} // namespace

void AchievementMapPlaceholder::Awake()
{
    // A lock picture assigned beforehand is kept. With neither picture nor sprite the node has no
    // padlock, and ShowHeld skips that step.
    if (!lockImage && !lockSprite.empty()) {
        // A small padlock in the corner: the node's own picture, greyed, still says what it is for.
        GameObject& lock = GameObject::Create("Lock", &gameObject());
        // With kLockSize 22 both offsets are -22 / 2 + 4 = -7 from the {1, 1} corner.
        lock.AddComponent<RectTransform>().SetBox({1, 1}, {kLockSize, kLockSize},
                                                  {-kLockSize / 2 + 4, -kLockSize / 2 + 4});
        Image& image = lock.AddComponent<Image>();
        image.sprite = lockSprite;
        image.preserveAspect = true;
        // The padlock lies over the node and must not take the pointer from it.
        image.raycastTarget = false;
        lockImage = &image;
    }
    if (Button) {
        // Stays off until ShowHeld finds the achievement held, so a press before the first Connect
        // opens nothing.
        Button->interactable = false;
        Ref<AchievementMapPlaceholder> self(this);
        Button->SetOnlyListener([self] {
            if (self) self->ShowAchievementDescription();
        });
    }
}

void AchievementMapPlaceholder::Connect(const ::AchievementMapElement& target)
{
    const int index = target.AchievementElement.index;
    const auto line = std::find_if(Connections.begin(), Connections.end(),
                                   [index](const Connection& connection) { return connection.achievement == index; });
    // A target without a line here is no error: the controller connects a node to itself just to
    // refresh its state, which happens further down.
    if (line != Connections.end()) {
        if (line->ConnectionImage) {
            // Holding the target is not enough. If it needs 3 and 4 and the player lacks 4, the
            // line stays in kOpenLine.
            const bool green = Holds(index) && UserHaveUnlockedPreviousAchievements(target.AchievementElement);
            line->ConnectionImage->color = green ? kHeldLine : kOpenLine;
        } else {
            EngineLog::Error("Achievement map: the line to " + std::to_string(index) + " (" +
                             target.AchievementElement.description + ") from \"" + gameObject().name + "\" to \"" +
                             target.gameObject().name + "\" has no picture");
        }
    }
    // The node's own state: whether its neighbour is held says nothing about it.
    if (AchievementMapElement) ShowHeld(Holds(AchievementMapElement->AchievementElement.index));
}

// The one place that changes a node's look, so button, padlock and picture tint cannot disagree.
// Parts the node lacks are skipped.
void AchievementMapPlaceholder::ShowHeld(bool held)
{
    if (Button) Button->interactable = held;
    if (lockImage) lockImage->gameObject().SetActive(!held);
    if (AchievementMapElement && AchievementMapElement->achievementImage)
        AchievementMapElement->achievementImage->color = held ? Color::White() : kLockedPicture;
}

bool AchievementMapPlaceholder::UserHaveUnlockedPreviousAchievements(const AchievementElement& element)
{
    return std::all_of(element.cannotUnlockWithout.begin(), element.cannotUnlockWithout.end(), Holds);
}

void AchievementMapPlaceholder::ShowAchievementDescription()
{
    if (description && AchievementMapElement) description->Open(AchievementMapElement->AchievementElement);
}

// Changes the look but not the player's record, so the next Connect on a node with an element sets
// the state from the record again.
void AchievementMapPlaceholder::ForceConnect()
{
    ShowHeld(true);
}
