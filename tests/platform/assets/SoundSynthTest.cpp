/*
 * Renders sounds and tunes to samples and measures the result instead of comparing stored audio.
 * Tone builds a plain voice with a known envelope, MeasuredHz estimates pitch by counting zero
 * crossings, and Peak gives loudness or proves silence. Times in seconds are turned into sample
 * positions through kRate, so windows and expected lengths follow from the envelope values. Note
 * names and note lists are tested first because the tune test builds its track from them.
 */
#include "platform/assets/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kRate = 44100;

// The voice lasts 0.01 + 0.01 + hold + 0.01 seconds, 0.23 with the default hold. Sustain 1 keeps
// the level steady after the attack.
SoundVoice Tone(Waveform wave, float hz, float hold = 0.2f)
{
    SoundVoice v;
    v.wave = wave;
    v.frequency = hz;
    v.attack = 0.01f;
    v.decay = 0.01f;
    v.sustain = 1.f;
    v.hold = hold;
    v.release = 0.01f;
    v.volume = 0.5f;
    return v;
}

// Frequency from upward zero crossings over [from, to) seconds.
double MeasuredHz(const std::vector<float>& s, double from, double to)
{
    // The end is cut to the sound's length but the division below still uses the full window, so a
    // window must lie inside the sound or the pitch reads too low.
    size_t a = static_cast<size_t>(from * kRate), b = std::min(s.size(), static_cast<size_t>(to * kRate));
    int crossings = 0;
    // A sample of exactly 0 counts once, as the end of a crossing. One crossing more or less in a
    // window of 0.15 seconds shifts the result by about 7 Hz, which is why callers allow a
    // tolerance.
    for (size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
    return crossings / (to - from);
}

float Peak(const std::vector<float>& s)
{
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

} // namespace

TEST(SoundSynthTest, NoteNamesGiveEqualTemperedPitches)
{
    struct Case {
        const char* name;
        float hz;
    };
    // C#4 and Db4 are one pitch under two names. B3 lies just below C4, because the octave number
    // changes at C and not at A.
    for (const Case c :
         {Case{"A4", 440.f}, Case{"A3", 220.f}, Case{"C4", 261.626f}, Case{"C#4", 277.183f}, Case{"Db4", 277.183f},
          Case{"Bb3", 233.082f}, Case{"B3", 246.942f}, Case{"E6", 1318.51f}, Case{"C0", 16.3516f}}) {
        auto f = SoundSynth::NoteFrequency(c.name);
        ASSERT_TRUE(f) << c.name;
        EXPECT_NEAR(*f, c.hz, 0.01f) << c.name;
    }
    // Letters are upper case A to G, with at most one accidental and a single octave digit.
    for (const char* bad : {"", "A", "H4", "a4", "A#", "A10", "C##4", "4A"})
        EXPECT_FALSE(SoundSynth::NoteFrequency(bad)) << bad;
}

TEST(SoundSynthTest, NoteListsKeepTimeAcrossRestsChordsAndBars)
{
    // Each note starts where the one before ended: 0, 2, 3 for the rest, 4 and 4.5. A note without
    // a length lasts one beat, and bar signs and line breaks take no time.
    auto notes = SoundSynth::ParseNotes("C4:2 E4 | - G4:0.5\n C4+E4+G4:4");
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_FLOAT_EQ(notes[1].beat, 2.f);
    EXPECT_FLOAT_EQ(notes[1].beats, 1.f);
    EXPECT_TRUE(notes[2].frequencies.empty()) << "a rest";
    EXPECT_FLOAT_EQ(notes[3].beat, 4.f);
    EXPECT_FLOAT_EQ(notes[4].beat, 4.5f);
    EXPECT_EQ(notes[4].frequencies.size(), 3u);
    for (const char* bad : {"C4:0", "C4:-1", "C4:x", "X4", "C4+", "C4+Q2"}) {
        try {
            SoundSynth::ParseNotes(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::invalid_argument& e) {
            // The error must quote the whole word, so for "C4+Q2" naming Q2 alone isn't enough.
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

TEST(SoundSynthTest, EveryWaveSoundsAtItsPitchAndStartsAndEndsInSilence)
{
    for (Waveform wave : {Waveform::Square, Waveform::Triangle, Waveform::Sine}) {
        SoundParams p;
        p.voices = {Tone(wave, 440.f)};
        const auto s = SoundSynth::RenderFloat(p, kRate);
        ASSERT_EQ(s.size(), static_cast<size_t>(std::ceil(p.Length() * kRate)));
        EXPECT_NEAR(MeasuredHz(s, 0.05, 0.2), 440.0, 15.0) << int(wave);
        EXPECT_LT(std::fabs(s.front()), 0.01f) << "soft attack, no click";
        EXPECT_LT(std::fabs(s.back()), 0.01f) << "released to silence";
        EXPECT_GT(Peak(s), 0.2f);
    }
    SoundParams noise;
    // Noise has no pitch to measure, so only its loudness is checked.
    noise.voices = {Tone(Waveform::Noise, 8000.f)};
    EXPECT_GT(Peak(SoundSynth::RenderFloat(noise, kRate)), 0.1f);
}

TEST(SoundSynthTest, SlidesAndArpeggiosMoveThePitch)
{
    SoundVoice slide = Tone(Waveform::Sine, 200.f, 0.6f);
    slide.frequencyEnd = 800.f;
    slide.slideTime = 0.3f;
    SoundParams p;
    p.voices = {slide};
    auto s = SoundSynth::RenderFloat(p, kRate);
    EXPECT_NEAR(MeasuredHz(s, 0.35, 0.6), 800.0, 20.0) << "holds the end pitch once the glide is over";
    // The glide is over at 0.3 seconds and the hold lasts until 0.62, so this window hears only
    // the end pitch. In the early window even a straight glide would reach 200 + 600 / 3 = 400 Hz
    // only at its very end.
    EXPECT_LT(MeasuredHz(s, 0.02, 0.1), 400.0);

    SoundVoice arp = Tone(Waveform::Sine, 220.f, 0.6f);
    // Twelve semitones are one octave, so the second step doubles 220 to 440 Hz. Both windows keep
    // clear of the change at 0.3 seconds.
    arp.arpeggio = {0, 12};
    arp.arpeggioStep = 0.3f;
    p.voices = {arp};
    s = SoundSynth::RenderFloat(p, kRate);
    EXPECT_NEAR(MeasuredHz(s, 0.05, 0.28), 220.0, 15.0);
    EXPECT_NEAR(MeasuredHz(s, 0.35, 0.6), 440.0, 15.0) << "the last step is held";
}

TEST(SoundSynthTest, LoudMixIsScaledDownInsteadOfClipping)
{
    SoundParams p;
    p.voices = {Tone(Waveform::Square, 300.f), Tone(Waveform::Square, 301.f), Tone(Waveform::Square, 150.f)};
    for (auto& v : p.voices) v.volume = 1.f;
    const auto f = SoundSynth::RenderFloat(p, kRate);
    // The two bounds together demand a peak at the limit itself: the mix may neither exceed it nor
    // be turned down further than needed.
    EXPECT_LE(Peak(f), SoundSynth::kPeakLimit + 1e-6f);
    EXPECT_GT(Peak(f), SoundSynth::kPeakLimit - 0.01f);
    const auto pcm = SoundSynth::Render(p, kRate);
    EXPECT_EQ(pcm, SoundSynth::ToPcm16(f)) << "same parameters, same samples";
    EXPECT_LT(*std::max_element(pcm.begin(), pcm.end()), 32767);
    EXPECT_GT(*std::min_element(pcm.begin(), pcm.end()), -32767);
}

TEST(SoundSynthTest, DelayedVoiceStartsLate)
{
    SoundVoice late = Tone(Waveform::Sine, 440.f, 0.05f);
    late.delay = 0.2f;
    SoundParams p;
    p.voices = {late};
    const auto s = SoundSynth::RenderFloat(p, kRate);
    // The tone lasts 0.01 + 0.01 + 0.05 + 0.01 = 0.08 seconds after a delay of 0.2.
    EXPECT_NEAR(double(s.size()), 0.28 * kRate, 2.0) << "delay plus the tone";
    // One sample less than the delay is checked, which leaves room for rounding at the start of
    // the voice.
    EXPECT_EQ(Peak(std::vector<float>(s.begin(), s.begin() + kRate / 5 - 1)), 0.f);
}

TEST(SoundSynthTest, TuneIsOneExactLoopAndFoldsItsTailOntoTheStart)
{
    TuneParams tune;
    tune.bpm = 120; // half a second a beat
    TuneTrack track;
    track.voice = Tone(Waveform::Sine, 440.f);
    // The A4 starts at 1.5 seconds and its beat ends with the loop at 2. A release of 0.4 seconds
    // then sounds over the start of the loop but is gone by 0.5, where the second beat must be
    // silent.
    track.voice.release = 0.4f;
    track.legato = 1.f;
    track.notes = SoundSynth::ParseNotes("- - - A4"); // the last beat rings past the end
    tune.tracks = {track};
    const auto s = SoundSynth::RenderTuneFloat(tune, kRate);
    ASSERT_EQ(s.size(), static_cast<size_t>(2 * kRate)) << "four beats at 120 bpm";
    EXPECT_GT(Peak(std::vector<float>(s.begin(), s.begin() + kRate / 10)), 0.05f) << "the release wrapped round";
    EXPECT_EQ(Peak(std::vector<float>(s.begin() + kRate / 2, s.begin() + kRate)), 0.f) << "silent second beat";

    tune.beats = 8; // an explicit loop length leaves room after the notes
    EXPECT_EQ(SoundSynth::RenderTuneFloat(tune, kRate).size(), static_cast<size_t>(4 * kRate));
}
