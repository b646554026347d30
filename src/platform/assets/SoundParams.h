#pragma once
#include <vector>

enum class Waveform { Square, Triangle, Sine, Noise };

// One synthesised tone: an oscillator, its pitch over time, an ADSR envelope and a low-pass.
// Times are seconds, frequencies hertz. The tone lasts delay + attack + decay + hold + release.
struct SoundVoice {
    Waveform wave = Waveform::Square;
    float duty = 0.5f; // square only: the share of a period spent high
    float frequency = 440.f;
    float frequencyEnd = 0.f;    // 0: no slide; else an even (exponential) glide to this pitch
    float slideTime = 0.f;       // length of the glide; 0: the whole tone
    std::vector<float> arpeggio; // semitones over `frequency`, each `arpeggioStep` long; the last is held
    float arpeggioStep = 0.06f;
    float vibratoDepth = 0.f; // semitones
    float vibratoRate = 0.f;  // hertz
    float attack = 0.01f, decay = 0.05f, sustain = 0.7f, hold = 0.05f, release = 0.1f;
    float volume = 0.5f;
    float lowpass = 0.f; // cut-off in hertz of a gentle two-pole low-pass; 0: none
    float delay = 0.f;   // start of the tone within the sound

    float Length() const { return delay + attack + decay + hold + release; }
};

// A sound effect: tones mixed together.
struct SoundParams {
    std::vector<SoundVoice> voices;
    float volume = 1.f;

    float Length() const
    {
        float len = 0;
        for (const auto& v : voices) len = v.Length() > len ? v.Length() : len;
        return len;
    }
};
