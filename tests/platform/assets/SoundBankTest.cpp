/*
 * Parses sound descriptions from JSON text and checks both the values that come out and the
 * wording of the errors. Good input fills a bank of named sounds plus an optional tune. Bad input
 * must raise SoundBankError with a message that leads the writer of the file to the faulty sound,
 * voice or track. Parse takes the name to show in messages, while Load reads a file from disk.
 */
#include "platform/assets/SoundBank.h"

#include "AssetTestFolder.h"

#include <gtest/gtest.h>

TEST(SoundBankTest, ReadsSoundsVoicesAndTheTune)
{
    const SoundBank bank = SoundBank::Parse(R"({
        "ping": { "volume": 0.5, "voices": [
            { "wave": "triangle", "freq": "A4", "freqEnd": 880, "arpeggio": [0, 7], "attack": 0.02, "lowpass": 3000 },
            { "wave": "noise", "delay": 0.1 } ] },
        "music": { "bpm": 90, "beats": 8, "tracks": [ { "wave": "sine", "legato": 0.5, "notes": "C4:2 E4" } ] }
    })",
                                            "sounds.json");
    // The text holds two top-level keys, but "music" is set aside as the tune and doesn't count as
    // a sound.
    ASSERT_EQ(bank.sounds.size(), 1u);
    const SoundParams& ping = bank.sounds.at("ping");
    EXPECT_FLOAT_EQ(ping.volume, 0.5f);
    ASSERT_EQ(ping.voices.size(), 2u);
    EXPECT_EQ(ping.voices[0].wave, Waveform::Triangle);
    // A pitch may be a note name or a plain number: A4 becomes 440 Hz here, and the end pitch is
    // given as 880.
    EXPECT_FLOAT_EQ(ping.voices[0].frequency, 440.f);
    EXPECT_FLOAT_EQ(ping.voices[0].frequencyEnd, 880.f);
    EXPECT_EQ(ping.voices[0].arpeggio, (std::vector<float>{0, 7}));
    EXPECT_FLOAT_EQ(ping.voices[0].attack, 0.02f);
    EXPECT_FLOAT_EQ(ping.voices[0].lowpass, 3000.f);
    EXPECT_EQ(ping.voices[1].wave, Waveform::Noise);
    EXPECT_FLOAT_EQ(ping.voices[1].delay, 0.1f);
    // Compared with a fresh SoundVoice instead of a number, so a changed default doesn't break the
    // test.
    EXPECT_FLOAT_EQ(ping.voices[1].release, SoundVoice{}.release) << "unset keys keep their defaults";

    ASSERT_TRUE(bank.music);
    EXPECT_FLOAT_EQ(bank.music->bpm, 90.f);
    // The stated 8 beats win over the notes, which last only 2 + 1 = 3.
    EXPECT_FLOAT_EQ(bank.music->LoopBeats(), 8.f);
    ASSERT_EQ(bank.music->tracks.size(), 1u);
    EXPECT_FLOAT_EQ(bank.music->tracks[0].legato, 0.5f);
    EXPECT_EQ(bank.music->tracks[0].notes.size(), 2u);
}

TEST(SoundBankTest, FaultsNameTheFileAndTheSound)
{
    struct Case {
        const char* json;
        const char* message;
    };
    // Each message is a fragment that must appear in the error text. Voices and tracks are counted
    // from 1, so a fault in the second entry reads "voice 2". An empty voice {} is valid, which
    // lets a case hold one fault alone; likewise the single rest "-" is a valid tune, leaving only
    // the bpm of 1000 to reject.
    const Case cases[] = {
        {"{ not json", "sounds.json: not valid JSON"},
        {"[1, 2]", "sounds.json: must hold one object"},
        {R"({"a": {"voices": []}})", "sound 'a': needs a non-empty \"voices\" list"},
        {R"({"a": {"voices": [{"wave": "saw"}]}})", "sound 'a' voice 1: \"wave\" must be"},
        {R"({"a": {"voices": [{}, {"atack": 0.1}]}})", "sound 'a' voice 2: unknown key \"atack\""},
        {R"({"a": {"voices": [{"volume": 1.5}]}})", "sound 'a' voice 1: \"volume\" is 1.5"},
        {R"({"a": {"voices": [{"freq": "Z9"}]}})", "sound 'a' voice 1: \"freq\": unknown note 'Z9'"},
        {R"({"a": {"voices": [{"freq": -3}]}})", "\"freq\" is -3"},
        {R"({"a": {"voices": [{"arpeggio": [0, "x"]}]}})", "\"arpeggio\" must be a list of semitones"},
        {R"({"a": {"voices": [{"attack": 0, "decay": 0, "hold": 0, "release": 0}]}})", "sound 'a': lasts no time"},
        {R"({"a": {"volume": "loud", "voices": [{}]}})", "\"volume\" must be a number"},
        {R"({"a": {"voices": [{}], "extra": 1}})", "sound 'a': unknown key \"extra\""},
        {R"({"music": {"tracks": []}})", "music: needs a non-empty \"tracks\" list"},
        {R"({"music": {"tracks": [{"wave": "sine"}]}})", "music track 1: needs a \"notes\" text"},
        {R"({"music": {"tracks": [{"notes": "C4 Q4"}]}})", "music track 1: note 'Q4'"},
        {R"({"music": {"tracks": [{"notes": "-"}], "bpm": 1000}})", "music: \"bpm\" is 1000"},
    };
    for (const auto& c : cases) {
        // Only SoundBankError is caught, so a different exception type also fails the test.
        try {
            SoundBank::Parse(c.json, "sounds.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const SoundBankError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.json << "\n -> " << e.what();
            // Searching backwards from position 0 can match only at the start, so this demands
            // that the message begins with the file name.
            EXPECT_EQ(std::string(e.what()).rfind("sounds.json", 0), 0u) << e.what();
        }
    }
}

TEST(SoundBankTest, LoadsFromAFileAndReportsAMissingOne)
{
    AssetTestFolder folder;
    const auto file = folder.Write("sounds.json", R"({"tick": {"voices": [{"wave": "sine"}]}})");
    EXPECT_EQ(SoundBank::Load(file).sounds.count("tick"), 1u);
    try {
        SoundBank::Load(folder.Path() / "none.json");
        FAIL() << "expected an error";
    } catch (const SoundBankError& e) {
        // Found anywhere in the text rather than at its start, because the file name may follow
        // the folder's path.
        EXPECT_NE(std::string(e.what()).find("none.json: cannot open"), std::string::npos) << e.what();
    }
}
