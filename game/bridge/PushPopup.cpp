/*
 * Darkens the scene, freezes the other nodes and offers a picture with yes and no buttons.
 * Entering hides the adverts and pauses the parent's tree; the buttons appear once the fade is
 * over, and `asking` lets touches count only from then until "no" is chosen. Leaving the scene
 * resumes what was frozen.
 */
#include "game/bridge/PushPopup.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "game/bridge/BridgeAd.h"

#include <utility>

namespace nivaro {
namespace {

constexpr float fadeTime = 0.5f;
constexpr int shadeOpacity = 200;
constexpr float buttonScale = 0.5f;

} // namespace

PushPopup::PushPopup(std::string picturePath, std::string link)
    : ColorLayer(colors::clear), picturePath(std::move(picturePath)), link(std::move(link)) {
    setTouchEnabled(true);
    run(act::sequence(act::fadeTo(fadeTime, shadeOpacity), [this] { imgSeqActCallback(); }));
}

void PushPopup::onEnter() {
    BridgeAd::hideAds();
    pause(*parent());
}

void PushPopup::resume() {
    // The list is emptied as it is taken, so a second call does nothing. Nodes that have gone
    // meanwhile are skipped.
    for (const Handle<Node>& node : std::exchange(frozen, {}))
        if (node)
            node->setPaused(false);
}

void PushPopup::pause(Node& node) {
    // Skipping its own branch keeps the popup's fades and buttons alive.
    if (&node == this)
        return;
    // Nodes that were already inactive are not recorded, so `resume` does not wake them.
    if (node.isActive()) {
        node.setPaused(true);
        frozen.emplace_back(node);
    }
    for (Node* child : node.children())
        pause(*child);
}

void PushPopup::imgSeqActCallback() {
    asking = true;
    const auto& picture = add<Sprite>({.at = size().centre()}, picturePath);
    // Without a picture to sit in the corners of, the buttons would lie on one another.
    const Rect box = picture.frame() ? picture.boundingBox() : picture.boundingBox().expanded(width() / 4);

    auto& no = add<Button>({.scale = buttonScale}, "ui/Http/buttonNo.png");
    no.setPosition({box.x + no.width() / 3, box.y + no.height() / 3});
    no.onTouch([](TouchPhase, const Touch&) { logDebug("uuuuuuuuuuuuuuuuuuuuuuuuuu"); });
    no.onTap([this] { onClickBtnNo(); });

    auto& yes = add<Button>({.scale = buttonScale}, "ui/Http/buttonYes.png");
    yes.setPosition({box.right() - yes.width() / 3, no.y()});
    yes.onTap([this] { onClickBtnYes(); });
}

void PushPopup::RemoveLy(bool yes) {
    if (!asking)
        return;
    // The popup stays open and keeps asking after the link is opened; only "no" closes it.
    if (yes)
        return BridgeAd::gotoLink(link);
    asking = false;
    // The children fade for the same half second as the layer, whose end triggers the removal.
    for (Node* child : children())
        child->run(act::fadeOut(fadeTime));
    run(act::sequence(act::fadeOut(fadeTime), [this] { close_callback(); }));
}

void PushPopup::close_callback() {
    // The parent's name must be read before `remove` takes the popup out of the tree.
    if (parent()->name() != "noBannerLayer")
        BridgeAd::showAds();
    remove();
}

} // namespace nivaro
