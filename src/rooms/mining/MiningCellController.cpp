#include "rooms/mining/MiningCellController.h"

#include "board/CellController.h"
#include "board/MobController.h"
#include "board/MobsDatabase.h"
#include "core/LargeNumber.h"
#include "core/RuntimeDB.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/mining/ChangeResourceController.h"
#include "rooms/mining/DisplayResourcesCount.h"
#include "rooms/mining/MinePortalController.h"
#include "rooms/mining/MiningYield.h"
#include "rooms/mining/ResourcesDB.h"
#include "rooms/mining/ResourcesDisplayInfo.h"
#include "ui/MainCameraController.h"

namespace {
// Both hand slots hidden: the mob is back to bare hands.
constexpr int kNoHand = 6;
constexpr int kRightHand = 0;

// Out of line: GCC 12 warns falsely about a short literal assigned straight into the text.
[[gnu::noinline]] void SetText(Text& label, const std::string& text)
{
    label.text = text;
}

bool MiningOnScreen()
{
    return MainCameraController::ActiveRoom == RoomType::Mining;
}

void ShowYieldLabel(ResourceType type, double yield)
{
    // Only the display hangs on this chain: a missing panel, strip or counter drops the label, and
    // the deposit in Collect still follows.
    ChangeResourceController* panel = ChangeResourceController::Instance.get();
    if (!panel || !panel->resourcesDisplayInfoSmall) return;
    if (DisplayResourcesCount* counter = panel->resourcesDisplayInfoSmall->ResourceInfo(type))
        counter->InvokeIncome(yield);
}
} // namespace

void MiningCellController::Awake()
{
    cell_ = GetComponent<CellController>();
    if (ChangeResourceButton) {
        Ref<MiningCellController> self(this);
        ChangeResourceButton->SetOnlyListener([self] {
            if (self) self->OpenChangeResourcePanel();
        });
    }
}

void MiningCellController::OnEnable()
{
    if (!cell_) return;
    Ref<MiningCellController> self(this);
    mobChange_ = cell_->OnMobChange.Subscribe([self](MobController* mob) {
        if (self) self->SetStatus(mob);
    });
}

void MiningCellController::OnDisable()
{
    mobChange_.Unsubscribe();
}

MiningCell* MiningCellController::cell() const
{
    // Before Init there is no record, so a mob that arrives earlier is armed while the cell stays
    // idle.
    if (!initialised_ || !cell_ || !RuntimeDB::localUser) return nullptr;
    for (MiningCell& record : RuntimeDB::localUser->userProgress.MiningCells)
        if (record.index == cell_->index) return &record;
    return nullptr;
}

void MiningCellController::Init(const MiningCell& record)
{
    // Set first, because SetResourceToCell reaches the record through cell() and would otherwise
    // return at once.
    initialised_ = true;
    if (cell_) Arm(cell_->Mob());
    SetResourceToCell(record.resourceType);
}

// The chosen resource is applied again for a new mob, since the rate per tick comes from the mob's
// kind.
void MiningCellController::SetStatus(MobController* mob)
{
    Arm(mob);
    const MiningCell* record = cell();
    if (mob && record && record->resourceType != ResourceType::None)
        SetResourceToCell(record->resourceType);
    else
        Disable();
}

// Writes the choice first and mines second. A resource picked while no mob is here is still saved,
// then the cell idles; the choice waits in the record until SetStatus finds it with a mob.
void MiningCellController::SetResourceToCell(ResourceType type)
{
    MiningCell* record = cell();
    if (!record) return;
    const ResourceElement* element = ResourcesDB::Find(type);
    record->resourceType = type;
    const MobSO* mob = record->Mob.IsEmpty() ? nullptr : MobsDatabase::GetMob(record->Mob);
    // The plain rate of the mob's kind, 0 without one; the mining multiplier comes in later, in
    // Collect.
    record->resourcePerTick = mob ? mob->mobMining : 0;
    // A resource missing from the catalogue leaves the former tick in place.
    if (element) record->tick = element->resourceMineTick;
    if (ResourceImage) ResourceImage->sprite = element ? element->sprite : std::string();
    if (ResourcePerSecondText) ResourcePerSecondText->text = LargeNumber::ToString(record->resourcePerTick);
    RuntimeDB::SaveUser();
    // The old cycle ends before a new one may start, or two would deposit side by side.
    StopCollecting();

    if (type == ResourceType::None || !element || !cell_ || !cell_->Mob()) {
        Disable();
        return;
    }
    if (ResourceObj) {
        ResourceObj->sprite = element->texture;
        ResourceObj->gameObject().SetActive(true);
    }
    if (PortalController) PortalController->Enable(element->ResourceGlowColor);
    resourceType_ = type;
    // A delayBetweenTick of 2 and a resourceMineTick of 3 give 6 seconds. It is set before the
    // task starts because Collect copies it on entry.
    _waitTime = RuntimeDB::localUser->userProgress.MiningInfo.delayBetweenTick * element->resourceMineTick;
    Collector = StartTask(Collect(type, element->resourceMineTick));
    RuntimeDB::SaveUser();
}

void MiningCellController::Disable()
{
    if (CollectAnimator) CollectAnimator->SetTrigger(kDefaultTrigger);
    if (ResourceObj) ResourceObj->gameObject().SetActive(false);
    if (PortalController) PortalController->Disable();
    if (ResourcePerSecondText) SetText(*ResourcePerSecondText, kIdleText);
    StopCollecting();
}

void MiningCellController::OpenChangeResourcePanel()
{
    ChangeResourceController* panel = ChangeResourceController::Instance.get();
    if (!panel || !cell_) return;
    panel->Open();
    panel->Initialize(*cell_);
}

void MiningCellController::StopCollecting()
{
    StopTask(Collector);
    // IsMining tests this handle, so stopping the task is not enough; the handle has to be emptied
    // as well.
    Collector = {};
}

Task MiningCellController::Collect(ResourceType type, float tick)
{
    const float wait = _waitTime;
    PhaseClock clock;
    for (;;) {
        // A boost that starts or ends in mid-cycle counts from the next one.
        const UserBuffs& buffs = RuntimeDB::localUser->userProgress.UserBuffs;
        const float speed = buffs.miningSpeedMultiplier;
        const double multiplier = buffs.miningMultiplier;

        if (MiningOnScreen() && CollectAnimator) CollectAnimator->SetTrigger(kInTrigger);
        co_await clock.Wait((wait - 1) / speed);
        if (MiningOnScreen() && CollectAnimator) CollectAnimator->SetTrigger(kOutTrigger);
        co_await clock.Wait(kOutSeconds / speed);

        const MiningCell* record = cell();
        if (!record || !RuntimeDB::localUser) co_return;
        UserProgress& progress = RuntimeDB::localUser->userProgress;
        const double yield = MiningYield::PerTick(*record, progress, multiplier);
        if (MiningOnScreen()) ShowYieldLabel(type, yield);
        co_await clock.Wait(kDepositSeconds / speed);

        RuntimeDB::localUser->miningCurrency.AddResource(type, yield);
        if (MineIncomeInfo* income = progress.MiningIncome.GetMineIncomeInfo(type))
            MiningYield::CalculateIncome(*income, tick / speed);
        OnResourceAdd.Raise(type);
        co_await clock.Wait(kDepositSeconds / speed);
    }
}

// Puts a pickaxe in the mob's hand and empties the hands of the one armed before. A null mob only
// does the latter; the same mob again is just armed afresh.
void MiningCellController::Arm(MobController* mob)
{
    MobController* previous = armed_.get();
    if (previous && previous != mob) {
        // Gone to a fighting or another mining cell, it carries that cell's weapon now.
        CellController* holder = previous->gameObject().GetComponentInParent<CellController>();
        // A mob moved to a fighting cell may already hold its sword, and emptying its hands now
        // would take that away. The holder must also name it as its mob, so merely sitting under
        // another cell does not count.
        const bool armedElsewhere =
            holder && holder != cell_.get() && holder->Mob() == previous &&
            (holder->cellType == CellController::Type::Fighting || holder->cellType == CellController::Type::Mining);
        if (!armedElsewhere) previous->SetWeapon(MobController::MobWeaponType::pickaxe, kNoHand);
    }
    armed_ = mob;
    // The right hand, so that neighbours' pickaxes do not cross.
    if (mob) mob->SetWeapon(MobController::MobWeaponType::pickaxe, kRightHand);
}
