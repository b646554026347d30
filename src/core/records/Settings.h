#pragma once

struct Settings {
    bool sounds = true;
    bool music = true;
    bool vibration = true;
    bool haveReviewedApp = false;

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("sounds", self.sounds);
        v("music", self.music);
        v("vibration", self.vibration);
        v("haveReviewedApp", self.haveReviewedApp);
    }
    bool operator==(const Settings&) const = default;
};
