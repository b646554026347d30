/*
 * Runs one node of the achievements map: its padlock, its button, its picture and the lines to its
 * neighbours. Awake builds the parts and leaves the button off; Connect then reads the user's
 * record, colours the line to one target and refreshes the node's own look through ShowHeld. A
 * press on the enabled button opens the description panel with the node's element.
 */
#include "goals/AchivementMapPlaceholder.h"

#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "goals/AchivementDescription.h"
#include "goals/AchivementMapElement.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace {
// The call needs a variable for the reward state, which is ignored here: a held achievement counts
// whether or not it was rewarded. With no local user nothing is held.
bool Holds(int index)
{
    bool rewarded = false;
    return RuntimeDB::localUser && RuntimeDB::localUser->userProgress.Achivements.HaveAchivement(index, rewarded);
}
} // namespace

void AchivementMapPlaceholder::Awake()
{
    // A lock already assigned is kept; a new one is made only when there is a sprite to show on
    // it.
    if (!lockImage && !lockSprite.empty()) {
        // A small padlock in the corner: the node's own picture, greyed, still says what it is for.
        GameObject& lock = GameObject::Create("Lock", &gameObject());
        lock.AddComponent<RectTransform>().SetBox({1, 1}, {kLockSize, kLockSize},
                                                  {-kLockSize / 2 + 4, -kLockSize / 2 + 4});
        Image& image = lock.AddComponent<Image>();
        image.sprite = lockSprite;
        image.preserveAspect = true;
        image.raycastTarget = false;
        lockImage = &image;
    }
    if (Button) {
        // Off until ShowHeld finds the achievement held, so a press before the first Connect opens
        // nothing.
        Button->interactable = false;
        Ref<AchivementMapPlaceholder> self(this);
        Button->SetOnlyListener([self] {
            if (self) self->ShowAchivementDescription();
        });
    }
}

void AchivementMapPlaceholder::Connect(const ::AchivementMapElement& target)
{
    const int index = target.AchivementElement.index;
    const auto line = std::find_if(Connections.begin(), Connections.end(),
                                   [index](const Connection& connection) { return connection.achivement == index; });
    if (line != Connections.end()) {
        if (line->ConnectionImage) {
            // Holding the target is not enough: if element 7 needs 3 and 5, and the user holds 7
            // and 3 but not 5, the line stays kOpenLine.
            const bool green = Holds(index) && UserHaveUnlockedPreviousAchivements(target.AchivementElement);
            line->ConnectionImage->color = green ? kHeldLine : kOpenLine;
        } else {
            EngineLog::Error("Achievement map: the line to " + std::to_string(index) + " (" +
                             target.AchivementElement.description + ") from \"" + gameObject().name + "\" to \"" +
                             target.gameObject().name + "\" has no picture");
        }
    }
    // The node's own state: whether its neighbour is held says nothing about it.
    if (AchivementMapElement) ShowHeld(Holds(AchivementMapElement->AchivementElement.index));
}

void AchivementMapPlaceholder::ShowHeld(bool held)
{
    if (Button) Button->interactable = held;
    if (lockImage) lockImage->gameObject().SetActive(!held);
    if (AchivementMapElement && AchivementMapElement->achivementImage)
        AchivementMapElement->achivementImage->color = held ? Color::White() : kLockedPicture;
}

bool AchivementMapPlaceholder::UserHaveUnlockedPreviousAchivements(const AchivementElement& element)
{
    // An element with an empty list passes, since all_of is true for an empty range.
    return std::all_of(element.cannotUnlockWithout.begin(), element.cannotUnlockWithout.end(), Holds);
}

void AchivementMapPlaceholder::ShowAchivementDescription()
{
    if (description && AchivementMapElement) description->Open(AchivementMapElement->AchivementElement);
}

void AchivementMapPlaceholder::ForceConnect()
{
    // Changes the look alone and records no unlock; a later Connect sets the look from the user's
    // record again.
    ShowHeld(true);
}
