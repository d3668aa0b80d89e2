#pragma once

#include "engine/io/Language.h"
#include "engine/ui/Button.h"
#include "game/shell/ChangeSceneLoad.h"

#include <functional>
#include <string>

namespace nivaro {

/// What the back button asks, when, and what each answer does.
struct BackQuestion {
    /// Opens the question when the finger lands instead of when it lifts.
    bool onPress = false;
    /// The click of a menu button as the question opens.
    bool clicks = true;
    /// Asked before each question; false leaves the button without effect.
    std::function<bool()> mayAsk;
    /// No second question while one is open, and none from a button that has been hidden.
    bool onceAtATime = false;
    /// Just before the question opens: stop a clock, pause the world.
    std::function<void()> onAsk;
    /// Empty texts keep the dialog's defaults ("NO" and "取消" for the no button).
    std::string tip = localized("Back to Main Page?", "返回主界面?");
    std::string okText = localized("YES", "确认");
    std::string cancelText;
    /// Empty: to the mode browser.
    std::function<void()> onYes;
    std::function<void()> onNo;
};

/// The button beside a game's score that asks "Back to Main Page?" and leaves on yes. Games differ in its picture,
/// place, look, whether a press or a release opens the question, when it may ask, and where yes leads.
///
///     add<BackButton>({.at = {10, scoreBg->y() - 6}, .opacity = 153}, BackButton::Ask{
///         .mayAsk = [this] { return !isOver; },
///         .onYes = [this] { save(); BackButton::leaveTo(Screen::vipModes); }});
class BackButton final : public Button {
public:
    static constexpr const char* picture = "image/universal/backButton4.png";
    /// The round one of the physics games and several others.
    static constexpr const char* roundPicture = "image/Mode152/fuseBallz_BackBt.png";

    using Ask = BackQuestion;

    explicit BackButton(Ask ask, std::string_view picture = BackButton::picture);

    /// Opens the question as a touch on the button would, guard and all.
    void ask();
    bool isAsking() const { return asking; }

    /// Without a transition, to the page of the browser that the player last saw.
    static void leaveTo(Screen screen);
    /// The restart of a game kept between visits: "Icon_reset.png" with its right edge at `at`, asking "Do you want
    /// to RESET?" in place of the tip of `ask`.
    static BackButton& addReset(Node& parent, Vec2 at, Ask ask);
    /// Leaving a game whose board the caller has just saved: the mode's pictures go, a note plays, and the VIP
    /// screen opens.
    static void leaveKeptGame();

    /// The two buttons of a game kept between visits, level with the score.
    struct KeptGame {
        /// The round back button's left edge and the restart's right edge.
        Vec2 backAt;
        Vec2 resetAt;
        Color tint;
        /// When both may ask, and what opening a question and answering no do.
        Ask ask;
        /// Yes to leaving: saves the game and leaves it, as `leaveKeptGame`.
        std::function<void()> leave;
        std::function<void()> reset;
    };
    struct KeptGameButtons {
        BackButton& back;
        BackButton& reset;
    };
    /// The round back button and the restart.
    static KeptGameButtons addKeptGame(Node& parent, KeptGame game);

private:
    Ask question;
    bool asking = false;
};

} // namespace nivaro
