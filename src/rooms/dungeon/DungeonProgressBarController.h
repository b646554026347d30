#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <vector>

class DungeonProgressElement;
class MobSO;
class Slider;
class Text;

// The chapter strip: one slot per member of the boss's family, the members still ahead under a lock,
// a slider of how many are left, and the chapter's title.
class DungeonProgressBarController : public Component {
public:
    static constexpr const char* ACTIVE_CHAPTER_TITLE = "active_chapter";

    // As many as the largest chapter has members; slots past the chapter's members are hidden.
    std::vector<Ref<DungeonProgressElement>> ProgressElements;
    std::vector<const MobSO*> activeMobTypeCollection;
    Ref<Slider> progressSlider;
    Ref<Text> ChapterNameText;

    void SetCollection(std::vector<const MobSO*> members);
    void UpdateInfo();
};
