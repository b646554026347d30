#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

// Key-value text store ("has key, get text, set text"). Every write is durable when it returns.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
};

class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }

private:
    std::map<std::string, std::string> values_;
};
