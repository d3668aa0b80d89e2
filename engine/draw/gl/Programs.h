#pragma once

#include "engine/core/Matrix.h"
#include "engine/draw/Shader.h"

#include <GLES2/gl2.h>

namespace nivaro {

/// The attributes have these places in every program.
enum Attribute : GLuint { positionAttribute, uvAttribute, colorAttribute };

/// The compiled form of every shader that has been drawn with.
class Programs {
public:
    Programs();
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    /// Makes it current with its uniforms set; false when it does not compile.
    bool use(const Shader& shader, const Matrix& worldToClip);
    /// The same, with this vertex stage where the shader has none.
    bool use(const Shader& shader, const Matrix& worldToClip, const std::string& usualVertex);

    const Shader plain;
    const Shader textured;
    /// Leaves out the pixels whose alpha is not above the uniform "threshold".
    Shader cutout;

private:
    /// By vertex source, then by fragment source.
    std::map<std::string, std::map<std::string, GLuint>> compiled;
};

} // namespace nivaro
