#include "apps/drive/AbsentResources.h"

namespace nivaro {

bool isMeantToBeAbsent(std::string_view file) {
    // The classic instrument is a single click, yet the usual notes are preloaded from its folder too.
    return file.starts_with("music/Classic_mp3/") && !file.ends_with("/click.mp3");
}

} // namespace nivaro
