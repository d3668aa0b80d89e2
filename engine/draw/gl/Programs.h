#pragma once

#include "engine/core/Matrix.h"
#include "engine/draw/Shader.h"

#include <GLES2/gl2.h>

#include <set>
#include <utility>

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
    /// Keeps its program for good, as those of the three below: one that the painter draws with in many screens.
    void keepForGood(const Shader& shader);
    /// From now on a program counts as in use only once it is drawn with again.
    void markUnused();
    /// Deletes the programs that have not been drawn with since `markUnused`, but those kept for good, and keeps each
    /// in its binary form, a few kilobytes: software GL holds most of a megabyte for each linked program and the states
    /// that it has been drawn in. One that is drawn with again comes back from that form, the same as when it went, so
    /// that software GL finds what it compiled for it in its shader cache. Answers whether it deleted any.
    bool deleteUnused();
    /// Those linked.
    int count() const;

    const Shader plain;
    const Shader textured;
    /// Leaves out the pixels whose alpha is not above the uniform "threshold".
    Shader cutout;

private:
    struct Compiled {
        /// 0 when it fails, or when it is kept as a binary.
        GLuint program = 0;
        bool used = true;
        std::vector<char> binary;
        GLenum binaryFormat = 0;
    };

    /// By vertex source, then by fragment source.
    std::map<std::string, std::map<std::string, Compiled>> compiled;
    /// Their vertex and fragment sources.
    std::set<std::pair<std::string, std::string>> keptForGood;
};

} // namespace nivaro
