#pragma once
#include "core/records/RewardedAdverts.h"

#include <string>

// The limits of one repeatable rewarded advert: at least `cooldownSeconds` between two paid adverts
// and at most `dailyCap` paid in one local day. Measured on OfflineClock's local civil seconds, the
// clock offline earnings use, and kept in the record, so leaving the game does not reset them.
class RewardedAdvertLimit {
public:
    struct Rule {
        int cooldownSeconds = 300;
        int dailyCap = 6;
    };
    struct Status {
        bool ready = true;
        int secondsLeft = 0; // of the cooldown; 0 when it has run out
        int paidToday = 0;
        bool capReached = false; // nothing more until the next local day
    };

    RewardedAdvertLimit() = default;
    RewardedAdvertLimit(std::string offer, Rule rule) : offer_(std::move(offer)), rule_(rule) {}

    // A clock set back behind the last paid advert starts the cooldown again from now.
    Status Check(RewardedAdverts& record, long long now) const;
    // Counts a paid advert.
    void Count(RewardedAdverts& record, long long now) const;
    // What the offer's button says while it waits: the cooldown as m:ss, or the tomorrow text once the
    // day's cap is reached; empty when the offer is ready.
    static std::string WaitText(const Status& status, const std::string& tomorrow);

    // The same on the live record and OfflineClock's now.
    Status CheckNow() const;
    void CountNow() const;

    const Rule& rule() const { return rule_; }
    const std::string& offer() const { return offer_; }

private:
    RewardedAdvertUse& Use(RewardedAdverts& record) const;

    std::string offer_;
    Rule rule_;
};
