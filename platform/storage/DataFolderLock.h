#pragma once
// One copy of the game per data folder: an exclusive lock on the folder itself, held for as long as
// this object lives and dropped by the kernel when the process dies, however it dies.
#include <memory>
#include <string>

namespace dl {

class DataFolderLock {
public:
    // Null when another process holds the folder; `busy` then says so. A file system that cannot
    // lock at all is no reason to refuse the game: the lock is then taken as held.
    [[nodiscard]] static std::unique_ptr<DataFolderLock> Take(const std::string& dir, bool* busy);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace dl
