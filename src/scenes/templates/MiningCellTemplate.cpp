/*
 * Builds a mining cell on top of the common cell: a portal behind it, the block being mined, and a
 * card among the screen controls for changing the resource. MiningCellController ties them
 * together, holding pointers to the portal, the block, the animator and the card's parts. The
 * portal's picture and the block start hidden. The cell is activated last, once all those pointers
 * are set.
 */
#include "scenes/templates/MiningCellTemplate.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "rooms/mining/MinePortalController.h"
#include "rooms/mining/MiningCellController.h"
#include "scenes/animation/Easing.h"
#include "scenes/art/SpriteIds.h"
#include "scenes/templates/UiElements.h"
#include "scenes/world/WorldAnchor.h"
#include "scenes/world/WorldSprites.h"

namespace {
constexpr Vec2 kPortalSize{1.5f, 2.1f};
// The portal takes three neighbouring orders: the rim one below this, the mesh on it and the block
// one above. The block is thus still one behind the cell, and a smaller distance than 2 would
// bring it level.
constexpr int kPortalOrder = CellTemplate::kSortingOrder - 2; // behind the cell and the mob
constexpr float kShakeSeconds = 0.24f;
// Tied to the controller's own time for "Out", so the clip's length and that time cannot drift
// apart.
constexpr float kPopSeconds = MiningCellController::kOutSeconds;

SpriteRenderer& Picture(GameObject& parent, const char* name, const std::string& sprite, Vec2 size, int order)
{
    auto& picture = GameObject::Create(name, &parent).AddComponent<SpriteRenderer>();
    picture.sprite = sprite;
    picture.size = size;
    picture.sortingOrder = order;
    return picture;
}

// Makes two nested objects: the outer one holds the controller and the lift, the inner one
// "Portal" holds everything visible. Only the inner one is hidden, so the controller and whatever
// else hangs on the outer object stay active.
MinePortalController& Portal(GameObject& cell)
{
    GameObject& object = GameObject::Create("PortalController", &cell);
    object.transform.localPosition = {0, MiningCellTemplate::kPortalLift, 0};
    auto& portal = object.AddComponent<MinePortalController>();
    GameObject& shown = GameObject::Create("Portal", &object);
    // Larger than the mesh by 0.3 each way and drawn behind it, so 0.15 shows on every side as a
    // frame.
    auto& rim = Picture(shown, "Rim", "block/obsidian", {kPortalSize.x + 0.3f, kPortalSize.y + 0.3f}, kPortalOrder - 1);
    rim.color = Color::Rgb(90, 80, 110);
    portal.Mesh = &Picture(shown, "Mesh", WorldSprites::kSolid, kPortalSize, kPortalOrder);
    for (const char* name : {"Sparks", "Motes"}) {
        auto& particles = GameObject::Create(name, &shown).AddComponent<ParticleSystem>();
        particles.rate = 3;
        particles.lifetime = 1.2f;
        portal.Particles.emplace_back(&particles);
    }
    portal.Portal = &shown;
    shown.SetActive(false);
    return portal;
}

// "In" shakes the block as the pickaxe strikes, "Out" pops it into the counter, "Default" rests it.
void BlockClips(Animator& animator, SpriteRenderer& block)
{
    Ref<SpriteRenderer> picture(&block);
    // Writes position, scale and opacity together, so no clip inherits a value from the one
    // before: resting after a pop undoes both the growth and the fade. The position is absolute,
    // so the block has to belong at its parent's origin.
    const auto pose = [picture](float dx, float scale, float alpha) {
        if (!picture) return;
        picture->transform().localPosition = {dx, 0, 0};
        picture->transform().localScale = {scale, scale, 1};
        picture->color.a = alpha;
    };
    // The pose is the same at any time, so this clip's length has no effect on how the block
    // looks.
    AnimationClip rest{
        MiningCellController::kDefaultTrigger, 0.01f, false, {}, [pose](GameObject&, float) { pose(0, 1, 1); }};
    AnimationClip shake{MiningCellController::kInTrigger, kShakeSeconds, true, {}, [pose](GameObject&, float t) {
                            pose(0.05f * Easing::Wave(t, kShakeSeconds), 1, 1);
                        }};
    AnimationClip pop{MiningCellController::kOutTrigger, kPopSeconds, false, {}, [pose](GameObject&, float t) {
                          // At a share of 0.5 the block has scale 1.175 and opacity 0.6; at 1 it
                          // has 1.35 and 0.2, so the clip alone does not make it vanish.
                          const float share = Easing::Smooth(t / kPopSeconds);
                          pose(0, 1 + 0.35f * share, 1 - 0.8f * share);
                      }};
    animator.AddClip(std::move(rest));
    animator.AddClip(std::move(shake));
    animator.AddClip(std::move(pop));
}

// The card belongs to the screen controls, not to the cell, so it is not hidden or removed along
// with the cell; a WorldAnchor only keeps it in place.
void Card(GameObject& controls, GameObject& cell, int slot, MiningCellController& miner)
{
    using T = MiningCellTemplate;
    GameObject& card = UiElements::Box(T::ButtonName(slot), controls, {0, 0}, {T::kCardWidth, T::kCardHeight});
    Image& plate = UiElements::AddImage(card, SpriteIds::kButtonBlue);
    plate.type = Image::Type::Sliced;
    plate.slicePixelSize = 1.5f;
    Button& button = card.AddComponent<Button>();
    button.targetGraphic = &plate;
    // The card stands over a point above the cell, so it keeps its place on the wall on any screen.
    GameObject& point = GameObject::Create("CardPoint", &cell);
    point.transform.localPosition = {0, T::kCardLift, 0};
    auto& anchor = card.AddComponent<WorldAnchor>();
    anchor.target = &point;
    anchor.size = {T::kCardWidth, T::kCardHeight};
    // Leaves 5 above and below the icon. The icon starts at 6, the text follows 4 after it and
    // ends 4 before the card's right edge; both text formulas depend on this value and must change
    // together.
    const float icon = T::kCardHeight - 10;
    miner.ResourceImage = &UiElements::Icon("ResourceImage", card, "", {0, 0.5f}, {icon, icon}, {6 + icon / 2, 0});
    miner.ResourcePerSecondText = &UiElements::Label(
        "ResourcePerSecondText", card, "", 20, {0, 0.5f}, {T::kCardWidth - icon - 14, T::kCardHeight - 6},
        {10 + icon + (T::kCardWidth - icon - 14) / 2, 0}, TextAnchor::MiddleCenter);
    miner.ResourcePerSecondText->bold = true;
    miner.ChangeResourceButton = &button;
}
} // namespace

std::string MiningCellTemplate::ButtonName(int slot)
{
    return "ChangeResourceButton:" + std::to_string(slot);
}

MiningCellController& MiningCellTemplate::Build(GameObject& slot, const CellTemplate::Look& look, GameObject& controls)
{
    CellController& cell = CellTemplate::Create(slot, look);
    GameObject& object = cell.gameObject();
    auto& miner = object.AddComponent<MiningCellController>();
    MinePortalController& portal = Portal(object);
    miner.PortalController = &portal;

    // A child of the portal's outer object rather than of the hidden "Portal", so block and portal
    // can be shown independently. It also inherits the lift, which centres it on the portal.
    GameObject& blockObject = GameObject::Create("ResourceObj", &portal.gameObject());
    auto& block = blockObject.AddComponent<SpriteRenderer>();
    block.size = {kBlockSize, kBlockSize};
    block.sortingOrder = kPortalOrder + 1;
    blockObject.SetActive(false);
    miner.ResourceObj = &block;
    // Sits on the block's parent, so hiding the block does not switch off the animator with it.
    auto& animator = portal.gameObject().AddComponent<Animator>();
    BlockClips(animator, block);
    miner.CollectAnimator = &animator;

    // The number in the button's name is the slot's place among its siblings, so the slot must
    // already be in its final order when this runs.
    Card(controls, object, slot.SiblingIndex(), miner);
    object.SetActive(true);
    return miner;
}
