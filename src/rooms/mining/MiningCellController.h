#pragma once
#include "core/Enums.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"

class Animator;
class Button;
class CellController;
class Image;
class MinePortalController;
class MobController;
class SpriteRenderer;
class Text;
struct MiningCell;

// One mining cell, beside its CellController: while a mob stands on it and a resource is chosen, it mines
// that resource in an endless timed cycle; otherwise it idles with "-".
class MiningCellController : public Component {
public:
    static constexpr const char* kDefaultTrigger = "Default";
    static constexpr const char* kInTrigger = "In";
    static constexpr const char* kOutTrigger = "Out";
    static constexpr const char* kIdleText = "-";
    static constexpr float kOutSeconds = 0.3f;      // "Out" to the "+N" label
    static constexpr float kDepositSeconds = 0.15f; // the label to the deposit, and the deposit to the next cycle
    static constexpr float kSelectVolume = 0.6f;

    // Raised after every deposit with its resource; also raised for every resource to refresh counts.
    static inline SceneScoped<Event<ResourceType>> OnResourceAdd;

    Ref<SpriteRenderer> ResourceObj; // the resource block; its picture is the resource's texture
    Ref<Image> ResourceImage;
    Ref<Text> ResourcePerSecondText;
    Ref<Button> ChangeResourceButton;
    Ref<Animator> CollectAnimator;
    Ref<MinePortalController> PortalController;

    // The record is looked up again by the cell's index each time: the record list may grow (and move in
    // memory) while the cell lives.
    MiningCell* cell() const;
    ResourceType resourceType() const { return resourceType_; }
    float waitTime() const { return _waitTime; }
    bool IsMining() const { return static_cast<bool>(Collector); }

    void Init(const MiningCell& record);
    void SetStatus(MobController* mob);
    void SetResourceToCell(ResourceType type);
    void Disable();
    void OpenChangeResourcePanel();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task Collect(ResourceType type, float tick);
    void StopCollecting();
    void Arm(MobController* mob);

    Ref<CellController> cell_;
    bool initialised_ = false;
    TaskHandle Collector;
    float _waitTime = 0;
    ResourceType resourceType_ = ResourceType::None;
    Ref<MobController> armed_;
    Subscription mobChange_;
};
