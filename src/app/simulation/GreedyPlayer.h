#pragma once
#include "core/Enums.h"

#include <functional>
#include <string>
#include <vector>

class PlaySession;
struct MobSO;
struct User;

// A cell as the player sees it: the name to drag it by and the catalogue position of its mob (-1: empty).
struct PlayerCell {
    std::string target;
    int kind = -1;
};

// A player who always does the most useful thing that can be done now, in this order (a mob is judged by
// what it deals or earns on a cell, its kind's number times its family's upgrade):
//   1. close whatever covers the game (pop-ups, adverts, the offline reward, the privacy notice), do what
//      the tutorial's panel asks, and take back to the board what the transition strip carries;
//   2. merge the two best equal mobs on the board (each way in turn: either mob may be picked up);
//   3. send the best mob to an empty fighting cell, or in place of a weaker fighter;
//   4. fill an empty spawner cell with the best mob left on the board, or free a spawner cell whose mob
//      earns less than the best one on the board;
//   5. buy the cheapest upgrade it can afford among the cells, the income and damage of the families it
//      fights with, spawns and holds (those it has reached), and (a player who leaves) the offline coin
//      cap while it covers less than a night of income, before anything else while it covers less than
//      three hours;
//   6. spawn, keeping back what a soon-affordable upgrade costs, unless every cell already holds the best
//      mob merging can make;
//   7. sell the lowest mob (but not the spawn kind) when the board is full and nothing can merge;
//   8. otherwise tap the dungeon's damage button for a while.
// Between 5 and 6 come the goals, the adverts and the side rooms: every two minutes it collects the
// rewards of its daily tasks and achievements; a player who watches adverts takes each one its limits
// allow (the boss advert, the coin and gem offers, the new mob's gems); it drinks a boost potion when
// none of its kind runs; once the mining and crafting rooms open it keeps its cheapest mobs mining what
// the next wanted potion needs, unlocks the resources that potion uses, and brews it.
class GreedyPlayer {
public:
    struct Pace {
        // Kept on the game's clock, whatever the frame length: a move takes at least this long.
        double actionSeconds = 0.6; // a player's hand between two moves
        double tapSeconds = 0.6;    // between two taps on the damage button, above its cooldown
        double tapBurstSeconds = 10;
        // An upgrade that this much income would pay for is saved for instead of spawning.
        double saveSeconds = 30;
        bool buysOfflineCap = true; // a player who never leaves has no use for it
        // Watches every rewarded advert the game allows, each to its end.
        bool watchesAdverts = false;
        double advertSeconds = 5.5;
    };
    // Hears every move with the play time it was made at.
    using Trace = std::function<void(double seconds, const std::string& move, bool done)>;

    GreedyPlayer(PlaySession& session, Pace pace, Trace trace = {});

    // One decision and its action; plays the time it takes.
    void Act();

private:
    bool DismissCovers();
    bool FollowTutorial();
    bool Merge();
    bool Balked(const std::string& line) const;
    // The mob ids of every cell of the record, to tell whether a drag changed anything.
    std::string CellsSnapshot() const;
    bool StaffDungeon();
    bool StaffSpawners();
    bool BuyUpgrade();
    bool Spawn();
    // Every fighting and spawner cell holds a mob worth as much as the best kind merging can make now.
    bool NothingLeftToMake() const;
    bool SellSpare();
    bool ClearStrip();
    void TapDungeon();
    bool TendMines();
    bool UnlockResource();
    std::vector<ResourceType> NeededResources() const;
    bool Brew();
    bool DrinkPotions();
    bool ClaimGoals();
    // The boss advert and the currency offers, whenever their limits allow (a player who watches them).
    bool WatchAdverts();
    void WaitUntil(double seconds);
    // Carries a mob over the transition strip to a cell of another room (and leaves the player there).
    bool SendThroughStrip(const std::string& from, RoomType room, const std::string& to);

    void GoTo(RoomType room);
    bool Hand(const std::string& line);

    User& Record() const;
    const std::vector<MobSO>& Kinds() const;
    std::vector<PlayerCell> Board() const;
    std::vector<PlayerCell> Spawners() const;
    std::vector<PlayerCell> Fighters() const;
    int FreeBoardCell() const;
    int OccupiedBoardCell() const;
    bool MiningCellsAllowed() const;
    bool CanMerge(int kind) const;

    struct Offer {
        UpgradeType type;
        MobType family;
        UpgradeRoomType room;
        double price;
        std::string tab;
        bool urgent = false; // bought before anything cheaper
    };
    std::vector<Offer> Offers() const;

    PlaySession& session_;
    Pace pace_;
    Trace trace_;
    double nextUpgradeLook_ = 0;
    double nextMineLook_ = 0;
    double nextBrewLook_ = 0;
    double nextGoalsLook_ = 0;
    double nextAdvertLook_ = 0;
    // The last drag the board did not take, and until when it is left alone.
    struct Balk {
        std::string move;
        double until = 0;
    } balked_;
    bool mergeBack_ = false; // the last merge dragged the later cell onto the earlier one
};
