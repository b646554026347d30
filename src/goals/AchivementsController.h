/*
 * Declares a canvas screen that keeps placeholders and elements for a map, with a description and
 * its close button. The element and button types are only forward-declared here, so code that
 * dereferences these handles must include their own headers.
 */
#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "ui/CanvasController.h"

#include <vector>

class AchivementDescription;
class AchivementMapElement;
class AchivementMapPlaceholder;
class Button;

// The achievements map. Every new unlock refreshes it while it is enabled.
class AchivementsController : public CanvasController {
public:
    std::vector<Ref<AchivementMapPlaceholder>> Placeholders;
    std::vector<Ref<AchivementMapElement>> mapElements;
    Ref<AchivementDescription> _AchivementDescription;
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
    AchivementMapElement* ElementOf(int index) const;
    Subscription unlocks_;
};
