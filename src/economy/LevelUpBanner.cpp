/*
 * Turns level gains and won chapters into queued messages and shows them one at a time. OnLevelUp
 * compares the current limits with the last snapshot to describe what was gained, while ChapterWon
 * builds its text from the next family and the active boss. Both put a Moment in waiting_. Update
 * takes the front one when nothing is showing and waitWhile allows it, and HideAfterDelay clears
 * showing_ so that the next can follow.
 */
#include "economy/LevelUpBanner.h"

#include "board/GameManager.h"
#include "board/MobSO.h"
#include "board/MobsDatabase.h"
#include "core/EnumExtensions.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/AudioController.h"
#include "ui/LocalizationService.h"
#include "ui/RoomCanvasController.h"

#include <algorithm>

namespace {
// Only the first {0} is replaced; a text without one comes back unchanged.
std::string Replaced(std::string text, const std::string& value)
{
    const size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}
} // namespace

LevelUpBanner::Snapshot LevelUpBanner::Now()
{
    // With no user the snapshot is all zeros.
    if (!RuntimeDB::localUser) return {};
    const UserProgress& progress = RuntimeDB::localUser->userProgress;
    return {progress.Level.userLevel, progress.CanUnlockedMobsCells, progress.CanUnlockedSpawnerCells,
            progress.CanUnlockedFightingCells};
}

std::string LevelUpBanner::Describe(const Snapshot& before, const Snapshot& after,
                                    const std::vector<std::string>& roomsOpened)
{
    std::vector<std::string> lines;
    std::string cells;
    const std::pair<int, const char*> rises[] = {{after.mobCells - before.mobCells, kBoardKey},
                                                 {after.spawnerCells - before.spawnerCells, kSpawnerKey},
                                                 {after.fightCells - before.fightCells, kFightingKey}};
    // Only rises are listed. Rises of 2, 0 and 1 give the board label with +2, a comma, then the
    // fighting label with +1. The first entry starts with a space because the heading is put
    // directly in front of it.
    for (const auto& [rise, key] : rises) {
        if (rise <= 0) continue;
        cells += (cells.empty() ? " " : ", ") + LocalizationService::GetTranslate(key) + " +" + std::to_string(rise);
    }
    if (!cells.empty()) lines.push_back(LocalizationService::GetTranslate(kCellsKey) + cells);
    for (const std::string& room : roomsOpened)
        lines.push_back(Replaced(LocalizationService::GetTranslate(kRoomKey), room));
    // The description is never without a line: if no cell or room was gained, the fallback text
    // stands in.
    if (lines.empty()) lines.push_back(LocalizationService::GetTranslate(kNothingKey));
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void LevelUpBanner::Start()
{
    if (!canvas) canvas = gameObject().GetComponent<Canvas>();
    if (canvas) canvas->SetEnabled(false);
    // Taken before subscribing, so the first level-up is measured from the state at start. From an
    // empty snapshot, every cell the player already had would be announced as new.
    last_ = Now();
    Ref<LevelUpBanner> self(this);
    levelUp_ = GameManager::onLevelUp.Subscribe([self] {
        if (self) self->OnLevelUp();
    });
}

void LevelUpBanner::OnLevelUp()
{
    const Snapshot now = Now();
    const Snapshot before = last_;
    if (now.level <= before.level) {
        last_ = now; // limits raised without a new level (a start, a repaired record)
        return;
    }
    // Moved on before the tutorial check, so a level passed silently is not announced later. If
    // level 4 comes during the tutorial and level 5 after it, the banner for 5 lists only what
    // came since 4.
    last_ = now;
    if (RuntimeDB::localUser && RuntimeDB::localUser->userProgress.TutorialProgress.IsRunning()) return;
    Queue({Replaced(LocalizationService::GetTranslate(kTitleKey), std::to_string(now.level)),
           Describe(before, now, RoomsOpenedBetween(before.level, now.level)), levelSprite});
}

void LevelUpBanner::ChapterWon(MobType next)
{
    if (RuntimeDB::localUser && RuntimeDB::localUser->userProgress.TutorialProgress.IsRunning()) return;
    const std::string family = LocalizationService::FamilyName(next);
    std::string text = Replaced(LocalizationService::GetTranslate(kChapterNextKey), family);
    std::string sprite = levelSprite;
    const auto& catalogue = MobsDatabase::Instance();
    const MobSO* boss = catalogue ? catalogue->GetActiveFightMob() : nullptr;
    // The boss line and its picture are added only if the active fight mob belongs to the family
    // just opened; otherwise the message keeps the level picture and the single line.
    if (boss && boss->MobType == next) {
        text += "\n" + Replaced(LocalizationService::GetTranslate(kChapterBossKey),
                                family + " " + std::to_string(static_cast<int>(boss->MobTier)));
        if (mobSprite) sprite = mobSprite(boss->id());
    }
    Queue({LocalizationService::GetTranslate(kChapterTitleKey), text, sprite});
}

void LevelUpBanner::Queue(Moment moment)
{
    waiting_.push_back(std::move(moment));
}

void LevelUpBanner::Update()
{
    // A moment held back here stays at the front of the queue, so order is kept and nothing is
    // lost while waitWhile holds.
    if (showing_ || waiting_.empty() || (waitWhile && waitWhile())) return;
    Moment moment = std::move(waiting_.front());
    waiting_.pop_front();
    shown_ = moment.description;
    if (title) title->text = moment.title;
    if (description) description->text = moment.description;
    // A moment without a sprite leaves the icon as it was.
    if (icon && !moment.sprite.empty()) icon->sprite = moment.sprite;
    if (canvas) canvas->SetEnabled(true);
    showing_ = true;
    AudioController::PlayOneShotByTypeUI(SoundType::upgrade, kVolume, HapticType::Success);
    StartTask(HideAfterDelay());
}

// The lower bound is excluded and the upper one included: going from 4 to 6 finds rooms that
// unlock at 5 and 6, and a jump of several levels misses none between. Sorting by RoomType makes
// the order independent of the search.
std::vector<std::string> LevelUpBanner::RoomsOpenedBetween(int before, int after) const
{
    std::vector<const RoomCanvasController*> opened;
    for (RoomCanvasController* room : Engine::Current().FindObjectsOfType<RoomCanvasController>(true))
        if (room->LevelToUnlock > before && room->LevelToUnlock <= after) opened.push_back(room);
    std::sort(opened.begin(), opened.end(),
              [](const RoomCanvasController* a, const RoomCanvasController* b) { return a->RoomType < b->RoomType; });
    std::vector<std::string> names;
    for (const RoomCanvasController* room : opened)
        names.push_back(
            LocalizationService::GetTranslate("room_name_" + std::string(EnumExtensions::GetName(room->RoomType))));
    return names;
}

Task LevelUpBanner::HideAfterDelay()
{
    auto wait = WaitSeconds(kShowSeconds); // named: see WaitUntil
    co_await wait;
    // Until this is cleared Update starts no other moment, so at most one hide task runs at a
    // time.
    showing_ = false;
    if (canvas) canvas->SetEnabled(false);
}
