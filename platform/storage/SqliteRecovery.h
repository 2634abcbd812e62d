#pragma once
// `dreadlanes save recover`: copies every preference that can still be read from a damaged database
// (and, for keys it cannot read, from the last good copy) into a fresh database, and keeps the
// damaged file, with its log, beside it under a dated name. A database that reads is never touched.
//
// Every step leaves a folder from which the next recover finds the best copy: the fresh file is
// written and synced as prefs.sqlite3.new, the damaged file gets a second name before it loses its
// own, and one rename puts the fresh file in place. A start refuses a folder holding a .new file, and
// the next recover takes that file's rows first.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace dl {

class SqliteRecovery {
public:
    static constexpr const char* kFreshSuffix = ".new";

    struct Report {
        bool sound = false;  // nothing to recover: the database passed its check
        // Rows taken from the damaged file: read through SQLite as it is, through SQLite once its
        // header's signature was put back, and read off its pages one by one.
        std::size_t fromDamaged = 0;
        std::size_t fromHeaderMended = 0;
        std::size_t fromPages = 0;
        std::size_t fromInterrupted = 0;  // from the fresh file of a recover that was cut short
        std::size_t fromBackup = 0;
        std::string keptAs;       // the damaged file's new name
        std::string backupState;  // what became of the last good copy
    };
    // Called before each rename, link, removal and sync, with what it is about to do: the seam
    // the kill tests stop the process at.
    using Step = std::function<void(const char*)>;
    // Fails when the folder cannot be used, the database cannot be read for want of permission, or
    // the fresh database cannot be written; the folder then holds what it held.
    static Result<Report> Run(const std::string& dir, const Step& beforeStep = {});
};

}  // namespace dl
