#pragma once

#include "engine/draw/Image.h"

#include <string>

namespace nivaro {

/// A picture's pixels as `Image::load` gives them, kept in `folder` from one launch to the next, for a picture that is
/// wanted before anything is shown: reading them back is a copy, where decoding inflates and converts each row. The
/// kept copy is taken only while the picture's file and the running program are those that made it; otherwise the
/// file is decoded and the copy made again. With no folder, this is `Image::load`.
Image loadKept(const std::string& path, const std::string& folder);

} // namespace nivaro
