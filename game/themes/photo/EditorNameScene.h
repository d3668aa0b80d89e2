#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

class Scene;
class TextCaret;
class TextField;

/// Shows the picture just cut and asks for a name; Done makes the theme. Its scene is pushed over the photo editor's.
class EditorNameScene final : public Layer {
public:
    static std::unique_ptr<Scene> createEditorNameScene(const std::string& thumbnailPath);
    static std::unique_ptr<EditorNameScene> createEditorNameLayer(const std::string& thumbnailPath);

    explicit EditorNameScene(std::string thumbnailPath);

private:
    void initWithEditorName();
    void addNameBox();
    void addThumbnail();
    void textFieldEvent();
    void event_Back();
    void finish();

    std::string thumbnailPath;
    TextField* nameField = nullptr;
    TextCaret* cursor = nullptr;
};

} // namespace nivaro
