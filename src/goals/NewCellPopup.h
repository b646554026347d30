#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ScopedStatic.h"
#include "platform/Task.h"

#include <functional>
#include <string>

class Animator;
class Canvas;
class Image;
class Text;
struct AchievementElement;

// Announces a newly unlocked achievement for two seconds. It plays no open or close sound, so it never
// switches board input. Silent while the tutorial runs.
class NewCellPopup : public Component {
public:
    static constexpr const char* kShowTrigger = "Show";
    static constexpr const char* kHideTrigger = "Hide";
    static constexpr const char* kTitleKey = "new_achivement_unlocked";
    static constexpr float kAnnounceVolume = 0.5f;
    static constexpr float kShowHideVolume = 0.6f;
    static constexpr double kAutoCloseSeconds = 2;

    static inline SceneScoped<Ref<NewCellPopup>> Instance;

    Ref<Image> image;     // pictures of items
    Ref<Image> _mobImage; // pictures of mobs
    Ref<Text> description;
    Ref<Text> title;
    Ref<Animator> animator;
    Ref<Canvas> canvas;
    bool isEnabled = false;
    bool isCloseDelayIsPlaying = false;
    // Configured, not used.
    std::string MobCellSprite;
    std::string SpawnerCellSprite;
    std::string MiningCellSprite;
    std::string FightingCellSprite;

    // The catalogue's picture and composed text of an achievement, set by the scene.
    std::function<std::string(const AchievementElement&)> pictureOf;
    std::function<std::string(const AchievementElement&)> descriptionOf;

    void InitializeNewPopup(const AchievementElement& achievement);
    void Open();
    void Close();
    void SetCellSprite(const std::string& sprite, bool isMob);
    void SetDescription(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Animate(const char* trigger, bool canvasOn);
    Task CloseAfterDelay();
};
