#pragma once
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"
#include "ui/CanvasController.h"

#include <functional>
#include <vector>

class CellController;
class GameObject;
class ResourceButton;
class ResourcesDisplayInfo;

// The resource panel: one entry per catalogue element, None included, to pick a mining cell's resource
// or to unlock one. It also owns the two counter strips; deposits are labelled on the small one.
class ChangeResourceController : public CanvasController {
public:
    using EntryTemplate = std::function<ResourceButton&(GameObject& container)>;

    static inline SceneScoped<Ref<ChangeResourceController>> Instance;

    Ref<GameObject> ButtonsContainer;
    EntryTemplate ResourceButton_pf;
    std::vector<Ref<ResourceButton>> resourceButtons;
    Ref<ResourcesDisplayInfo> resourcesDisplayInfoSmall;
    Ref<ResourcesDisplayInfo> resourcesDisplayInfoBig;

    // Prepares every entry for this mining cell.
    void Initialize(CellController& cell);
    void CloseResourcePanel();

protected:
    void Awake() override;
};
