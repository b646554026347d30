/*
 * Drives one headless game synchronously: a command line is parsed, handed to the session's script
 * player and stepped frame by frame until that player finishes, so the caller gets control back
 * with the result settled. Start records the moment from which Seconds counts, so it comes first.
 * The target list is cached and rebuilt at the first question after a command. Leave destroys the
 * session, so no command, target query or clock reading may follow it.
 */
#include "app/simulation/PlaySession.h"

#include "app/ScriptParser.h"
#include "app/TargetList.h"
#include "platform/Engine.h"

#include <stdexcept>

PlaySession::PlaySession(const Options& options)
{
    backend_.frameSeconds = options.frameSeconds;
    frameSeconds_ = options.frameSeconds;
    AppSession::Services services;
    services.dataFolder = options.dataFolder;
    services.assets = options.assets;
    services.prefs = options.prefs;
    services.clockStart = options.clockStart;
    session_ = std::make_unique<AppSession>(backend_, std::move(services), std::nullopt, output_);
}

PlaySession::~PlaySession() = default;

bool PlaySession::Start()
{
    if (!session_->RunUntilReady(AppSession::kStartUpLimitSeconds)) return false;
    readyAt_ = session_->engine().time().realtime;
    return true;
}

bool PlaySession::Do(const std::string& line)
{
    ScriptParse parse = ParseScript(line);
    // A malformed line is the caller's mistake and throws; a well-formed one that fails in the
    // game returns false and leaves its reason in refusal_.
    if (!parse.ok()) throw std::invalid_argument("not a runner command: " + line);
    session_->Play(std::move(parse.commands));
    targetsFresh_ = false;
    while (!session_->script()->Finished()) session_->Step();
    output_.str({});
    const bool failed = session_->script()->Failed();
    refusal_ = failed ? session_->script()->Error() : std::string();
    return !failed;
}

void PlaySession::Wait(double seconds)
{
    if (seconds > 0) Do("wait " + std::to_string(seconds));
}

void PlaySession::Leave()
{
    Engine& engine = session_->engine();
    engine.SetApplicationPaused(true);
    session_.reset();
}

const std::vector<std::string>& PlaySession::Targets()
{
    if (!targetsFresh_) {
        targets_.clear();
        for (const auto& target : TargetList::Current(session_->engine())) targets_.push_back(target.name);
        targetsFresh_ = true;
    }
    return targets_;
}

bool PlaySession::Shows(const std::string& name)
{
    for (const auto& target : Targets())
        if (target == name) return true;
    return false;
}

std::string PlaySession::FirstStartingWith(const std::string& prefix)
{
    for (const auto& target : Targets())
        if (target.rfind(prefix, 0) == 0) return target;
    return {};
}

double PlaySession::Seconds() const
{
    return session_->engine().time().realtime - readyAt_;
}
