#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Texture;

// Rendered labels by what they show. Labels change often (counters, timers), so entries that were
// not drawn for a while are destroyed.
class TextTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr; // null for a label with nothing to draw
        int width = 0, height = 0;
        int padding = 0; // outline margin on every side
        bool fits = true;
    };

    explicit TextTextureCache(int64_t keepFrames = 30, size_t maxEntries = 1024);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // Marks the entry as used in this frame.
    const Entry* Find(const std::string& key);
    const Entry& Put(const std::string& key, Entry entry);
    // Drops entries unused for keepFrames frames, and the oldest ones beyond maxEntries.
    void EndFrame();
    size_t Size() const { return entries_.size(); }

private:
    struct Slot {
        Entry entry;
        int64_t lastUsed;
    };
    void Evict(std::unordered_map<std::string, Slot>::iterator it);

    std::unordered_map<std::string, Slot> entries_;
    int64_t frame_ = 0;
    int64_t keepFrames_;
    size_t maxEntries_;
};
