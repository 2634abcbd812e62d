#pragma once
// Key-value preferences: integers and texts by key. A missing key reads 0 or "".
// Save() writes through to storage; a store may keep writes in memory until then.
#include <map>
#include <string>
#include <vector>

namespace dl {

class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual int GetInt(const std::string& key, int fallback = 0) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // False when some change did not reach storage; it stays pending for the next Save. Not virtual
    // itself: g++ does not warn about a dropped result of a virtual call.
    [[nodiscard]] bool Save() { return WriteThrough(); }
    // Waits until what Save handed over is on disk, for the few writes that must outlive a crash
    // before anything else happens (a paid purchase); true when it got there.
    [[nodiscard]] virtual bool Flush() { return true; }
    // Every key with its value, ints and texts apart; for the state dump and the save tool.
    struct Entry {
        bool isInt = true;
        int i = 0;
        std::string s;
    };
    virtual std::map<std::string, Entry> All() = 0;

private:
    virtual bool WriteThrough() = 0;
};

// For tests and for runs that must leave nothing behind.
class MemoryPreferences : public IPreferences {
public:
    MemoryPreferences();
    int GetInt(const std::string& key, int fallback = 0) override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& fallback = "") override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override { return ints_.count(key) || strings_.count(key); }
    void DeleteKey(const std::string& key) override;
    std::map<std::string, Entry> All() override;
    int saves() const { return saves_; }
    const std::map<std::string, int>& ints() const { return ints_; }
    const std::map<std::string, std::string>& strings() const { return strings_; }

private:
    using Ints = std::map<std::string, int>;
    using Strings = std::map<std::string, std::string>;

    bool WriteThrough() override {
        ++saves_;
        return true;
    }

    Ints ints_;
    Strings strings_;
    // Nodes made up front and nodes of deleted keys: the first write of a key in play (a new best
    // score) takes one of these instead of allocating in the middle of a frame.
    std::vector<Ints::node_type> spareInts_;
    std::vector<Strings::node_type> spareStrings_;
    int saves_ = 0;
};

}  // namespace dl
