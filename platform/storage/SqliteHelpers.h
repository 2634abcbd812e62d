#pragma once
// What the preferences store, its writer thread and the recovery share about the file.
#include <map>
#include <string>

#include "engine/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dl::storage {

inline constexpr int kKindInt = 0;
inline constexpr int kKindText = 1;

inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT)";

[[nodiscard]] bool Exec(sqlite3* db, const char* sql, std::string* reason);
std::string ColumnText(sqlite3_stmt* st, int col);
// Best effort: some file systems cannot sync a folder.
void SyncFolder(const std::string& dir);

// Opens the file so that nothing can write to it: no log merged, no log removed.
[[nodiscard]] sqlite3* OpenReadOnly(const std::string& file, std::string* reason);
// The file's verdict: "" when sound, else what is wrong with it.
std::string Check(sqlite3* db);
// Every row of the table into `to` (a row read later replaces one read earlier). `order` is appended
// to the query, so a damaged table can be read from both ends. False at the first row that fails.
[[nodiscard]] bool ReadRows(sqlite3* db, std::map<std::string, IPreferences::Entry>& to, std::string* reason,
                            const char* order = "");

}  // namespace dl::storage
