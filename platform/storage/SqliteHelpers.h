#pragma once
// What the preferences store, its writer thread and the recovery share about the file.
#include <cstddef>
#include <map>
#include <string>

#include "engine/Preferences.h"
#include "engine/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dl::storage {

inline constexpr int kKindInt = 0;
inline constexpr int kKindText = 1;

inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT)";

Status Exec(sqlite3* db, const char* sql);
std::string ColumnText(sqlite3_stmt* st, int col);
// Best effort: some file systems cannot sync a folder.
void SyncFolder(const std::string& dir);

// Opens the file so that nothing can write to it: no log merged, no log removed, and no log or index
// made beside a file that has none.
Result<sqlite3*> OpenReadOnly(const std::string& file);
// Why the file at `path` cannot be read by this user ("Permission denied"), or "" when it can or does
// not exist. Damage is another matter: a file that reads can still be damaged.
std::string Unreadable(const std::string& path);
// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// How many preferences a sound database holds; 0 when it is missing, empty or not sound.
std::size_t CountRows(const std::string& file);
// The file's verdict: "" when sound, else what is wrong with it.
std::string Check(sqlite3* db);
// Checks the file and reads all its rows into `to` through a connection that cannot write, so a file
// turned down keeps every byte, its log included. "" when sound, else what is wrong with it.
std::string Inspect(const std::string& file, std::map<std::string, IPreferences::Entry>& to);
// Every row of the table into `to` (a row read later replaces one read earlier). `order` is appended
// to the query, so a damaged table can be read from both ends. Fails at the first row that fails.
Status ReadRows(sqlite3* db, std::map<std::string, IPreferences::Entry>& to, const char* order = "");

}  // namespace dl::storage
