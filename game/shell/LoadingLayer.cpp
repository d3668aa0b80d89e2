/*
 * Lays a dark veil over the screen and lets a timer step through the three texts in a ring, until
 * the layer is removed.
 */
#include "game/shell/LoadingLayer.h"

#include "engine/draw/ColorLayer.h"
#include "engine/text/Label.h"
#include "game/shell/Fonts.h"

namespace nivaro {

namespace {

constexpr const char* loadingTexts[] = {"Loading.", "Loading..", "Loading..."};
constexpr float secondsPerText = 0.4f;

} // namespace

LoadingLayer::LoadingLayer() {
    add<ColorLayer>({}, colors::black.withAlpha(125));
    // Anchored at its left, the word stands still while the dots come and go.
    loadingLabel = &add<Label>({.anchor = anchor::left}, loadingTexts[0], fonts::body, 50);
    // Centred once, by the width of the first text: a label 200 wide on a layer 640 wide starts at
    // 220.
    loadingLabel->setPosition({(width() - loadingLabel->width()) / 2, height() / 2});
    schedule(&LoadingLayer::updateLoading, secondsPerText);
    setTouchEnabled(true);
}

void LoadingLayer::initString(const std::string& text) {
    loadingLabel->setText(text);
}

void LoadingLayer::updateLoading() {
    // The index runs 0, 1, 2, 0, so the first change shows two dots.
    loadingIndex = (loadingIndex + 1) % std::ssize(loadingTexts);
    loadingLabel->setText(loadingTexts[loadingIndex]);
}

} // namespace nivaro
