#pragma once
// The last way into a damaged database: its pages read one by one, past a broken header, schema or
// tree, for rows that still have the shape of a preference. The SQLite library the game links
// carries neither the recovery extension (only the command-line shell has it) nor the page table,
// so the pages are read here.
#include <map>
#include <string>

#include "engine/Preferences.h"

namespace dl::storage {

// Every preference row found on the file's table pages and then on its log's committed frames (a
// later copy of a key wins), into `to`.
void ScanPages(const std::string& file, std::map<std::string, IPreferences::Entry>& to);

}  // namespace dl::storage
