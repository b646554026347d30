#pragma once
#include "platform/RegistrationHandle.h"
#include <cstdint>
#include <functional>

// Work handed to another thread (a worker, a resolver, a synthesiser) whose answer the main loop takes
// later. On a simulated clock the loop settles every registered owner before it steps the clock, so an
// answer lands on the frame after its request however busy the machine is; a clock that follows the
// computer's time never waits here.
//
// A registration lasts as long as the handle it returns; owners keep it as their last member, so it
// goes before anything the settle function touches.
class AwaitedWork {
public:
    // Blocks until everything asked of the owner so far has answered (or given up).
    using Settle = std::function<void()>;

    using Registration = RegistrationHandle;

    [[nodiscard]] static Registration Register(Settle settle);
    // Runs every settle function, in registration order. Called on the main loop only.
    static void SettleAll();
    static int Count();
};
