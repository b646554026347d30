/*
 * Plays the games services in tests: a request is noted, its outcome is taken from the public
 * fields, and the answer waits in a queue until Poll drains it. The outcome is fixed when the
 * request is made, so changing a field later does not alter an answer already queued. A successful
 * commit replaces the bytes and, if given, the description that later reads and opens return. A
 * test sets the script first, runs the code, then looks at the calls and the committed data.
 */
#pragma once
#include "platform/GamesServicesSdk.h"
#include "platform/MainLoopQueue.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Games services that answer as the test scripts them: sign-in succeeds, is refused, throws or is never
// answered; each saved-game step answers with a chosen status or never. Answers run in Poll(), as the
// platform's do. Every request is written down in `calls`.
class FakeGamesServicesSdk : public IGamesServicesSdk {
public:
    // Throw fails inside the request itself, Refuse answers false at the next poll, and
    // NeverAnswer leaves the caller waiting.
    enum class SignIn { Succeed, Refuse, Throw, NeverAnswer };

    SignIn signIn = SignIn::Succeed;
    // nullopt: the request is never answered.
    std::optional<SavedGameRequestStatus> openStatus = SavedGameRequestStatus::Success;
    std::optional<SavedGameRequestStatus> commitStatus = SavedGameRequestStatus::Success;
    std::optional<SavedGameRequestStatus> readStatus = SavedGameRequestStatus::Success;
    // The saved game's bytes; read answers with them.
    std::vector<uint8_t> cloudBytes;
    // The saved game's description; open answers with it, a commit replaces it.
    std::string cloudDescription;
    // Copies a sync tool left beside the saved game.
    std::vector<SavedGameConflict> conflicts;

    // Entries are in order of request and begin with a fixed word, with details after colons, as
    // in "open:TestSave". Count relies on that form.
    std::vector<std::string> calls;
    // What the latest commit was given, kept even when that commit fails or is never answered. The
    // cloud fields take it over only on success.
    std::vector<uint8_t> committedBytes;
    SavedGameMetadataUpdate committedUpdate;
    GamesClientConfiguration configuration;
    bool activated = false;
    bool debugLog = false;
    // Follows the sign-in answers and SignOut. A test can also set it directly to skip the
    // sign-in.
    bool authenticated = false;

    void InitializeInstance(const GamesClientConfiguration& c) override
    {
        configuration = c;
        calls.push_back("initialize");
    }
    void SetDebugLogEnabled(bool enabled) override { debugLog = enabled; }
    void Activate() override
    {
        activated = true;
        calls.push_back("activate");
    }

    void Authenticate(BoolCallback done) override
    {
        // Noted before the outcome is chosen, so a request that throws or stays unanswered is
        // counted too.
        calls.push_back("authenticate");
        switch (signIn) {
        case SignIn::Throw: throw std::runtime_error("sign-in cannot be requested");
        case SignIn::NeverAnswer: return;
        case SignIn::Succeed:
        case SignIn::Refuse: break;
        }
        const bool ok = signIn == SignIn::Succeed;
        answers.Post([this, ok, done] {
            // Set before the callback runs, so a callback that asks IsAuthenticated sees the new
            // state. A refusal also ends an earlier sign-in.
            authenticated = ok;
            done(ok);
        });
    }
    bool IsAuthenticated() const override { return authenticated; }
    void SignOut() override
    {
        calls.push_back("signOut");
        authenticated = false;
    }

    void ShowAchievementsUI() override { calls.push_back("showAchievements"); }
    void IncrementAchievement(const std::string& id, int steps, BoolCallback done) override
    {
        calls.push_back("increment:" + id + ":" + std::to_string(steps));
        answers.Post([done] { done(true); });
    }
    void ShowLeaderboardUI() override { calls.push_back("showLeaderboards"); }
    void ReportScore(int64_t score, const std::string& id, const std::string& tag, BoolCallback done) override
    {
        calls.push_back("report:" + id + ":" + std::to_string(score) + ":" + tag);
        answers.Post([done] { done(true); });
    }
    void LoadScores(const std::string& id, LeaderboardStart start, int rows, LeaderboardCollection collection,
                    LeaderboardTimeSpan span, ScoresCallback done) override
    {
        // The options are folded into one entry, such as "scores:board:10:top:public:alltime". A
        // value other than the one tested for falls into the second word of its pair.
        calls.push_back("scores:" + id + ":" + std::to_string(rows) +
                        (start == LeaderboardStart::PlayerCentered ? ":centered" : ":top") +
                        (collection == LeaderboardCollection::Public ? ":public" : ":social") +
                        (span == LeaderboardTimeSpan::AllTime ? ":alltime" : ":recent"));
        answers.Post([done, id] { done(LeaderboardScoreData{true, id, {}}); });
    }

    void OpenWithAutomaticConflictResolution(const std::string& filename, DataSource, ConflictResolutionStrategy,
                                             OpenCallback done) override
    {
        calls.push_back("open:" + filename);
        if (!openStatus) return;
        // The description is copied at the time of the request, so a commit made before the poll
        // does not change this answer. The last field is true only for Success.
        SavedGameMetadata game{filename, cloudDescription, *openStatus == SavedGameRequestStatus::Success};
        answers.Post([done, status = *openStatus, game] { done(status, game); });
    }
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, std::vector<uint8_t> bytes,
                      OpenCallback done) override
    {
        calls.push_back("commit:" + game.filename);
        committedBytes = bytes;
        committedUpdate = update;
        // An unanswered commit leaves here, before the cloud fields are touched, so the saved game
        // stays as it was.
        if (!commitStatus) return;
        if (*commitStatus == SavedGameRequestStatus::Success) {
            // The cloud changes at once, not at the poll, so a read requested right after the
            // commit already returns the new bytes. An update without a description keeps the old
            // one.
            cloudBytes = bytes;
            if (update.description) cloudDescription = *update.description;
        }
        answers.Post([done, status = *commitStatus, game] { done(status, game); });
    }
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) override
    {
        calls.push_back("read:" + game.filename);
        if (!readStatus) return;
        // A failed read carries no bytes, so code that ignores the status cannot get at the cloud
        // record.
        std::vector<uint8_t> bytes =
            *readStatus == SavedGameRequestStatus::Success ? cloudBytes : std::vector<uint8_t>{};
        answers.Post([done, status = *readStatus, bytes] { done(status, bytes); });
    }

    // Not written down in `calls`: it follows every read.
    void ReadConflictCopies(const SavedGameMetadata&, ConflictsCallback done) override
    {
        answers.Post([done, copies = conflicts] { done(copies); });
    }

    void Poll() override { answers.Drain(); }

    int Count(const std::string& prefix) const
    {
        int n = 0;
        // Searching from position 0 matches only the start of an entry: "open" counts an open of
        // any name, "open:TestSave" just that one.
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
    // The bytes are taken over one to one without decoding, so a comparison sees exactly what was
    // committed.
    std::string CommittedText() const { return {committedBytes.begin(), committedBytes.end()}; }

    MainLoopQueue answers;
};
