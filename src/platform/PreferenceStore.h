#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

// Key-value text store ("has key, get text, set text"). A change is read back at once; it is on disk
// once Flush() has returned (a store may write behind the caller's back until then). A store that could
// not write an earlier change throws PreferenceStoreError from the next change and from Flush().
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Waits until every change made so far is on disk.
    virtual void Flush() {}

protected:
    friend class PreferenceBatch;
    // Changes made between the two reach the disk together or not at all (see PreferenceBatch).
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Groups the changes made while it lives: a record and its backup key land in one transaction.
class PreferenceBatch {
public:
    explicit PreferenceBatch(IPreferenceStore& store) : store_(store) { store_.BeginBatch(); }
    ~PreferenceBatch() { store_.EndBatch(); }
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    IPreferenceStore& store_;
};

class MemoryPreferenceStore : public IPreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    std::optional<std::string> GetString(const std::string& key) const override
    {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void SetString(const std::string& key, const std::string& value) override
    {
        values_[key] = value;
        ++writes_[key];
    }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    // How often the key was written.
    int Writes(const std::string& key) const
    {
        auto it = writes_.find(key);
        return it == writes_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, std::string> values_;
    std::map<std::string, int> writes_;
};
