#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>

namespace nivaro {

class Node;

/// Lets the player fetch a picture: an album button and a camera button spring out of the caller's add button.
class ImagePicker {
public:
    /// Takes the full path of the picture that the host saved.
    using PictureCallback = std::function<void(const std::string& path)>;

    static ImagePicker& getInstance();

    /// Opens the popup at `position`, in window space, and installs the callback as `setListener` does.
    void callImagePickerWithPhotoAndCamera(Node& owner, PictureCallback onPicture, Vec2 position);
    /// The callback stays until it is replaced, since a chooser can answer late, but is not called once `owner` is
    /// gone.
    void setListener(Node& owner, PictureCallback onPicture);
    void removeListener();

    void openPhoto();
    void openCamera();
    /// The host's answer, on the engine's thread.
    void deliver(const std::string& path);

private:
    Handle<Node> owner_;
    PictureCallback pictureCallback;
};

} // namespace nivaro
