#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nivaro {

/// The read-only package, reached by name through the search paths, and the player's writable folder.
/// Wherever a name is taken, an absolute path will do. Safe from any thread.
class Files {
public:
    /// An empty `packageFolder` is `defaultPackageFolder()`; an empty `writableFolder` is a temporary one.
    explicit Files(const std::string& packageFolder = {}, const std::string& writableFolder = {});
    ~Files();

    /// Appends a folder of the package. Names are tried in its root first, then in these folders in order.
    void addSearchPath(std::string_view folder);

    /// Empty when there is no such file. Names in the package are answered from an index, without a system call.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }

    /// The bytes of a file that need not exist.
    std::optional<std::string> read(std::string_view name) const;
    /// The bytes of a file that should exist: its absence is reported.
    std::optional<std::string> readResource(std::string_view name);

    /// Logs a missing or damaged resource and tells the observer, once for each name.
    void reportMissing(std::string_view name);
    void setMissingObserver(std::function<void(const std::string& name)> observer);

    /// Both are absolute and end in a slash.
    const std::string& packagePath() const;
    const std::string& writablePath() const;

    // A relative path given to these is taken from the writable folder. Each answers whether it succeeded.

    /// Replaces the file all at once or not at all, making its folder if need be.
    bool write(std::string_view path, std::string_view bytes) const;
    bool remove(std::string_view path) const;
    bool createFolder(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

Files& files();

/// The folder "package" beside the running program, as the build leaves it, or else the package where an installation
/// puts it, found from the program's folder.
std::string defaultPackageFolder();

} // namespace nivaro
