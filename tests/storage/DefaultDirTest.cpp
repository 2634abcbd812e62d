// Where the game keeps its data when no folder is given.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "StorageTestSupport.h"

namespace {

using dl::SqlitePreferences;
using namespace storage_test;

// Sets or clears a variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the tests pass
    // string literals. An empty optional clears the variable, while an empty string sets it to
    // nothing, which is a different case.
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string before Set runs, because changing the environment may invalidate
        // what getenv returned. A variable that was unset leaves old_ empty, and the destructor
        // then unsets it again.
        if (const char* old = ::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Set(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const std::optional<std::string>& v) {
        if (v)
            ::setenv(name_, v->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SqlitePreferencesDefaultDir, FollowsAnAbsoluteDataHomeElseTheHomeFolder) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "/home/p/.local/share/dreadlanes"},
        {"/srv/data", "/srv/data/dreadlanes"},
        {"/srv/data/", "/srv/data/dreadlanes"},
        {"relative/data", "/home/p/.local/share/dreadlanes"},
        {"./data", "/home/p/.local/share/dreadlanes"},
        {"", "/home/p/.local/share/dreadlanes"},
    };
    ScopedEnv home("HOME", "/home/p");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataHome.value_or("<unset>"));
        // Made anew in each round, so the old value is back before the next case sets its own.
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(SqlitePreferences::DefaultDir(), c.expected);
    }
}

TEST(SqlitePreferencesDefaultDir, TheDefaultFolderIsCreatedOnFirstOpen) {
    TempDir tmp;
    // Neither "share" nor "dreadlanes" exists yet, so opening has to create both levels.
    ScopedEnv dataHome("XDG_DATA_HOME", tmp / "share");
    auto prefs = OpenOrFail(SqlitePreferences::DefaultDir());
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->path(), tmp / "share/dreadlanes/prefs.sqlite3");
    EXPECT_TRUE(fs::is_regular_file(prefs->path()));
}

}  // namespace
