#pragma once
#include <functional>
#include <iosfwd>

class Engine;

// The end of a run, after the exit's pause save: frames go on (a few seconds at most, as `timeIsUp`
// decides) until the cloud commit that save asked for has been answered, so the cloud is not left a
// minute behind. Then every change still on its way to the disk is written, and the exit status says
// whether the record was kept: 1, with one line on `err`, when the last local save or that write failed.
int FinishExitSave(Engine& engine, const std::function<bool()>& timeIsUp, std::ostream& err);
