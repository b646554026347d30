/*
 * Plays a whole simulated run as a chain of game sessions on a made-up clock and collects figures
 * about it. Each pass of the main loop builds a new PlaySession over the same data folder and
 * preference store, so what one session leaves there is what the next one finds. Within a session
 * the greedy player acts, then the observer reads the user record and notes newly opened chapters.
 * Between sessions only the world clock jumps ahead, while play time stands still. The user record
 * is reached through RuntimeDB, so the observer may look only once a session has started.
 */
#include "app/simulation/GameSimulation.h"

#include "app/simulation/GreedyPlayer.h"
#include "app/simulation/PlaySession.h"
#include "board/MobsDatabase.h"
#include "core/EnumExtensions.h"
#include "core/LocalDateTime.h"
#include "core/RuntimeDB.h"
#include "core/records/User.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {
constexpr double kDay = 24 * 3600.0;
// A player who leaves: how long a session lasts and when in the day they start.
struct Timetable {
    double sessionSeconds;
    std::vector<double> starts;
};
const Timetable kRegular{600, {8 * 3600.0, 13 * 3600.0, 20 * 3600.0}};
const Timetable kCasual{300, {20 * 3600.0}};

// The null result matters to the caller too: Run then makes one session as long as the whole limit
// and tells the player not to buy offline cap.
const Timetable* TimetableOf(GameSimulation::Profile profile)
{
    if (profile == GameSimulation::Profile::Regular) return &kRegular;
    if (profile == GameSimulation::Profile::Casual) return &kCasual;
    return nullptr; // plays without a pause
}
// The first start: a winter morning, as good as any other day.
constexpr long long kFirstMorning = 20440LL * 86400 + 8 * 3600; // 2025-12-18 08:00:00

// Watches the record between the player's moves.
class Observer {
public:
    explicit Observer(GameSimulation::Result& result) : result_(result) {}

    // A new session started; the time away may already wait on the offline panel.
    void SessionStarted() { Account(); }

    // Returns the family of a chapter that opened since the last look, or None.
    MobType Look(double worldAt, double playedAt)
    {
        // Comes first so that coins gained up to this moment belong to the chapter now being
        // closed.
        Account();
        const MobSO* boss = MobsDatabase::Instance()->GetMobByID(User().userProgress.DungeonProgress.Mob._id);
        // family_ only moves forward in registry order, so a boss of the same or an earlier family
        // reports nothing and no chapter is recorded twice.
        if (!boss || FamilyRegistry::IndexOf(boss->MobType) <= FamilyRegistry::IndexOf(family_)) return MobType::None;
        family_ = boss->MobType;
        // The sums are not cleared here, so coins earned before the second family opens are
        // reported with that family.
        if (family_ == MobType::Slime) return MobType::None; // the first chapter is open from the start
        const auto& progress = User().userProgress;
        // Filled by position: the order must match the fields of GameSimulation::Chapter.
        result_.chapters.push_back({family_, worldAt, playedAt, progress.Level.userLevel,
                                    progress.Income.coinsPerSecond, progress.OfflineEarning.maxCoinsAmount, offline_,
                                    earned_});
        offline_ = earned_ = 0;
        return family_;
    }

    double Coins() const { return User().currency.Coins._value; }
    // Coins paid for time away wait on the offline panel until the player collects them.
    static double WaitingCoins() { return User().userProgress.OfflineEarning.waitingReward.coins; }
    // The boss, the team and the wallet, for the hourly read-out.
    static std::string Standing()
    {
        const auto& progress = User().userProgress;
        char line[200];
        std::snprintf(
            line, sizeof line, "level %d, boss %s %.3g health, stored team damage %.3g/s, income %.3g/s, %.3g coins",
            progress.Level.userLevel, progress.DungeonProgress.Mob._id.c_str(), progress.DungeonProgress.mobHealth,
            progress.DungeonProgress.damagePerSecond, progress.Income.coinsPerSecond, User().currency.Coins._value);
        // The ids are appended outside the fixed buffer, so the number of fighters cannot cut them
        // off; an empty cell adds just a space.
        std::string text = line;
        for (const auto& cell : progress.FightCells) text += " " + cell.Mob._id;
        return text;
    }
    static ::User& User() { return *RuntimeDB::localUser; }

private:
    // The wallet and the waiting reward together, so collecting is not counted twice; spending is not
    // earning.
    void Account()
    {
        // Only rises count. With 100 coins held and 50 waiting, the total is 150; collecting makes
        // it 150 and 0, so nothing is added. Spending 40 lowers last_ to 110, and a later gain of
        // 10 then counts as 10. Gains and spending between two calls are netted against each
        // other.
        const double waiting = WaitingCoins();
        if (waiting > waiting_) offline_ += waiting - waiting_;
        // Follows the reward down as well, so after a collection the next one is counted from
        // zero.
        waiting_ = waiting;
        const double held = Coins() + waiting;
        if (held > last_) earned_ += held - last_;
        last_ = held;
    }

    GameSimulation::Result& result_;
    MobType family_ = MobType::None;
    double last_ = 0, waiting_ = 0, offline_ = 0, earned_ = 0;
};

// A data folder of the run's own, gone with it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "blockmerge-sim-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so the pattern holds the real path
        // afterwards.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The session receives a bare pointer to the preferences, so the store must outlive it. Fractions
// of a second in worldAt are dropped for the clock.
PlaySession::Options SessionAt(const GameSimulation::Options& options, const ScratchFolder& folder,
                               IPreferenceStore& prefs, double worldAt)
{
    PlaySession::Options session;
    session.dataFolder = folder.path();
    session.assets = options.assets;
    session.prefs = &prefs;
    session.frameSeconds = options.frameSeconds;
    session.clockStart = LocalDateTime::FromSeconds(kFirstMorning + static_cast<long long>(worldAt));
    return session;
}
} // namespace

const char* GameSimulation::ProfileName(Profile profile)
{
    switch (profile) {
    case Profile::Active: return "active";
    case Profile::Regular: return "regular";
    case Profile::Casual: return "casual";
    case Profile::Adverts: return "adverts";
    }
    return "active";
}

// The match is exact, and profile is left untouched when no name fits.
bool GameSimulation::ParseProfile(const std::string& name, Profile& profile)
{
    for (Profile each : kProfiles)
        if (name == ProfileName(each)) {
            profile = each;
            return true;
        }
    return false;
}

GameSimulation::Result GameSimulation::Run(const Options& options)
{
    Random::Seed(options.seed);
    Result result;
    Observer observer(result);
    MemoryPreferenceStore prefs;
    // Declared outside the loop, so the folder is removed only after the last session has been
    // destroyed.
    ScratchFolder folder;
    const Timetable* timetable = TimetableOf(options.profile);
    GreedyPlayer::Pace pace;
    pace.buysOfflineCap = timetable != nullptr;
    pace.watchesAdverts = options.profile == Profile::Adverts;
    double world = 0, played = 0, nextReport = 3600;
    for (int session = 0; !result.finished && world < options.limitSeconds; ++session) {
        const double length = timetable ? timetable->sessionSeconds : options.limitSeconds;
        if (timetable) {
            const int perDay = static_cast<int>(timetable->starts.size());
            // Integer division gives the day and the remainder the slot. Regular session 4 is day
            // 1, slot 1: 24 h + 13 h, less the 8 h taken off below, is 29 h, which the clock shows
            // as 13:00 on the second day.
            world = static_cast<double>(session / perDay) * kDay + timetable->starts[session % perDay];
            world -= timetable->starts[0]; // day 0 begins with the first session
        }
        PlaySession game(SessionAt(options, folder, prefs, world));
        if (!game.Start()) {
            std::fprintf(stderr, "simulate: the main scene did not come up\n");
            break;
        }
        observer.SessionStarted();
        // The session's own clock starts afresh each time, so these bases turn its seconds into
        // run totals.
        const double began = world, playedBefore = played;
        GreedyPlayer::Trace trace;
        // Without a listener the trace stays empty, which the player tests before building its
        // texts.
        if (options.trace)
            trace = [&options, began](double seconds, const std::string& move, bool done) {
                options.trace(began + seconds, move, done);
            };
        GreedyPlayer player(game, pace, trace);
        // Checked only between moves, so a long move may run past the session's length, and that
        // excess is counted as well.
        while (game.Seconds() < length && !result.finished) {
            player.Act();
            world = began + game.Seconds();
            played = playedBefore + game.Seconds();
            const MobType opened = observer.Look(world, played);
            if (opened != MobType::None && options.progress)
                options.progress(std::string("chapter ") + std::string(EnumExtensions::GetName(opened)) +
                                 " opened after " + std::to_string(static_cast<int>(played / 60)) + " min of play, " +
                                 std::to_string(static_cast<int>(world / 3600)) + " h in all");
            // At or beyond, so skipping over the wanted chapter also ends the run.
            if (!options.untilLastBoss && opened != MobType::None && opened >= options.lastChapter)
                result.finished = true;
            // In this mode lastChapter is ignored and chapters are merely recorded.
            if (options.untilLastBoss && Observer::User().userProgress.DungeonProgress.endlessWins > 0) {
                result.finished = true;
                result.lastBossAt = world;
                result.lastBossPlayed = played;
                if (options.progress)
                    options.progress("the last boss beaten after " + std::to_string(static_cast<int>(played / 60)) +
                                     " min of play, " + std::to_string(world / kDay).substr(0, 5) + " days in all");
            }
            // The mark advances by a fixed hour rather than from the current time, so late reports
            // do not drift.
            if (played >= nextReport && options.progress) {
                options.progress("played " + std::to_string(static_cast<int>(played / 3600)) + " h, " +
                                 Observer::Standing());
                nextReport += 3600;
            }
            // Leaves only the inner loop: the level is still stored and the session still left
            // properly.
            if (world >= options.limitSeconds) break;
        }
        result.level = Observer::User().userProgress.Level.userLevel;
        game.Leave();
    }
    result.seconds = world;
    result.played = played;
    return result;
}
