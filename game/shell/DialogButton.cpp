/*
 * Lays out a card with a heading, a message and two buttons, whose height follows its texts. The
 * texts are made first, because their heights and those of the cap and button pictures give the
 * sizes of the band and the body, from which the texts are placed. Both buttons come from
 * `addChoice`, whose tap handler closes the dialog.
 */
#include "game/shell/DialogButton.h"

#include "engine/draw/Texture.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicManager.h"
#include "game/shell/PopupCard.h"

namespace nivaro {

namespace {

constexpr const char* buttonPicture = "ui/RateLayer/rateButton001.png";
constexpr Color firstColor{247, 78, 210};
constexpr Color secondColor{252, 163, 233};
constexpr Color captionEdge{200, 50, 165};
constexpr float textWidth = 540;

} // namespace

DialogButton::DialogButton(const std::string& title, const std::string& message, Choice first, Choice second) {
    auto heading = std::make_unique<Label>(title, titleFontName, 45);
    heading->shrinkToWidth(textWidth);
    auto text = std::make_unique<Label>(message, textFontName, 35);
    // Set before the height is read below, since wrapping decides the number of lines.
    text->setWrapWidth(textWidth);
    text->setAlignment(TextAlign::Centre);

    // The card grows with its texts.
    const float cap = SpriteFrame::named(PopupCard::wideCap).size().height;
    const float button = SpriteFrame::named(buttonPicture).size().height;
    const float band = heading->height() + (isChinese ? 10 : 30);
    const float body = text->height() + button + 80;
    add<Backdrop>();
    auto& panel = add<PopupCard>(
        {}, PopupCard::Style{.height = 2 * cap + band + body, .color = PopupCard::orchid, .bandHeight = band});

    const float middle = panel.width() / 2;
    panel.add({.at = {middle, cap + body + band / 2 + (isChinese ? 15 : 20)}}, std::move(heading));
    // With a text 120 high and a button of 90, the body is 290 and the text's middle lies 190
    // above the cap, which leaves 40 free on either side of it.
    panel.add({.at = {middle, cap + (body + button) / 2}, .color = PopupCard::textColor}, std::move(text));
    addChoice(panel, {middle * 1.5f, 2 * cap - 15}, firstColor, titleFontName, std::move(first));
    addChoice(panel, {middle * 0.5f, 2 * cap - 15}, secondColor, textFontName, std::move(second));
    panel.dropIn();
}

void DialogButton::addChoice(Node& panel, Vec2 at, Color color, const std::string& font, Choice choice) {
    auto& button = panel.add<Button>({.at = at, .color = color}, buttonPicture);
    button.setTitle(choice.caption, font, 40).title().shrinkToWidth(button.width() - 24);
    // White alone is lost on the paler button.
    button.title().setOutline(captionEdge, 2);
    // An empty callback is skipped and the dialog still closes. The callback must leave the dialog
    // alive, as the lines after it still use it.
    button.onTap([this, onChosen = std::move(choice.onChosen)] {
        if (onChosen)
            onChosen();
        musicManager.buttonSound();
        remove();
    });
}

} // namespace nivaro
