/*
 * Pairs an achievement's id with whether its reward was claimed, and passes both to a visitor
 * under their saved keys.
 */
#pragma once

struct Achievement {
    int _id = 0;
    bool _isRewarded = false;

    Achievement() = default;
    Achievement(int id, bool isRewarded) : _id(id), _isRewarded(isRewarded) {}

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("_id", self._id);
        v("_isRewarded", self._isRewarded);
    }
    bool operator==(const Achievement&) const = default;
};
