#pragma once
#include "core/records/User.h"
#include "platform/Event.h"
#include "platform/ScopedStatic.h"

#include <deque>
#include <string>

// Copies of the player's progress that differ from the one in use on this device: the cloud copy another
// device (or an earlier run that could not read the cloud) left, and the conflict copies a sync tool left
// beside it. They are offered one at a time; for each the player keeps the record in use or takes the
// copy. The copy not kept is kept in the preference store under a backup key, never dropped.
class CloudCopyChoice {
public:
    static constexpr const char* kCloudCopyKey = "USER.cloud"; // a cloud copy the player did not take
    static constexpr const char* kLocalCopyKey = "USER.local"; // this device's record when a cloud one was taken
    // Conflict copies already answered (a hash of each text, newest last): a sync tool's file stays where it
    // is, and is not offered again.
    static constexpr const char* kAnsweredConflictsKey = "CloudConflictsAnswered";
    static constexpr size_t kAnsweredConflictsKept = 32;

    // Where a copy came from and when it was saved.
    struct Origin {
        std::string savedAt;      // local date and time; empty when unknown
        std::string device;       // the computer that wrote it; empty when unknown
        std::string conflictName; // empty for the cloud copy itself; a sync tool's name for a conflict copy
    };

    // What the pop-up shows of one copy.
    struct Summary {
        int level = 0;
        double coins = 0;
        std::string savedAt; // local date and time; empty when unknown
        std::string device;
        bool conflictCopy = false;
    };

    // Raised when a copy comes up for an answer; the main scene's pop-up shows it.
    static inline RunScoped<Event<>> OnOffer;

    // Offers a copy against the record in use, after any already offered. Keeps its text under
    // kCloudCopyKey at once.
    static void Offer(User copy, const std::string& text, Origin origin);
    static bool Pending() { return !queue_.empty(); }
    static size_t PendingCount() { return queue_.size(); }
    static Summary ThisDevice();
    // The copy up for an answer now.
    static Summary Cloud();

    // Whether a conflict copy with this text was answered on this device before.
    static bool ConflictAnswered(const std::string& text);
    static void MarkConflictAnswered(const std::string& text);

    // The player keeps the record in use; the copy stays under kCloudCopyKey.
    static void KeepThisDevice();
    // The player takes the copy: this device's text goes under kLocalCopyKey, the copy is copied into the
    // record in use, saved, and the main scene is built again from it.
    static void TakeCloudCopy();
    // Forgets pending offers (tests, a new run).
    static void Reset() { queue_.clear(); }

private:
    struct Offered {
        User copy;
        std::string text;
        Origin origin;
    };
    static void Answered();
    static inline RunScoped<std::deque<Offered>> queue_;
};
