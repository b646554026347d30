/*
 * Builds the panels, pop-ups and banners of the main scene from one table. Each entry gives a
 * name, an interface layer, the object name of an opening button if there is one, and a function
 * that makes the panel and wires it to the game manager, the settings or the services.
 * MainScenePanels::Build walks the table in order, finds each opener and calls the function, then
 * registers menu panels with the main interface controller. A function returns null when there is
 * no panel to register. The rooms, the HUD read-outs and the game manager must exist before that,
 * because openers and events are taken from them.
 */
#include "scenes/MainScenePanels.h"
#include "scenes/art/SpriteIds.h"

#include "board/GameManager.h"
#include "core/GameLogger.h"
#include "economy/CurrencyOffersController.h"
#include "economy/LevelUpBanner.h"
#include "economy/OfflineRewardController.h"
#include "economy/UpgradesUIController.h"
#include "goals/AchievementDescription.h"
#include "goals/AchievementsController.h"
#include "goals/AchievementsListener.h"
#include "goals/DailyTaskDB.h"
#include "goals/DailyTasksUIController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "rooms/crafting/PotionsController.h"
#include "rooms/crafting/PotionsDatabase.h"
#include "rooms/crafting/RecipeBookController.h"
#include "rooms/dungeon/DungeonRoomController.h"
#include "rooms/mining/ChangeResourceController.h"
#include "rooms/mining/ResourcesDisplayInfo.h"
#include "scenes/MainSceneContext.h"
#include "scenes/rooms/CraftingRoomBuilder.h"
#include "scenes/rooms/MainRoomBuilder.h"
#include "scenes/rooms/MiningRoomBuilder.h"
#include "scenes/rooms/PotionsButtons.h"
#include "scenes/templates/AchievementsPanelTemplate.h"
#include "scenes/templates/BoostReadoutsTemplate.h"
#include "scenes/templates/ChapterPopupTemplate.h"
#include "scenes/templates/CloudChoicePopupTemplate.h"
#include "scenes/templates/CurrencyOffersPanelTemplate.h"
#include "scenes/templates/DailyTasksPanelTemplate.h"
#include "scenes/templates/GameSettingsPanelTemplate.h"
#include "scenes/templates/LevelUpBannerTemplate.h"
#include "scenes/templates/NewCellPopupTemplate.h"
#include "scenes/templates/NewPopupTemplate.h"
#include "scenes/templates/NoCurrencyPopupTemplate.h"
#include "scenes/templates/OfflineRewardPanelTemplate.h"
#include "scenes/templates/PotionsPanelTemplate.h"
#include "scenes/templates/PrivacyPolicyTemplate.h"
#include "scenes/templates/RecipeBookPanelTemplate.h"
#include "scenes/templates/ResourcePanelTemplate.h"
#include "scenes/templates/UpgradesPanelTemplate.h"
#include "services/AdsController.h"
#include "services/PrivacyPolicyController.h"
#include "services/ReviewController.h"
#include "tutorial/TutorialManager.h"
#include "ui/AudioController.h"
#include "ui/ChapterPopupDialogController.h"
#include "ui/GameSettings.h"
#include "ui/MainUIController.h"
#include "ui/NewPopupCanvas.h"
#include "ui/NoCurrencyController.h"

#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {
constexpr const char* kListenerName = "AchivementsListener";
constexpr const char* kDailyTasksFile = "daily_tasks.json";
constexpr const char* kPrivacyPage = "privacy.html";

// A file's address for the browser: "file://" and the absolute path, with what a URL cannot hold escaped.
std::string FileUrl(const std::filesystem::path& file)
{
    std::string url = "file://";
    // Works byte by byte, as unsigned char, so that bytes above 127 give a valid argument to
    // isalnum and a hex index from 0 to 15.
    for (unsigned char c : file.generic_string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            url += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            url += '%';
            // The high four bits come first, then the low four. A space is 32, so 32 >> 4 gives 2
            // and 32 & 15 gives 0, which makes "%20".
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

// Each panel binds its open button when it wakes, at the end of its template.
CanvasController* Upgrades(MainSceneContext&, InterfaceLayer layer, Button* opener)
{
    return &UpgradesPanelTemplate::Build(nullptr, opener, layer);
}

// The panel is also handed to the interface controller. Both directions of the review flow are
// wired here: the panel's request goes to the game manager, and the outcome comes back to the
// panel.
CanvasController* Settings(MainSceneContext& scene, InterfaceLayer layer, Button* opener)
{
    GameSettings& panel = GameSettingsPanelTemplate::Build(nullptr, AudioController::Instance.get(), opener, layer);
    scene.ui->GameSettings = &panel;
    Ref<GameManager> manager(scene.gameManager);
    panel.openAppReview.Set([manager] {
        if (manager) manager->OpenAppReview();
    });
    Ref<GameSettings> shown(&panel);
    // The event belongs to the ReviewController class, not to this scene, so it can fire when the
    // panel is gone; the Ref is tested for that. The panel keeps what Subscribe returns.
    panel.reviewEnded = ReviewController::OnFlowEnded.Subscribe([shown](bool reviewed) {
        if (shown) shown->ShowReviewResult(reviewed);
    });
    return &panel;
}

// Declared ahead of its definition because Achievements passes it on before that point.
void ShowRewardedAd(std::function<void()> reward);

CanvasController* Achievements(MainSceneContext&, InterfaceLayer layer, Button* opener)
{
    GameObject::Create(kListenerName).AddComponent<AchievementsListener>();
    AchievementsController& map = AchievementsPanelTemplate::Build(nullptr, opener, layer);
    map._AchievementDescription->showRewardedAd.Set(ShowRewardedAd);
    // A function rather than a value, so the tutorial's state is read each time the panel asks,
    // not fixed while the scene is being built.
    map._AchievementDescription->advertsOn = [] { return !TutorialManager::Running(); };
    return &map;
}

// The task catalogue is read from the data folder during the build and handed straight to the
// panel.
CanvasController* DailyTasks(MainSceneContext& scene, InterfaceLayer layer, Button* opener)
{
    return &DailyTasksPanelTemplate::Build(nullptr, opener, layer,
                                           DailyTaskDB::LoadFromFile((scene.assets / kDailyTasksFile).string()));
}

// The timers of the boosts stand on the main screen; the menu opens from a button in every room. Only the
// main room's opener joins the group of menu panels: the group closes a panel opened through another of
// its pairs, which would be this same panel. A menu open elsewhere covers the other rooms' openers anyway.
CanvasController* Potions(MainSceneContext& scene, InterfaceLayer layer, Button* opener)
{
    PotionsController& panel =
        PotionsPanelTemplate::Build(nullptr, opener, layer, BoostReadoutsTemplate::Build(*scene.hud));
    Ref<PotionsController> self(&panel);
    for (const RoomRow& room : RoomRegistry::Rows()) {
        Button* other = scene.FindButton(PotionsButtons::Name(room.value));
        // A room without such a button is skipped. So is the button that was passed in as opener,
        // since the template binds that one and a second listener would make one click call Open
        // twice.
        if (!other || other == opener) continue;
        other->onClick.AddListener([self] {
            if (self) self->Open();
        });
    }
    return &panel;
}

CanvasController* RecipeBook(MainSceneContext&, InterfaceLayer layer, Button* opener)
{
    return &RecipeBookPanelTemplate::Build(nullptr, opener, layer);
}

// Has no opener; the interface controller receives the pop-up and can show it from there.
CanvasController* ChapterPopup(MainSceneContext& scene, InterfaceLayer layer, Button*)
{
    ChapterPopupDialogController& popup = ChapterPopupTemplate::Build(nullptr, layer);
    scene.ui->chapterPopupDialogController = &popup;
    return &popup;
}

// Every advert offer of the scene goes through the advertising service of the loading scene.
void ShowRewardedAd(std::function<void()> reward)
{
    // Looked up at the moment of the offer, so the service may appear or go after the panels are
    // built. Without it the reward callback is dropped and not called, so the player gets nothing
    // for free.
    if (AdsController::Instance)
        AdsController::Instance->ShowRewardedAd(std::move(reward));
    else
        GameLogger::LogWarning("No advertising service: the advert offer does nothing");
}

CanvasController* OfflineReward(MainSceneContext& scene, InterfaceLayer layer, Button*)
{
    OfflineRewardController& panel = OfflineRewardPanelTemplate::Build(nullptr, layer);
    panel.showRewardedAd.Set(ShowRewardedAd);
    // The limits and rates come from the scene settings and are set during the build, before
    // StartOfScene can run on the next frame.
    panel.CanEarnAfterIdle = scene.settings.offline.canEarnAfterIdle;
    panel.SecondsToEarnGem = scene.settings.offline.secondsToEarnGem;
    panel.maxOfflineSeconds = scene.settings.offline.maxOfflineSeconds;
    panel.fullRateSeconds = scene.settings.offline.fullRateSeconds;
    panel.lateRate = scene.settings.offline.lateRate;
    panel.dungeonSeconds = scene.settings.offline.dungeonSeconds;
    // The game manager's start, on the next frame, generates the reward.
    Ref<OfflineRewardController> offline(&panel);
    scene.gameManager->onCellsBuilt.AddListener([offline] {
        if (offline) offline->StartOfScene();
    });
    // Skipped time reaches the panel as a number of seconds, through the same guarded Ref as the
    // start of the scene.
    scene.gameManager->onFastForward.AddListener([offline](double seconds) {
        if (offline) offline->FastForward(seconds);
    });
    return &panel;
}

// Shares the advert route of the other panels, so a missing service is handled in one place.
CanvasController* NewMobPopup(MainSceneContext&, InterfaceLayer layer, Button*)
{
    NewPopupCanvas& popup = NewPopupTemplate::Build(nullptr, layer);
    popup.showRewardedAd.Set(ShowRewardedAd);
    return &popup;
}

CanvasController* AchievementBanner(MainSceneContext&, InterfaceLayer layer, Button*)
{
    NewCellPopupTemplate::Build(nullptr, layer);
    return nullptr; // a banner of its own, not a panel
}

CanvasController* LevelUp(MainSceneContext&, InterfaceLayer layer, Button*)
{
    LevelUpBanner& banner = LevelUpBannerTemplate::Build(nullptr, layer);
    // After the new-mob pop-up of the same win, not under it.
    banner.waitWhile = [] { return NewPopupCanvas::Instance && NewPopupCanvas::Instance->isEnabled; };
    Ref<LevelUpBanner> shown(&banner);
    // The event is static to the dungeon controller and may outlast the banner, hence the guarded
    // Ref. The banner stores the subscription, and ChapterWon gets the mob type that the event
    // passes on.
    banner.chapterOpened = DungeonRoomController::onChapterOpened.Subscribe([shown](MobType next) {
        if (shown) shown->ChapterWon(next);
    });
    return nullptr; // a banner of its own, not a panel
}

CanvasController* ResourcePanel(MainSceneContext& scene, InterfaceLayer layer, Button*)
{
    // Opened by each mining cell's button; deposits are labelled on the room's small strip.
    GameObject* small = scene.Controls(RoomType::Mining).Find(MiningRoomBuilder::kSmallStripName);
    // The strip is looked up by name among the mining room's controls. If it is not there, the
    // panel is built with null in its place.
    return &ResourcePanelTemplate::Build(nullptr, layer, small ? small->GetComponent<ResourcesDisplayInfo>() : nullptr);
}

// Returning null when an instance already exists keeps a second pop-up from being built. The entry
// has no opener, so Build does not register the panel in either case.
CanvasController* NoCurrency(MainSceneContext&, InterfaceLayer layer, Button*)
{
    // A scene part that built one first keeps its own.
    if (NoCurrencyController::Instance) return nullptr;
    NoCurrencyController& popup = NoCurrencyPopupTemplate::Build(nullptr, layer);
    // Lets the pop-up show a potion without knowing the potion database. A type that the database
    // does not hold gives nullopt; otherwise the colour and the buff image come from its record
    // and the icon from its type.
    popup.potionPicture = [](PotionType type) -> std::optional<PotionPicture> {
        const PotionSO* kind = PotionsDatabase::Find(type);
        if (!kind) return std::nullopt;
        return PotionPicture{kind->LiquidColor(), kind->BuffImage, SpriteIds::PotionIcon(type)};
    };
    return &popup;
}

// Its opener is the one that BuildReadouts puts beside the player read-out, so the lookup finds it
// in the HUD and not in a room.
CanvasController* CurrencyOffers(MainSceneContext& scene, InterfaceLayer layer, Button* opener)
{
    return &CurrencyOffersPanelTemplate::Build(nullptr, opener, layer, scene.settings);
}

CanvasController* PrivacyNotice(MainSceneContext& scene, InterfaceLayer layer, Button*)
{
    PrivacyPolicyController* notice = PrivacyPolicyTemplate::Build(nullptr, layer);
    std::error_code error;
    // The error_code overloads report a failure instead of throwing, so a problem with the path
    // cannot stop the scene from being built.
    const std::filesystem::path page = std::filesystem::absolute(scene.assets / kPrivacyPage, error);
    // The address is set when the template returned a notice, the path was resolved and the page
    // is an ordinary file. Otherwise privacyPageUrl keeps the value it already had.
    if (notice && !error && std::filesystem::is_regular_file(page, error)) notice->privacyPageUrl = FileUrl(page);
    return nullptr; // a notice of its own, not a panel
}

CanvasController* CloudChoice(MainSceneContext&, InterfaceLayer layer, Button*)
{
    CloudChoicePopupTemplate::Build(nullptr, layer);
    return nullptr; // opens itself when the cloud holds a different copy
}

// Panels are built in the order of these rows. The seven rows that name an opener are all on the
// Menu layer, and a name that FindButton cannot find stops the build. The resource panel is on
// that layer too but has no opener, because the mining cells open it, so it stays out of the menu
// group.
constexpr std::array kTable{
    MainScenePanels::Entry{UpgradesPanelTemplate::kName, InterfaceLayer::Menu, MainRoomBuilder::kUpgradesButtonName,
                           Upgrades},
    MainScenePanels::Entry{GameSettingsPanelTemplate::kName, InterfaceLayer::Menu, MainRoomBuilder::kSettingsButtonName,
                           Settings},
    MainScenePanels::Entry{AchievementsPanelTemplate::kName, InterfaceLayer::Menu,
                           MainRoomBuilder::kAchievementsButtonName, Achievements},
    MainScenePanels::Entry{DailyTasksPanelTemplate::kName, InterfaceLayer::Menu, MainRoomBuilder::kDailyTasksButtonName,
                           DailyTasks},
    MainScenePanels::Entry{CurrencyOffersPanelTemplate::kName, InterfaceLayer::Menu,
                           CurrencyOffersPanelTemplate::kOpenerName, CurrencyOffers},
    MainScenePanels::Entry{PotionsPanelTemplate::kName, InterfaceLayer::Menu, PotionsButtons::kName, Potions},
    MainScenePanels::Entry{RecipeBookPanelTemplate::kName, InterfaceLayer::Menu,
                           CraftingRoomBuilder::kRecipeBookButtonName, RecipeBook},
    MainScenePanels::Entry{ResourcePanelTemplate::kName, InterfaceLayer::Menu, nullptr, ResourcePanel},
    MainScenePanels::Entry{ChapterPopupTemplate::kName, InterfaceLayer::PopUp, nullptr, ChapterPopup},
    MainScenePanels::Entry{OfflineRewardPanelTemplate::kName, InterfaceLayer::PopUp, nullptr, OfflineReward},
    MainScenePanels::Entry{NewPopupTemplate::kName, InterfaceLayer::PopUp, nullptr, NewMobPopup},
    MainScenePanels::Entry{NewCellPopupTemplate::kName, InterfaceLayer::Banner, nullptr, AchievementBanner},
    MainScenePanels::Entry{LevelUpBannerTemplate::kName, InterfaceLayer::Banner, nullptr, LevelUp},
    MainScenePanels::Entry{NoCurrencyPopupTemplate::kName, InterfaceLayer::Alert, nullptr, NoCurrency},
    MainScenePanels::Entry{CloudChoicePopupTemplate::kName, InterfaceLayer::Alert, nullptr, CloudChoice},
    MainScenePanels::Entry{PrivacyPolicyTemplate::kName, InterfaceLayer::Privacy, nullptr, PrivacyNotice},
};
} // namespace

// The span points at a constant with static storage, so it stays valid for as long as the program
// runs.
std::span<const MainScenePanels::Entry> MainScenePanels::Table()
{
    return kTable;
}

// Must run after the room builders and BuildReadouts, as their buttons are the openers. A missing
// one throws with both names in the message, rather than leaving a panel that no button opens.
void MainScenePanels::Build(MainSceneContext& scene)
{
    for (const Entry& entry : kTable) {
        Button* opener = nullptr;
        if (entry.openerButton) {
            opener = scene.FindButton(entry.openerButton);
            if (!opener)
                throw std::logic_error(std::string("The opener \"") + entry.openerButton + "\" of the panel \"" +
                                       entry.name + "\" is in no room's controls");
        }
        CanvasController* panel = entry.build(scene, entry.layer, opener);
        // Three conditions must hold: a panel was returned, it has an opener and it is on the Menu
        // layer. Upgrades meets them and joins the group; LevelUp returns null and ResourcePanel
        // has no opener, so neither does.
        if (panel && opener && entry.layer == InterfaceLayer::Menu) scene.ui->AddMenuPanel(opener, panel);
    }
}
