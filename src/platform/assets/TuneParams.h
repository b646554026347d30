#pragma once
#include "platform/assets/SoundParams.h"

#include <vector>

// One note or chord of a tune; no frequencies is a rest.
struct TuneNote {
    float beat = 0;  // start, in beats from the start of the track
    float beats = 1; // length
    std::vector<float> frequencies;
};

// One instrument line: every note is played with `voice` at the note's pitch.
struct TuneTrack {
    SoundVoice voice;
    float legato = 0.9f; // share of a note's length held before the release starts
    std::vector<TuneNote> notes;
};

// A looping background tune. Tones ringing past the loop's end are folded onto its start,
// so the loop has no seam.
struct TuneParams {
    float bpm = 90;
    float beats = 0; // loop length; 0: the longest track
    float volume = 1;
    std::vector<TuneTrack> tracks;

    float LoopBeats() const
    {
        if (beats > 0) return beats;
        float len = 0;
        for (const auto& t : tracks)
            for (const auto& n : t.notes) len = n.beat + n.beats > len ? n.beat + n.beats : len;
        return len;
    }
    float LoopSeconds() const { return LoopBeats() * 60.f / bpm; }
};
