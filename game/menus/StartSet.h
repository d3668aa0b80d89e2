#pragma once

#include "engine/input/Input.h"
#include "game/shell/BaseLayer.h"

namespace nivaro {

class Label;
class Scene;

/// The settings: a checkerboard of big buttons, two across and seven down.
class StartSet final : public BaseLayer {
public:
    static std::unique_ptr<Scene> scene();

    StartSet();

private:
    /// Numbered along the rows, from the top left.
    enum class Panel {
        tileColor = 1,
        firstGap,
        leaderboard,
        rate,
        songs,
        instrument,
        about,
        sound,
        statistics,
        theme,
        contact,
        secondGap,
        moreGames,
        back,
    };

    void onExit() override;

    void Wbody();
    void creatPanel(Panel panel, int captionRecord, const char* mark);
    void addDecorations();
    Layout& panelOf(Panel panel) const;
    Label& captionOf(Panel panel) const;

    /// All but the sound switch act as soon as a finger lands.
    void connectPanels();
    void event_colorSet();
    /// Switches the use of the theme behind the games.
    void event_FaceBook();

    void showSwitch(Panel panel, int captionRecord, bool on, const char* picture);
    void changeSoundTextByIDsoundMode(bool on);
    void updataLabelOnUseTheme();
    void event_classic(TouchPhase phase);
    void IsSetMusicOK();

    Layout* grid = nullptr;
    /// Keeps other fingers off the screen while the sound switch is held.
    Layout* shield = nullptr;
};

} // namespace nivaro
