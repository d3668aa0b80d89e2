#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Shader.h"
#include "engine/io/Files.h"
#include "engine/scene/Node.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

namespace nivaro {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

MATCHER_P(IsAbout, wanted, "") {
    constexpr int tolerance = 3;
    return std::abs(arg.r - wanted.r) <= tolerance && std::abs(arg.g - wanted.g) <= tolerance &&
           std::abs(arg.b - wanted.b) <= tolerance && std::abs(arg.a - wanted.a) <= tolerance;
}

/// A node that draws whatever it is told to, into the list and in its own space.
class Sketch : public Node {
public:
    explicit Sketch(std::function<void(DrawList&, const Matrix&)> sketch) : sketch(std::move(sketch)) {}

private:
    void draw(DrawList& list, const Matrix& toWorld) override { sketch(list, toWorld); }

    std::function<void(DrawList&, const Matrix&)> sketch;
};

/// A small stage, 200 points square, whose real pixels can be looked at.
class Canvas : public Stage {
protected:
    static constexpr int side = 200;
    static constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    static constexpr Color black = colors::black, white = colors::white;

    Canvas() {
        director().setDesignSize({side, side});
        director().setFrameSize({side, side});
        files().setMissingObserver([this](const std::string& name) { missing.push_back(name); });
    }

    /// The pixel of the present frame at a point from the bottom left.
    static Color pixel(int x, int y) {
        const Image shot = renderer().screenshot();
        return shot.empty() ? colors::clear : shot.at(x, shot.height() - 1 - y);
    }

    /// Both write a file into the writable folder and answer its full path.
    static std::string writeFile(const std::string& name, std::string_view bytes) {
        EXPECT_TRUE(files().write(name, bytes));
        return files().writablePath() + name;
    }
    static std::string writePicture(const std::string& name, const Image& image) {
        EXPECT_TRUE(image.save(name));
        return files().writablePath() + name;
    }

    /// The usual program under another name, which draws every shape whole, where the painter would leave out what
    /// is clear or draw apart what is opaque.
    static std::shared_ptr<Shader> drawnWhole() {
        return std::make_shared<Shader>(Shader{.fragmentSource = R"(
            precision highp float; uniform highp sampler2D picture; varying vec2 pictureAt; varying vec4 tint;
            void main() { gl_FragColor = tint * texture2D(picture, pictureAt); })"});
    }

    /// Red and green above, blue and white below.
    static Image quarters(int width = 40, int height = 40) {
        Image image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.at(x, y) = y < height / 2 ? (x < width / 2 ? red : green) : (x < width / 2 ? blue : white);
        return image;
    }

    std::vector<std::string> missing;
};

} // namespace nivaro
