#pragma once
#include "board/BoardFixture.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/dungeon/DungeonProgressBarController.h"
#include "rooms/dungeon/DungeonProgressElement.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "rooms/dungeon/FightMobController.h"
#include "rooms/dungeon/FightingCellController.h"
#include "rooms/dungeon/MobTakenDamageController.h"
#include "rooms/dungeon/RoomOnScreen.h"
#include "scenes/animation/DamageLabelClips.h"
#include "scenes/templates/MobModelTemplate.h"
#include "ui/MainUIController.h"
#include "ui/NewPopupCanvas.h"

#include <cmath>
#include <vector>

// A player past the tutorial whose fighting cells hold the given kinds ("" for an empty cell), facing
// `boss` with `health` left.
inline User DungeonPlayer(std::vector<std::string> fighters, const std::string& boss = "SlimeFirst", double health = 80,
                          const std::string& current = "SlimeFirst")
{
    User user = BoardPlayer({"", "", "", ""});
    auto& p = user.userProgress;
    for (size_t i = 0; i < fighters.size(); ++i) {
        p.FightCells.emplace_back(static_cast<int>(i));
        p.FightCells.back().Mob = MobReference(fighters[i]);
    }
    p.DungeonProgress.Mob = MobReference(boss);
    p.DungeonProgress.mobHealth = health;
    p.CurrentMob = MobReference(current);
    return user;
}

// The main room of the game with a dungeon room made of plain parts next to it: the boss view on the
// shared mob model, its labels with their real clip, the damage and potion buttons, the chapter strip
// and the new-mob pop-up.
class DungeonTest : public BoardTest {
protected:
    static constexpr int kLabels = 3;
    static constexpr int kSlots = 6;

    DungeonTest() { ResetDungeon(); }
    ~DungeonTest() override
    {
        game.reset();
        ResetDungeon();
    }

    static void ResetDungeon()
    {
        RoomOnScreen::Set(RoomType::Main);
        for (Event<>* event : {&DungeonRoomController::updateDungeonUI, &DungeonRoomController::checkMobHealth,
                               &DungeonRoomController::onMobDefeat, &Inventory::OnPotionsCountChanged})
            event->Clear();
        DungeonRoomController::onMobTypeDefeat.Clear();
        DungeonRoomController::onChapterOpened.Clear();
    }

    void StartDungeon(User player)
    {
        RuntimeDB::localUser = std::make_unique<User>(std::move(player));
        RuntimeDB::canDebug = true;
        MobsDatabase::SetInstance(catalogue);
        g().LoadScene(1, [this] {
            auto& camera = GameObject::Create("Main Camera");
            camera.transform.localPosition = {0, 0, -10};
            camera.AddComponent<Camera>();
            MakeAudio();
            parts = MainRoomBuilder::Build(camera, MainSceneSettings{});
            BuildDungeon();
        });
        ASSERT_TRUE(g().StepUntil([] { return GameManager::Instance && GameManager::Instance->isInitialize; }, 10));
        g().Step();
    }

    // Past the cells' random start (up to two seconds).
    void StartFighting(User player)
    {
        ASSERT_NO_FATAL_FAILURE(StartDungeon(std::move(player)));
        g().StepSeconds(FightingCellController::kMaxStartDelay + 0.05);
    }

    static DungeonRoomController& room() { return *DungeonRoomController::Instance; }
    static DungeonProgress& dungeon() { return progress().DungeonProgress; }
    static FightMobController& boss() { return *room().fightMobController; }
    static FightingCellController& Fighter(const std::string& name)
    {
        return *Cell(name).GetComponent<FightingCellController>();
    }

    // The moments of every hit, tap and instant damage from now on.
    void RecordHits()
    {
        hits_ = DungeonRoomController::checkMobHealth.Subscribe([this] { hitTimes.push_back(Time::time()); });
    }
    double MeanInterval() const
    {
        return hitTimes.size() < 2 ? 0 : (hitTimes.back() - hitTimes.front()) / (hitTimes.size() - 1);
    }

    Button* damageButton = nullptr;
    Button* usePotionButton = nullptr;
    Button* usePotionByAdButton = nullptr;
    Text* potionsCount = nullptr;
    Text* damageText = nullptr;
    DungeonProgressBarController* strip = nullptr;
    NewPopupCanvas* popup = nullptr;
    std::vector<double> hitTimes;

private:
    static Button& MakeButton(GameObject& parent, const char* name)
    {
        return GameObject::Create(name, &parent).AddComponent<Button>();
    }
    static Text& MakeText(GameObject& parent, const char* name)
    {
        return GameObject::Create(name, &parent).AddComponent<Text>();
    }

    static FightMobController& BossView(GameObject& parent)
    {
        GameObject& object = GameObject::Create("FightMob", &parent);
        object.SetActive(false);
        auto& view = object.AddComponent<FightMobController>();
        view.model = &MobModelTemplate::Build(object);
        view.MobHealthSlider = &GameObject::Create("MobHealthSlider", &object).AddComponent<Slider>();
        view.healthText = &MakeText(object, "healthText");
        for (int i = 0; i < kLabels; ++i) {
            GameObject& labelObject = GameObject::Create("Label", &object);
            auto& label = labelObject.AddComponent<MobTakenDamageController>();
            label.takenDamageText = &labelObject.AddComponent<Text>();
            label.mobRenderer = view.model->material;
            label.animator = &labelObject.AddComponent<Animator>();
            DamageLabelClips::AddTo(*label.animator, label, labelObject, label.takenDamageText.get(), {});
            view.mobTakenDamageController.emplace_back(&label);
        }
        object.SetActive(true);
        for (const auto& label : view.mobTakenDamageController) label->DisableSelf();
        return view;
    }

    void BuildDungeon()
    {
        GameObject& dungeonRoom = *parts.rooms[static_cast<size_t>(RoomType::Dungeon)];
        GameObject& object = GameObject::Create("DungeonRoomController", &dungeonRoom);
        object.SetActive(false);
        auto& controller = object.AddComponent<DungeonRoomController>();
        controller.mobToFightContainer = &GameObject::Create("mobToFightContainer", &object);
        controller.containerAnimator = &controller.mobToFightContainer->AddComponent<Animator>();
        controller.fightMobTemplate = &BossView;
        controller.damageButton = damageButton = &MakeButton(object, "DamageButton");
        controller.useDivideHealthPotionButton = usePotionButton = &MakeButton(object, "UseDivideHealthPotionButton");
        controller.useDivideHealthPotionByAdButton = usePotionByAdButton =
            &MakeButton(object, "UseDivideHealthPotionByAdButton");
        controller.potionsCountText = potionsCount = &MakeText(object, "potionsCountText");
        controller.damagePerSecondText = damageText = &MakeText(object, "damagePerSecondText");
        for (float x : {-2.f, 2.f}) {
            GameObject& point = GameObject::Create("FightPosition", &object);
            point.transform.localPosition = {x, 2, 0};
            controller.fightPositions.emplace_back(&point);
        }
        GameObject& stripObject = GameObject::Create("ProgressBar", &object);
        strip = &stripObject.AddComponent<DungeonProgressBarController>();
        strip->progressSlider = &GameObject::Create("progressSlider", &stripObject).AddComponent<Slider>();
        strip->ChapterNameText = &MakeText(stripObject, "ChapterNameText");
        for (int i = 0; i < kSlots; ++i) {
            GameObject& slotObject = GameObject::Create("Slot", &stripObject);
            auto& slot = slotObject.AddComponent<DungeonProgressElement>();
            slot.mobImage = &GameObject::Create("mobImage", &slotObject).AddComponent<Image>();
            slot.lockedImage = &GameObject::Create("lockedImage", &slotObject).AddComponent<Image>();
            strip->ProgressElements.emplace_back(&slot);
        }
        controller.progressBarController = strip;

        GameObject& popupObject = GameObject::Create("NewPopupCanvas");
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<NewPopupCanvas>();
        popup->okButton = &MakeButton(popupObject, "okButton");
        popup->image = &GameObject::Create("image", &popupObject).AddComponent<Image>();
        popup->description = &MakeText(popupObject, "description");
        popupObject.SetActive(true);
        object.SetActive(true);
    }

    Subscription hits_;
};
