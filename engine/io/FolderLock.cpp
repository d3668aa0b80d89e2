#include "engine/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace nivaro {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string lock = folder + "/lock";
    const std::string refusal = "the game is already running with its saves in " + folder;
    descriptor = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // An advisory lock holds on a file that is only read, or on a folder in the lock's place. Reading a pipe would
    // wait for a writer.
    if (descriptor < 0)
        descriptor = open(lock.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (access(folder.c_str(), W_OK) != 0)
            return;
        // Without a lock a second game could play on the same store.
        throw std::runtime_error(refusal);
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(refusal);
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace nivaro
