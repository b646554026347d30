#pragma once
#include "goals/AchievementElement.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class AchievementMapPlaceholder;
class Image;

// A map node's content: its catalogue element and its picture.
class AchievementMapElement : public Component {
public:
    static constexpr const char* kImageName = "AchivementMapElement Image";

    ::AchievementElement AchievementElement; // a copy: the node outlives no catalogue it points into
    Ref<Image> achievementImage;
    Ref<AchievementMapPlaceholder> Placeholder;

    // Remembers the node and shows the element's picture on the child named kImageName.
    void Init(AchievementMapPlaceholder& placeholder);
    // Colours this node's line to `target` (forwarded to the node).
    void Connect(const AchievementMapElement& target);
};
