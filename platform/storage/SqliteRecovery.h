#pragma once
// `dreadlanes save recover`: copies every preference that can still be read from a damaged database
// (and, for keys it cannot read, from the last good copy) into a fresh database, and keeps the
// damaged file, with its log, beside it under a dated name.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Result.h"

namespace dl {

class SqliteRecovery {
public:
    struct Report {
        bool sound = false;  // nothing to recover: the database passed its check
        std::size_t fromDamaged = 0;
        std::size_t fromBackup = 0;
        std::string keptAs;       // the damaged file's new name
        std::string backupState;  // what became of the last good copy
    };
    // Fails when the folder cannot be used or the fresh database cannot be written; the damaged file
    // is then still where it was.
    static Result<Report> Run(const std::string& dir);
};

}  // namespace dl
