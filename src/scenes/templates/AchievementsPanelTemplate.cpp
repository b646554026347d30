/*
 * Builds the achievements panel: a window with a map of nodes, the lines between them and one
 * description box that all nodes share. The nodes come from the achievements database, and an
 * element's position in that list decides its place while its index names it and links it to
 * others. Places are worked out for the whole list first, then each node is made with its line
 * images, and its placeholder is added to the controller. The panel's root is switched on only at
 * the end.
 */
#include "scenes/templates/AchievementsPanelTemplate.h"

#include "goals/AchievementDescription.h"
#include "goals/AchievementMapElement.h"
#include "goals/AchievementMapPlaceholder.h"
#include "goals/AchievementsController.h"
#include "goals/MapAchievementsDatabase.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"

#include <algorithm>
#include <map>

namespace {
constexpr float kNode = 48;
// Nodes of 48 at steps of 56 leave 8 between neighbours. A full row of 9 is 8 * 56 + 48 = 496 wide
// and fits the window's 524, so check that width when changing either number or kColumns.
constexpr float kStep = 56;
constexpr float kMapTop = 110;
constexpr float kLine = 6;

// Turns a position in the list into the node's centre, measured from the window's top centre.
// Position 10 is in row 1 at column 1, which is mirrored to 7, so x is (7 - 4) * 56 = 168 and y is
// 110 + 56 = 166.
Vec2 NodePlace(size_t position)
{
    const int columns = AchievementsPanelTemplate::kColumns;
    const int row = static_cast<int>(position) / columns;
    int column = static_cast<int>(position) % columns;
    if (row % 2 == 1) column = columns - 1 - column; // the path winds back on every other row
    return {(static_cast<float>(column) - (columns - 1) / 2.0f) * kStep, kMapTop + static_cast<float>(row) * kStep};
}

// Lines run along a row or down a column; others are not drawn.
Image* Line(GameObject& lines, Vec2 from, Vec2 to, const std::string& name)
{
    // Comparing floats exactly works here because NodePlace gives the very same x to every node of
    // a column and the same y to every node of a row.
    if (from.x != to.x && from.y != to.y) return nullptr;
    const Vec2 centre{(from.x + to.x) / 2, (from.y + to.y) / 2};
    // The line runs from centre to centre, and kLine keeps the flat direction visible: two
    // neighbours in a row give 56 by 6, two in a column 6 by 56.
    const Vec2 size{std::max(kLine, std::abs(to.x - from.x)), std::max(kLine, std::abs(to.y - from.y))};
    Image& image = UiElements::AddImage(UiElements::Box(name, lines, {0.5f, 0}, size, centre), "");
    image.raycastTarget = false;
    image.color = AchievementMapPlaceholder::kOpenLine;
    return &image;
}

// Makes the description box and hands its close button back through closeButton, because that
// button belongs to the controller and not to the description.
AchievementDescription& Description(GameObject& window, Button*& closeButton)
{
    GameObject& panel = UiElements::Box("AchivementDescription", window, {0.5f, 1}, {500, 200}, {0, -200});
    Image& back = UiElements::AddImage(panel, SpriteIds::kPanelInset);
    back.type = Image::Type::Sliced;
    auto& description = panel.AddComponent<AchievementDescription>();
    GameObject& picture = UiElements::Box("image", panel, {0, 0}, {80, 80}, {60, 60});
    description.image = &UiElements::AddImage(picture, "");
    description.image->preserveAspect = true;
    description.image->raycastTarget = false;
    description.description =
        &UiElements::Label("description", panel, "", 24, {0, 0}, {360, 80}, {300, 60}, TextAnchor::MiddleLeft);
    GameObject& rewards = UiElements::Box("_rewardContainer", panel, {0.5f, 1}, {480, 64}, {0, -44});
    description._rewardContainer = &rewards;
    // The two claim buttons are centred at a quarter and three quarters of the 480 wide container,
    // at 120 and 360. Being 220 wide, they leave 20 between them and 10 at each side.
    GameObject& plain = UiElements::Box("_getRewardButton", rewards, {0.25f, 0.5f}, {220, 60});
    description._getRewardButton = &UiElements::AddButton(plain, SpriteIds::kButton, "achievement_claim", 24);
    UiElements::Icon("Gem", plain, SpriteIds::kGem, {1, 0.5f}, {28, 28}, {-24, 0});
    GameObject& advert = UiElements::Box("_getRewardX3Button", rewards, {0.75f, 0.5f}, {220, 60});
    description._getRewardX3Button = &UiElements::AddButton(advert, SpriteIds::kButtonBlue, "achievement_claim_x3", 24);
    GameObject& close = UiElements::Box(PanelTemplate::ControlName("closeButton", "AchivementDescription"), panel,
                                        {1, 0}, {44, 44}, {-28, 28});
    closeButton = &UiElements::AddButton(close, SpriteIds::kButtonRed, "", 0);
    UiElements::Label("Label", close, "", 26, {0.5f, 0.5f}, {40, 40}, {}, TextAnchor::MiddleCenter).text = "X";
    return description;
}
} // namespace

std::string AchievementsPanelTemplate::NodeName(int index)
{
    return "AchivementMapPlaceholder:" + std::to_string(index);
}

AchievementsController& AchievementsPanelTemplate::Build(GameObject* parent, Button* openButton, InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {524, 940};
    options.heightMargin = 8;
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;
    PanelTemplate::Title(window, "achievements_title", 440, 42);

    auto& controller = parts.root->AddComponent<AchievementsController>();
    PanelTemplate::Wire(controller, parts, openButton);
    // Filled in by Description through its reference parameter, so that call has to come before
    // the button is given to the controller.
    Button* descriptionClose = nullptr;
    AchievementDescription& description = Description(window, descriptionClose);
    controller._AchievementDescription = &description;
    controller.descriptionCloseButton = descriptionClose;

    // Both holders have no size and sit at the window's top centre, so the offsets of lines and
    // nodes count from the same point. The lines' holder is made first, which keeps the lines
    // apart from the nodes whose centres they join.
    GameObject& lines = UiElements::Box("Lines", window, {0.5f, 0}, {0, 0});
    GameObject& nodes = UiElements::Box("Nodes", window, {0.5f, 0}, {0, 0});
    const auto& map = MapAchievementsDatabase::Instance();
    // Without the database the panel is still built, only with an empty map.
    if (map) {
        // Needs a pass of its own: an element may unlock one that comes later in the list, and its
        // line needs that place already.
        std::map<int, Vec2> places;
        for (size_t i = 0; i < map->AchievementElements.size(); ++i)
            places[map->AchievementElements[i].index] = NodePlace(i);
        for (size_t i = 0; i < map->AchievementElements.size(); ++i) {
            const AchievementElement& element = map->AchievementElements[i];
            GameObject& node =
                UiElements::Box(NodeName(element.index), nodes, {0.5f, 0}, {kNode, kNode}, places[element.index]);
            Button& button = UiElements::AddButton(node, SpriteIds::kSlot, "", 0);
            UiElements::Icon(AchievementMapElement::kImageName, node, "", {0.5f, 0.5f}, {kNode - 12, kNode - 12});
            auto& content = node.AddComponent<AchievementMapElement>();
            content.AchievementElement = element;
            auto& placeholder = node.AddComponent<AchievementMapPlaceholder>();
            placeholder.AchievementMapElement = &content;
            placeholder.Button = &button;
            placeholder.lockSprite = SpriteIds::kLock;
            placeholder.description = &description;
            for (int target : element.unlocksAccessTo) {
                Connection connection;
                connection.achievement = target;
                connection.ConnectionImage =
                    Line(lines, places[element.index], places[target],
                         "Line:" + std::to_string(element.index) + ":" + std::to_string(target));
                // A slanting link has no image and is left out of Connections. The path itself
                // stays linked at its turns, because rows wind: position 8 ends the first row at
                // column 8, and position 9 starts the next at column 8 too, straight below.
                if (connection.ConnectionImage) placeholder.Connections.push_back(connection);
            }
            controller.Placeholders.emplace_back(&placeholder);
        }
    }
    // Switched on last, when the controller, the description and the placeholders have been given
    // their parts.
    parts.root->SetActive(true);
    return controller;
}
