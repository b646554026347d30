// The --clock text, and the calendar the game then runs on: the daily renewal and the offline clock.
#include "FuzzSupport.h"
#include "app/RunnerOptions.h"
#include "core/LocalDateTime.h"
#include "core/records/User.h"
#include "goals/DailyTaskDB.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Both steps run once, at the first input, and the log is silenced before the catalogue is
    // read.
    static const auto tasks = [] {
        fuzz::QuietLog();
        return DailyTaskDB::LoadFromFile(fuzz::DataFile("daily_tasks.json"));
    }();
    const std::string_view text = fuzz::Text(data, size);
    // The input is one argument of its own, so spaces or dashes in it cannot add further options.
    // A refused text is a good outcome and ends the run.
    const RunnerOptionsParse parse = ParseRunnerOptions({"--headless", "--seconds", "1", "--clock", std::string(text)});
    if (!parse.ok()) return 0;
    fuzz::Check(parse.options.clock.has_value(), "an accepted --clock sets the clock", text);
    const std::tm now = *parse.options.clock;

    // What the game writes of the time reads back as the same time.
    const std::string written = LocalDateTime::Format(now);
    const auto reread = LocalDateTime::Parse(written);
    fuzz::Check(reread.has_value(), "the time the game writes can be read back: " + written, text);
    // Check does not return on a failure, so reread holds a value here. Seconds are compared
    // because a tm also carries derived fields such as the weekday.
    fuzz::Check(LocalDateTime::ToSeconds(*reread) == LocalDateTime::ToSeconds(now),
                "a written time reads back unchanged: " + written, text);

    // Code that asks for the time now gets the same moment that is passed as `now`. The source is
    // static, so it is put back below, before the next input.
    const LocalDateTime::Source previous = LocalDateTime::SetSource([now] { return now; });
    User user;
    tasks->GenerateTodayTasks(user, now);
    fuzz::Check(!DailyTaskDB::RenewalDue(user.userProgress.Tasks.DailyTasksProgress, now),
                "a renewal is not due again at once", text);
    fuzz::Check(DailyTaskDB::SecondsToNextRenewal(user.userProgress.Tasks.DailyTasksProgress, now) > 0,
                "the next renewal lies ahead", text);
    LocalDateTime::SetSource(previous);
    return 0;
}
