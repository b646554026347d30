/*
 * Finds clips by a linear search or by position. Both look-ups return pointers into Clips, so a
 * caller must not keep one across a change of the list.
 */
#include "ui/SoundsDatabase.h"

#include "core/EnumExtensions.h"

const std::string* SoundsDatabase::GetAudioClipByType(SoundType type) const
{
    for (const auto& entry : Clips)
        if (entry.type == type) return &entry.clip;
    return nullptr;
}

const std::string* SoundsDatabase::GetAudioClipByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(Clips.size())) return nullptr;
    return &Clips[static_cast<size_t>(index)].clip;
}

std::string SoundsDatabase::ClipId(SoundType type)
{
    return "sound/" + std::string(EnumExtensions::GetName(type));
}
