/*
 * Finishes a run in a fixed order: frames until the cloud answers or time is up, then the flush,
 * then the check of the last save. A late cloud answer is only a warning and does not change the
 * exit status.
 */
#include "app/ExitSave.h"

#include "app/ExitCode.h"
#include "core/RuntimeDB.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "services/CloudSaveManager.h"

#include <ostream>

int FinishExitSave(Engine& engine, const std::function<bool()>& timeIsUp, std::ostream& err)
{
    while (CloudSaveManager::pendingCommits > 0 && !timeIsUp()) engine.RunFrame();
    if (CloudSaveManager::pendingCommits > 0)
        EngineLog::Warning("The cloud save asked for at exit was not answered in time; the cloud copy may be behind");
    // The saves of the frames above may still be on their way to the disk.
    try {
        engine.prefs().Flush();
    } catch (const std::exception& error) {
        err << "blockmerge: the game could not be saved: " << error.what() << std::endl;
        return ExitCode::kFailure;
    }
    // An error left in lastSaveError counts only while saving is allowed.
    if (RuntimeDB::savingAllowed && !RuntimeDB::lastSaveError.empty()) {
        err << "blockmerge: the game could not be saved: " << RuntimeDB::lastSaveError << std::endl;
        return ExitCode::kFailure;
    }
    return ExitCode::kOk;
}
