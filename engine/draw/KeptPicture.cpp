/*
 * Keeps a picture's decoded pixels in a file, so that a later launch can read them instead of
 * decoding. The origin of the picture is taken first, then a copy is sought whose header, path and
 * length all agree with it; when there is none, the picture is decoded and a new copy written. A
 * copy holds the header, the path and the raw pixels, in that order, which the reader and the
 * writer must share. Trouble with a copy is not reported, as decoding stands in for it.
 */
#include "engine/draw/KeptPicture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

namespace nivaro {
namespace {

/// Changes whenever what follows it, or the pixels' layout, does.
constexpr std::array<char, 8> mark = {'N', 'V', 'K', 'E', 'P', 'T', '1', static_cast<char>(sizeof(Color))};

/// What a kept copy was made from: the picture's file, and the program whose decoder made it.
struct Origin {
    std::uint64_t device = 0, node = 0, bytes = 0, changed = 0;
    std::uint64_t programBytes = 0, programChanged = 0;
    bool operator==(const Origin&) const = default;
};

// Written and read as raw bytes, so a change of layout makes older copies unreadable and needs a
// new `mark`. `unused` fills what would otherwise be padding with no set value: 8 + 48 + 4 × 4 =
// 72 bytes, a multiple of the 8 that the origin's fields align to.
struct Header {
    std::array<char, 8> mark{};
    Origin origin;
    std::uint32_t width = 0, height = 0;
    std::uint32_t pathBytes = 0, unused = 0;
};

// Nothing when the path is not a regular file that `stat` can reach; `loadKept` then decodes
// without keeping a copy.
std::optional<Origin> originOf(const std::string& path) {
    struct stat picture {};
    struct stat program {};
    if (::stat(path.c_str(), &picture) != 0 || !S_ISREG(picture.st_mode) || ::stat("/proc/self/exe", &program) != 0)
        return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000 + static_cast<std::uint64_t>(time.tv_nsec);
    };
    return Origin{picture.st_dev,
                  picture.st_ino,
                  static_cast<std::uint64_t>(picture.st_size),
                  nanoseconds(picture.st_mtim),
                  static_cast<std::uint64_t>(program.st_size),
                  nanoseconds(program.st_mtim)};
}

/// One file for each picture, named after its path, which it also holds: two of the same name stand for each other.
std::string copyPath(const std::string& path, const std::string& folder) {
    char name[32];
    // Sixteen hexadecimal digits, ".pixels" and the closing zero take 24 of the 32 bytes.
    std::snprintf(name, sizeof name, "%016zx.pixels", std::hash<std::string>()(path));
    return folder + (folder.ends_with('/') ? "" : "/") + name;
}

// Loops because one `read` may give fewer bytes than asked. The file ending early counts as
// failure, as does an error.
bool readAll(int descriptor, char* into, std::size_t bytes) {
    while (bytes > 0) {
        const ssize_t read = ::read(descriptor, into, bytes);
        if (read <= 0)
            return false;
        into += read;
        bytes -= static_cast<std::size_t>(read);
    }
    return true;
}

Image readCopy(const std::string& copy, const std::string& path, const Origin& origin) {
    const int descriptor = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    Image image;
    Header header;
    struct stat kept {};
    std::string keptPath(path.size(), '\0');
    // The order matters: the header must have been read before its fields are compared, and the
    // path's length must match before the path is read into a string of that size.
    if (::fstat(descriptor, &kept) == 0 && readAll(descriptor, reinterpret_cast<char*>(&header), sizeof header) &&
        header.mark == mark && header.origin == origin && header.pathBytes == path.size() && header.width > 0 &&
        header.height > 0 && header.width <= Image::maxSide && header.height <= Image::maxSide &&
        readAll(descriptor, keptPath.data(), keptPath.size()) && keptPath == path) {
        const std::size_t pixelBytes = std::size_t{header.width} * header.height * sizeof(Color);
        // The exact length is checked before the pixels are allocated, so a copy that is cut short
        // or has bytes left over is turned down.
        if (static_cast<std::uint64_t>(kept.st_size) == sizeof header + path.size() + pixelBytes) {
            image = Image(static_cast<int>(header.width), static_cast<int>(header.height));
            if (!readAll(descriptor, reinterpret_cast<char*>(&image.at(0, 0)), pixelBytes))
                image = {};
        }
    }
    ::close(descriptor);
    return image;
}

bool writeAll(int descriptor, const char* from, std::size_t bytes) {
    while (bytes > 0) {
        const ssize_t written = ::write(descriptor, from, bytes);
        // An interrupted write has written nothing, so it is tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        from += written;
        bytes -= static_cast<std::size_t>(written);
    }
    return true;
}

/// Whole or not at all, under a name of its own until it is, but not made durable: a copy lost to a crash is only
/// decoded again, and waiting for the disk would hold up the first launch's first frame.
void keep(const Image& image, const std::string& copy, const std::string& path, const Origin& origin) {
    const Header header{.mark = mark,
                        .origin = origin,
                        .width = static_cast<std::uint32_t>(image.width()),
                        .height = static_cast<std::uint32_t>(image.height()),
                        .pathBytes = static_cast<std::uint32_t>(path.size())};
    const std::size_t pixelBytes = static_cast<std::size_t>(image.width()) * image.height() * sizeof(Color);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(copy).parent_path(), error);
    // The process number keeps two running programs from writing to the same draft, and lying
    // beside the copy lets `rename` replace it in one step.
    const std::string draft = copy + "." + std::to_string(getpid()) + ".part";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return;
    bool written = writeAll(descriptor, reinterpret_cast<const char*>(&header), sizeof header) &&
                   writeAll(descriptor, path.data(), path.size()) &&
                   writeAll(descriptor, reinterpret_cast<const char*>(&image.at(0, 0)), pixelBytes);
    // `close` comes first in the condition so that the descriptor is closed even after a failed
    // write.
    written = ::close(descriptor) == 0 && written;
    if (!written || std::rename(draft.c_str(), copy.c_str()) != 0)
        ::unlink(draft.c_str());
}

} // namespace

Image loadKept(const std::string& path, const std::string& folder) {
    // Taken before decoding: if the file is changed meanwhile, the copy carries the old origin and
    // is not matched at the next launch.
    const std::optional<Origin> origin = folder.empty() ? std::nullopt : originOf(path);
    if (!origin)
        return Image::load(path);
    const std::string copy = copyPath(path, folder);
    if (Image kept = readCopy(copy, path, *origin); !kept.empty())
        return kept;
    Image image = Image::load(path);
    // An empty image has no first pixel for `keep` to write from, and `readCopy` would refuse a
    // larger one each time.
    if (!image.empty() && image.width() <= Image::maxSide && image.height() <= Image::maxSide)
        keep(image, copy, path, *origin);
    return image;
}

} // namespace nivaro
