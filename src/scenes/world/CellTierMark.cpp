/*
 * Moves the tier mark from a mob's picture to the cell that holds it: while a marked cell holds a
 * mob, the mob's sprite id carries the plain suffix and the cell draws the mark. AddTo builds the
 * mark and the view; after that each change of mob goes through Show, which strips the new mob and
 * lets Release give the previous one its stamped picture back. The sprite id is the only record of
 * which picture a mob wears, so adding and cutting the suffix must stay paired.
 */
#include "scenes/world/CellTierMark.h"

#include "board/CellController.h"
#include "board/CellsController.h"
#include "board/MobController.h"
#include "board/MobPicture.h"
#include "board/MobSO.h"
#include "board/MobsDatabase.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "scenes/art/TierMarks.h"
#include "scenes/templates/MobModelTemplate.h"

#include <string>

namespace {
bool MarksShown()
{
    return !RuntimeDB::localUser || RuntimeDB::localUser->Settings.tierMarks;
}

bool IsPlain(const std::string& sprite)
{
    return sprite.ends_with(MobPicture::kPlainSuffix);
}
} // namespace

CellTierMark& CellTierMark::AddTo(CellController& cell, float cellSize)
{
    using M = MobModelTemplate;
    // Where the stamp lies on the picture of a mob standing on the cell, at the cell's scale.
    const float scale = cellSize / M::kBodySize;
    const float pixel = M::kArtPixel * scale;
    GameObject& object = GameObject::Create(TierMarks::kCellMarkName, &cell.gameObject());
    // kLeft and kTop count art pixels from the picture's top left corner, while this places the
    // mark's centre with y up: hence the half tile added and the top offset subtracted.
    object.transform.localPosition = {
        (-M::kBodySize / 2) * scale + (TierMarks::kLeft + TierMarks::kTileWidth / 2.f) * pixel,
        (M::kStandLift + M::kBodySize / 2) * scale - (TierMarks::kTop + TierMarks::kTileHeight / 2.f) * pixel, 0};
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.size = {TierMarks::kTileWidth * pixel, TierMarks::kTileHeight * pixel};
    // Over the figure, as the stamp is.
    renderer.sortingOrder = M::kBodySortingOrder + 2;
    object.SetActive(false);
    auto& view = cell.gameObject().AddComponent<CellTierMark>();
    view.cell = &cell;
    view.mark = &renderer;
    return view;
}

void CellTierMark::OnEnable()
{
    if (cell) change_ = cell->OnMobChange.Subscribe([this](MobController* mob) { Show(mob); });
}

void CellTierMark::Start()
{
    // A loaded record's mob is placed after the cell is built, without a change raised.
    if (cell) Show(cell->Mob());
}

void CellTierMark::OnDisable()
{
    change_.Unsubscribe();
}

void CellTierMark::Show(MobController* mob)
{
    if (!MarksShown()) return;
    if (held_ && held_.get() != mob) Release(*held_);
    held_ = mob;
    const MobSO* kind = cell && mob ? MobsDatabase::GetMob(MobReference(cell->RecordMobId())) : nullptr;
    // Show can run again for the mob already held, so the check keeps the suffix from being added
    // twice.
    if (mob && mob->material && !IsPlain(mob->material->sprite)) mob->material->sprite += MobPicture::kPlainSuffix;
    if (!mark) return;
    if (kind) mark->sprite = TierMarks::MarkId(kind->MobTier);
    mark->gameObject().SetActive(kind != nullptr);
}

void CellTierMark::Release(MobController& departing) const
{
    // When two marked cells swap mobs, the second cell to be told would otherwise stamp a mob that
    // the first has just made plain.
    if (HeldElsewhere(departing) || !departing.material) return;
    std::string& sprite = departing.material->sprite;
    if (IsPlain(sprite)) sprite.resize(sprite.size() - std::string_view(MobPicture::kPlainSuffix).size());
}

bool CellTierMark::HeldElsewhere(const MobController& mob) const
{
    const auto* group = cell ? cell->gameObject().GetComponentInParent<CellsController>() : nullptr;
    if (!group) return false;
    for (const auto& other : group->Cells)
        if (other && other.get() != cell.get() && other->Mob() == &mob && other->GetComponent<CellTierMark>())
            return true;
    return false;
}
