#pragma once
#include "goals/AchivementElement.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class AchivementMapPlaceholder;
class Image;

// A map node's content: its catalogue element and its picture.
class AchivementMapElement : public Component {
public:
    static constexpr const char* kImageName = "AchivementMapElement Image";

    ::AchivementElement AchivementElement; // a copy: the node outlives no catalogue it points into
    Ref<Image> achivementImage;
    Ref<AchivementMapPlaceholder> Placeholder;

    // Remembers the node and shows the element's picture on the child named kImageName.
    void Init(AchivementMapPlaceholder& placeholder);
    // Colours this node's line to `target` (forwarded to the node).
    void Connect(const AchivementMapElement& target);
};
