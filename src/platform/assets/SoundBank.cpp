/*
 * Turns a JSON text into a map of named sound effects and an optional tune. Load reads the file
 * and passes its text to Parse, which hands the entry named music to Reader::Tune and the others
 * to Reader::Sound; both build their tones through Reader::Voice. Values missing from the text
 * keep the defaults of the parameter structs. The first problem found throws a SoundBankError, so
 * a caller gets a complete bank or none.
 */
#include "platform/assets/SoundBank.h"

#include "platform/assets/SoundSynth.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace {

using Json = nlohmann::json;

// Uses %g so that limits read naturally in messages: 0.05f prints as 0.05 and 20000 as 20000,
// without trailing zeros.
std::string Text(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Holds the file name so that errors from every level start with it; the where text passed down
// adds the sound, voice or track.
class Reader {
public:
    Reader(std::string file) : file_(std::move(file)) {}

    SoundBankError Error(const std::string& where, const std::string& what) const
    {
        return SoundBankError(file_ + ": " + where + ": " + what);
    }

    // A missing key gives the fallback unchecked; a present one must be a number from min to max,
    // both ends included. A duty of 1.2, for example, fails with: "duty" is 1.2, outside 0.05 to
    // 0.95.
    float Number(const Json& obj, const char* key, float fallback, float min, float max, const std::string& where) const
    {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (!it->is_number()) throw Error(where, std::string("\"") + key + "\" must be a number");
        float v = it->get<float>();
        if (!(v >= min && v <= max))
            throw Error(where,
                        std::string("\"") + key + "\" is " + Text(v) + ", outside " + Text(min) + " to " + Text(max));
        return v;
    }

    // A string is looked up as a note name, so "A4" gives 440; anything else must pass Number with
    // 1 to 20000 Hz. The fallback skips that range.
    float Frequency(const Json& obj, const char* key, float fallback, const std::string& where) const
    {
        auto it = obj.find(key);
        if (it == obj.end()) return fallback;
        if (it->is_string()) {
            auto f = SoundSynth::NoteFrequency(it->get<std::string>());
            if (!f) throw Error(where, std::string("\"") + key + "\": unknown note '" + it->get<std::string>() + "'");
            return *f;
        }
        return Number(obj, key, fallback, 1.f, 20000.f, where);
    }

    // Must run before the values are read: the getters look up the keys they know and would pass
    // over a misspelt one.
    void CheckKeys(const Json& obj, const std::set<std::string>& allowed, const std::string& where) const
    {
        if (!obj.is_object()) throw Error(where, "must be an object");
        for (const auto& [key, value] : obj.items())
            if (!allowed.count(key)) throw Error(where, "unknown key \"" + key + "\"");
    }

    SoundVoice Voice(const Json& obj, const std::string& where) const
    {
        SoundVoice v;
        if (auto it = obj.find("wave"); it != obj.end()) {
            const std::string wave = it->is_string() ? it->get<std::string>() : "";
            if (wave == "square")
                v.wave = Waveform::Square;
            else if (wave == "triangle")
                v.wave = Waveform::Triangle;
            else if (wave == "sine")
                v.wave = Waveform::Sine;
            else if (wave == "noise")
                v.wave = Waveform::Noise;
            else
                throw Error(where, "\"wave\" must be square, triangle, sine or noise");
        }
        v.duty = Number(obj, "duty", v.duty, 0.05f, 0.95f, where);
        v.frequency = Frequency(obj, "freq", v.frequency, where);
        // A missing freqEnd yields 0, which means no glide; writing 0 in the file is an error, as
        // it lies below 1 Hz.
        v.frequencyEnd = Frequency(obj, "freqEnd", 0.f, where);
        v.slideTime = Number(obj, "slideTime", v.slideTime, 0.f, 10.f, where);
        if (auto it = obj.find("arpeggio"); it != obj.end()) {
            if (!it->is_array()) throw Error(where, "\"arpeggio\" must be a list of semitones");
            for (const auto& s : *it) {
                if (!s.is_number()) throw Error(where, "\"arpeggio\" must be a list of semitones");
                v.arpeggio.push_back(s.get<float>());
            }
        }
        v.arpeggioStep = Number(obj, "arpeggioStep", v.arpeggioStep, 0.005f, 2.f, where);
        v.vibratoDepth = Number(obj, "vibratoDepth", v.vibratoDepth, 0.f, 12.f, where);
        v.vibratoRate = Number(obj, "vibratoRate", v.vibratoRate, 0.f, 50.f, where);
        v.attack = Number(obj, "attack", v.attack, 0.f, 10.f, where);
        v.decay = Number(obj, "decay", v.decay, 0.f, 10.f, where);
        v.sustain = Number(obj, "sustain", v.sustain, 0.f, 1.f, where);
        v.hold = Number(obj, "hold", v.hold, 0.f, 10.f, where);
        v.release = Number(obj, "release", v.release, 0.f, 10.f, where);
        v.volume = Number(obj, "volume", v.volume, 0.f, 1.f, where);
        v.lowpass = Number(obj, "lowpass", v.lowpass, 0.f, 20000.f, where);
        v.delay = Number(obj, "delay", v.delay, 0.f, 10.f, where);
        return v;
    }

    // Has to match the keys Voice reads: a key missing here is rejected by CheckKeys, and one
    // listed here but not read would be accepted without effect.
    static const std::set<std::string>& VoiceKeys()
    {
        static const std::set<std::string> keys = {
            "wave",         "duty",         "freq",        "freqEnd", "slideTime", "arpeggio",
            "arpeggioStep", "vibratoDepth", "vibratoRate", "attack",  "decay",     "sustain",
            "hold",         "release",      "volume",      "lowpass", "delay"};
        return keys;
    }

    SoundParams Sound(const Json& obj, const std::string& name) const
    {
        const std::string where = "sound '" + name + "'";
        CheckKeys(obj, {"volume", "voices"}, where);
        SoundParams p;
        p.volume = Number(obj, "volume", p.volume, 0.f, 1.f, where);
        auto voices = obj.find("voices");
        if (voices == obj.end() || !voices->is_array() || voices->empty())
            throw Error(where, "needs a non-empty \"voices\" list");
        for (size_t i = 0; i < voices->size(); ++i) {
            // Messages count voices from 1, so the first one reads as: sound 'open' voice 1.
            const std::string vw = where + " voice " + std::to_string(i + 1);
            CheckKeys((*voices)[i], VoiceKeys(), vw);
            p.voices.push_back(Voice((*voices)[i], vw));
        }
        // Length is that of the longest voice, so this fails only if every voice sets its delay
        // and all its envelope times to zero; the defaults alone are above zero.
        if (!(p.Length() > 0)) throw Error(where, "lasts no time");
        return p;
    }

    TuneParams Tune(const Json& obj) const
    {
        const std::string where = "music";
        CheckKeys(obj, {"bpm", "beats", "volume", "tracks"}, where);
        TuneParams t;
        t.bpm = Number(obj, "bpm", t.bpm, 20.f, 300.f, where);
        t.beats = Number(obj, "beats", t.beats, 0.f, 1024.f, where);
        t.volume = Number(obj, "volume", t.volume, 0.f, 1.f, where);
        auto tracks = obj.find("tracks");
        if (tracks == obj.end() || !tracks->is_array() || tracks->empty())
            throw Error(where, "needs a non-empty \"tracks\" list");
        std::set<std::string> trackKeys = VoiceKeys();
        trackKeys.insert({"notes", "legato"});
        for (size_t i = 0; i < tracks->size(); ++i) {
            const Json& tj = (*tracks)[i];
            const std::string tw = "music track " + std::to_string(i + 1);
            CheckKeys(tj, trackKeys, tw);
            TuneTrack track;
            // The track object doubles as its voice description; Voice does not look at notes and
            // legato, which are read here.
            track.voice = Voice(tj, tw);
            track.legato = Number(tj, "legato", track.legato, 0.05f, 4.f, tw);
            auto notes = tj.find("notes");
            if (notes == tj.end() || !notes->is_string()) throw Error(tw, "needs a \"notes\" text");
            try {
                track.notes = SoundSynth::ParseNotes(notes->get<std::string>());
            } catch (const std::invalid_argument& e) {
                // ParseNotes knows only the word at fault; rethrowing adds the file and the track
                // number.
                throw Error(tw, e.what());
            }
            t.tracks.push_back(std::move(track));
        }
        // With beats left at 0 the loop length comes from the notes, rests included; a length of
        // zero would leave nothing to render.
        if (!(t.LoopBeats() > 0)) throw Error(where, "has no notes");
        return t;
    }

private:
    std::string file_;
};

} // namespace

SoundBank SoundBank::Parse(std::string_view jsonText, const std::string& fileName)
{
    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        throw SoundBankError(fileName + ": not valid JSON: " + e.what());
    }
    if (!root.is_object()) throw SoundBankError(fileName + ": must hold one object of sounds");
    Reader reader(fileName);
    SoundBank bank;
    for (const auto& [name, value] : root.items()) {
        // The name music is reserved for the tune, so no sound effect can bear it.
        if (name == "music")
            bank.music = reader.Tune(value);
        else
            bank.sounds.emplace(name, reader.Sound(value, name));
    }
    return bank;
}

SoundBank SoundBank::Load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SoundBankError(file.string() + ": cannot open");
    std::ostringstream text;
    // An empty file gives an empty text, which Parse reports as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}
