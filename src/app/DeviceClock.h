#pragma once
#include "core/LocalDateTime.h"

#include <ctime>
#include <functional>

// The device's clock of local time: the one source the game reads local time from (LocalDateTime::Now)
// while it is alive. It starts at a given local time and runs with the engine's unscaled clock, so a
// simulated run's device time moves with its simulated seconds. Move() is the player setting the
// phone's clock; a network clock keeps its own time and must never be built on this one.
//
// Times are civil date and time without a zone, so a run reads the same on every machine.
class DeviceClock {
public:
    using Elapsed = std::function<double()>; // unscaled seconds since the run started

    DeviceClock(const std::tm& start, Elapsed elapsed);
    // Puts the previous local-time source back.
    ~DeviceClock();
    DeviceClock(const DeviceClock&) = delete;
    DeviceClock& operator=(const DeviceClock&) = delete;

    std::tm Now() const;
    // Forwards (seconds > 0) or backwards; the change lasts for the rest of the run.
    void Move(double seconds) { offsetSeconds_ += seconds; }

private:
    long long startSeconds_; // local seconds since 1970-01-01 00:00:00
    Elapsed elapsed_;
    double offsetSeconds_ = 0;
    LocalDateTime::Source previous_;
};
