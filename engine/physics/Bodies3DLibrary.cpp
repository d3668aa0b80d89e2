#include "engine/physics/Bodies3DLibrary.h"

#include "engine/core/LoadedLibrary.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <stdexcept>

namespace nivaro::bodies3d {
namespace {

namespace fs = std::filesystem;

constexpr const char* fileName = "libnivaro-bodies3d.so";

/// The program, or the shared library, that this engine is built into.
fs::path ownFolder() {
    Dl_info info{};
    link_map* map = nullptr;
    std::error_code error;
    if (dladdr1(reinterpret_cast<void*>(&library), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) != 0 &&
        map && map->l_name && map->l_name[0] == '/')
        return fs::path(map->l_name).parent_path();
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

/// Beside the program as the build leaves it, else where an installation puts it, else where this build made it (for
/// a program that the build leaves in another folder).
std::string libraryPath() {
    const fs::path folder = ownFolder();
    std::error_code error;
    for (const fs::path& path : {folder / fileName, (folder / NIVARO_INSTALLED_BODIES / fileName).lexically_normal()})
        if (fs::exists(path, error))
            return path;
    return NIVARO_BUILT_BODIES;
}

} // namespace

const Library& library() {
    static const LoadedLibrary loaded(libraryPath().c_str());
    static const Library* given = loaded.find<const Library>("nivaroBodies3D");
    if (!given)
        throw std::runtime_error("the 3D bodies cannot be loaded: " +
                                 (loaded.failure().empty() ? std::string("it has no bodies") : loaded.failure()));
    return *given;
}

} // namespace nivaro::bodies3d
