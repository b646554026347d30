/*
 * Places a box with a WorldAnchor on a canvas and compares its screen rectangle with the point
 * where the camera projects the target. The scene is built anew for each of three screen sizes,
 * stepped until the layout has settled, and measured. The camera then moves sideways and the box
 * must have followed one frame later.
 */
#include "scenes/world/WorldAnchor.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/templates/UiElements.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

// A box anchored to a world object (a mining cell's card, a boss label) stands where the camera shows it,
// also on a screen of another size, inside a parent box away from the canvas's corner, after the camera
// moved.
TEST(WorldAnchor, KeepsTheBoxCentredOverTheWorldPointOnScreen)
{
    for (Vec2 size : {Vec2{540, 960}, Vec2{1080, 2340}, Vec2{800, 600}}) {
        TestGame game;
        game.backend().screen.width = static_cast<int>(size.x);
        game.backend().screen.height = static_cast<int>(size.y);
        // The safe area is set along with the size, so that it covers the whole of the new screen.
        game.backend().screen.safeArea = {0, 0, size.x, size.y};
        GameObject *cardObject = nullptr, *cameraObject = nullptr;
        game.LoadScene(1, [&] {
            cameraObject = &GameObject::Create("Main Camera");
            cameraObject->transform.localPosition = {0, 0, -10};
            cameraObject->AddComponent<Camera>();
            GameObject& point = GameObject::Create("CardPoint");
            point.transform.localPosition = {2, 2.25f, 0};
            GameObject& canvas = GameObject::Create("Canvas");
            canvas.AddComponent<Canvas>();
            GameObject& controls = UiElements::Box("Controls", canvas, {0.5f, 0.5f}, {300, 400}, {20, -30});
            cardObject = &UiElements::Box("Card", controls, {0, 0}, {92, 40});
            auto& anchor = cardObject->AddComponent<WorldAnchor>();
            anchor.target = &point;
            anchor.size = {92, 40};
        });
        game.Step(3);
        // A function rather than a stored value, because the camera moves later and the projection
        // has to be worked out again.
        const auto expected = [&] {
            const Vec3 p = Camera::main()->WorldToScreenPoint({2, 2.25f, 0});
            return Vec2{p.x, p.y};
        };
        const Rect shown = cardObject->GetComponent<RectTransform>()->ScreenRect();
        // The interface scales by the tighter side: 1080 by 2340 gives min(2, 2.44) = 2 and a card
        // 184 pixels wide, while 800 by 600 gives 0.625 and 57.5 pixels.
        const float scale = std::min(size.x / 540, size.y / 960);
        EXPECT_NEAR(shown.Center().x, expected().x, 0.01f) << size.x;
        EXPECT_NEAR(shown.Center().y, expected().y, 0.01f) << size.x;
        EXPECT_NEAR(shown.w, 92 * scale, 0.01f) << "the box keeps its size";

        cameraObject->transform.localPosition.x = 1.5f;
        game.Step();
        EXPECT_NEAR(cardObject->GetComponent<RectTransform>()->ScreenRect().Center().x, expected().x, 0.01f);
    }
}
