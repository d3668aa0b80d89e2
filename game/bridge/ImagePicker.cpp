/*
 * Shows a popup with an album and a camera button and delivers the chosen picture's path to the
 * caller's callbacks. `callImagePickerWithPhotoAndCamera` first installs the callbacks as event
 * listeners on the owner, then opens the popup on the running scene after a short delay. The
 * buttons only start the request through `BridgeAd`; the answer comes back as a named event, by
 * which time the popup has usually gone.
 */
#include "game/bridge/ImagePicker.h"

#include "engine/action/Actions.h"
#include "engine/core/Services.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/bridge/BridgeAd.h"

#include <limits>

namespace nivaro {
namespace {

constexpr float openingDelay = 0.1f;
constexpr int springTag = 1;

/// The dimmed window with the add sign and the two buttons that spring out of it.
class SourcePopup final : public Layout {
public:
    explicit SourcePopup(Vec2 origin)
        : Layout(windowSize(), colors::black), origin(origin),
          addSign(add<Sprite>({.at = origin, .z = 10, .scale = 0.85f}, "ui/theme/button_add.png")),
          album(addChoice("ui/theme/theme_album.png", {-144, -39})),
          camera(addChoice("ui/theme/theme_photo.png", {-34, -142})) {
        setOpacity(125);
        addSign.run(act::rotateTo(0.1f, -90));
        onTap([this] { close(); });
        album.onTap([this] {
            BridgeAd::onTalkingDataEvent(BridgeAd::E_ButtonName::photoAlbum);
            ImagePicker::getInstance().openPhoto();
            remove();
        });
        camera.onTap([this] {
            BridgeAd::onTalkingDataEvent(BridgeAd::E_ButtonName::camera);
            if (BridgeAd::isVedioEnabled())
                ImagePicker::getInstance().openCamera();
            remove();
        });
    }

private:
    Button& addChoice(std::string_view picture, Vec2 offset) {
        auto& button = add<Button>({.at = origin, .scale = 0}, picture);
        // The button grows to 1.4 while it flies out for 0.1 seconds, then settles to full size in
        // another 0.15.
        button.run(act::spawn(act::moveTo(0.1f, origin + offset),
                              act::sequence(act::scaleTo(0.1f, 1.4f), act::scaleTo(0.15f, 1))),
                   springTag);
        return button;
    }

    void close() {
        // Drops the tap handler so that a second tap on the window cannot start the closing again.
        onTap({});
        addSign.run(act::rotateTo(0.1f, 0));
        for (Button* button : {&album, &camera}) {
            // The opening spring may still be running, and both would otherwise move and scale the
            // button at once.
            button->stopAction(springTag);
            button->run(act::sequence(act::scaleTo(0.1f, 1.2f),
                                      act::spawn(act::moveTo(0.1f, origin), act::scaleTo(0.01f, 0.3f))),
                        springTag);
        }
        // The buttons need 0.1 + 0.1 = 0.2 seconds to fold back, so they finish before the window
        // goes at 0.3.
        run(act::after(0.3f, act::removeSelf()));
    }

    // Must stay declared before the buttons: members are initialised in declaration order, and
    // `addChoice` reads it while making them.
    Vec2 origin;
    Sprite& addSign;
    Button& album;
    Button& camera;
};

} // namespace

ImagePicker& ImagePicker::getInstance() {
    return service<ImagePicker>();
}

void ImagePicker::callImagePickerWithPhotoAndCamera(Node& owner, PictureCallback onPicture, Vec2 position,
                                                    PictureCallback onAddLoading) {
    setListener(owner, std::move(onPicture), std::move(onAddLoading));
    // Without a running scene no popup opens, but the listeners stay installed.
    if (Scene* scene = director().runningScene())
        scene->scheduleOnce("ImagePickerScheduleOnce", openingDelay, [scene, position] {
            scene->add<SourcePopup>({.z = std::numeric_limits<int>::max()}, position);
        });
}

void ImagePicker::setListener(Node& owner, PictureCallback onPicture, PictureCallback onAddLoading) {
    // Has to precede the change of `owner_`, because the old listeners must be taken off the node
    // that holds them.
    removeListener();
    owner_ = owner;
    listeners = {owner.listen({.eventName = pictureEvent, .event = std::move(onPicture)}),
                 owner.listen({.eventName = addLoadingEvent, .event = std::move(onAddLoading)})};
}

void ImagePicker::removeListener() {
    // If the owner has gone, its listeners ended with it, and the pointers are merely forgotten.
    if (owner_)
        for (const Listener* listener : listeners)
            owner_->stopListening(listener);
    listeners.clear();
}

void ImagePicker::openPhoto() {
    BridgeAd::openPhoto();
}

void ImagePicker::openCamera() {
    BridgeAd::openCamera();
}

} // namespace nivaro
