#pragma once

#include "game/modes/action/boards/MiniGameBoard.h"

#include <string_view>
#include <vector>

namespace nivaro {

class Label;

/// The climber: two coloured sticks turn round a point while sticks of the same two colours fly down the slope at
/// them. Each stick must meet the climber's stick of its colour, for a point; the other colour ends the game. A tap
/// turns the other way.
class Mode129 final : public MiniGameBoard {
public:
    /// What a contact between two sticks does. An obstacle that meets its colour is caught; the other colour kills it,
    /// and then the other stick is not looked at and the contact is refused.
    struct Meeting {
        bool catchesA = false;
        bool catchesB = false;
        bool killsA = false;
        bool killsB = false;
        bool accepted = true;
    };
    static Meeting judge(bool aIsObstacle, std::string_view aName, bool bIsObstacle, std::string_view bName);

    /// A tap now, if turning the other way makes the next stick meet its colour (or, with `toCatch` false, the
    /// other colour) where it would not.
    Move steer(bool toCatch) const;

    Color blackColor;
    Color whiteColor;
    float turnSpeed = 0;
    Node* climber = nullptr;
    std::vector<Node*> obstacles;

private:
    void buildMiniGame() override;
    Move moveOnBoard() const override { return steer(true); }
    bool onTouchBegan(const Touch& touch) override;
    bool onContactBegin(PhysicsContact& contact) override;
    void onGameOver() override;
    void update(float seconds) override;

    void infoData();
    void createClimber();
    Node& createShadow(Color color, int kind);
    void createObs();
    void catchObstacle(Node& stick);
    void killObstacle(Node& stick);
    /// Which arm the next stick meets first when the climber turns at `speed`: 1 its colour, -1 the other, 0 none.
    int firstMeeting(float speed) const;
};

} // namespace nivaro
