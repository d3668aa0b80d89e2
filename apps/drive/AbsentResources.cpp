#include "apps/drive/AbsentResources.h"

#include <algorithm>
#include <vector>

namespace nivaro {
namespace {

/// The endings of their names, each with its reason.
const std::vector<std::string_view> absentEndings{};

} // namespace

bool isMeantToBeAbsent(std::string_view file) {
    // The classic instrument is a single click, yet the usual notes are preloaded from its folder too.
    if (file.starts_with("music/Classic_mp3/"))
        return !file.ends_with("/click.mp3");
    return std::ranges::any_of(absentEndings, [&](std::string_view ending) { return file.ends_with(ending); });
}

} // namespace nivaro
