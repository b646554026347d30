/*
 * Mixes tones into a float buffer and converts the result to 16-bit samples. RenderFloat adds each
 * voice of a sound into one buffer, while RenderTuneFloat renders each distinct note of a track
 * once and adds it at its beats, wrapping at the loop's end. Both go through AddVoice, which picks
 * the AddVoiceOf for the waveform; that combines oscillators, pitch changes, filter and Envelope.
 * LimitPeak runs last, since only the finished mix shows its peak. ParseNotes and NoteFrequency
 * turn note text into the beats and pitches of a tune.
 */
#include "platform/assets/SoundSynth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Rounds off a jump over one sample on either side, which reduces aliasing. Right after the jump
// (t = 0) it gives -1 and right before it nearly +1, so adding it to a rise from -1 to 1 pulls
// both sides towards 0.
double PolyBlep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The ADSR shape of a tone, evaluated by sample index without divisions.
class Envelope {
public:
    // Stage ends are running sums in samples, kept fractional. An empty stage gets an inverse of 0
    // instead of a division by zero; At does not use it, as no index from 0 up lies inside that
    // stage.
    Envelope(const SoundVoice& v, double sr)
        : attackEnd_(v.attack * sr), decayEnd_(attackEnd_ + v.decay * sr), holdEnd_(decayEnd_ + v.hold * sr),
          releaseEnd_(holdEnd_ + v.release * sr), invAttack_(attackEnd_ > 0 ? 1.0 / attackEnd_ : 0),
          invDecay_(v.decay > 0 ? 1.0 / (decayEnd_ - attackEnd_) : 0),
          invRelease_(v.release > 0 ? 1.0 / (releaseEnd_ - holdEnd_) : 0), sustain_(v.sustain)
    {
    }

    // Attack and decay follow the same smooth curve, and release fades with a square. With a
    // sustain of 0.7, the middle of the decay gives 1 - 0.3 * 0.5 = 0.85 and the middle of the
    // release 0.7 * 0.25 = 0.175.
    double At(double i) const
    {
        auto smooth = [](double x) { return x * x * (3 - 2 * x); };
        if (i < attackEnd_) return smooth(i * invAttack_);
        if (i < decayEnd_) return 1.0 + (sustain_ - 1.0) * smooth((i - attackEnd_) * invDecay_);
        if (i < holdEnd_) return sustain_;
        if (i < releaseEnd_) {
            double x = 1.0 - (i - holdEnd_) * invRelease_;
            return sustain_ * x * x;
        }
        return 0;
    }

private:
    double attackEnd_, decayEnd_, holdEnd_, releaseEnd_, invAttack_, invDecay_, invRelease_, sustain_;
};

// sin(2 pi x) for x in [0, 1), within 0.001 of the real thing: plenty for a synthesiser and far
// cheaper than std::sin in the inner loop.
double FastSinTurns(double x)
{
    double t = x < 0.5 ? x : x - 1.0; // [-0.5, 0.5)
    double y = 8.0 * t - 16.0 * t * std::fabs(t);
    return y * (0.775 + 0.225 * std::fabs(y));
}

struct Oscillator {
    double step, phase = 0, noise = 0;
    uint32_t seed = 0x9E3779B9u;
};

// One sample of one oscillator; the wave is a template argument so the inner loop has no switch.
template <Waveform W> inline double Tick(Oscillator& o, double k, double duty)
{
    // The cap of half a period a sample keeps the pitch at or below half the sample rate, lets a
    // single subtraction wrap the phase and keeps the two PolyBlep windows apart.
    const double dt = std::min(o.step * k, 0.5), phase = o.phase;
    double s = 0;
    if constexpr (W == Waveform::Square) {
        s = phase < duty ? 1.0 : -1.0;
        s += PolyBlep(phase, dt);
        // Shifts the phase so that the falling edge at duty lands on 0, where PolyBlep expects the
        // jump; the result is subtracted because this edge goes down.
        double fall = phase + 1.0 - duty;
        if (fall >= 1.0) fall -= 1.0;
        s -= PolyBlep(fall, dt);
    } else if constexpr (W == Waveform::Triangle) {
        s = 1.0 - 4.0 * std::fabs(phase - 0.5);
    } else if constexpr (W == Waveform::Sine) {
        s = FastSinTurns(phase);
    } else {
        s = o.noise;
    }
    o.phase += dt;
    if (o.phase >= 1.0) {
        o.phase -= 1.0;
        // Noise draws one new level a period, so the frequency sets how coarse it sounds. The top
        // 24 bits of the seed map to -1 up to just below 1.
        if constexpr (W == Waveform::Noise) {
            o.seed = o.seed * 1664525u + 1013904223u;
            o.noise = (o.seed >> 8) / 8388608.0 - 1.0;
        }
    }
    return s;
}

// Adds one tone to `out` starting at sample `offset`, at each of `pitches` (a chord shares one
// envelope and one filter); what would fall past the end of `out` is left out.
template <Waveform W>
void AddVoiceOf(std::vector<float>& out, const SoundVoice& v, const std::vector<float>& pitches, int sampleRate,
                size_t offset, float gain)
{
    const double sr = sampleRate;
    const double toneLength = v.attack + v.decay + v.hold + v.release;
    const size_t count = static_cast<size_t>(std::ceil(toneLength * sr));
    const size_t start = offset + static_cast<size_t>(std::llround(v.delay * sr));
    const bool filtered = v.lowpass > 0;
    const double lpAlpha = filtered ? 1.0 - std::exp(-kTwoPi * v.lowpass / sr) : 1.0;

    // The glide multiplies the pitch by the same factor every sample until it ends.
    const bool slides = v.frequencyEnd > 0 && v.frequencyEnd != v.frequency;
    const size_t slideSamples =
        slides ? std::max<size_t>(1, static_cast<size_t>((v.slideTime > 0 ? v.slideTime : toneLength) * sr)) : 0;
    // Going from 440 to 880 Hz over 4410 samples, the factor is 2^(1/4410), so equal times give
    // equal musical intervals.
    const double slideStep = slides ? std::exp(std::log(v.frequencyEnd / v.frequency) / slideSamples) : 1.0;
    std::vector<double> arpRatio;
    for (float semis : v.arpeggio) arpRatio.push_back(std::exp2(semis / 12.0));
    const size_t arpSamples = std::max<size_t>(1, static_cast<size_t>(v.arpeggioStep * sr));
    const bool vibrato = v.vibratoDepth > 0 && v.vibratoRate > 0;
    // Turns semitones into a natural exponent, since 2^(d/12) = e^(d/12 * ln 2); the loop then
    // uses the first three terms of the series for e^x instead of calling std::exp.
    const double vibratoK = v.vibratoDepth / 12.0 * 0.6931471805599453, vibratoDt = v.vibratoRate / sr;

    std::vector<Oscillator> osc;
    for (float p : pitches) osc.push_back({p / sr});
    const Envelope envelope(v, sr);
    double bend = 1.0, vibPhase = 0, lp1 = 0, lp2 = 0;
    const float scale = v.volume * gain;
    for (size_t i = 0; i < count; ++i) {
        double k = bend;
        if (i < slideSamples) bend *= slideStep;
        if (!arpRatio.empty()) k *= arpRatio[std::min(i / arpSamples, arpRatio.size() - 1)];
        if (vibrato) {
            const double x = vibratoK * FastSinTurns(vibPhase);
            k *= 1.0 + x + 0.5 * x * x;
            vibPhase += vibratoDt;
            if (vibPhase >= 1.0) vibPhase -= 1.0;
        }

        double s = 0;
        for (auto& o : osc) s += Tick<W>(o, k, v.duty);
        if (filtered) {
            lp1 += lpAlpha * (s - lp1);
            lp2 += lpAlpha * (lp1 - lp2);
            s = lp2;
        }

        const size_t at = start + i;
        if (at >= out.size()) break;
        out[at] += static_cast<float>(s * envelope.At(static_cast<double>(i))) * scale;
    }
}

void AddVoice(std::vector<float>& out, const SoundVoice& v, const std::vector<float>& pitches, int sampleRate,
              size_t offset, float gain)
{
    switch (v.wave) {
    case Waveform::Square: AddVoiceOf<Waveform::Square>(out, v, pitches, sampleRate, offset, gain); break;
    case Waveform::Triangle: AddVoiceOf<Waveform::Triangle>(out, v, pitches, sampleRate, offset, gain); break;
    case Waveform::Sine: AddVoiceOf<Waveform::Sine>(out, v, pitches, sampleRate, offset, gain); break;
    case Waveform::Noise: AddVoiceOf<Waveform::Noise>(out, v, pitches, sampleRate, offset, gain); break;
    }
}

// Scales the whole buffer by one factor, which keeps the balance between tones: with a limit of
// 0.89, a peak of 1.78 halves every sample. Quieter buffers stay as they are.
void LimitPeak(std::vector<float>& samples, float limit)
{
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    if (peak > limit) {
        const float k = limit / peak;
        for (float& s : samples) s *= k;
    }
}

} // namespace

std::vector<float> SoundSynth::RenderFloat(const SoundParams& params, int sampleRate)
{
    std::vector<float> out(static_cast<size_t>(std::ceil(params.Length() * sampleRate)), 0.f);
    for (const auto& v : params.voices) AddVoice(out, v, {v.frequency}, sampleRate, 0, params.volume);
    LimitPeak(out, kPeakLimit);
    return out;
}

std::vector<int16_t> SoundSynth::Render(const SoundParams& params, int sampleRate)
{
    return ToPcm16(RenderFloat(params, sampleRate));
}

std::vector<float> SoundSynth::RenderTuneFloat(const TuneParams& tune, int sampleRate)
{
    const double beatSeconds = 60.0 / tune.bpm;
    std::vector<float> out(static_cast<size_t>(std::llround(tune.LoopBeats() * beatSeconds * sampleRate)), 0.f);
    if (out.empty()) return out;
    for (const auto& track : tune.tracks) {
        // Tunes repeat themselves: each distinct note of a track is synthesised once.
        std::map<std::pair<std::vector<float>, float>, std::vector<float>> tones;
        for (const auto& note : track.notes) {
            if (note.frequencies.empty()) continue;
            // Pitch and length together form the key, because the length decides the hold time.
            // The first lookup creates an empty buffer, which marks the tone as not yet rendered.
            std::vector<float>& tone = tones[{note.frequencies, note.beats}];
            if (tone.empty()) {
                SoundVoice v = track.voice;
                // The held time includes attack and decay, so they come off the hold: one beat at
                // 120 bpm with legato 0.9 is 0.45 s, and less 0.01 and 0.05 that leaves 0.39 s. A
                // very short note gets no hold rather than a negative one.
                v.hold = std::max(0.0, note.beats * beatSeconds * track.legato - v.attack - v.decay);
                v.delay = 0;
                tone.assign(static_cast<size_t>(std::ceil(v.Length() * sampleRate)), 0.f);
                // Divides by the root of the note count so that chords do not stand out too
                // loudly: three notes get a factor of about 0.58.
                const float gain = tune.volume / std::sqrt(static_cast<float>(note.frequencies.size()));
                AddVoice(tone, v, note.frequencies, sampleRate, 0, gain);
            }
            // The modulo brings a note that starts past the loop's end back inside; the wrap below
            // does the same for the tail, even if it goes round several times.
            size_t at = static_cast<size_t>(std::llround(note.beat * beatSeconds * sampleRate)) % out.size();
            for (float sample : tone) {
                out[at] += sample;
                if (++at == out.size()) at = 0;
            }
        }
    }
    LimitPeak(out, kPeakLimit);
    return out;
}

std::vector<int16_t> SoundSynth::RenderTune(const TuneParams& tune, int sampleRate)
{
    return ToPcm16(RenderTuneFloat(tune, sampleRate));
}

std::vector<int16_t> SoundSynth::ToPcm16(const std::vector<float>& samples)
{
    std::vector<int16_t> pcm(samples.size());
    // The clamp covers callers whose samples did not pass LimitPeak; a sample of 0.89 becomes
    // 29163.
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
    return pcm;
}

// Counts semitones on the MIDI scale, where A4 is 69: C4 is (4 + 1) * 12 + 0 = 60, nine below, so
// 440 * 2^(-9/12) = 261.6 Hz. Accidentals may cross the octave: Cb4 gives 59, the same as B3.
std::optional<float> SoundSynth::NoteFrequency(std::string_view name)
{
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semitone++, i++;
    else if (name[i] == 'b')
        semitone--, i++;
    // The position test comes first, so a name such as "C#" is refused before its missing octave
    // is read.
    if (i != name.size() - 1 || name[i] < '0' || name[i] > '9') return std::nullopt;
    int octave = name[i] - '0';
    int midi = (octave + 1) * 12 + semitone;
    return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

// Notes follow one another without gaps: "C4:2 E4 G4:0.5" starts them at beats 0, 2 and 3. A rest
// takes up time in the same way, as an entry with no frequencies.
std::vector<TuneNote> SoundSynth::ParseNotes(std::string_view text)
{
    std::vector<TuneNote> notes;
    float beat = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '|')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '|') ++i;
        if (i == start) continue;
        std::string_view word = text.substr(start, i - start);
        auto bad = [&](const char* why) { return std::invalid_argument("note '" + std::string(word) + "': " + why); };
        TuneNote note;
        note.beat = beat;
        std::string_view pitch = word;
        size_t colon = word.find(':');
        if (colon != std::string_view::npos) {
            pitch = word.substr(0, colon);
            std::string_view len = word.substr(colon + 1);
            auto [end, ec] = std::from_chars(len.data(), len.data() + len.size(), note.beats);
            if (ec != std::errc() || end != len.data() + len.size() || !(note.beats > 0))
                throw bad("length must be a positive number of beats");
        }
        if (pitch != "-") {
            while (!pitch.empty()) {
                size_t plus = pitch.find('+');
                auto f = NoteFrequency(pitch.substr(0, plus));
                if (!f) throw bad("unknown pitch (use for example C4, F#3, Bb5 or -)");
                note.frequencies.push_back(*f);
                if (plus == std::string_view::npos) break;
                pitch.remove_prefix(plus + 1);
                // Without this test the loop would end on the empty remainder and take "C4+" for a
                // single note.
                if (pitch.empty()) throw bad("chord ends with '+'");
            }
        }
        beat += note.beats;
        notes.push_back(std::move(note));
    }
    return notes;
}
