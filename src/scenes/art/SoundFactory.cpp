/*
 * Renders a sound bank into samples, walking the sound types rather than the bank so that a
 * missing sound is noticed. A count of the sounds used then shows whether the bank holds extra
 * ones. The music is rendered last, at the same sample rate.
 */
#include "scenes/art/SoundFactory.h"

#include "platform/assets/SoundSynth.h"
#include "scenes/art/ArtNames.h"

GameSounds SoundFactory::BuildAll(const std::filesystem::path& dataDir, int sampleRate)
{
    const std::filesystem::path file = dataDir / "sounds.json";
    return Build(SoundBank::Load(file), sampleRate, file.string());
}

GameSounds SoundFactory::Build(const SoundBank& bank, int sampleRate, const std::string& fileName)
{
    if (sampleRate < 8000) throw SoundBankError(fileName + ": sample rate " + std::to_string(sampleRate) + " too low");
    GameSounds out;
    out.sampleRate = sampleRate;
    size_t used = 0;
    // The loop ends at getDamage, which must stay the last sound type: one added after it would be
    // neither built nor required. The search for unknown names below has the same limit.
    for (int i = 0; i <= static_cast<int>(SoundType::getDamage); ++i) {
        const auto type = static_cast<SoundType>(i);
        const std::string name = ArtNames::Sound(type);
        auto it = bank.sounds.find(name);
        if (type == SoundType::none) {
            if (it != bank.sounds.end())
                throw SoundBankError(fileName + ": \"none\" only makes a haptic pulse; give it no sound");
            continue;
        }
        if (it == bank.sounds.end()) throw SoundBankError(fileName + ": no sound \"" + name + "\"");
        out.clips[type] = SoundSynth::Render(it->second, sampleRate);
        ++used;
    }
    // Each type found uses one entry, so equal counts mean nothing is left over. With 15 used and
    // 16 in the bank, the loop looks for the odd one to name it.
    if (used != bank.sounds.size()) {
        for (const auto& [name, params] : bank.sounds) {
            bool known = false;
            for (int i = 0; i <= static_cast<int>(SoundType::getDamage); ++i)
                known |= ArtNames::Sound(static_cast<SoundType>(i)) == name;
            if (!known) throw SoundBankError(fileName + ": \"" + name + "\" is no sound type");
        }
    }
    // The music is optional in the bank's type but required here, so this check must come before
    // it is dereferenced.
    if (!bank.music) throw SoundBankError(fileName + ": no \"music\"");
    out.music = SoundSynth::RenderTune(*bank.music, sampleRate);
    return out;
}
