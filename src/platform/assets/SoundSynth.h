#pragma once
#include "platform/assets/SoundParams.h"
#include "platform/assets/TuneParams.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Renders sound parameters into mono samples. Deterministic: the same parameters give the same
// samples (noise comes from a fixed-seed generator).
class SoundSynth {
public:
    // The loudest sample of any render; a louder mix is scaled down to it, so nothing clips.
    static constexpr float kPeakLimit = 0.89f;

    static std::vector<float> RenderFloat(const SoundParams& params, int sampleRate);
    static std::vector<int16_t> Render(const SoundParams& params, int sampleRate);
    // Exactly one loop of the tune.
    static std::vector<float> RenderTuneFloat(const TuneParams& tune, int sampleRate);
    static std::vector<int16_t> RenderTune(const TuneParams& tune, int sampleRate);

    static std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

    // "A4" = 440 Hz; sharps "C#4", flats "Bb3"; octaves 0-9. Nothing for any other text.
    static std::optional<float> NoteFrequency(std::string_view name);
    // "C4:2 E4 G4:0.5 - C4+E4+G4:4": notes or chords ("+") with an optional length in beats
    // (default 1); "-" is a rest; "|" may mark bars and is ignored. Throws std::invalid_argument naming the bad word.
    static std::vector<TuneNote> ParseNotes(std::string_view text);
};
