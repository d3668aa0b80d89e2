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
/// and `picture`. An empty vertex source is the usual one, which hands on `pictureAt` and `tint`. On a model,
/// `position` is in the model's own space, beside `normal`, and the uniforms `model`, `view`, `projection` and `tint`
/// come too; there an empty vertex source is the lit model's, which places the model and hands on `pictureAt` and
/// `shade`. Models that share a program each draw with a copy of their own, whose uniforms may change every frame.
/// Models drawn one after another in the same picture, tint, lights and program with the same uniforms are drawn at
/// once: their `position` and `normal` then come already in the world, and `model` is the identity.
struct Shader {
    std::string vertexSource;
    std::string fragmentSource;
    /// One to four floats each, or sixteen for a matrix.
    std::map<std::string, std::vector<float>> uniforms;
    /// For the uniforms that the program declares as int.
    std::map<std::string, int> integers;

    static std::shared_ptr<Shader> load(std::string_view vertexFile, std::string_view fragmentFile);
    /// For a model whose mesh gives the colours of its corners: shows them times its tint, unlit, and reads no
    /// picture, which software GL pays for at every pixel. A sky's face stays as far as the depth goes.
    static const Shader& cornerColors();
};

} // namespace nivaro
