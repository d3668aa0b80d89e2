#pragma once

#include "game/modes/action/boards/ActionMode.h"

namespace nivaro {

class Armature;
class BarProgress;
class Button;
class CountdownBoard;
class TintedBurst;

/// The rules of the burger builder, free of nodes: what an order holds, what a button gives, what a tap is worth to
/// the time bar, where a layer comes to rest, and the diamonds.
struct BurgerRules {
    enum Kind { none = 0, topBun = 1, meat = 2, vegetables = 3, cheese = 4, bottomBun = 5 };
    /// Seconds that a full bar lasts.
    static constexpr float barSeconds = 6;
    static constexpr float rightTapSeconds = 0.3f;
    static constexpr float wrongTapSeconds = -0.3f;

    /// The fewest and the most items of the next order, after so many have been served.
    static std::pair<int, int> orderLength(int served);
    /// The next order, bottom first: a bottom bun, fillings and a top bun.
    static std::vector<int> makeOrder(int served);
    /// The bread button gives the top bun for the last item only, and the bottom bun otherwise.
    static int kindOfButton(int button, std::size_t itemsLeft) {
        return button == topBun && itemsLeft != 1 ? bottomBun : button;
    }
    /// The share of the bar, in whole points, that so many seconds are worth.
    static float barShare(float seconds);
    /// How far above the layer below a layer of that kind rests.
    static float gapOver(int kind, int below);
    static int diamonds(int score);
};

/// Tap the four ingredient buttons in the order on the card to stack a burger; a time bar drains in sub-mode 1, right
/// taps top it up, wrong taps cost time, and when it is empty the game is over.
class Mode92 final : public ActionMode {
public:
    /// The item expected next, or none while a burger is served.
    int expected() const { return order.empty() ? BurgerRules::none : order.front().type; }
    /// What a player who took the wrong button would do now.
    Move wrongMove() const;
    float time() const;
    bool isServing() const { return serving; }
    int servedCount() const { return served; }

private:
    struct Mode92OrderItem {
        int type;
        Sprite* icon;
    };
    struct Mode92BurgerFood {
        int type;
        Armature* node;
        Armature* below;
        Vec2 target;
    };

    void initBaseModeStruct() override { scoreBoardId = "com.quillmere.NV4_Mode92_1"; }
    void addBackdrop() override {}
    void buildBoard() override;
    void GameOver() override;
    int earnedDiamonds() const override { return BurgerRules::diamonds(score); }
    Move moveOnBoard() const override;

    void createCloth();
    void createProcessBar(Vec2 at);
    void createDownLayer();
    Sprite& createOrder(int z);
    Sprite& createOrderChildByType(Sprite& card, int kind);
    static void orderChildRunAct(Sprite& icon);
    void orderAct(Sprite& card);
    void errorAct();
    void createFoodButton(int kind);
    void gameStart();
    void timeChange(float seconds);
    Vec2 getPositionByType(int kind) const;
    Armature& createFoodByType(int kind);
    void createAction(const Mode92BurgerFood& record);
    void MoveToEnd(Armature& node, Armature* below, int kind);
    void checkFoodIsNull();
    void burgerOutAct();
    void burgerOutOver();
    static void removeRemoveFileMode91();
    const Button* buttonFor(int kind) const;

    Node* playNode = nullptr;
    Sprite* cloth = nullptr;
    Sprite* plate = nullptr;
    Sprite* currentCard = nullptr;
    BarProgress* bar = nullptr;
    CountdownBoard* clock = nullptr;
    std::vector<TintedBurst*> bursts;
    std::vector<Button*> buttons;
    Label* hintLabel = nullptr;
    Vec2 clothPlace;
    Vec2 cardPlace;
    std::vector<Mode92OrderItem> order;
    std::vector<Mode92BurgerFood> burger;
    bool serving = false;
    int served = 0;
};

} // namespace nivaro
