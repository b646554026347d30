#pragma once
#include "core/records/User.h"
#include "platform/Event.h"

#include <memory>
#include <string>

// Two copies of the player's progress that differ: the one in use on this device and a cloud copy that
// another device (or an earlier run that could not read the cloud) left. The player keeps one; the other
// is kept in the preference store under a backup key, never dropped.
class CloudCopyChoice {
public:
    static constexpr const char* kCloudCopyKey = "USER.cloud"; // the cloud copy the player did not take
    static constexpr const char* kLocalCopyKey = "USER.local"; // this device's record when the cloud one was taken

    // What the pop-up shows of one copy.
    struct Summary {
        int level = 0;
        double coins = 0;
        std::string savedAt; // local date and time; empty when unknown
    };

    // Raised when a choice is offered; the main scene's pop-up shows it.
    static inline Event<> OnOffer;

    // Offers the cloud copy against the record in use. Keeps the cloud text under kCloudCopyKey at once.
    static void Offer(User cloud, const std::string& cloudText, const std::string& cloudSavedAt);
    static bool Pending() { return static_cast<bool>(pending_); }
    static Summary ThisDevice();
    static Summary Cloud();

    // The player keeps the record in use; the cloud copy stays under kCloudCopyKey and is committed over.
    static void KeepThisDevice();
    // The player takes the cloud copy: this device's text goes under kLocalCopyKey, the cloud record is
    // copied into the record in use, saved, and the main scene is built again from it.
    static void TakeCloudCopy();
    // Forgets a pending offer (tests, a new run).
    static void Reset() { pending_.reset(); }

private:
    struct Offered {
        User cloud;
        std::string savedAt;
    };
    static void Decided();
    static inline std::unique_ptr<Offered> pending_;
};
