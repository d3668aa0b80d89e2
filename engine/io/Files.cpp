#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/TemporaryFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace nivaro {
namespace {

namespace fs = std::filesystem;

std::string asFolder(const std::string& path) {
    return (fs::absolute(path) / "").lexically_normal();
}

/// Adds each file below `folder` + `below` by its path from `folder`, going into folders but not into links to them.
/// The standard library's walk makes and splits a path for every entry, which was most of the index's cost at launch.
void addFiles(const std::string& folder, const std::string& below, std::unordered_set<std::string>& names) {
    const std::unique_ptr<DIR, decltype([](DIR* open) { closedir(open); })> listing(opendir((folder + below).c_str()));
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        std::string path = below;
        path += name;
        bool isFile = entry->d_type == DT_REG, isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            isFile = stat((folder + path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
            isFolder = entry->d_type == DT_UNKNOWN && !isFile && S_ISDIR(status.st_mode);
        }
        if (isFolder)
            addFiles(folder, path + '/', names);
        else if (isFile)
            names.insert(std::move(path));
    }
}

std::unordered_set<std::string> listFiles(const std::string& folder) {
    std::unordered_set<std::string> names;
    addFiles(folder, "", names);
    return names;
}

bool writeDurably(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return fsync(descriptor) == 0;
}

} // namespace

struct Files::State {
    std::string package;
    std::string writable;
    std::optional<TemporaryFolder> temporary;
    std::unordered_set<std::string> index;

    std::mutex mutex;
    std::vector<std::string> searchPaths{""};
    std::unordered_map<std::string, std::string> resolved;
    std::unordered_set<std::string> reported;
    std::function<void(const std::string&)> missingObserver;

    std::string search(const std::string& name) const {
        const bool plain = name.find("./") == std::string::npos && name.find("//") == std::string::npos;
        for (const std::string& folder : searchPaths) {
            const std::string candidate = plain ? folder + name : fs::path(folder + name).lexically_normal().string();
            if (index.contains(candidate))
                return package + candidate;
        }
        return {};
    }

    fs::path inWritable(std::string_view path) const { return fs::path(writable) / path; }
};

Files::Files(const std::string& packageFolder, const std::string& writableFolder) : state(std::make_unique<State>()) {
    state->package = asFolder(packageFolder.empty() ? defaultPackageFolder() : packageFolder);
    state->writable = writableFolder.empty() ? state->temporary.emplace().path() : asFolder(writableFolder);
    state->index = listFiles(state->package);
}

Files::~Files() = default;

void Files::addSearchPath(std::string_view folder) {
    const std::lock_guard lock(state->mutex);
    state->searchPaths.push_back(fs::path(folder) / "");
    state->resolved.clear();
}

std::string Files::fullPath(std::string_view name) const {
    std::string wanted(name);
    if (wanted.starts_with('/')) {
        if (wanted.starts_with(state->package) && state->index.contains(wanted.substr(state->package.size())))
            return wanted;
        std::error_code error;
        return fs::is_regular_file(wanted, error) ? wanted : std::string();
    }
    const std::lock_guard lock(state->mutex);
    const auto [entry, isNew] = state->resolved.try_emplace(std::move(wanted));
    if (isNew)
        entry->second = state->search(entry->first);
    return entry->second;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = fullPath(name);
    if (path.empty())
        return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::readResource(std::string_view name) {
    auto bytes = read(name);
    if (!bytes)
        reportMissing(name);
    return bytes;
}

void Files::reportMissing(std::string_view name) {
    std::unique_lock lock(state->mutex);
    if (!state->reported.emplace(name).second)
        return;
    const auto observer = state->missingObserver;
    lock.unlock();
    logWarning("missing or damaged resource \"{}\"", name);
    if (observer)
        observer(std::string(name));
}

void Files::setMissingObserver(std::function<void(const std::string&)> observer) {
    const std::lock_guard lock(state->mutex);
    state->missingObserver = std::move(observer);
}

const std::string& Files::packagePath() const {
    return state->package;
}

const std::string& Files::writablePath() const {
    return state->writable;
}

bool Files::write(std::string_view path, std::string_view bytes) const {
    const fs::path target = state->inWritable(path);
    createFolder(target.parent_path().native());
    const std::string draft = fmt::format("{}.{}.part", target.native(), gettid());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool written = descriptor >= 0 && writeDurably(descriptor, bytes);
    if (descriptor >= 0)
        written = close(descriptor) == 0 && written;
    if (written && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    logError("cannot write {}: {}", target.native(), std::generic_category().message(errno));
    unlink(draft.c_str());
    return false;
}

bool Files::remove(std::string_view path) const {
    return unlink(state->inWritable(path).c_str()) == 0;
}

bool Files::createFolder(std::string_view path) const {
    std::error_code error;
    fs::create_directories(state->inWritable(path), error);
    return fs::is_directory(state->inWritable(path), error);
}

Files& files() {
    return service<Files>();
}

std::string defaultPackageFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path built = program / "package";
    const fs::path installed = (program / NIVARO_INSTALLED_PACKAGE).lexically_normal();
    return !fs::exists(built, error) && fs::is_directory(installed, error) ? installed : built;
}

} // namespace nivaro
