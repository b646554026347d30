/*
 * Builds a small scene entirely in code. BuildWorld makes the camera, the ground and the gliding
 * block; BuildInterface makes the canvas, the texts and the button with its click counter. The two
 * halves share no objects, and within each one a parent is created before its children.
 */
#include "scenes/DemoScene.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/DemoClickCounter.h"
#include "scenes/DemoShuttle.h"

#include <string>

namespace {
// The box is 1.6 times as high as the font size, so a text of size 36 gets a height of 57.6 and a
// width of 500.
Text& AddText(GameObject& parent, const std::string& name, const std::string& text, float top, int size)
{
    auto& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>().SetBox({0.5f, 0}, {500, size * 1.6f}, {0, top}, {0.5f, 0});
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.color = Color::Rgb(30, 30, 40);
    return label;
}

void BuildWorld()
{
    auto& camera = GameObject::Create("Main Camera");
    // Stands back from the world objects, which are placed at z = 0.
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>().background = Color::Rgb(150, 200, 240);

    auto& ground = GameObject::Create("DemoGround");
    ground.transform.localPosition = {0, -4, 0};
    // Ten columns, moved by half a tile, put the tile centres from -4.5 to 4.5, evenly about x =
    // 0. Rows go down from the ground object's y of -4, so the grass row lies at -4 and the last
    // dirt row at -8.
    for (int row = 0; row < 5; ++row)
        for (int column = -5; column < 5; ++column) {
            auto& tile = GameObject::Create("DemoGroundTile", &ground);
            tile.transform.localPosition = {column + 0.5f, -static_cast<float>(row), 0};
            auto& sprite = tile.AddComponent<SpriteRenderer>();
            sprite.sprite = row == 0 ? "block/grass" : "block/dirt";
        }

    auto& block = GameObject::Create(DemoScene::kShuttleName);
    // With a height of 2 the block reaches down to -3.5, which is the top edge of one-unit tiles
    // centred at -4, so it stands on the grass. A change to its size or to the ground's height
    // needs a new y here and in both shuttle ends.
    block.transform.localPosition = {-3, -2.5f, 0};
    auto& blockSprite = block.AddComponent<SpriteRenderer>();
    blockSprite.sprite = "mob/SlimeFirst";
    blockSprite.size = {2, 2};
    blockSprite.sortingOrder = 1;
    auto& shuttle = block.AddComponent<DemoShuttle>();
    // Equal to the block's starting position, so it does not jump when the first leg begins.
    shuttle.from = {-3, -2.5f, 0};
    shuttle.to = {3, -2.5f, 0};
}

void BuildInterface()
{
    auto& canvas = GameObject::Create("DemoCanvas");
    canvas.AddComponent<Canvas>().useSafeArea = true;
    canvas.AddComponent<RectTransform>().SetStretch();

    Text& title = AddText(canvas, "DemoTitle", "Block Merge", 60, 48);
    title.bold = true;
    AddText(canvas, "DemoHelloEnglish", "Hello, world!", 150, 36);
    AddText(canvas, "DemoHelloRussian", "Привет, мир!", 210, 36);
    AddText(canvas, "DemoPangramEnglish", "The quick brown fox jumps over the lazy dog", 280, 22);
    AddText(canvas, "DemoPangramRussian", "Съешь же ещё этих мягких французских булок", 320, 22);

    auto& buttonObject = GameObject::Create(DemoScene::kButtonName, &canvas);
    buttonObject.AddComponent<RectTransform>().SetBox({0.5f, 0}, {320, 96}, {0, 420}, {0.5f, 0});
    auto& face = buttonObject.AddComponent<Image>();
    face.color = Color::Rgb(70, 110, 200);
    auto& button = buttonObject.AddComponent<Button>();
    button.targetGraphic = &face;

    auto& labelObject = GameObject::Create(DemoScene::kLabelName, &buttonObject);
    labelObject.AddComponent<RectTransform>().SetStretch(8, 8, 8, 8);
    auto& label = labelObject.AddComponent<Text>();
    label.fontSize = 36;
    label.color = Color::White();
    label.outline = true;

    // Comes last because the counter takes the button and the label by reference, so both must
    // exist by now.
    buttonObject.AddComponent<DemoClickCounter>(button, label);
}
} // namespace

void DemoScene::Build()
{
    BuildWorld();
    BuildInterface();
}
