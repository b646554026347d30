#pragma once
#include <string>

struct Settings {
    bool sounds = true;
    bool music = true;
    bool vibration = true;
    bool haveReviewedApp = false;
    // Added after the first release; a save without them reads these defaults.
    std::string language;       // "English" or "Russian"; empty: the device's language
    bool tierMarks = true;      // the tier number on every mob picture
    bool reducedMotion = false; // cuts instead of glides, no rising labels, pulses or bounces

    template <class Self, class V> static void Visit(Self& self, V& v)
    {
        v("sounds", self.sounds);
        v("music", self.music);
        v("vibration", self.vibration);
        v("haveReviewedApp", self.haveReviewedApp);
        v("language", self.language);
        v("tierMarks", self.tierMarks);
        v("reducedMotion", self.reducedMotion);
    }
    bool operator==(const Settings&) const = default;
};
