/*
 * Finds and reads files in a read-only package, and replaces files in a separate writable folder.
 * Construction settles both folders and then indexes the package once, from a saved list or by
 * walking its folders. After that a relative name goes through a cache and the search paths to an
 * absolute path, which reading opens. The index stays as built and is read without a lock, while
 * one mutex guards the search paths, the cache and the reporting of missing names.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/TemporaryFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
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

// The trailing slash lets callers join paths by plain appending. With /game as the working
// directory, "data/../package" becomes "/game/package/".
std::string asFolder(const std::string& path) {
    return (fs::absolute(path) / "").lexically_normal();
}

/// The package's files by their paths from it, in order: views into one text, so that its thousands of names cost no
/// allocation each.
class FileList {
public:
    // Needs `paths` sorted, and compares bytes, so a path must be in its normal form to be found.
    bool contains(std::string_view path) const { return std::binary_search(paths.begin(), paths.end(), path); }

    /// The one from beside the package while it still holds, else one made by reading each folder.
    static FileList of(const std::string& folder);

private:
    // A vector keeps its buffer when it is moved, so the views in `paths` survive a move of the
    // list. A short std::string would not promise that, and a copied list would still point into
    // the original.
    std::vector<char> text;
    std::vector<std::string_view> paths;

    static std::optional<FileList> fromIndex(const std::string& folder);
    void addFiles(const std::string& folder, const std::string& below);
};

/// Adds each file below `folder` + `below` by its path from `folder`, going into folders but not into links to them.
/// The standard library's walk makes and splits a path for every entry, which was most of the index's cost at launch.
void FileList::addFiles(const std::string& folder, const std::string& below) {
    // A folder that cannot be opened adds nothing and does not stop the walk.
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
        // The entry itself does not settle these two kinds, so `stat` follows them to what they
        // lead to. A link to a file counts as a file.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            isFile = stat((folder + path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
            isFolder = entry->d_type == DT_UNKNOWN && !isFile && S_ISDIR(status.st_mode);
        }
        if (isFolder) {
            // The added slash keeps `below` either empty or ending in a slash, as the joining
            // above expects.
            addFiles(folder, path + '/');
        } else if (isFile) {
            // Only text is gathered here. Views taken now would dangle as soon as the vector grew.
            text.insert(text.end(), path.begin(), path.end());
            text.push_back('\n');
        }
    }
}

// Owns an open descriptor. A failed open may be held too, as a negative number that is not closed;
// copying is barred because two owners would close the same number twice.
struct Descriptor {
    const int number;
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }
};

// One whole number lets times be compared exactly: 2 s and 5 ns give 2000000005.
std::int64_t nanosecondsOf(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

/// The list that the package's maker leaves beside it, as long as it still holds. After its first line, a line for
/// each folder gives its time of change and its path from the package ("" for the package itself, else ending in a
/// slash), and a tab and a path from the package give each file. Any entry added, removed or renamed in a folder moves
/// that folder's time on, so the list holds while each folder keeps its time, that time came before the list was
/// written, and each file's folder is listed.
std::optional<FileList> FileList::fromIndex(const std::string& folder) {
    constexpr std::string_view header = "nivaro package index 1\n";
    // Taking the slash off "/game/package/" gives "/game/package.index". The root folder "/" would
    // leave no name to add to.
    if (folder.size() < 2)
        return std::nullopt;
    const Descriptor index(open((folder.substr(0, folder.size() - 1) + ".index").c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (index.number < 0 || fstat(index.number, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const std::int64_t written = nanosecondsOf(status.st_mtim);
    FileList list;
    // This is the final size. The views taken below stay valid because the text is not resized
    // again.
    list.text.resize(static_cast<std::size_t>(status.st_size));
    const std::string_view text(list.text.data(), list.text.size());
    // A short read is refused. The closing newline is required so that each search for a line's
    // end in the loop below finds one.
    if (pread(index.number, list.text.data(), text.size(), 0) != std::ssize(text) || !text.starts_with(header) ||
        !text.ends_with('\n'))
        return std::nullopt;

    const Descriptor package(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (package.number < 0)
        return std::nullopt;
    std::vector<std::string_view> folders;
    for (std::size_t start = header.size(), end = 0; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        const std::size_t tab = line.find('\t');
        // A file's line starts with the tab. A tab with nothing after it falls through and is
        // refused below, as is an empty line.
        if (tab == 0 && line.size() > 1) {
            list.paths.push_back(line.substr(1));
            continue;
        }
        if (tab == 0 || tab == std::string_view::npos)
            return std::nullopt;
        std::int64_t changed = 0;
        const auto [stop, error] = std::from_chars(line.data(), line.data() + tab, changed);
        const std::string below(line.substr(tab + 1));
        // With 1700, a tab and "fonts/", `changed` is 1700 and `below` is "fonts/". An equal time
        // is refused too, since a folder could change again within the same tick after the list
        // was written.
        if (error != std::errc() || stop != line.data() + tab || changed >= written ||
            (!below.empty() && !below.ends_with('/')))
            return std::nullopt;
        // An empty path would make `fstatat` fail, so the package itself is asked for as ".".
        if (fstatat(package.number, below.empty() ? "." : below.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(status.st_mode) || nanosecondsOf(status.st_mtim) != changed)
            return std::nullopt;
        // Taken from `line`, not from `below`, which is gone at the end of this round.
        folders.push_back(line.substr(tab + 1));
    }
    // A folder left out could change unseen, so each file's folder and each folder's own must be there.
    std::sort(folders.begin(), folders.end());
    // Cuts after the last slash: "fonts/a.ttf" looks for "fonts/". Without a slash, npos + 1 wraps
    // to 0, so "a.ttf" looks for "", the package itself.
    const auto isListed = [&](std::string_view path) {
        return std::binary_search(folders.begin(), folders.end(), path.substr(0, path.rfind('/') + 1));
    };
    // The empty path sorts before the others, so it must be at the front if the package itself is
    // listed.
    if (folders.empty() || !folders.front().empty())
        return std::nullopt;
    // Without its last slash "fonts/latin/" leads to its parent "fonts/"; with it, the folder
    // would merely find itself.
    for (const std::string_view below : folders)
        if (!below.empty() && !isListed(below.substr(0, below.size() - 1)))
            return std::nullopt;
    if (!std::is_sorted(list.paths.begin(), list.paths.end()))
        std::sort(list.paths.begin(), list.paths.end());
    // Sorted, the files of a folder mostly come together, so a folder found once is not looked for again.
    std::optional<std::string_view> lastFolder;
    // `lastFolder` starts as no value, which differs from "", so files in the package's root are
    // checked as well.
    for (const std::string_view path : list.paths) {
        const std::string_view folderOf = path.substr(0, path.rfind('/') + 1);
        if (lastFolder != folderOf) {
            if (!isListed(path))
                return std::nullopt;
            lastFolder = folderOf;
        }
    }
    return list;
}

// Any doubt about the saved list ends in a full walk. The walk's text is cut into views once it is
// complete, then sorted, because `readdir` promises no order.
FileList FileList::of(const std::string& folder) {
    if (auto listed = fromIndex(folder))
        return std::move(*listed);
    FileList list;
    list.addFiles(folder, "");
    const std::string_view text(list.text.data(), list.text.size());
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        list.paths.push_back(text.substr(start, end - start));
    }
    std::sort(list.paths.begin(), list.paths.end());
    return list;
}

// `write` may take fewer bytes than it was given: of 10 it may take 4, and the next round offers
// the other 6. An interrupted call returns -1, which counts as 0 bytes and is tried again. The
// final `fsync` makes success mean that the bytes have reached the disk.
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

// What stands above the mutex is set while `Files` is constructed and then only read. What stands
// below it may change later and needs the lock.
struct Files::State {
    std::string package;
    std::string writable;
    std::optional<TemporaryFolder> temporary;
    FileList index;

    std::mutex mutex;
    // The empty first entry is the package's root, which is therefore tried before any added
    // folder.
    std::vector<std::string> searchPaths{""};
    std::unordered_map<std::string, std::string> resolved;
    std::unordered_set<std::string> reported;
    std::function<void(const std::string&)> missingObserver;

    // The caller holds the mutex. Looking for "./" catches "../" as well: "../fonts/a.ttf" tried
    // in "ui/" becomes "fonts/a.ttf". Other names skip the cost of normalizing.
    std::string search(const std::string& name) const {
        const bool plain = name.find("./") == std::string::npos && name.find("//") == std::string::npos;
        for (const std::string& folder : searchPaths) {
            const std::string candidate = plain ? folder + name : fs::path(folder + name).lexically_normal().string();
            if (index.contains(candidate))
                return package + candidate;
        }
        return {};
    }

    // Joining an absolute path replaces the left side, so such a path is used as it is.
    fs::path inWritable(std::string_view path) const { return fs::path(writable) / path; }
};

Files::Files(const std::string& packageFolder, const std::string& writableFolder) : state(std::make_unique<State>()) {
    state->package = asFolder(packageFolder.empty() ? defaultPackageFolder() : packageFolder);
    state->writable = writableFolder.empty() ? state->temporary.emplace().path() : asFolder(writableFolder);
    // Comes after `package` is settled, as the index is made from that folder.
    state->index = FileList::of(state->package);
}

// Defined here because destroying the `unique_ptr` needs the complete `State`.
Files::~Files() = default;

void Files::addSearchPath(std::string_view folder) {
    const std::lock_guard lock(state->mutex);
    state->searchPaths.push_back(fs::path(folder) / "");
    // The cache also remembers names that were not found, and the new folder may hold them.
    state->resolved.clear();
}

// An absolute path needs no lock and no cache. One in the package is looked up in the index first,
// then on disk, so a file added after construction can be found by its absolute path but not by a
// relative name.
std::string Files::fullPath(std::string_view name) const {
    std::string wanted(name);
    if (wanted.starts_with('/')) {
        if (wanted.starts_with(state->package) && state->index.contains(wanted.substr(state->package.size())))
            return wanted;
        std::error_code error;
        return fs::is_regular_file(wanted, error) ? wanted : std::string();
    }
    const std::lock_guard lock(state->mutex);
    // `wanted` may be moved from here, so the search uses the key in the map. A miss is stored as
    // an empty string and is not searched for again.
    const auto [entry, isNew] = state->resolved.try_emplace(std::move(wanted));
    if (isNew)
        entry->second = state->search(entry->first);
    return entry->second;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = fullPath(name);
    if (path.empty())
        return std::nullopt;
    // Opening at the end makes `tellg` give the size, or -1 if the file did not open. An empty
    // file yields an empty string, not nullopt.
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
    // The name is marked under the lock, so two threads missing it at once report it once.
    if (!state->reported.emplace(name).second)
        return;
    // The observer is copied and called without the lock, so it may use `Files` itself without
    // waiting for itself.
    const auto observer = state->missingObserver;
    lock.unlock();
    logWarning("missing or damaged resource \"{}\"", name);
    if (observer)
        observer(std::string(name));
}

void Files::setMissingObserver(std::function<void(const std::string&)> observer) {
    const std::lock_guard lock(state->mutex);
    // Names already reported are not repeated to the new observer.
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
    // The draft lies beside its target so that `rename` stays within one folder and swaps the file
    // in one step. The thread's number keeps two threads from sharing a draft: "save.dat" becomes
    // "save.dat.4711.part" on thread 4711.
    const std::string draft = fmt::format("{}.{}.part", target.native(), gettid());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    bool written = descriptor >= 0 && writeDurably(descriptor, bytes);
    if (descriptor >= 0)
        written = close(descriptor) == 0 && written;
    if (written && std::rename(draft.c_str(), target.c_str()) == 0)
        return true;
    logError("cannot write {}: {}", target.native(), std::generic_category().message(errno));
    // On failure the draft goes, and the earlier target is left as it was.
    unlink(draft.c_str());
    return false;
}

bool Files::remove(std::string_view path) const {
    return unlink(state->inWritable(path).c_str()) == 0;
}

bool Files::createFolder(std::string_view path) const {
    std::error_code error;
    fs::create_directories(state->inWritable(path), error);
    // `create_directories` answers false for a folder that already exists, so the result is asked
    // for separately.
    return fs::is_directory(state->inWritable(path), error);
}

Files& files() {
    return service<Files>();
}

// Works from the program's own location, whatever the working directory. The installed folder is
// chosen only if it exists and nothing is at `built`; if both are lacking, the answer is still
// `built`.
std::string defaultPackageFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path built = program / "package";
    const fs::path installed = (program / NIVARO_INSTALLED_PACKAGE).lexically_normal();
    return !fs::exists(built, error) && fs::is_directory(installed, error) ? installed : built;
}

} // namespace nivaro
