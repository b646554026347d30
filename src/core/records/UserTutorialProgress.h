#pragma once

// The tutorial is complete when both flags are set. Anything else, a record whose flags disagree
// included, counts as running: such a record must get the tutorial (and its grants) rather than a
// half-finished game in which no step can ever be reached.
struct UserTutorialProgress {
    bool mainTutorialComplete = false;
    bool newTutorialComplete = false;

    bool IsComplete() const { return mainTutorialComplete && newTutorialComplete; }
    bool IsRunning() const { return !IsComplete(); }
    // The two flags are always written together.
    void SetComplete()
    {
        mainTutorialComplete = true;
        newTutorialComplete = true;
    }

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("mainTutorialComplete", self.mainTutorialComplete);
        v("newTutorialComplete", self.newTutorialComplete);
    }
    bool operator==(const UserTutorialProgress&) const = default;
};
