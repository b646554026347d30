#include "app/simulation/GreedyPlayer.h"

#include "app/simulation/PlaySession.h"
#include "board/MobsDatabase.h"
#include "board/RaycastController.h"
#include "board/UserProgressDatabase.h"
#include "core/EnumExtensions.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "economy/UpgradesDatabase.h"
#include "tutorial/TutorialManager.h"
#include "ui/MainCameraController.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace {
constexpr double kNightSeconds = 8 * 3600;
constexpr double kBalkSeconds = 60;

// The enum's name becomes part of a target's name, so it has to match what the screen calls its
// buttons.
std::string Name(auto value)
{
    return std::string(EnumExtensions::GetName(value));
}

// A drag between two cells (the crafting table's drags move blocks, which the cells do not show).
bool IsBoardDrag(const std::string& line)
{
    std::istringstream words(line);
    std::string command, from, to;
    words >> command >> from >> to;
    const auto cell = [](const std::string& name) {
        for (const char* prefix : {"mob:", "spawner:", "transition:", "mining:", "fighting:"})
            if (name.rfind(prefix, 0) == 0) return true;
        return name == "sell";
    };
    return command == "drag" && cell(from) && cell(to);
}

// Works on any list whose cells have an index and a Mob. The target is built from the cell's own
// index, not from its place in the list: index 3 with the prefix "mob:" gives "mob:3". The kind is
// a position in the mob catalogue, which is what makes kinds comparable.
template <class Cells> std::vector<PlayerCell> SlotsOf(const Cells& cells, const std::string& prefix)
{
    std::vector<PlayerCell> slots;
    const auto& kinds = *MobsDatabase::Instance();
    for (const auto& cell : cells)
        slots.push_back({prefix + std::to_string(cell.index), cell.Mob._id.empty() ? -1 : kinds.IndexOf(cell.Mob._id)});
    return slots;
}
} // namespace

GreedyPlayer::GreedyPlayer(PlaySession& session, Pace pace, Trace trace)
    : session_(session), pace_(pace), trace_(std::move(trace))
{
}

void GreedyPlayer::Act()
{
    if (DismissCovers() || FollowTutorial()) return;
    // A room menu left open (a pop-up took the press meant for its button) covers the board.
    if (!session_.FirstStartingWith("RoomButton:").empty()) {
        Hand("click RoomMenuButton");
        return;
    }
    if (MainCameraController::ActiveRoom != RoomType::Main) GoTo(RoomType::Main);
    if (ClearStrip() || Merge()) return;
    // The first fighter comes before the spawners, the spawners before a second fighter.
    const auto fighters = Fighters();
    const bool anyFighter =
        std::any_of(fighters.begin(), fighters.end(), [](const PlayerCell& s) { return s.kind >= 0; });
    if (!anyFighter && StaffDungeon()) return;
    if (StaffSpawners() || StaffDungeon() || BuyUpgrade() || ClaimGoals() || WatchAdverts() || DrinkPotions() ||
        TendMines() || Brew() || Spawn() || SellSpare())
        return;
    TapDungeon();
}

bool GreedyPlayer::DismissCovers()
{
    if (session_.Shows("AdCloseButton")) {
        // Watched to its end by a player who wants the reward; closed at once by one who does not.
        if (pace_.watchesAdverts) WaitUntil(session_.Seconds() + pace_.advertSeconds);
        return Hand("click AdCloseButton");
    }
    if (pace_.watchesAdverts) {
        const std::string more = session_.FirstStartingWith("getx3Button:");
        if (!more.empty()) return Hand("click " + more);
    }
    for (const char* prefix :
         {"acceptBtn:", "keepThisDeviceButton:", "okButton:", "CollectButton", "TutorialHelpButton:", "closeButton:"}) {
        const std::string name = session_.FirstStartingWith(prefix);
        if (!name.empty()) return Hand("click " + name);
    }
    return false;
}

// The tutorial lets through only the move its panel asks for.
bool GreedyPlayer::FollowTutorial()
{
    // With no tutorial, or one that has ended, the turn passes on to ordinary play. A step whose
    // move is refused also returns false, so Act then tries its usual choices.
    const TutorialManager* tutorial = TutorialManager::Instance.get();
    if (!tutorial || tutorial->HasEnded()) return false;
    switch (tutorial->stepNumber) {
    case 1:
    case 2:
    case 6: return Hand("click SpawnButton");
    case 3: return Merge();
    // An empty board gives -1, which the clamp turns into 0, so the command names mob:0 and never
    // mob:-1.
    case 4: return Hand("drag mob:" + std::to_string(std::max(0, OccupiedBoardCell())) + " spawner:0");
    case 7: return Hand("drag mob:" + std::to_string(std::max(0, OccupiedBoardCell())) + " transition:0");
    case 8:
        // The camera takes the player to the dungeon by itself.
        if (MainCameraController::ActiveRoom != RoomType::Dungeon) {
            // Play time has to pass for the camera to move; returning true without waiting would
            // bring the next turn to the same moment.
            session_.Wait(pace_.actionSeconds);
            return true;
        }
        return Hand("drag transition:0 fighting:0");
    case 9:
    case 10:
    case 11:
    case 12:
        if (session_.Shows("UseDivideHealthPotionButton")) return Hand("click UseDivideHealthPotionButton");
        // These taps bypass Hand, so they stay out of the trace and follow the tap pace instead of
        // the slower action pace.
        session_.Click("DamageButton");
        session_.Wait(pace_.tapSeconds);
        return true;
    default:
        // A step with no move of its own only lets time pass. The trace lists the targets on
        // screen, which shows what the step could be waiting for.
        if (trace_) {
            std::string all;
            for (const auto& t : session_.Targets()) all += t + " ";
            trace_(session_.Seconds(), "tutorial step " + std::to_string(tutorial->stepNumber) + ": " + all, true);
        }
        session_.Wait(pace_.actionSeconds);
        return true;
    }
}

bool GreedyPlayer::Merge()
{
    // Highest kinds first: they make the best fighters and earners. Either of the two may be picked up:
    // every other merge drags the later cell onto the earlier one.
    const bool back = !mergeBack_;
    const auto board = Board();
    int bestKind = -1;
    std::string move;
    for (size_t i = 0; i < board.size(); ++i)
        for (size_t j = i + 1; j < board.size(); ++j) {
            if (board[i].kind < 0 || board[i].kind != board[j].kind || board[i].kind <= bestKind ||
                !CanMerge(board[i].kind))
                continue;
            const std::string line =
                "drag " + (back ? board[j].target + " " + board[i].target : board[i].target + " " + board[j].target);
            if (Balked(line)) continue;
            bestKind = board[i].kind;
            move = line;
        }
    if (bestKind < 0) return false;
    mergeBack_ = back;
    return Hand(move);
}

bool GreedyPlayer::Balked(const std::string& line) const
{
    return session_.Seconds() < balked_.until && balked_.move == line;
}

std::string GreedyPlayer::CellsSnapshot() const
{
    std::string text;
    const auto& progress = Record().userProgress;
    const auto add = [&text](const auto& cells) {
        for (const auto& cell : cells) text += cell.Mob._id + ",";
        text += "|";
    };
    add(progress.MobCells);
    add(progress.SpawnerCells);
    add(progress.FightCells);
    add(progress.MiningCells);
    add(progress.TransitionCells);
    return text;
}

namespace {
// What a mob is worth on a cell as the game shows it: its kind's number times its family's upgrade. A new
// family's first kind is worth less than the last family's upgraded best until its own rows are bought.
using Worth = double (*)(const MobSO& kind, const UserUpgrades& upgrades);
double FighterWorth(const MobSO& kind, const UserUpgrades& upgrades)
{
    return kind.mobDamage / kind.mobAttackDelay *
           upgrades.GetUpgradeMultiplierByType(UpgradeType::IncreaseMaxFightingCellsDPS, kind.MobType, PotionType::None,
                                               UpgradeRoomType::Fighting);
}
double EarnerWorth(const MobSO& kind, const UserUpgrades& upgrades)
{
    return kind.mobIncome * upgrades.GetUpgradeMultiplierByType(UpgradeType::IncreaseMaxSpawnerCellsIncome,
                                                                kind.MobType, PotionType::None, UpgradeRoomType::Main);
}

// The least and the most worth among the cells (an empty cell is worth least; none: nullptr).
struct Ranked {
    const PlayerCell* cell = nullptr;
    double worth = 0;
};
Ranked Rank(const std::vector<PlayerCell>& cells, const std::vector<MobSO>& kinds, const UserUpgrades& upgrades,
            Worth worth, bool most)
{
    Ranked pick;
    for (const auto& cell : cells) {
        const double value = cell.kind < 0 ? -1 : worth(kinds[cell.kind], upgrades);
        if (!pick.cell || (most ? value > pick.worth : value < pick.worth)) pick = {&cell, value};
    }
    if (most && pick.cell && pick.cell->kind < 0) pick.cell = nullptr;
    return pick;
}
} // namespace

bool GreedyPlayer::StaffDungeon()
{
    const auto fighters = Fighters();
    const auto board = Board();
    const auto& upgrades = Record().userProgress.Upgrades;
    const Ranked weakest = Rank(fighters, Kinds(), upgrades, FighterWorth, false);
    const Ranked best = Rank(board, Kinds(), upgrades, FighterWorth, true);
    if (!weakest.cell || !best.cell || best.worth <= weakest.worth) return false;
    if (!SendThroughStrip(best.cell->target, RoomType::Dungeon, weakest.cell->target)) return false;
    TapDungeon();
    return true;
}

bool GreedyPlayer::StaffSpawners()
{
    const auto spawners = Spawners();
    const auto board = Board();
    const auto& upgrades = Record().userProgress.Upgrades;
    const Ranked weakestRank = Rank(spawners, Kinds(), upgrades, EarnerWorth, false);
    const Ranked bestRank = Rank(board, Kinds(), upgrades, EarnerWorth, true);
    if (!weakestRank.cell || !bestRank.cell || bestRank.worth <= weakestRank.worth) return false;
    const PlayerCell* weakest = weakestRank.cell;
    const PlayerCell* best = bestRank.cell;
    if (weakest->kind < 0) return Hand("drag " + best->target + " " + weakest->target);
    // A mob that arrives by a swap would earn at the old rate until the next move: move out, then in.
    const int free = FreeBoardCell();
    if (free < 0) return false;
    return Hand("drag " + weakest->target + " mob:" + std::to_string(free));
}

std::vector<GreedyPlayer::Offer> GreedyPlayer::Offers() const
{
    std::vector<Offer> offers;
    const auto& catalogue = *UpgradesDatabase::Instance();
    auto& progress = Record().userProgress;
    auto offer = [&](UpgradeType type, MobType family, UpgradeRoomType room, const char* tab, bool allowed,
                     bool urgent = false) {
        const UpgradeSO* item = catalogue.Find(type, family, PotionType::None, room);
        const Upgrade* entry = progress.Upgrades.Find(type, family, PotionType::None, room);
        if (!allowed || !item || !entry || !item->HasNextLevel(entry->level)) return;
        offers.push_back({type, family, room, item->Levels[entry->level].upgradePrice, tab, urgent});
    };
    using enum UpgradeType;
    offer(BuyNewMobCell, MobType::None, UpgradeRoomType::Main, "Main",
          static_cast<int>(progress.MobCells.size()) < progress.CanUnlockedMobsCells);
    offer(BuyNewSpawnerCell, MobType::None, UpgradeRoomType::Main, "Main",
          static_cast<int>(progress.SpawnerCells.size()) < progress.CanUnlockedSpawnerCells);
    offer(BuyNewFightingCell, MobType::None, UpgradeRoomType::Fighting, "Fighting",
          static_cast<int>(progress.FightCells.size()) < progress.CanUnlockedFightingCells);
    std::vector<MobType> earning, fighting;
    for (const auto& slot : Spawners())
        if (slot.kind >= 0) earning.push_back(Kinds()[slot.kind].MobType);
    for (const auto& slot : Fighters())
        if (slot.kind >= 0) fighting.push_back(Kinds()[slot.kind].MobType);
    // A family held on the board or spawned is one the player means to field: its rows make it worth a cell.
    for (const auto& slot : Board())
        if (slot.kind >= 0) {
            earning.push_back(Kinds()[slot.kind].MobType);
            fighting.push_back(Kinds()[slot.kind].MobType);
        }
    const MobSO* spawn = MobsDatabase::Instance()->GetMobByID(progress.CurrentMob._id);
    if (spawn) {
        earning.push_back(spawn->MobType);
        fighting.push_back(spawn->MobType);
    }
    std::sort(earning.begin(), earning.end());
    earning.erase(std::unique(earning.begin(), earning.end()), earning.end());
    std::sort(fighting.begin(), fighting.end());
    fighting.erase(std::unique(fighting.begin(), fighting.end()), fighting.end());
    // A family's rows stay locked until it is the spawn kind's.
    const auto reached = [spawn](MobType family) { return spawn && family <= spawn->MobType; };
    for (MobType family : earning)
        offer(IncreaseMaxSpawnerCellsIncome, family, UpgradeRoomType::Main, "Main", reached(family));
    for (MobType family : fighting)
        offer(IncreaseMaxFightingCellsDPS, family, UpgradeRoomType::Fighting, "Fighting", reached(family));
    offer(IncreaseMaxMiningCellsCount, MobType::None, UpgradeRoomType::Mining, "Main", MiningCellsAllowed());
    // A cap beyond a night of income buys nothing.
    const UpgradeSO* cap =
        catalogue.Find(IncreaseMaxOfflineCoins, MobType::None, PotionType::None, UpgradeRoomType::Additional);
    const Upgrade* capLevel =
        progress.Upgrades.Find(IncreaseMaxOfflineCoins, MobType::None, PotionType::None, UpgradeRoomType::Additional);
    const bool capWanted = pace_.buysOfflineCap && cap && capLevel && cap->HasNextLevel(capLevel->level) &&
                           cap->Levels[capLevel->level + 1].value <= progress.Income.coinsPerSecond * kNightSeconds;
    // Before leaving for hours a player tops up a cap that would not pay for three of them.
    const bool capShort =
        capWanted && progress.OfflineEarning.maxCoinsAmount < progress.Income.coinsPerSecond * 3 * 3600;
    offer(IncreaseMaxOfflineCoins, MobType::None, UpgradeRoomType::Additional, "Additional", capWanted, capShort);
    std::sort(offers.begin(), offers.end(),
              [](const Offer& a, const Offer& b) { return a.urgent != b.urgent ? a.urgent : a.price < b.price; });
    return offers;
}

bool GreedyPlayer::BuyUpgrade()
{
    if (session_.Seconds() < nextUpgradeLook_) return false;
    const auto offers = Offers();
    const double coins = Record().currency.Coins._value;
    // Only the front offer counts. If it is too dear nothing else is bought, which lets the coins
    // gather for it.
    if (offers.empty() || offers.front().price > coins) return false;
    const Offer& pick = offers.front();
    if (!Hand("click UpgradesButton")) return false;
    Hand("click UpgradesTab:" + pick.tab);
    const bool bought = Hand("click UpgradeElement:" + Name(pick.type) + ":" + Name(pick.family));
    // The panel is closed whether or not the purchase worked, so that it does not cover the next
    // move.
    Hand("click closeButton:UpgradesPanel");
    // A row that could not be pressed is looked at again later, not every moment.
    if (!bought) nextUpgradeLook_ = session_.Seconds() + 30;
    return bought;
}

bool GreedyPlayer::NothingLeftToMake() const
{
    const auto& progress = Record().userProgress;
    const int spawn = MobsDatabase::Instance()->IndexOf(progress.CurrentMob._id);
    if (spawn < 0) return false;
    int top = spawn;
    while (CanMerge(top)) ++top;
    double fighter = 0, earner = 0;
    for (int kind = spawn; kind <= top; ++kind) {
        fighter = std::max(fighter, FighterWorth(Kinds()[kind], progress.Upgrades));
        earner = std::max(earner, EarnerWorth(Kinds()[kind], progress.Upgrades));
    }
    const auto below = [&](const std::vector<PlayerCell>& cells, Worth worth, double best) {
        return std::any_of(cells.begin(), cells.end(), [&](const PlayerCell& cell) {
            return cell.kind < 0 || worth(Kinds()[cell.kind], progress.Upgrades) < best;
        });
    };
    return !below(Fighters(), FighterWorth, fighter) && !below(Spawners(), EarnerWorth, earner);
}

bool GreedyPlayer::Spawn()
{
    if (FreeBoardCell() < 0) return false;
    const auto& progress = Record().userProgress;
    const int kind = MobsDatabase::Instance()->IndexOf(progress.CurrentMob._id);
    if (kind < 0) return false;
    // Once every cell holds the best mob that merging can make, a spawn would only be sold again: the
    // coins go to the upgrades, however long they take to save.
    if (NothingLeftToMake()) return false;
    const double price = Kinds()[kind].MobCost;
    const double coins = Record().currency.Coins._value;
    // An upgrade that half a minute of income would pay for is worth waiting for.
    double reserve = 0;
    const auto offers = Offers();
    if (!offers.empty() && offers.front().price - coins <= progress.Income.coinsPerSecond * pace_.saveSeconds)
        reserve = offers.front().price;
    if (coins - price < reserve) return false;
    return Hand("click SpawnButton");
}

// Makes room on a full board. With spawn kind 3 and a board of 3, 1, 3, 2 the mob of kind 1 is
// sold; a board holding only the spawn kind sells nothing.
bool GreedyPlayer::SellSpare()
{
    if (FreeBoardCell() >= 0) return false;
    // The lowest mob goes, but one of the spawn kind stays for the next spawn to merge with.
    const int spawnKind = MobsDatabase::Instance()->IndexOf(Record().userProgress.CurrentMob._id);
    const auto board = Board();
    const PlayerCell* lowest = nullptr;
    for (const auto& cell : board)
        if (cell.kind >= 0 && cell.kind != spawnKind && (!lowest || cell.kind < lowest->kind)) lowest = &cell;
    if (!lowest) return false;
    return Hand("drag " + lowest->target + " sell");
}

// Handles one occupied strip cell per call and sells its mob when the board has no room.
// SendThroughStrip needs an empty strip cell, so a mob left here would hold up later transfers.
bool GreedyPlayer::ClearStrip()
{
    for (const auto& cell : Record().userProgress.TransitionCells) {
        if (cell.Mob._id.empty()) continue;
        const std::string strip = "transition:" + std::to_string(cell.index);
        const int free = FreeBoardCell();
        return Hand("drag " + strip + (free >= 0 ? " mob:" + std::to_string(free) : std::string(" sell")));
    }
    return false;
}

void GreedyPlayer::TapDungeon()
{
    GoTo(RoomType::Dungeon);
    if (session_.Shows("UseDivideHealthPotionButton")) Hand("click UseDivideHealthPotionButton");
    const double began = session_.Seconds();
    for (int tap = 1; session_.Seconds() - began < pace_.tapBurstSeconds; ++tap) {
        if (DismissCovers()) continue;
        if (session_.Shows("DamageButton")) session_.Click("DamageButton");
        if (trace_ && tap == 1) trace_(session_.Seconds(), "taps", true);
        WaitUntil(began + tap * pace_.tapSeconds);
    }
}

void GreedyPlayer::GoTo(RoomType room)
{
    if (MainCameraController::ActiveRoom == room) return;
    // The room menu may still be open from before: a second press would close it.
    const std::string button = "RoomButton:" + Name(room);
    if (!session_.Shows(button) && !Hand("click RoomMenuButton")) return;
    if (!Hand("click " + button) && trace_) {
        std::string all;
        for (const auto& t : session_.Targets()) all += t + " ";
        trace_(session_.Seconds(), "no way to " + button + " among " + all, false);
    }
    // Gives the change of room time to play before the next move is made.
    session_.Wait(0.8);
}

bool GreedyPlayer::Hand(const std::string& line)
{
    // A drag the board did not take is not tried again at once: a player would do something else.
    const bool boardDrag = IsBoardDrag(line);
    if (boardDrag && Balked(line)) return false;
    const std::string before = boardDrag ? CellsSnapshot() : std::string();
    const double began = session_.Seconds();
    bool done = session_.Do(line);
    std::string why = session_.Refusal();
    if (boardDrag && done && CellsSnapshot() == before) {
        done = false;
        // A pop-up that opened under the finger (a boss beaten by the fighters) took the release: the
        // board never saw the drop, so the drag is worth trying again once it is closed.
        if (!RaycastController::IsRaycastEnabled())
            why = "board input went off during the drag";
        else {
            why = "the board did not change";
            balked_ = {line, session_.Seconds() + kBalkSeconds};
        }
    }
    if (trace_) trace_(session_.Seconds(), done ? line : line + "  [" + why + "]", done);
    WaitUntil(began + pace_.actionSeconds);
    return done;
}

void GreedyPlayer::WaitUntil(double seconds)
{
    // The hand's pace is kept on the game's clock: a command that took frames takes them off the wait,
    // and the wait ends a frame early because the next command's first gesture goes with the coming frame.
    session_.Wait(seconds - session_.Seconds() - session_.FrameSeconds());
}

// Fetched anew on each call; a local user must be loaded before the first decision.
User& GreedyPlayer::Record() const
{
    return *RuntimeDB::localUser;
}

const std::vector<MobSO>& GreedyPlayer::Kinds() const
{
    return MobsDatabase::Instance()->MobSO;
}

std::vector<PlayerCell> GreedyPlayer::Board() const
{
    return SlotsOf(Record().userProgress.MobCells, "mob:");
}
std::vector<PlayerCell> GreedyPlayer::Spawners() const
{
    return SlotsOf(Record().userProgress.SpawnerCells, "spawner:");
}
std::vector<PlayerCell> GreedyPlayer::Fighters() const
{
    return SlotsOf(Record().userProgress.FightCells, "fighting:");
}

// A level without a row in the progress table allows no further mining cell.
bool GreedyPlayer::MiningCellsAllowed() const
{
    const auto& progress = Record().userProgress;
    const OpenProgressByLevel* row = UserProgressDatabase::Instance()->GetProgressByLevel(progress.Level.userLevel);
    return row && static_cast<int>(progress.MiningCells.size()) < row->miningCells;
}

int GreedyPlayer::OccupiedBoardCell() const
{
    for (const auto& cell : Record().userProgress.MobCells)
        if (!cell.Mob._id.empty()) return cell.index;
    return -1;
}

// Returns the cell's own index, as used in target names, or -1 when the board is full.
int GreedyPlayer::FreeBoardCell() const
{
    for (const auto& cell : Record().userProgress.MobCells)
        if (cell.Mob._id.empty()) return cell.index;
    return -1;
}

// Expects a kind of 0 or more. The result of a merge is taken to be the next catalogue entry, so
// the last kind cannot merge.
bool GreedyPlayer::CanMerge(int kind) const
{
    if (kind + 1 >= static_cast<int>(Kinds().size())) return false;
    const auto& progress = Record().userProgress;
    const auto& kinds = *MobsDatabase::Instance();
    const MobType next = Kinds()[kind + 1].MobType;
    const MobSO* spawn = kinds.GetMobByID(progress.CurrentMob._id);
    const MobSO* boss = kinds.GetMobByID(progress.DungeonProgress.Mob._id);
    // The next family must not lie above the spawn mob's in enum order, unless it is exactly the
    // boss's. With the spawn family at 2 and the boss at 4, results in families up to 2 and in 4
    // are allowed, but not in 3. An unknown spawn mob or boss just drops its half of the test.
    return (spawn && next <= spawn->MobType) || (boss && next == boss->MobType);
}
