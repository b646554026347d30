/*
 * Scene changes are only requested here and carried out at a frame's end. Both load calls leave a
 * single pending operation, which EndOfFrame advances and finally activates by tearing down the
 * old scene and running the new one's builder. With loadFrames at 3, progress reads 0.3, 0.6 and
 * 0.9 at three frame ends, and the switch comes at the fourth at the earliest.
 */
#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ScopedStatic.h"

#include <stdexcept>

void SceneManager::Register(int buildIndex, std::string name, Builder builder)
{
    builders_[buildIndex] = {std::move(name), std::move(builder)};
}

std::string SceneManager::ActiveSceneName() const
{
    auto it = builders_.find(active_);
    return it == builders_.end() ? std::string() : it->second.name;
}

void SceneManager::LoadScene(int buildIndex)
{
    auto op = LoadSceneAsync(buildIndex);
    framesLoaded_ = loadFrames; // no background phase
    op->progress = 0.9f;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex)
{
    if (!IsRegistered(buildIndex)) throw std::out_of_range("No scene with build index " + std::to_string(buildIndex));
    // A request made before the switch replaces the pending one, whose operation then never gets
    // isDone from here.
    pending_ = std::make_shared<AsyncOperation>();
    pendingIndex_ = buildIndex;
    framesLoaded_ = 0;
    return pending_;
}

void SceneManager::EndOfFrame()
{
    if (!pending_) return;
    if (framesLoaded_ < loadFrames) {
        ++framesLoaded_;
        pending_->progress = 0.9f * framesLoaded_ / loadFrames;
        return;
    }
    if (!pending_->allowSceneActivation) return;
    auto op = pending_;
    int index = pendingIndex_;
    // Cleared before the builder runs, so a load requested by that builder stays pending instead
    // of being wiped.
    pending_.reset();
    pendingIndex_ = -1;
    Activate(index);
    op->progress = 1;
    op->isDone = true;
}

void SceneManager::Activate(int buildIndex)
{
    Engine& engine = Engine::Current();
    if (active_ >= 0) {
        engine.DestroyScene(active_);
        // The next scene starts with none of the old one's listeners, single objects or flags.
        ScopedStatics::EndScene();
    }
    active_ = buildIndex;
    engine.buildingScene = buildIndex;
    builders_.at(buildIndex).builder();
}
