/*
 * Builds the daily tasks window and the rows shown in it. Build creates the frame, the renewal
 * text and an empty Content box, and gives the controller a factory, Task_pf, instead of finished
 * rows. The controller calls that factory with a list object and a row number, and Row returns a
 * DailyTaskUIController with its widgets filled in. Icons supplies the one table of pictures that
 * the screen and its rows share.
 */
#include "scenes/templates/DailyTasksPanelTemplate.h"

#include "goals/DailyTaskDB.h"
#include "goals/DailyTaskUIController.h"
#include "goals/DailyTasksUIController.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/ArtNames.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/IconsDB.h"

namespace {
using T = DailyTasksPanelTemplate;
// Distance from the window's top to the first row, which leaves room for the title and for the
// renewal text centred at 92.
constexpr float kListTop = 150;

// Shortens the calls in Row: the label key is always empty, because these texts are filled in at
// run time.
Text& Label(const std::string& name, GameObject& row, int size, Vec2 anchor, Vec2 box, Vec2 offset,
            TextAnchor alignment)
{
    return UiElements::Label(name, row, "", size, anchor, box, offset, alignment);
}

DailyTaskUIController& Row(const DailyTasksUIController& screen, GameObject& content, int index)
{
    // The box is placed by its centre, hence the added half height. Row 0 is centred at 59 and row
    // 1 at 187, which leaves a gap of 10 between rows 118 high.
    GameObject& row =
        UiElements::Box("DailyTask:" + std::to_string(index), content, {0.5f, 0}, {T::kRowWidth, T::kRowHeight},
                        {0, static_cast<float>(index) * (T::kRowHeight + 10) + T::kRowHeight / 2});
    Image& background = UiElements::AddImage(row, SpriteIds::kPanelInset);
    background.type = Image::Type::Sliced;
    auto& ui = row.AddComponent<DailyTaskUIController>();
    // Copied from the screen when the row is made, so the screen's iconsDB must be set before the
    // factory is first called.
    ui.iconsDB = screen.iconsDB;
    ui.BackgroundImage = &background;
    ui.InProgressBackgroundImage = SpriteIds::kPanelInset;
    ui.CompleteBackgroundImage = SpriteIds::kPanel;
    ui.TaskIcon = &UiElements::Icon("TaskIcon", row, "", {0, 0.5f}, {64, 64}, {44, -8});
    // Name, description and progress bar all begin at x 90: 235 less half of 290, and 205 less
    // half of 230.
    ui.TaskNameText = &Label("TaskNameText", row, 24, {0, 0}, {290, 30}, {235, 22}, TextAnchor::MiddleLeft);
    ui.TaskNameText->bold = true;
    ui.TaskDescriptionText =
        &Label("TaskDescriptionText", row, 18, {0, 0}, {290, 26}, {235, 50}, TextAnchor::MiddleLeft);
    GameObject& bar = UiElements::Box("ProgressBar", row, {0, 0}, {230, 18}, {205, 84});
    UiElements::AddImage(bar, SpriteIds::kBarBack).type = Image::Type::Sliced;
    Slider& slider = bar.AddComponent<Slider>();
    slider.fillColor = Color::Rgb(120, 220, 90);
    ui.ProgressBar = &slider;
    ui.ProgressText = &Label("ProgressText", bar, 16, {0.5f, 0.5f}, {230, 20}, {}, TextAnchor::MiddleCenter);

    ui.TaskRewardIcon = &UiElements::Icon("TaskRewardIcon", row, "", {1, 0}, {30, 30}, {-96, 28});
    ui.RewardText = &Label("RewardText", row, 24, {1, 0}, {70, 30}, {-44, 28}, TextAnchor::MiddleLeft);
    GameObject& claim =
        UiElements::Box("ClaimRewardButton:" + std::to_string(index), row, {1, 1}, {130, 50}, {-75, -34});
    ui.ClaimRewardButton = &UiElements::AddButton(claim, SpriteIds::kButton, "daily_tasks_claim", 22);
    // AddButton made the label inside the button's object, so it is looked up there.
    ui.ClaimRewardText = claim.GetComponentInChildren<Text>(true);
    ui.RewardClaimedImager =
        &UiElements::Icon("RewardClaimedImager", row, SpriteIds::kStar, {1, 1}, {40, 40}, {-110, -34});
    // A child of the star, so switching the star on or off takes the word with it. Both start
    // hidden, as they share the corner with the claim button.
    UiElements::Label("ClaimedLabel", ui.RewardClaimedImager->gameObject(), "daily_tasks_claimed", 18, {1, 0.5f},
                      {90, 30}, {50, 0}, TextAnchor::MiddleLeft);
    ui.RewardClaimedImager->gameObject().SetActive(false);
    return ui;
}
} // namespace

const IconsDB& DailyTasksPanelTemplate::Icons()
{
    // Filled once, on the first call, and kept until the program ends, so controllers can hold its
    // address. The ids must match those in the task data; each mob family is listed as "mob_" plus
    // its name, with its first tier's picture.
    static const IconsDB icons = [] {
        IconsDB db;
        db.IconsID.dictionary.push_back({"coin", SpriteIds::kCoin});
        db.IconsID.dictionary.push_back({"gem", SpriteIds::kGem});
        db.IconsID.dictionary.push_back({"xp", SpriteIds::kXp});
        for (MobType family : ArtNames::Families())
            db.IconsID.dictionary.push_back(
                {"mob_" + ArtNames::Family(family), SpriteIds::Mob(family, MobTier::First)});
        return db;
    }();
    return icons;
}

DailyTasksUIController& DailyTasksPanelTemplate::Build(GameObject* parent, Button* openButton, InterfaceLayer layer,
                                                       std::shared_ptr<DailyTaskDB> database)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {510, 640};
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;
    PanelTemplate::Title(window, "daily_tasks_title", 440, 42);

    auto& controller = parts.root->AddComponent<DailyTasksUIController>();
    PanelTemplate::Wire(controller, parts, openButton);
    controller.database = std::move(database);
    controller.iconsDB = &Icons();
    controller.renewalText =
        &UiElements::Label("renewalText", window, "", 22, {0.5f, 0}, {440, 32}, {0, 92}, TextAnchor::MiddleCenter);
    // A box without size: only its position matters, as the rows hang from this point at the
    // window's middle.
    GameObject& content = UiElements::Box("Content", window, {0.5f, 0}, {0, 0}, {0, kListTop});
    controller.Content = &content;
    // The factory refers to the controller that stores it, so it must not be copied out and used
    // after that controller is gone.
    controller.Task_pf = [&controller](GameObject& list, int row) -> DailyTaskUIController& {
        return Row(controller, list, row);
    };
    parts.root->SetActive(true);
    return controller;
}
