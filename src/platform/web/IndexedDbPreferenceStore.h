#pragma once
#include "platform/PreferenceStore.h"

#include <map>
#include <string>

// The browser's preference store: every entry is in memory; the page read them from IndexedDB before
// the game started (web/blockmerge_store.js). Each change, or each outermost batch, is handed to the
// page as one IndexedDB transaction that runs behind the frame. A transaction that fails (quota, a
// private window) keeps its changes waiting in the page for the next commit, the page says so on
// screen, and what IndexedDB already holds stays as it was; the game goes on from memory, so nothing
// throws here.
class IndexedDbPreferenceStore : public IPreferenceStore {
public:
    // Takes the entries the page loaded.
    IndexedDbPreferenceStore();

    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    // Commits what waits; the page finishes it in the background (it cannot be waited for here).
    void Flush() override;

    // One entry the page loaded, while the store is being made.
    void Seed(const std::string& key, const std::string& value) { values_[key] = value; }

protected:
    void BeginBatch() override { ++openBatches_; }
    void EndBatch() override;

private:
    void CommitUnlessBatched();

    std::map<std::string, std::string> values_;
    int openBatches_ = 0;
    bool changed_ = false;
};
