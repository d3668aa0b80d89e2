#pragma once

namespace nivaro::wholePicture {

/// A picture over the whole target, a corner attribute of 0 to 1 placing both the quad and the picture: the copy of a
/// frame's pixels drawn apart into the window, and the bench's floor. Nothing but the picture's texel, at high
/// precision, so that software GL copies the rows as they are (and is not flattered by medium precision, which it
/// runs slower).
constexpr const char* vertexSource = R"(
    attribute vec2 corner;
    varying vec2 at;
    void main() {
        gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
        at = corner;
    })";

constexpr const char* fragmentSource = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec2 at;
    void main() {
        gl_FragColor = texture2D(picture, at);
    })";

} // namespace nivaro::wholePicture
