#include "game/themes/photo/EditorPhoto.h"

#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/host/Host.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Fonts.h"
#include "game/shell/LoadingLayer.h"
#include "game/shell/WindowShape.h"
#include "game/themes/ThemeDataManager.h"
#include "game/themes/photo/EditorChrome.h"
#include "game/themes/photo/EditorNameScene.h"
#include "game/themes/photo/EditorNode.h"
#include "game/themes/photo/PhotoHolder.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr int loadingTag = 78;
constexpr float thumbnailWidth = 150;
/// Points by which the photo at first exceeds the frame.
constexpr float overlap = 17;

Size frameSize() {
    return isTablet() ? Size{516, 764} : Size{500, 740};
}

/// What the photo covers when it is at its smallest.
Size coveredSize() {
    return {frameSize().width + overlap, frameSize().height + overlap};
}

/// Saved pixels per point of what the frame cuts out.
float captureFactor(const Rect& cut) {
    return std::min(windowSize().width / cut.width, windowSize().height / cut.height);
}

/// Draws a node that need not be its child, so that the photo can be captured without leaving the screen.
class Projection final : public Node {
public:
    explicit Projection(Node& subject) : subject(subject) {}

private:
    void draw(DrawList& list, const Matrix& toWorld) override { subject.drawTree(list, toWorld); }

    Node& subject;
};

/// What a node shows in an area of its parent's space, enlarged by a factor, on white.
RenderTexture capture(Node& subject, const Rect& area, float factor) {
    // A side that should come out whole must not lose a pixel to rounding.
    const auto pixels = [factor](float points) { return std::floor(points * factor + 0.001f); };
    Layout paper({pixels(area.width), pixels(area.height)}, colors::white);
    paper.add<Projection>({.at = -area.origin() * factor, .scale = factor}, subject);
    return {paper, paper.size()};
}

} // namespace

std::unique_ptr<Scene> EditorPhoto::createEditorScene(const std::string& path) {
    return Scene::with(createEditorLayer(path));
}

std::unique_ptr<EditorPhoto> EditorPhoto::createEditorLayer(const std::string& path) {
    return std::make_unique<EditorPhoto>(path);
}

void EditorPhoto::initWithEditorFile(const std::string& path) {
    const Vec2 middle = size().centre();
    addEditorBackground(*this);
    cropFrame = &add<EditorNode>({.at = middle, .z = 2}, frameSize());
    addEditorBackButton(*this, 150).onTap([] { goTo(Screen::themeGallery, Slide::fromLeft); });

    // It is decoded at once, since a sound header says nothing about the rest of the file. As it first fills the
    // frame, the saved picture takes a pixel of it for each of its own; a camera's photo has many more.
    const Rect cut = cropFrame->getCutScreen();
    Image pixels = Image::load(path, cut.size() * captureFactor(cut));
    if (pixels.empty())
        return reportUnusablePicture();
    const Rect whole{{}, pixels.size()};
    photo =
        &add<PhotoHolder>({}, SpriteFrame(Texture::fromImage(std::move(pixels)), whole, path), middle, coveredSize());
    addEditingButtons();
}

void EditorPhoto::reportUnusablePicture() {
    const char* message = localized("This picture cannot be opened.\nPlease choose a JPEG or PNG photo.",
                                    "无法打开这张图片\n请选择JPEG或PNG格式的照片");
    add<Label>({.at = size().centre(), .opacity = 200}, message, fonts::body, 28).setAlignment(TextAlign::Centre);
    showMessageBox("", message);
}

void EditorPhoto::addEditingButtons() {
    for (const int direction : {-1, 1}) {
        auto& button = add<Button>({.at = {width() / 2 + 120.f * static_cast<float>(direction), 70},
                                    .z = 10,
                                    .name = direction < 0 ? "turn_left" : "turn_right"},
                                   "ui/theme/zdy_xuanzhuan.png");
        button.setFlippedX(direction > 0);
        button.onTap([this, direction] { photo->turn(direction); });
    }
    addEditorStepButton(*this, "Next", 120, 80, {1, 229, 76}).onTap([this] { startSaving(); });
}

void EditorPhoto::startSaving() {
    add<LoadingLayer>({.z = 100, .tag = loadingTag}).initString("Loading...");
    scheduleOnce(&EditorPhoto::screenshot, 0.01f);
}

void EditorPhoto::screenshot() {
    const ThemeDataManager& store = ThemeDataManager::getInstance();
    const int themeId = store.getCustomThemegroupId();
    const std::string bigPath = ThemeDataManager::folder() + ThemeDataManager::getBigPicFileName(themeId);
    const std::string thumbnailPath = ThemeDataManager::folder() + ThemeDataManager::getThumbPicFileName(themeId);
    if (!store.knowsAllThemes())
        return failSaving();
    if (!savePictures(bigPath, thumbnailPath)) {
        // A full disk is the likely cause, and half a theme would only take more of it.
        store.removePictures(themeId);
        return failSaving();
    }
    scheduleOnce("askForName", 0.01f, [this, thumbnailPath] {
        removeChild(loadingTag);
        director().pushScene(EditorNameScene::createEditorNameScene(thumbnailPath),
                             {Transition::Kind::MoveInFromRight, 0.3f});
    });
}

void EditorPhoto::failSaving() {
    removeChild(loadingTag);
    showMessageBox("", localized("Saving the picture failed.", "图片保存失败"));
}

bool EditorPhoto::savePictures(const std::string& bigPath, const std::string& thumbnailPath) {
    const Rect cut = cropFrame->getCutScreen();
    const float factor = captureFactor(cut);
    // An untouched photo ends a point or two inside the cut. Closing in by that much leaves it no white edge.
    const float zoom = std::max(cut.width / coveredSize().width, cut.height / coveredSize().height);
    const Size taken = cut.size() * (1 / zoom);
    const RenderTexture big = capture(*photo, {cut.centre() - taken.centre(), taken}, factor * zoom);
    if (!big.save(bigPath))
        return false;
    Sprite saved(big.frame());
    return capture(saved, saved.boundingBox(), thumbnailWidth / saved.width()).save(thumbnailPath);
}

} // namespace nivaro
