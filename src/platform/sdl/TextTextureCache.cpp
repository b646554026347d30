/*
 * Owns the textures of rendered labels and destroys them when they are replaced, grow old or
 * exceed the limit. Find and Put stamp an entry with the current frame, and EndFrame compares
 * those stamps before advancing the counter. A returned pointer or reference lasts until its entry
 * is evicted.
 */
#include "platform/sdl/TextTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

TextTextureCache::TextTextureCache(int64_t keepFrames, size_t maxEntries)
    : keepFrames_(keepFrames), maxEntries_(maxEntries)
{
}

TextTextureCache::~TextTextureCache()
{
    for (auto& [key, slot] : entries_)
        if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
}

const TextTextureCache::Entry* TextTextureCache::Find(const std::string& key)
{
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsed = frame_;
    return &it->second.entry;
}

const TextTextureCache::Entry& TextTextureCache::Put(const std::string& key, Entry entry)
{
    if (auto it = entries_.find(key); it != entries_.end()) Evict(it);
    return entries_.emplace(key, Slot{entry, frame_}).first->second.entry;
}

void TextTextureCache::Evict(std::unordered_map<std::string, Slot>::iterator it)
{
    if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
    entries_.erase(it);
}

void TextTextureCache::EndFrame()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        // With keepFrames 30, an entry last used in frame 10 goes at the end of frame 40.
        if (frame_ - it->second.lastUsed >= keepFrames_) Evict(it);
        it = next;
    }
    if (entries_.size() > maxEntries_) {
        std::vector<std::pair<int64_t, std::string>> byAge;
        // Keys are copied because evicting changes the map.
        for (auto& [key, slot] : entries_) byAge.push_back({slot.lastUsed, key});
        std::sort(byAge.begin(), byAge.end());
        for (size_t i = 0; i < byAge.size() - maxEntries_; ++i) Evict(entries_.find(byAge[i].second));
    }
    ++frame_;
}
