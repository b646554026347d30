// Plays a greedy first session on the committed catalogues and prints how long a new player takes to open
// the Zombie chapter and to own the first Zombie. A model of the board, spawner, dungeon and upgrade rules,
// not the game itself: it is here to check the balance of data/*.json (see docs/balance.md).
//
// Usage: simulate_first_session [--cells-first] [--watch-dungeon] [--action-seconds S] [--tap-every S]
//                               [--tutorial-board-seconds S] [--first-kind C,E,I,D,A] [--verbose] [--data DIR]
#include "board/MobCatalogueAuthoring.h"
#include "board/MobsDatabase.h"
#include "core/CatalogueError.h"
#include "economy/UpgradeCatalogueAuthoring.h"
#include "economy/UpgradesDatabase.h"
#include "economy/UserProgressDatabase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string data = std::string(BLOCKMERGE_SOURCE_DIR) + "/data/";
    double actionSeconds = 1;         // one spawn, merge or purchase per this many seconds
    double tapEvery = 0;              // 0: never taps the dungeon's damage button
    double tutorialBoardSeconds = 45; // the tutorial's spawn, merge and drag steps
    bool cellsFirst = false;          // save for a cell rather than spawn when a cell can be bought
    bool watchDungeon = false;        // the dungeon is on screen: mobs step forward before each strike
    bool verbose = false;
    // "cost,experience,income,damage,attackDelay": try other SlimeFirst numbers without regenerating data.
    std::string firstKind;
    double limitSeconds = 3600;
};

// One bought-or-not upgrade of the player, with its catalogue item.
struct OwnedUpgrade {
    const UpgradeSO* item = nullptr;
    int level = 0;
    double Value() const { return item ? item->Levels[level].value : 1; }
    bool CanLevel() const { return item && item->HasNextLevel(level); }
    double Price() const { return item->Levels[level].upgradePrice; }
};

struct Milestones {
    double chapterOpened = -1; // the last Slime boss is beaten
    double firstZombie = -1;   // a Zombie kind stands on a cell
};

class FirstSession {
public:
    FirstSession(const Options& options, const MobsDatabase& mobs, const UserProgressDatabase& levels,
                 const UpgradesDatabase& upgrades)
        : o_(options), mobs_(mobs.MobSO), levels_(levels)
    {
        auto find = [&](UpgradeType type, MobType mob, UpgradeRoomType room) {
            return OwnedUpgrade{upgrades.Find(type, mob, PotionType::None, room), 0};
        };
        mobCell_ = find(UpgradeType::BuyNewMobCell, MobType::None, UpgradeRoomType::Main);
        spawnerCell_ = find(UpgradeType::BuyNewSpawnerCell, MobType::None, UpgradeRoomType::Main);
        fightCell_ = find(UpgradeType::BuyNewFightingCell, MobType::None, UpgradeRoomType::Fighting);
        income_ = find(UpgradeType::IncreaseMaxSpawnerCellsIncome, MobType::Slime, UpgradeRoomType::Main);
        damage_ = find(UpgradeType::IncreaseMaxFightingCellsDPS, MobType::Slime, UpgradeRoomType::Fighting);
        PlayTutorial();
    }

    Milestones Run()
    {
        const double dt = 0.05;
        double nextPayout = t_ + 1, nextAction = t_, nextTap = o_.tapEvery > 0 ? t_ + o_.tapEvery : 1e18;
        while (t_ < o_.limitSeconds && m_.firstZombie < 0) {
            Arrange();
            if (t_ >= nextPayout) {
                coins_ += Income();
                nextPayout += 1;
            }
            StrikeBoss(dt);
            if (t_ >= nextTap) {
                Damage(DamagePerSecond());
                nextTap += o_.tapEvery;
            }
            if (t_ >= nextAction && Act()) nextAction = t_ + o_.actionSeconds;
            for (int kind : owned_)
                if (mobs_[kind].MobType == MobType::Zombie && m_.firstZombie < 0) m_.firstZombie = t_;
            t_ += dt;
        }
        return m_;
    }

    void PrintSummary() const
    {
        std::printf("  level %d (%.0f exp), cells: board %d, spawner %d, fighting %d\n", level_, exp_, cells_.board,
                    cells_.spawner, cells_.fight);
        std::printf("  income %.1f coins/s, damage %.1f per second, coins %.0f, spawns %d, merges %d\n", Income(),
                    DamagePerSecond(), coins_, spawns_, merges_);
        std::printf("  upgrades: Slime income level %d, Slime damage level %d\n", income_.level, damage_.level);
    }

private:
    struct Cells {
        int board = 0, spawner = 0, fight = 0;
        int Total() const { return board + spawner + fight; }
    };
    struct Limits {
        int board = 0, spawner = 0, fight = 0;
    };

    // The tutorial: the first boss is beaten at once; two spawns are merged and the result walks to the fighting
    // cell (the board steps); then the player taps the second boss down to 100, halves it with the free potion
    // and keeps tapping until it falls.
    void PlayTutorial()
    {
        ApplyLevelTable();
        coins_ = 300 - 2 * mobs_[0].MobCost;
        spawns_ = 2;
        merges_ = 1;
        AddExp(100 + mobs_[0].MobExperience);       // step 1 and the two spawns
        AddExp(100 + 0.5 * mobs_[1].MobExperience); // the tutorial merge
        owned_ = {1};
        cells_ = {2, 1, 1};
        limits_ = {2, 2, 1}; // step 3 sets them
        mobCell_.level = 1;
        spawnerCell_.level = 1;
        boss_ = 1;
        bossHealth_ = mobs_[boss_].mobHealth;
        t_ = o_.tutorialBoardSeconds;
        fighters_ = {1};
        nextHits_ = {t_ + FirstHit(mobs_[1])};
        const double dt = 0.05;
        bool potionUsed = false;
        for (double nextTap = t_ + 1; current_ != 1; t_ += dt) {
            StrikeBoss(dt);
            if (t_ < nextTap || current_ == 1) continue;
            nextTap += 1;
            Damage(DamagePerSecond());
            if (!potionUsed && current_ != 1 && bossHealth_ <= 100) {
                potionUsed = true;
                Damage(bossHealth_ * 0.5);
            }
        }
        fighters_.clear();
        Log("tutorial done: spawn kind %s, boss %s", Id(current_).c_str(), Id(boss_).c_str());
    }

    void ApplyLevelTable()
    {
        const OpenProgressByLevel* row = levels_.GetProgressByLevel(level_);
        limits_.board = std::max(limits_.board, row->mobCells);
        limits_.spawner = std::max(limits_.spawner, row->spawnerCells);
        limits_.fight = std::max(limits_.fight, row->fightCells);
    }

    void AddExp(double exp)
    {
        int before = level_;
        exp_ += exp;
        level_ = static_cast<int>(exp_) / 100;
        if (level_ == before) return;
        ApplyLevelTable();
        Log("level %d: may own %d board, %d spawner, %d fighting cells", level_, limits_.board, limits_.spawner,
            limits_.fight);
    }

    // The best mobs fight, the next ones earn; but spawners are filled before a second mob fights.
    void Arrange()
    {
        std::vector<int> sorted = owned_;
        std::sort(sorted.rbegin(), sorted.rend());
        int fighters = std::min<int>(cells_.fight, std::max<int>(0, static_cast<int>(sorted.size()) - cells_.spawner));
        std::vector<int> fight(sorted.begin(), sorted.begin() + fighters);
        if (fight != fighters_) {
            fighters_ = fight;
            nextHits_.assign(fight.size(), 0);
            for (size_t i = 0; i < fight.size(); ++i) nextHits_[i] = t_ + FirstHit(mobs_[fight[i]]);
        }
        size_t earnEnd = std::min(sorted.size(), static_cast<size_t>(fighters + cells_.spawner));
        earners_.assign(sorted.begin() + fighters, sorted.begin() + earnEnd);
    }

    double Income() const
    {
        double rate = 0;
        for (int kind : earners_) rate += mobs_[kind].mobIncome * income_.Value();
        return rate;
    }

    double DamagePerSecond() const
    {
        double dps = 0;
        for (int kind : fighters_) dps += mobs_[kind].mobDamage * damage_.Value() / mobs_[kind].mobAttackDelay;
        return dps;
    }

    // A fighting cell waits half the delay, strikes, waits a sixth and steps back for a sixth; it steps forward
    // for another sixth only while the dungeon is on screen.
    double FirstHit(const MobSO& mob) const { return mob.mobAttackDelay * (o_.watchDungeon ? 4.0 / 6 : 0.5); }
    double Cycle(const MobSO& mob) const { return mob.mobAttackDelay * (o_.watchDungeon ? 1 : 5.0 / 6); }

    void StrikeBoss(double dt)
    {
        for (size_t i = 0; i < fighters_.size(); ++i) {
            const MobSO& mob = mobs_[fighters_[i]];
            while (nextHits_[i] <= t_ + dt) {
                Damage(mob.mobDamage * damage_.Value());
                nextHits_[i] += Cycle(mob);
            }
        }
    }

    void Damage(double amount)
    {
        if (amount <= 0) return;
        bossHealth_ -= amount;
        if (bossHealth_ > 0) return;
        current_ = boss_;
        Log("beat %s: it spawns now for %.1f coins", Id(current_).c_str(), mobs_[current_].MobCost);
        if (mobs_[boss_].MobType == MobType::Slime && mobs_[boss_].MobTier == MobTier::Last) m_.chapterOpened = t_;
        if (boss_ + 1 < static_cast<int>(mobs_.size())) ++boss_;
        bossHealth_ = mobs_[boss_].mobHealth;
    }

    bool MayMergeInto(int next) const
    {
        MobType family = mobs_[next].MobType;
        return family <= mobs_[current_].MobType || family == mobs_[boss_].MobType;
    }

    bool Merge()
    {
        std::map<int, int> counts;
        for (int kind : owned_) ++counts[kind];
        for (auto [kind, count] : counts) {
            if (count < 2 || kind + 1 >= static_cast<int>(mobs_.size()) || !MayMergeInto(kind + 1)) continue;
            for (int n = 0; n < 2; ++n) owned_.erase(std::find(owned_.begin(), owned_.end(), kind));
            owned_.push_back(kind + 1);
            ++merges_;
            AddExp(0.5 * mobs_[kind + 1].MobExperience);
            return true;
        }
        return false;
    }

    struct Offer {
        double price;
        OwnedUpgrade* upgrade; // null: a spawn
        int* cells;
        const char* name;
    };

    // Greedy: merge when possible, else buy the cheapest affordable thing; multipliers only once the cells are
    // full. With --cells-first a purchasable cell is saved for instead of spawning.
    bool Act()
    {
        if (Merge()) return true;
        std::vector<Offer> offers;
        bool full = static_cast<int>(owned_.size()) >= cells_.Total();
        if (!full) offers.push_back({mobs_[current_].MobCost, nullptr, nullptr, "spawn"});
        auto cell = [&](OwnedUpgrade& up, int& count, int limit, const char* name) {
            if (up.CanLevel() && count < limit) offers.push_back({up.Price(), &up, &count, name});
        };
        cell(mobCell_, cells_.board, limits_.board, "board cell");
        cell(spawnerCell_, cells_.spawner, limits_.spawner, "spawner cell");
        cell(fightCell_, cells_.fight, limits_.fight, "fighting cell");
        size_t cellOffers = offers.size() - (full ? 0 : 1);
        if (full) {
            if (income_.CanLevel()) offers.push_back({income_.Price(), &income_, nullptr, "Slime income"});
            if (damage_.CanLevel()) offers.push_back({damage_.Price(), &damage_, nullptr, "Slime damage"});
        }
        if (o_.cellsFirst && cellOffers > 0 && owned_.size() >= 2)
            offers.erase(std::remove_if(offers.begin(), offers.end(), [](const Offer& x) { return !x.cells; }),
                         offers.end());
        if (offers.empty()) return false;
        const Offer& best = *std::min_element(offers.begin(), offers.end(),
                                              [](const Offer& a, const Offer& b) { return a.price < b.price; });
        if (coins_ < best.price) return false;
        coins_ -= best.price;
        if (!best.upgrade) {
            owned_.push_back(current_);
            ++spawns_;
            AddExp(0.5 * mobs_[current_].MobExperience);
            return true;
        }
        ++best.upgrade->level;
        if (best.cells) ++*best.cells;
        Log("bought %s (level %d) for %.0f", best.name, best.upgrade->level, best.price);
        return true;
    }

    std::string Id(int kind) const { return mobs_[kind].id(); }

    template <class... A> void Log(const char* format, A... args) const
    {
        if (!o_.verbose) return;
        std::printf("%7.1f s  ", t_);
        std::printf(format, args...);
        std::printf("\n");
    }

    const Options& o_;
    const std::vector<MobSO>& mobs_;
    const UserProgressDatabase& levels_;
    OwnedUpgrade mobCell_, spawnerCell_, fightCell_, income_, damage_;
    std::vector<int> owned_, fighters_, earners_;
    std::vector<double> nextHits_;
    Cells cells_;
    Limits limits_;
    double t_ = 0, coins_ = 0, exp_ = 0, bossHealth_ = 0;
    int level_ = 0, current_ = 0, boss_ = 0, spawns_ = 0, merges_ = 0;
    Milestones m_;
};

bool ParseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--cells-first")
            o.cellsFirst = true;
        else if (a == "--watch-dungeon")
            o.watchDungeon = true;
        else if (a == "--verbose")
            o.verbose = true;
        else if (a == "--action-seconds" && hasValue)
            o.actionSeconds = std::atof(argv[++i]);
        else if (a == "--tap-every" && hasValue)
            o.tapEvery = std::atof(argv[++i]);
        else if (a == "--tutorial-board-seconds" && hasValue)
            o.tutorialBoardSeconds = std::atof(argv[++i]);
        else if (a == "--first-kind" && hasValue)
            o.firstKind = argv[++i];
        else if (a == "--data" && hasValue)
            o.data = std::string(argv[++i]) + "/";
        else
            return false;
    }
    return o.actionSeconds > 0;
}

void PrintTime(const char* what, double seconds)
{
    if (seconds < 0)
        std::printf("%s: not reached\n", what);
    else
        std::printf("%s: %.0f s (%.1f min)\n", what, seconds, seconds / 60);
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: simulate_first_session [--cells-first] [--watch-dungeon] [--action-seconds S] [--tap-every S] "
            "[--tutorial-board-seconds S] [--first-kind C,E,I,D,A] [--verbose] [--data DIR]\n");
        return 2;
    }
    try {
        auto mobs = MobsDatabase::LoadFromFile(options.data + "mobs.json");
        auto levels = UserProgressDatabase::LoadFromFile(options.data + "user_progress.json");
        auto upgrades = UpgradesDatabase::LoadFromFile(options.data + "upgrades.json");
        if (!options.firstKind.empty()) {
            MobSO first = MobCatalogueAuthoring::FirstKind();
            if (std::sscanf(options.firstKind.c_str(), "%lf,%lf,%lf,%lf,%lf", &first.MobCost, &first.MobExperience,
                            &first.mobIncome, &first.mobDamage, &first.mobAttackDelay) != 5) {
                std::fprintf(stderr, "simulate_first_session: --first-kind needs five numbers\n");
                return 2;
            }
            mobs->MobSO = MobCatalogueAuthoring::Generate(first);
            *upgrades = UpgradeCatalogueAuthoring::Generate(mobs->MobSO);
        }
        FirstSession session(options, *mobs, *levels, *upgrades);
        Milestones m = session.Run();
        PrintTime("Zombie chapter opened", m.chapterOpened);
        PrintTime("first Zombie owned", m.firstZombie);
        session.PrintSummary();
        return m.firstZombie < 0 ? 1 : 0;
    } catch (const CatalogueError& error) {
        std::fprintf(stderr, "simulate_first_session: %s\n", error.what());
        return 1;
    }
}
