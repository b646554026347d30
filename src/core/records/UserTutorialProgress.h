#pragma once

// The tutorial is complete when both flags are set and running while both are clear.
struct UserTutorialProgress {
    bool mainTutorialComplete = false;
    bool newTutorialComplete = false;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("mainTutorialComplete", self.mainTutorialComplete);
        v("newTutorialComplete", self.newTutorialComplete);
    }
    bool operator==(const UserTutorialProgress&) const = default;
};
