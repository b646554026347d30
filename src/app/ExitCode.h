#pragma once

// The runner's exit statuses.
namespace ExitCode {
constexpr int kOk = 0;
constexpr int kFailure = 1; // data folder, save store, drawing, start-up
constexpr int kUsage = 2;   // bad command line or script
} // namespace ExitCode
