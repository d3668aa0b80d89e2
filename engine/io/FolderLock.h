#pragma once

#include <string>

namespace nivaro {

/// Keeps a second player out of a writable folder. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error` when it is taken, or when its lock cannot be opened
    /// at all. A folder that cannot be written to needs no lock, as nobody can spoil what is in it.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

} // namespace nivaro
