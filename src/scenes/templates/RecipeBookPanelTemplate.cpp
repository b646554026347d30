/*
 * Builds the recipe book: a scrolling list in a window as tall as the screen allows, and a pool of
 * ready-made views to fill it. Pools counts the recipes and ingredients in the catalogue, then
 * creates that many rows and ingredient boxes under inactive parents. Build adds the list, the
 * scroller, the pools and the controller in turn, and activates the root last. The catalogue has
 * to be published before Build runs, because the pool sizes are taken from it once.
 */
#include "scenes/templates/RecipeBookPanelTemplate.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rooms/crafting/RecipeBookController.h"
#include "rooms/crafting/RecipeController.h"
#include "rooms/crafting/RecipeDatabase.h"
#include "rooms/crafting/RecipeElement.h"
#include "rooms/crafting/RecipesPoolController.h"
#include "scenes/HorizontalStack.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/PanelTemplate.h"
#include "scenes/templates/UiElements.h"
#include "ui/ListScroller.h"

#include <algorithm>

namespace {
constexpr float kWindowWidth = 500;
constexpr float kListTop = 100;
constexpr float kListBottom = 100;
constexpr float kElementWidth = 70;

RecipeController& RecipeView(GameObject& pool)
{
    // Created with no size. The slot image, the ingredient strip and the lock cover follow
    // whatever size the row is given later.
    GameObject& row = UiElements::Box("RecipeController", pool, {0, 0}, {0, 0});
    Image& bg = UiElements::AddImage(row, SpriteIds::kSlot);
    bg.type = Image::Type::Sliced;
    bg.raycastTarget = false;
    GameObject& water = UiElements::Box("WaterImage", row, {0, 0.5f}, {66, 66}, {46, 0});
    Image& waterImage = UiElements::AddImage(water, "");
    waterImage.raycastTarget = false;
    Image& buff = UiElements::Icon("BuffImage", row, "", {0, 0.5f}, {48, 48}, {46, 0});
    Text& name = UiElements::Label("PotionName", row, "", 20, {0, 0}, {190, 40}, {190, 26}, TextAnchor::MiddleLeft);
    name.bold = true;
    GameObject& elements = UiElements::Box("RecipeElementsContainer", row, {0, 0}, {0, 0});
    auto* rect = elements.GetComponent<RectTransform>();
    // The strip takes the lower 55 percent of the row, to the right of the potion picture. In a
    // row 404 wide and 100 high it is 404 - 96 - 8 = 300 wide and 100 - 45 - 4 = 51 high.
    rect->anchorMin = {0, 0.45f};
    rect->anchorMax = {1, 1};
    rect->offsetMin = {96, 0};
    rect->offsetMax = {-8, -4};
    // Uses the same constant as the box width in ElementView, so the stack's step and the boxes
    // agree; change them together.
    elements.AddComponent<HorizontalStack>().width = kElementWidth;
    GameObject& locked = UiElements::Stretch("LockedContainer", row);
    UiElements::AddImage(locked, "", Color::Rgb(0, 0, 0, 140));
    UiElements::Icon("Lock", locked, "icon/lock", {0.5f, 0.5f}, {40, 40});
    // Rows start unlocked in appearance; the cover is handed to the controller below.
    locked.SetActive(false);

    auto& view = row.AddComponent<RecipeController>();
    view.BG = &bg;
    view.WaterImage = &waterImage;
    view.BuffImage = &buff;
    view.PotionName = &name;
    view.RecipeElementsContainer = &elements;
    view.LockedContainer = &locked;
    return view;
}

RecipeElement& ElementView(GameObject& pool)
{
    GameObject& box = UiElements::Box("ReceipeElement", pool, {0, 0}, {kElementWidth, 44});
    Image& icon = UiElements::Icon("resourceImage", box, "", {0.3f, 0.5f}, {30, 30});
    Text& count =
        UiElements::Label("resourceCountText", box, "", 20, {0.75f, 0.5f}, {40, 30}, {0, 0}, TextAnchor::MiddleLeft);
    count.bold = true;
    auto& element = box.AddComponent<RecipeElement>();
    element.resourceImage = &icon;
    element.resourceCountText = &count;
    return element;
}

void Pools(GameObject& root)
{
    const auto& catalogue = RecipeDatabase::Instance();
    // One row per recipe, but one box per ingredient over all recipes together: two recipes with 2
    // and 3 ingredients need 2 rows and 5 boxes, enough to show the whole book at once. Without a
    // catalogue both counts stay zero and the pools are created empty.
    size_t recipes = 0, ingredients = 0;
    if (catalogue)
        for (const PotionRecipe& recipe : catalogue->Recipes) {
            ++recipes;
            ingredients += recipe.resourceTypes.size();
        }
    GameObject& object = GameObject::Create("ReceipesPoolController", &root);
    GameObject& recipeViews = GameObject::Create("ReceipesPool", &object);
    GameObject& elementViews = GameObject::Create("ReceipeElementsPool", &object);
    // The parents are inactive before any view is added, so pooled views stay hidden and asleep
    // until they are moved under an active parent.
    recipeViews.SetActive(false);
    elementViews.SetActive(false);
    for (size_t i = 0; i < recipes; ++i) RecipeView(recipeViews);
    for (size_t i = 0; i < ingredients; ++i) ElementView(elementViews);
    auto& pool = object.AddComponent<RecipesPoolController>();
    pool.RecipesPoolContainer = &recipeViews;
    pool.RecipeElementsPoolContainer = &elementViews;
}

Button& ScrollButton(const char* field, GameObject& window, float y, const char* label)
{
    GameObject& object = UiElements::Box(PanelTemplate::ControlName(field, RecipeBookPanelTemplate::kName), window,
                                         {1, y}, {56, 56}, {-40, 0});
    Button& button = UiElements::AddButton(object, SpriteIds::kButtonBlue, "", 28);
    Text& text = UiElements::AddLabel(UiElements::Stretch("Arrow", object), "", 28);
    // Set directly, because "^" and "v" are literal text and not localization keys.
    text.text = label;
    text.bold = true;
    return button;
}
} // namespace

RecipeBookController& RecipeBookPanelTemplate::Build(GameObject* parent, Button* openButton, InterfaceLayer layer)
{
    PanelTemplate::Options options;
    options.layer = layer;
    options.windowSize = {kWindowWidth, 940};
    // Overrides the height of 940 above: on a root 960 high the window becomes 944 high.
    options.heightMargin = 8;
    options.closeLabelKey = "popup_close";
    PanelTemplate::Parts parts = PanelTemplate::Build(parent, kName, options);
    GameObject& window = *parts.window;
    PanelTemplate::Title(window, "recipe_book_title", 400, 50);

    GameObject& list = UiElements::Box("receiptsContainer", window, {0, 0}, {0, 0});
    auto* rect = list.GetComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // Leaves room for the title above, the close button below and the scroll buttons on the right.
    // Those buttons cover 12 to 68 from the right edge, so the 80 here clears them by 12. A window
    // 944 high leaves a list 744 high and 404 wide.
    rect->offsetMin = {16, kListTop};
    rect->offsetMax = {-80, -kListBottom};
    auto& scroller = window.AddComponent<ListScroller>();
    scroller.content = &list;
    // The scroller works from a fixed row height and gap, so every row in the list has to keep to
    // these two values.
    scroller.rowHeight = kRowHeight;
    scroller.spacing = kRowGap;
    scroller.upButton = &ScrollButton("ScrollUp", window, 0.2f, "^");
    scroller.downButton = &ScrollButton("ScrollDown", window, 0.8f, "v");

    // Hung from the root rather than the window, so the spare views are not among the list's
    // children. Done before activation, so the pool is already filled when the book's controller
    // wakes.
    Pools(*parts.root);
    auto& book = parts.root->AddComponent<RecipeBookController>();
    PanelTemplate::Wire(book, parts, openButton);
    book.recipesContainer = &list;
    parts.root->SetActive(true);
    return book;
}
