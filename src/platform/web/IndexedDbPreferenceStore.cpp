/*
 * Reads are answered from a map in memory. A change goes to that map, then to the page's script.
 * It is committed at once, or when the outermost batch ends.
 */
#include "platform/web/IndexedDbPreferenceStore.h"

#include <emscripten.h>

// Defined in blockmerge_store.js.
extern "C" {
void bm_store_load(IndexedDbPreferenceStore* store);
void bm_store_put(const char* key, const char* value);
void bm_store_delete(const char* key);
void bm_store_commit();
}

extern "C" EMSCRIPTEN_KEEPALIVE void bm_store_seed(IndexedDbPreferenceStore* store, const char* key, const char* value)
{
    store->Seed(key, value);
}

IndexedDbPreferenceStore::IndexedDbPreferenceStore()
{
    // Members are initialised before this body runs, so bm_store_seed can already fill values_.
    bm_store_load(this);
}

bool IndexedDbPreferenceStore::HasKey(const std::string& key) const
{
    return values_.count(key) != 0;
}

std::optional<std::string> IndexedDbPreferenceStore::GetString(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void IndexedDbPreferenceStore::SetString(const std::string& key, const std::string& value)
{
    values_[key] = value;
    bm_store_put(key.c_str(), value.c_str());
    CommitUnlessBatched();
}

void IndexedDbPreferenceStore::DeleteKey(const std::string& key)
{
    values_.erase(key);
    bm_store_delete(key.c_str());
    CommitUnlessBatched();
}

void IndexedDbPreferenceStore::Flush()
{
    // A batch without changes commits nothing; a call inside an open batch commits the changes so
    // far.
    if (changed_) bm_store_commit();
    changed_ = false;
}

void IndexedDbPreferenceStore::EndBatch()
{
    // With two nested batches, the first end takes 2 to 1 and commits nothing; the second reaches
    // 0 and flushes.
    if (openBatches_ > 0) --openBatches_;
    if (openBatches_ == 0) Flush();
}

void IndexedDbPreferenceStore::CommitUnlessBatched()
{
    changed_ = true;
    if (openBatches_ == 0) Flush();
}
