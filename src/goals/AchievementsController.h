/*
 * Declares the canvas for the achievements map: a list of nodes, a list of the elements placed on
 * them, and one description panel with its close button.
 */
#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "ui/CanvasController.h"

#include <vector>

class AchievementDescription;
class AchievementMapElement;
class AchievementMapPlaceholder;
class Button;

// The achievements map. Every new unlock refreshes it while it is enabled.
class AchievementsController : public CanvasController {
public:
    std::vector<Ref<AchievementMapPlaceholder>> Placeholders;
    std::vector<Ref<AchievementMapElement>> mapElements;
    Ref<AchievementDescription> _AchievementDescription;
    Ref<Button> descriptionCloseButton;

    void UnlockAllPlaceholders(int index);
    void ConnectPlaceholders(int index);
    void Open() override;
    void Close() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AchievementMapElement* ElementOf(int index) const;
    // Held as a member so that the subscription outlasts the call that makes it.
    Subscription unlocks_;
};
