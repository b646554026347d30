#pragma once

// Real time since the program started (since its static data was set up, a moment before main), for
// start-up timings in the log.
class ProcessClock {
public:
    static double Milliseconds();
};
