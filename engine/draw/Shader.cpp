/*
 * Supplies shader programs as plain source text, either read from resource files or built in once
 * and shared by every caller.
 */
#include "engine/draw/Shader.h"

#include "engine/io/Files.h"

namespace nivaro {

std::shared_ptr<Shader> Shader::load(std::string_view vertexFile, std::string_view fragmentFile) {
    const auto source = [](std::string_view file) {
        // An empty name and a file that cannot be read both end as empty source.
        return file.empty() ? std::string() : files().readResource(file).value_or("");
    };
    return std::make_shared<Shader>(Shader{source(vertexFile), source(fragmentFile)});
}

const Shader& Shader::cornerColors() {
    // With z at 0.99999 of w, the depth after the division by w falls just short of 1, so a far
    // face stays behind nearer things without being cut off by the far plane.
    static const Shader program{.vertexSource = R"(
        uniform mat4 camera;
        uniform mat4 model;
        uniform vec4 tint;
        uniform float far;
        attribute vec3 position;
        attribute vec4 color;
        varying vec4 shade;
        void main() {
            gl_Position = camera * (model * vec4(position, 1.0));
            if (far > 0.5)
                gl_Position.z = gl_Position.w * 0.99999;
            shade = color * tint;
        })",
                                .fragmentSource = R"(
        precision highp float;
        varying vec4 shade;
        void main() {
            gl_FragColor = shade;
        })"};
    return program;
}

} // namespace nivaro
