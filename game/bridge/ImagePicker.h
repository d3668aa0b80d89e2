#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>
#include <vector>

namespace nivaro {

class Node;
struct Listener;

/// Lets the player fetch a picture: an album button and a camera button spring out of the caller's add button.
class ImagePicker {
public:
    /// Takes the full path of the picture that the host saved.
    using PictureCallback = std::function<void(const std::string& path)>;

    static ImagePicker& getInstance();

    /// Named events, posted with a path.
    static constexpr const char* pictureEvent = "ImagePickerEvent";
    static constexpr const char* addLoadingEvent = "ImagePickerAddLoading";

    /// Opens the popup at `position`, in window space, and installs the callbacks as `setListener` does.
    void callImagePickerWithPhotoAndCamera(Node& owner, PictureCallback onPicture, Vec2 position,
                                           PictureCallback onAddLoading = {});
    /// The callbacks stay until they are replaced, since a chooser can answer late, but end with `owner`.
    void setListener(Node& owner, PictureCallback onPicture, PictureCallback onAddLoading = {});
    void removeListener();
    static void destroyInstance() { getInstance().removeListener(); }

    void openPhoto();
    void openCamera();

private:
    Handle<Node> owner_;
    std::vector<const Listener*> listeners;
};

} // namespace nivaro
