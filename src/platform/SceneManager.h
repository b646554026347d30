#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

// Progress of a background scene load. A load held back reports 0.9 once it has loaded, and
// activates when allowSceneActivation is set.
struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Scenes by build index, each built by a registered function.
class SceneManager {
public:
    using Builder = std::function<void()>;
    void Register(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const { return builders_.count(buildIndex) != 0; }

    // Replaces the active scene at the end of the current frame.
    void LoadScene(int buildIndex);
    // Loads over a few frames; the switch happens at the end of a frame once allowed.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    int ActiveSceneIndex() const { return active_; }
    std::string ActiveSceneName() const;
    // Frames a background load takes to reach 0.9.
    int loadFrames = 3;

    // Called by the engine at the end of each frame.
    void EndOfFrame();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    void Activate(int buildIndex);
    std::map<int, Entry> builders_;
    int active_ = -1;
    int pendingIndex_ = -1;
    int framesLoaded_ = 0;
    std::shared_ptr<AsyncOperation> pending_;
};
