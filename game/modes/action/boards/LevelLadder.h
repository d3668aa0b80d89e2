#pragma once

#include "engine/io/Language.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

namespace nivaro {

class Label;
class Node;

/// Where a won board goes: out over the left edge, then in from the right to where it rests. Only x changes.
struct BoardSlide {
    float outX = 0;
    float inX = 0;
    float homeX = 0;
    float seconds = 0.3f;
    /// Off the window, between the two moves.
    float pause = 0.1f;
};

/// A game of levels: the level reached, kept between runs under a key; the "LEVEL:n" label; the won board sliding
/// out and the next one sliding in; and the label's pop with its fanfare when the next level is ready.
///
///     ladder.slide(*board, {.outX = -winSize.width, .inX = winSize.width}, [this] { buildLevel(); },
///                  [this] { ladder.announce(level); });
class LevelLadder {
public:
    /// The most that a ladder shows and keeps.
    static constexpr int highestLevel = 999'999;

    explicit LevelLadder(const char* key) : key(key) {}

    /// 1 for a new player; a damaged store's level below 1 or above the highest reads as the nearest of the two.
    int storedLevel() const;
    void storeLevel(int level) const;

    /// "LEVEL:n" in red, kept as `label`.
    Label& addLabel(Node& parent, Vec2 at, int level);
    void showLevel(int level) const;
    /// The next level stands: the label shows it and pops, and the fanfare sounds.
    void announce(int level) const;

    /// Sends `board` out; off the window, `swap` builds the next level on it, which then slides in; `arrived` runs when
    /// it rests.
    static void slide(Node& board, const BoardSlide& slide, std::function<void()> swap, std::function<void()> arrived);

    Label* label = nullptr;

private:
    const char* key;
};

/// What the reset button asks, and what its answers do.
struct ResetQuestion {
    std::string tip = localized("Reset to LEVEL 1 ?", "确定要重置到 LEVEL 1 吗?");
    std::string okText = localized("RESET", "重置");
    /// Empty for the dialog's own.
    std::string cancelText = localized("CANCEL", "取消");
    /// Holds the whole game still while the question is open.
    bool pausesGame = true;
    /// Opens the question when the finger lands instead of when it lifts.
    bool onPress = false;
    /// The click of a menu button as the question opens.
    bool clicks = false;
    /// Asked before each question; false leaves the button without effect.
    std::function<bool()> mayAsk;
    /// Just before the question opens: stop a clock.
    std::function<void()> onAsk;
    std::function<void()> onYes;
    std::function<void()> onNo;

    /// "Do you want to RESET?", of the games that start again from nothing.
    static ResetQuestion startAgain();
};

/// The round arrow beside the score that asks whether to go back to the start, one question at a time.
///
///     add<ResetButton>({}, ResetQuestion{.onYes = [this] { toFirstLevel(); }}).placeBeside(*scoreLabel);
class ResetButton final : public Button {
public:
    static constexpr const char* picture = "Icon_reset.png";

    explicit ResetButton(ResetQuestion question);

    /// At the left edge, level with the score.
    ResetButton& placeBeside(const Label& score);
    /// A square in the window's top right corner that asks as the button does.
    void addCornerArea(Node& parent, float side);
    /// A square round the button that asks as the button does, for a finger that lands near it.
    void addAreaAround(Node& parent, float side);
    /// Opens the question as a touch on the button would, guard and all.
    void ask();
    bool isAsking() const { return asking; }

protected:
    void onExit() override;

private:
    void answer(const std::function<void()>& callback);
    void addArea(Node& parent, Vec2 at, Vec2 pivot, float side);

    ResetQuestion question;
    bool asking = false;
};

} // namespace nivaro
