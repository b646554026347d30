/*
 * Builds the banner that announces a new level or a won chapter. Build makes a layer with a
 * canvas, puts the panel, icon and two empty texts on it, and connects them to a LevelUpBanner on
 * the same root. That component also receives the star used for levels and a function that finds a
 * boss's picture by its id.
 */
#include "scenes/templates/LevelUpBannerTemplate.h"

#include "board/MobPicture.h"
#include "board/MobSO.h"
#include "board/MobsDatabase.h"
#include "economy/LevelUpBanner.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"

LevelUpBanner& LevelUpBannerTemplate::Build(GameObject* parent, InterfaceLayer layer)
{
    Canvas& canvas = UiElements::LayerRoot(kName, parent, layer);
    GameObject& root = canvas.gameObject();
    auto& group = root.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;

    GameObject& banner = UiElements::Box("Banner", root, {0.5f, 0.36f}, {480, 190});
    UiElements::AddImage(banner, SpriteIds::kPanel).type = Image::Type::Sliced;
    Image& icon = UiElements::Icon("LevelUpIcon", banner, SpriteIds::kStar, {0, 0.5f}, {84, 84}, {64, 0});

    auto& view = root.AddComponent<LevelUpBanner>();
    view.canvas = &canvas;
    view.icon = &icon;
    view.levelSprite = SpriteIds::kStar;
    // The catalogue is looked up on each call, not when the banner is built, so the banner can be
    // built before it. With no catalogue, or an id it does not know, the star is shown instead.
    view.mobSprite = [](const std::string& id) {
        const auto& catalogue = MobsDatabase::Instance();
        const MobSO* kind = catalogue ? catalogue->GetMobByID(id) : nullptr;
        return kind ? MobPicture::SpriteId(*kind) : std::string(SpriteIds::kStar);
    };
    Text& title = UiElements::AddLabel(UiElements::Box("LevelUpTitle", banner, {0.6f, 0.24f}, {340, 56}), "", 40);
    title.bold = true;
    title.outline = true;
    title.color = Color::Rgb(255, 214, 90);
    view.title = &title;
    Text& description =
        UiElements::AddLabel(UiElements::Box("LevelUpDescription", banner, {0.6f, 0.66f}, {340, 100}), "", 22);
    description.outline = true;
    view.description = &description;
    root.SetActive(true);
    return view;
}
