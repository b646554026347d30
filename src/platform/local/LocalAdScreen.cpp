/*
 * Builds a full-screen advert from code and runs its countdown. Show makes the objects, stores the
 * texts and both callbacks and fills in the first countdown text; from then on Update counts down
 * and rewrites it. The countdown's end and the close button are separate paths, each guarded by
 * its own flag, so `finished_` and `closed_` each run at most once. Closing first stops the count,
 * and `finished_` then never runs.
 */
#include "platform/local/LocalAdScreen.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace {
GameObject& Box(const char* name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 offset = {})
{
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>().SetBox(anchor, size, offset);
    return object;
}

Text& Label(GameObject& object, const std::string& text, int size)
{
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.bold = true;
    label.outline = true;
    label.color = Color::White();
    return label;
}
} // namespace

LocalAdScreen& LocalAdScreen::Show(const std::string& unitId, double seconds, int sortingOrder, const Texts& texts,
                                   std::function<void()> finished, std::function<void()> closed)
{
    GameObject& root = GameObject::Create(kName);
    // Inactive while it is being built; it is switched on at the end, with its texts, callbacks
    // and countdown in place.
    root.SetActive(false);
    GameObject::DontDestroyOnLoad(root);
    root.AddComponent<RectTransform>().SetStretch();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // The whole screen, notch strips too: nothing of the game shows or takes a press around it.
    root.AddComponent<Image>().color = Color::Rgb(24, 20, 40);

    Label(Box("AdTitle", root, {0.5f, 0.3f}, {480, 70}), texts.title, 44);
    Text& unit = Label(Box("AdUnit", root, {0.5f, 0.4f}, {500, 40}), unitId, 20);
    unit.bold = false;
    unit.color = Color::Rgb(200, 200, 220);

    auto& screen = root.AddComponent<LocalAdScreen>();
    screen.texts_ = texts;
    screen.remaining_ = seconds;
    screen.finished_ = std::move(finished);
    screen.closed_ = std::move(closed);
    screen.countdown_ = &Label(Box(kCountdownName, root, {0.5f, 0.55f}, {480, 60}), "", 34);

    GameObject& close = Box(kCloseButtonName, root, {1, 0}, {96, 64}, {-64, 56});
    auto& closeImage = close.AddComponent<Image>();
    closeImage.color = Color::Rgb(70, 70, 90);
    auto& button = close.AddComponent<Button>();
    button.targetGraphic = &closeImage;
    Label(GameObject::Create("Label", &close), texts.close, 24).gameObject().AddComponent<RectTransform>().SetStretch();
    Ref<LocalAdScreen> self(&screen);
    button.onClick.AddListener([self] {
        if (self) self->Close();
    });

    screen.ShowCountdown();
    root.SetActive(true);
    return screen;
}

void LocalAdScreen::Update()
{
    if (finishedOnce_ || closedOnce_) return;
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        // Set before the callback, so hasFinished() is already true inside it, and ShowCountdown
        // below switches to the reward text.
        finishedOnce_ = true;
        if (finished_) finished_();
    }
    ShowCountdown();
}

void LocalAdScreen::ShowCountdown()
{
    if (!countdown_) return;
    if (finishedOnce_) {
        countdown_->text = texts_.rewardEarned;
        return;
    }
    std::string text = texts_.rewardIn;
    // Rounded up, so 4.2 seconds left show as 5 and 0.1 as 1: a zero is not shown while time is
    // left.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining_)));
    // Only the first "{0}" is replaced. A translation without one gets the number at its end:
    // "Reward in" becomes "Reward in 5".
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, seconds);
    else
        text += " " + seconds;
    countdown_->text = text;
}

void LocalAdScreen::Close()
{
    if (closedOnce_) return;
    // Set before the callback, so a callback that calls Close again returns at once.
    closedOnce_ = true;
    if (closed_) closed_();
    GameObject::Destroy(&gameObject());
}
