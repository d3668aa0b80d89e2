/*
 * Builds the settings screen from one table of cells and wires the cells up from a second one; the
 * panel number, stored as each cell's tag, links the two. Construction runs in a fixed order:
 * cells and captions, then the decorations measured against the captions, then the touch handlers,
 * then the state of the two switches. The sound switch works over several frames. Its press raises
 * the shield and clears a flag in the music manager, its release changes the melody and sets the
 * flag again, and a scheduled poll that sees the flag set lowers the shield.
 */
#include "game/menus/StartSet.h"

#include "engine/core/FrameTime.h"
#include "engine/draw/Sprite.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "game/audio/MusicManager.h"
#include "game/bridge/BridgeAd.h"
#include "game/data/DataConfig.h"
#include "game/data/ModeBaseData.h"
#include "game/menus/GameStart.h"
#include "game/shell/ChangeSceneLoad.h"
#include "game/shell/Fonts.h"
#include "game/themes/collectTool.h"

#include <fmt/core.h>

namespace nivaro {

namespace {

// Fourteen panels in two columns. The cell height is the window height divided by this, so it must
// grow with the Panel enum.
constexpr int rows = 7;
constexpr Color songsColor{255, 176, 68};
constexpr const char* captionName = "panelText";
constexpr const char* switchName = "switch";
constexpr const char* arrowPicture = "image/universal/button_back.png";
constexpr float arrowScale = 0.6f;

// Lines of the settings table.
constexpr int noCaption = 0;
constexpr int soundRecord = 8;
constexpr int themeRecord = 10;

// A record missing from the table gives an empty caption instead of failing; a switch would then
// show its state alone.
std::string captionText(int record) {
    const tagDataSetUp* line = DataConfig::getInstance().setUp.find(record);
    return line ? line->caption.local() : "";
}

void event_Leaderboard() {
    sayComingSoon();
}

// The player counts as having rated once the link has been requested; no result is waited for.
void event_Rate() {
    BridgeAd::gotoLink(BridgeAd::storeLink);
    ModeBaseData::GetInstance().setRated(true);
}

void event_songs() {
    goTo(Screen::songChooser, Slide::fromLeft);
}

// Opens the same screen as event_songs; the value passed along tells it that the instrument tab is
// wanted.
void event_Instrument() {
    goTo({.type = Screen::songChooser, .transition = Slide::fromRight, .value = ChangeSceneLoad::instrumentTab});
}

void event_About() {
    showMessageBox("About", localized("Made by the Nivaro team.", "由 Nivaro 团队制作。"));
}

void event_MyModeInfomation() {
    goTo(Screen::statistics, Slide::fromLeft);
}

void event_Contact_Us() {
    BridgeAd::sendMail();
}

void event_AboutThis() {
    BridgeAd::gotoMore();
}

void event_back() {
    goTo(Screen::mainMenu, Slide::fromRight);
}

} // namespace

std::unique_ptr<Scene> StartSet::scene() {
    return Scene::with(std::make_unique<StartSet>());
}

StartSet::StartSet() {
    Wbody();
    // Added after the grid and as large as the window, so that it can cover all the panels once
    // event_classic shows it.
    shield = &add<Layout>({.visible = false}, winSize);
    shield->setTouchEnabled(true);
}

void StartSet::onExit() {
    // No touch leaves while the sound switch is held, but whatever else does must find the sound manager free.
    musicManager.setMusicOK = true;
}

// The order matters: addDecorations reads the captions that creatPanel makes, and the last two
// calls fill the switch pictures that addDecorations makes.
void StartSet::Wbody() {
    using enum Panel;
    struct Row {
        Panel panel;
        int captionRecord;
        const char* mark;
    };
    // A cell's place on the screen comes from its Panel value, not from its position in this
    // table.
    constexpr Row panels[] = {
        {tileColor, 1, "paints"},   {firstGap, noCaption, "notes"},
        {leaderboard, 5, "trophy"}, {rate, 6, "star"},
        {songs, 3, "record"},       {instrument, 4, "keys"},
        {about, 7, "info"},         {sound, soundRecord, "waves"},
        {statistics, 9, "bars"},    {theme, themeRecord, "photo"},
        {contact, 11, "letter"},    {secondGap, noCaption, "notes"},
        {moreGames, 13, "dice"},    {back, 14, "home"},
    };
    grid = &add<Layout>({}, winSize);
    for (const Row& row : panels)
        creatPanel(row.panel, row.captionRecord, row.mark);
    addDecorations();
    connectPanels();
    changeSoundTextByIDsoundMode(musicManager.getCurMelodyID() != Instrument::off);
    updataLabelOnUseTheme();
}

// Panel numbers start at 1, hence the subtraction. The instrument panel, 6, lands in row 5 / 2 = 2
// and column 5 % 2 = 1; the sum 3 is odd, so it is dark. The songs panel, 5, has the even sum 2
// and would be white, but is excepted and gets its own colour.
void StartSet::creatPanel(Panel panel, int captionRecord, const char* mark) {
    const int number = static_cast<int>(panel);
    const int row = (number - 1) / 2;
    const int column = (number - 1) % 2;
    const bool isWhite = panel != Panel::songs && (row + column) % 2 == 0;
    const Color dark = panel == Panel::songs ? songsColor : colors::black;

    const Size size{winSize.width / 2, winSize.height / rows};
    // Rows count from the top while positions count from the bottom, so row 2 is placed 7 - 1 - 2
    // = 4 cells up. The tag is what panelOf searches for.
    auto& cell = grid->add<Layout>({.at = size.at({column, rows - 1 - row}), .tag = number}, size,
                                   isWhite ? colors::white : dark);
    const std::string picture = fmt::format("ui/startset/mark_{}.png", mark);
    // The two gap cells end here with a centred picture and no caption, so captionOf must not be
    // asked for them.
    if (captionRecord == noCaption) {
        cell.add<Sprite>({.at = size.centre()}, picture);
        return;
    }
    cell.add<Sprite>({.at = {size.width, 0}, .anchor = anchor::bottomRight}, picture);
    cell.add<Label>({.at = size.centre(), .name = captionName, .color = isWhite ? colors::black : colors::white},
                    captionText(captionRecord), titleFontName, isChinese ? 38 : 40);
}

void StartSet::addDecorations() {
    // A caption is centred on its position, so each end is half its width away: one 200 wide at x
    // = 180 ends at 280 for side 1 and at 80 for side -1.
    const auto captionEnd = [this](Panel panel, float side) {
        const Label& caption = captionOf(panel);
        return caption.position() + Vec2{side * caption.width() / 2, 0};
    };
    Layout& songs = panelOf(Panel::songs);
    songs.add<Sprite>({.at = captionEnd(Panel::songs, 1), .anchor = anchor::left}, "ui/startMain/music001.png");
    songs.add<Sprite>({.at = captionEnd(Panel::songs, -1), .anchor = anchor::right, .scale = arrowScale}, arrowPicture);
    panelOf(Panel::instrument)
        .add<Sprite>({.at = captionEnd(Panel::instrument, 1), .anchor = anchor::left, .scale = arrowScale},
                     arrowPicture)
        .setFlippedX(true);
    auto& backArrow = panelOf(Panel::back).add<Sprite>({.scale = arrowScale}, arrowPicture);
    // This arrow is not given a side anchor like the others, so half its width is added to make it
    // start at the caption's end.
    backArrow.setPosition(captionEnd(Panel::back, 1) + Vec2{backArrow.width() / 2, 0});
    backArrow.setFlippedX(true);

    // Picture and position stay unset until showSwitch supplies them.
    for (const Panel panel : {Panel::sound, Panel::theme})
        panelOf(panel).add<ImageView>({.anchor = anchor::right, .name = switchName});
}

// The result of the lookup is dereferenced unchecked, so the panel must already have been through
// creatPanel.
Layout& StartSet::panelOf(Panel panel) const {
    return *grid->child<Layout>(static_cast<int>(panel));
}

Label& StartSet::captionOf(Panel panel) const {
    return *panelOf(panel).child<Label>(captionName);
}

// The two gaps have no row and so do nothing when pressed. The sound switch is wired separately
// because it needs the release as well as the press.
void StartSet::connectPanels() {
    using Name = BridgeAd::E_ButtonName;
    struct Row {
        Panel panel;
        std::optional<Name> reportedAs;
        std::function<void()> action;
    };
    const Row buttons[] = {
        {Panel::tileColor, Name::tileColor, [this] { event_colorSet(); }},
        {Panel::leaderboard, Name::leaderboard, event_Leaderboard},
        {Panel::rate, Name::rate, event_Rate},
        {Panel::songs, Name::songs, event_songs},
        {Panel::instrument, Name::instrument, event_Instrument},
        {Panel::about, Name::about, event_About},
        {Panel::statistics, Name::modeStatistics, event_MyModeInfomation},
        {Panel::theme, Name::themeSwitch, [this] { event_FaceBook(); }},
        {Panel::contact, Name::contact, event_Contact_Us},
        {Panel::moreGames, Name::moreGames, event_AboutThis},
        {Panel::back, std::nullopt, event_back},
    };
    for (const Row& button : buttons) {
        // The row is captured by copy, since the table is local and is gone when a handler runs.
        // An empty reportedAs, as for the back button, skips the report.
        panelOf(button.panel).onPress([this, button] {
            if (button.reportedAs)
                BridgeAd::onTalkingDataEvent(*button.reportedAs);
            musicManager.playMusicRandom();
            button.action();
        });
    }
    panelOf(Panel::sound).onTouch([this](TouchPhase phase, const Touch&) { event_classic(phase); });
}

void StartSet::event_colorSet() {
    // Disabled first, so that a second press during the slide cannot ask for the colour chooser
    // again.
    panelOf(Panel::tileColor).setTouchEnabled(false);
    goTo(Screen::colorChooser, Slide::fromTop);
}

void StartSet::event_FaceBook() {
    collectTool& themes = collectTool::GetInstance();
    themes.setCanUseTheme(!themes.getCanUseTheme());
    updataLabelOnUseTheme();
}

void StartSet::showSwitch(Panel panel, int captionRecord, bool on, const char* picture) {
    constexpr float gap = 8;
    Label& caption = captionOf(panel);
    auto& icon = *panelOf(panel).child<ImageView>(switchName);
    // Text and picture must be set before the placement below, which uses the widths of both.
    caption.setText(captionText(captionRecord) + (on ? localized("ON", "开") : localized("OFF", "关")));
    icon.setPicture(picture);

    // The two are centred together: beside a centred caption the picture would leave a narrow panel.
    caption.setX((panelOf(panel).width() + icon.width() + gap) / 2);
    // In a panel 320 wide with a picture 40 wide, the caption's centre goes to (320 + 40 + 8) / 2
    // = 184. If it is 100 wide, it spans 134 to 234 and the picture 86 to 126, which leaves 86
    // free on both sides.
    icon.setPosition(caption.position() - Vec2{caption.width() / 2 + gap, 0});
}

void StartSet::changeSoundTextByIDsoundMode(bool on) {
    showSwitch(Panel::sound, soundRecord, on, on ? "ui/startset/Hex_Bt_1.png" : "ui/startset/Hex_Bt_2.png");
}

void StartSet::updataLabelOnUseTheme() {
    const bool on = collectTool::GetInstance().getCanUseTheme();
    showSwitch(Panel::theme, themeRecord, on, on ? "ui/gameOverScene/themeOn.png" : "ui/gameOverScene/themeOff.png");
}

// Movement is ignored; any phase other than Began and Moved counts as the release and flips the
// sound.
void StartSet::event_classic(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        shield->setVisible(true);
        musicManager.setMusicOK = false;
        schedule(&StartSet::IsSetMusicOK, frameTime);
    } else if (phase != TouchPhase::Moved) {
        // Read before the melody changes, since it also gives the new state: what was off is now
        // on.
        const bool wasOff = musicManager.getCurMelodyID() == Instrument::off;
        musicManager.changeMelody(wasOff ? musicManager.getBeforeMelodyId() : Instrument::off);
        changeSoundTextByIDsoundMode(wasOff);
        musicManager.playMusicRandom();
        musicManager.setMusicOK = true;
    }
}

// Runs repeatedly from the press on and ends itself. As it looks only at the flag, the shield
// stays up until the release has finished its work.
void StartSet::IsSetMusicOK() {
    if (musicManager.setMusicOK) {
        unschedule(&StartSet::IsSetMusicOK);
        shield->setVisible(false);
    }
}

} // namespace nivaro
