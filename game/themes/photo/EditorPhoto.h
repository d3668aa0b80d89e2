#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

class EditorNode;
class PhotoHolder;
class Scene;

/// The player fits a photo under a frame; Next saves what is inside as a new theme's pictures and asks for its name.
class EditorPhoto final : public Layer {
public:
    /// A file that is no usable picture gives a message, and an editor that can only be left.
    static std::unique_ptr<Scene> createEditorScene(const std::string& path);
    static std::unique_ptr<EditorPhoto> createEditorLayer(const std::string& path);

    explicit EditorPhoto(const std::string& path) { initWithEditorFile(path); }

private:
    void initWithEditorFile(const std::string& path);
    void reportUnusablePicture();
    void addEditingButtons();

    void startSaving();
    void screenshot();
    void failSaving();
    bool savePictures(const std::string& bigPath, const std::string& thumbnailPath);

    EditorNode* cropFrame = nullptr;
    PhotoHolder* photo = nullptr;
};

} // namespace nivaro
