#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nivaro {

/// A GLSL ES program with the values of its uniforms. It is compiled when first drawn with, and one that does not
/// compile is logged and draws nothing.
///
/// It is given the attributes `position` (in world space), `uv` and `color` (premultiplied), and the uniforms `camera`
/// and `picture`. An empty vertex source is the usual one, which hands on `pictureAt` and `tint`.
struct Shader {
    std::string vertexSource;
    std::string fragmentSource;
    /// One to four floats each, or sixteen for a matrix.
    std::map<std::string, std::vector<float>> uniforms;

    static std::shared_ptr<Shader> load(std::string_view vertexFile, std::string_view fragmentFile);
};

} // namespace nivaro
