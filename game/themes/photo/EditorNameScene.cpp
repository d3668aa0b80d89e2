/*
 * Asks for the name of a theme whose pictures the photo editor has already saved, and shows the
 * thumbnail meanwhile. The constructor builds the screen, and from then on events of the text
 * field refit the text and the caret. The back button pops the scene and returns to the editor.
 * Done adds the theme and goes to the gallery, or deletes the pictures and goes back if the theme
 * cannot be added.
 */
#include "game/themes/photo/EditorNameScene.h"

#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "game/bridge/BridgeAd.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Fonts.h"
#include "game/shell/TextCaret.h"
#include "game/themes/ThemeDataManager.h"
#include "game/themes/photo/EditorChrome.h"

#include <algorithm>

namespace nivaro {
namespace {

constexpr int longestName = 16;
constexpr Size boxSize{486, 62};
constexpr float boxMargin = 34;
/// The thumbnail stands above the place of a phone's keyboard.
constexpr float keyboardTop = 522;

} // namespace

std::unique_ptr<Scene> EditorNameScene::createEditorNameScene(const std::string& thumbnailPath) {
    return Scene::with(createEditorNameLayer(thumbnailPath));
}

std::unique_ptr<EditorNameScene> EditorNameScene::createEditorNameLayer(const std::string& thumbnailPath) {
    return std::make_unique<EditorNameScene>(thumbnailPath);
}

// The path has to be in the member before the screen is built, since addThumbnail and event_Back
// read it from there.
EditorNameScene::EditorNameScene(std::string path) : thumbnailPath(std::move(path)) {
    initWithEditorName();
}

void EditorNameScene::initWithEditorName() {
    addEditorBackground(*this);
    addNameBox();
    addEditorBackButton(*this, 200).onPress([this] { event_Back(); });
    addEditorStepButton(*this, "Done", 150, 100, {255, 134, 5}).onTap([this] { finish(); });
    addThumbnail();
    // The keyboard comes last, because nameField is null until addNameBox has run.
    nameField->attachKeyboard();
}

void EditorNameScene::addNameBox() {
    auto& box = add<ImageView>({.at = {width() / 2, height() - 160}, .opacity = 51}, roundedBoxPicture, boxSize,
                               roundedBoxInsets);
    nameField = &box.add<TextField>({.at = {boxMargin, boxSize.height / 2}, .anchor = anchor::left},
                                    localized("Enter the theme's name", "请输入主题名称"), fonts::body, 32);
    nameField->setMaxLength(longestName);
    nameField->setFilter(ThemeDataManager::isNameCharacter);
    nameField->setTouchSize({boxSize.width, 2 * boxSize.height});
    nameField->setPlaceholderColor(colors::white.withAlpha(140));
    nameField->setTextColor(colors::white.withAlpha(230));
    nameField->onEvent([this](TextFieldEvent) { textFieldEvent(); });
    // The caret is a child of the field, so it shrinks along with a long name.
    cursor = &nameField->add<TextCaret>({}, *nameField, Size{3, boxSize.height - 12});
}

void EditorNameScene::addThumbnail() {
    textureCache().removeUnused();
    const float top = height() - 221;
    auto& thumbnail = add<Sprite>({.at = {width() / 2, (keyboardTop + top) / 2}}, thumbnailPath);
    // A picture without height would lead to a division by zero. Otherwise it is fitted between
    // the two edges: in a window 1136 high, top is 915 and the thumbnail becomes 393 high.
    if (thumbnail.height() > 0)
        thumbnail.setScale((top - keyboardTop) / thumbnail.height());
}

void EditorNameScene::textFieldEvent() {
    // Sixteen wide characters are more than the box holds.
    constexpr float room = boxSize.width - 2 * boxMargin;
    // The room is 486 - 68 = 418 points. A text 500 wide is scaled to 0.836, while one of 300 is
    // measured as 418 and stays at 1, so short names are not enlarged and an empty one does not
    // divide by zero.
    nameField->setScale(room / std::max(nameField->width(), room));
    cursor->follow();
}

void EditorNameScene::event_Back() {
    nameField->detachKeyboard();
    // The editor can save another cut under the same path, and a texture still cached for it would
    // show the old picture.
    textureCache().remove(thumbnailPath);
    director().popScene();
}

void EditorNameScene::finish() {
    BridgeAd::onTalkingDataEvent(BridgeAd::E_ButtonName::themeNamed);
    nameField->detachKeyboard();
    ThemeDataManager& store = ThemeDataManager::getInstance();
    // The id is read before the theme is added, while it is still the one under which the editor
    // saved the pictures. Both the clean-up and the gallery need that one.
    const int themeId = store.getCustomThemegroupId();
    if (!store.addNewThemeData(nameField->text())) {
        // Pictures without a line in the list would take room for nothing; the editor saves them again.
        store.removePictures(themeId);
        return event_Back();
    }
    // With this screen off the stack, the gallery takes the editor's place and the photo is freed.
    director().popScene();
    goTo({.type = Screen::themeGallery, .transition = Slide::fromRight, .text = "true", .value = themeId});
}

} // namespace nivaro
