/*
 * Drops a mob from each of five cell kinds onto each kind in three target states, and also onto
 * the sell cell, itself and nothing. AllDrops lists the cases, SetUp builds the board a case
 * needs, and Expected reduces the target to one outcome, whatever the two kinds are. The test body
 * then checks the mob in the player's record and the view in the scene separately, since a cell
 * has both and they must agree. Sounds, coins, tutorial events and saving are checked against the
 * same outcome.
 */
#include "board/BoardFixture.h"
#include "board/MobSO.h"
#include "scenes/templates/CellTemplate.h"
#include "ui/ChapterPopupDialogController.h"
#include "ui/MainUIController.h"

#include <array>
#include <map>

namespace {
using Type = CellController::Type;

// The order carries meaning. Values up to Different have a second mob cell as target, which the
// code tests with <= Target::Different, and Name uses the value as an array index. A new state
// with a target cell belongs before Sell.
enum class Target { Free, Equal, Different, Sell, Self, None };
enum class Outcome { Moved, Merged, Swapped, Sold, Unchanged };

struct DropCase {
    Type source;
    // For Sell, Self and None it just repeats the source kind, so check the target state before
    // relying on it.
    Type targetType; // for Free, Equal and Different
    Target target;
};

const char* Name(Type type)
{
    switch (type) {
    case Type::Mob: return "Mob";
    case Type::Spawner: return "Spawner";
    case Type::Transition: return "Transition";
    case Type::Fighting: return "Fighting";
    case Type::Mining: return "Mining";
    default: return "Other";
    }
}

const char* Name(Target target)
{
    // Must stay in the order of the Target enumerators.
    constexpr std::array<const char*, 6> names{"Free", "Equal", "Different", "Sell", "Self", "None"};
    return names[static_cast<size_t>(target)];
}

// The drop rule, as the player sees it.
Outcome Expected(Target target)
{
    switch (target) {
    case Target::Free: return Outcome::Moved;
    case Target::Equal: return Outcome::Merged;
    case Target::Different: return Outcome::Swapped;
    case Target::Sell: return Outcome::Sold;
    case Target::Self:
    case Target::None: return Outcome::Unchanged;
    }
    return Outcome::Unchanged;
}

std::vector<DropCase> AllDrops()
{
    const std::array<Type, 5> kinds{Type::Mob, Type::Spawner, Type::Transition, Type::Fighting, Type::Mining};
    // 5 x 5 x 3 = 75 drops onto a cell, plus 5 x 3 = 15 others, make 90 cases.
    std::vector<DropCase> cases;
    for (Type source : kinds) {
        for (Type target : kinds)
            for (Target state : {Target::Free, Target::Equal, Target::Different})
                cases.push_back({source, target, state});
        for (Target state : {Target::Sell, Target::Self, Target::None}) cases.push_back({source, source, state});
    }
    return cases;
}

constexpr const char* kSource = "SlimeFirst";
constexpr const char* kOther = "SlimeSecond"; // also what two SlimeFirst merge into

// Two cells of every kind that holds mobs: the source is cell 0 of its kind, the target cell 1 of its.
class DropRuleTest : public BoardTest, public ::testing::WithParamInterface<DropCase> {
protected:
    // The order matters: the record is filled before Start because the scene builds its views from
    // it, and the extra cells are built after Start because they need the running game manager and
    // the published catalogue.
    void SetUp() override
    {
        const DropCase drop = GetParam();
        const std::string targetMob = drop.target == Target::Equal       ? kSource
                                      : drop.target == Target::Different ? kOther
                                                                         : "";
        // Only empty board and spawner cells are asked for here. Transition cells need no adding,
        // as a default User already has them.
        User user = BoardPlayer({"", ""}, {"", ""});
        auto& p = user.userProgress;
        for (int i = 0; i < 2; ++i) {
            p.FightCells.emplace_back(i);
            p.MiningCells.emplace_back(i);
        }
        // Using index 0 for the source and 1 for the target keeps them apart even within one kind:
        // Mob onto an equal Mob puts SlimeFirst in both board cells.
        MobOf(p, drop.source, 0) = MobReference(kSource);
        if (drop.target <= Target::Different) MobOf(p, drop.targetType, 1) = MobReference(targetMob);
        ASSERT_NO_FATAL_FAILURE(Start(std::move(user)));

        StandInTutorial();
        // Hooks are counted by the address of the event, so one map serves all four. The slot is
        // captured by value because the loop variable changes.
        for (auto* slot : {&TutorialManager::OnMobToSpawner, &TutorialManager::OnMobToTransition,
                           &TutorialManager::OnMobToFighting, &TutorialManager::OnMobMerge})
            slot->AddListener([this, slot] { ++hooks[slot]; });
        // The room groups of the dungeon and the mine come later; their cells follow the same rule.
        for (Type type : {Type::Fighting, Type::Mining})
            for (int i = 0; i < 2; ++i) extra[{type, i}] = &ExtraCell(type, i);
        g().StepSeconds(1.1); // spawner mobs arrive within the first second
        // Forgets the sounds of the scene start, so the counts below belong to the drop alone.
        game->audio().played.clear();
    }

    // The index is a position in the list; it equals the cell's own index because the lists are
    // filled in order from 0.
    static MobReference& MobOf(UserProgress& p, Type type, size_t index)
    {
        switch (type) {
        case Type::Spawner: return p.SpawnerCells[index].Mob;
        case Type::Transition: return p.TransitionCells[index].Mob;
        case Type::Fighting: return p.FightCells[index].Mob;
        case Type::Mining: return p.MiningCells[index].Mob;
        default: return p.MobCells[index].Mob;
        }
    }

    // Builds a cell the main room lacks and gives it the record's mob. The index is set before
    // RecordMobId is called, so that the cell stands for the right entry. If GetMob finds nothing
    // the cell keeps no view, which is what a Free target needs.
    CellController& ExtraCell(Type type, int index)
    {
        CellTemplate::Look look;
        look.type = type;
        look.name = Name(type);
        look.layer = 31;
        auto& slot = GameObject::Create(std::string("TestSlot:") + Name(type));
        CellController& cell = CellTemplate::Build(slot, look);
        cell.index = index;
        if (const MobSO* mob = MobsDatabase::GetMob(MobReference(cell.RecordMobId())))
            GameManager::Instance->SpawnMob(*mob, cell);
        return cell;
    }

    // Fighting and mining cells come from the extra map, whose at() throws if SetUp did not build
    // them; the rest are found by script name, such as "spawner:1".
    CellController& CellOf(Type type, int index)
    {
        if (type == Type::Fighting || type == Type::Mining) return *extra.at({type, index});
        const std::string prefix = type == Type::Mob ? "mob" : type == Type::Spawner ? "spawner" : "transition";
        return Cell(prefix + ":" + std::to_string(index));
    }

    // An event that never fired reads as 0, since the map adds a missing entry with that value.
    int Hook(Event<>& slot) { return hooks[&slot]; }

    std::map<std::pair<Type, int>, CellController*> extra;
    std::map<Event<>*, int> hooks;
};

TEST_P(DropRuleTest, SourceCellDecidesByTheTarget)
{
    const DropCase drop = GetParam();
    CellController& source = CellOf(drop.source, 0);
    CellController* target = drop.target == Target::Sell   ? &Cell("sell")
                             : drop.target == Target::Self ? &source
                             : drop.target == Target::None ? nullptr
                                                           : &CellOf(drop.targetType, 1);
    // The views are remembered before the drop so that moves and swaps can be shown to carry the
    // same objects over rather than build new ones.
    MobController* sourceView = source.Mob();
    MobController* targetView = drop.target <= Target::Different ? target->Mob() : nullptr;
    ASSERT_NE(sourceView, nullptr);
    const double coins = user().currency.Coins.Value();
    // The scene start may already have saved the record. With the key deleted, its presence
    // afterwards means the drop saved.
    g().prefs().DeleteKey(RuntimeDB::kUserKey);
    // A change on a spawner cell recomputes the coin rate, which saves.
    const bool spawnerTouched =
        drop.source == Type::Spawner || (drop.target <= Target::Different && drop.targetType == Type::Spawner);

    // No frame is stepped after this call, so everything checked below must have happened by the
    // time it returns.
    source.CheckInteractions(target);

    const Outcome outcome = Expected(drop.target);
    switch (outcome) {
    case Outcome::Moved:
        EXPECT_EQ(source.RecordMobId(), "");
        EXPECT_EQ(source.Mob(), nullptr);
        EXPECT_EQ(target->RecordMobId(), kSource);
        EXPECT_EQ(target->Mob(), sourceView);
        EXPECT_EQ(Played(SoundType::move), 1);
        EXPECT_TRUE(g().prefs().HasKey(RuntimeDB::kUserKey)) << "the income recalculation saves";
        break;
    case Outcome::Merged:
        EXPECT_EQ(source.RecordMobId(), "");
        EXPECT_EQ(source.Mob(), nullptr);
        EXPECT_EQ(target->RecordMobId(), kOther);
        // A merge is checked by the sprite of the resulting view, not by comparing it with either
        // old view.
        EXPECT_EQ(ViewOf(*target), std::string("mob/") + kOther);
        EXPECT_EQ(Played(SoundType::merge), 1);
        EXPECT_EQ(Played(SoundType::spawn), 1);
        EXPECT_EQ(Played(SoundType::move), 0);
        EXPECT_EQ(progress().Leaderboard.mergedMobs, 1);
        EXPECT_EQ(Hook(TutorialManager::OnMobMerge), 1);
        EXPECT_TRUE(g().prefs().HasKey(RuntimeDB::kUserKey));
        break;
    case Outcome::Swapped:
        EXPECT_EQ(source.RecordMobId(), kOther);
        EXPECT_EQ(target->RecordMobId(), kSource);
        EXPECT_EQ(source.Mob(), targetView);
        EXPECT_EQ(target->Mob(), sourceView);
        EXPECT_EQ(Played(SoundType::move), 1) << "one move sound per swap";
        // For example, Mob with a different Spawner mob saves, while Mob with a different Mining
        // mob does not.
        EXPECT_EQ(g().prefs().HasKey(RuntimeDB::kUserKey), spawnerTouched);
        break;
    case Outcome::Sold:
        EXPECT_EQ(source.RecordMobId(), "");
        EXPECT_EQ(source.Mob(), nullptr);
        // The divisor is 1.85 rounded to float and then widened. A plain double 1.85 differs
        // slightly and could fail this exact comparison.
        EXPECT_EQ(user().currency.Coins.Value(), coins + catalogue->GetMobCost(kSource) / static_cast<double>(1.85f));
        EXPECT_EQ(Played(SoundType::sell), 1);
        EXPECT_EQ(Played(SoundType::move), 0);
        EXPECT_EQ(g().prefs().HasKey(RuntimeDB::kUserKey), spawnerTouched) << "a sale waits for the next save";
        break;
    case Outcome::Unchanged:
        EXPECT_EQ(source.RecordMobId(), kSource);
        EXPECT_EQ(source.Mob(), sourceView);
        // The view must sit exactly on its cell, with no offset left from a drag.
        EXPECT_EQ(sourceView->transform().localPosition, Vec3::Zero());
        EXPECT_TRUE(game->audio().played.empty());
        EXPECT_FALSE(g().prefs().HasKey(RuntimeDB::kUserKey));
        break;
    }
    if (outcome != Outcome::Sold) {
        EXPECT_EQ(user().currency.Coins.Value(), coins);
    }
    if (outcome != Outcome::Merged) {
        EXPECT_EQ(Hook(TutorialManager::OnMobMerge), 0);
    }

    // Only a move onto a free special cell tells the tutorial, before the mob lands there.
    const bool moved = outcome == Outcome::Moved;
    // The bool compares as 0 or 1. A move to a free Spawner cell expects 1, 0, 0 from these three
    // lines, and one to a free Mining cell 0, 0, 0. The source kind plays no part.
    EXPECT_EQ(Hook(TutorialManager::OnMobToSpawner), moved && drop.targetType == Type::Spawner);
    EXPECT_EQ(Hook(TutorialManager::OnMobToTransition), moved && drop.targetType == Type::Transition);
    EXPECT_EQ(Hook(TutorialManager::OnMobToFighting), moved && drop.targetType == Type::Fighting);
}

std::string CaseName(const DropCase& drop)
{
    // Gives names such as "MobToSpawnerEqual" or "MiningToMiningSell". They are unique because no
    // two cases share all three parts.
    return std::string(Name(drop.source)) + "To" + Name(drop.targetType) + Name(drop.target);
}

// ctest lists the case by its name rather than its bytes.
void PrintTo(const DropCase& drop, std::ostream* out)
{
    *out << CaseName(drop);
}

INSTANTIATE_TEST_SUITE_P(EveryPairOfCellKinds, DropRuleTest, ::testing::ValuesIn(AllDrops()),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return CaseName(info.param); });
} // namespace
