#pragma once

#include "game/modes/action/boards/ActionMode.h"
#include "game/modes/action/boards/PendingTaps.h"

#include <array>

namespace nivaro {

class ColorLayer;

/// Two coloured pieces either side of a divider meet rows of coloured bars coming down; tap to swap the pieces'
/// colours so that the left one matches the left bar of the row it meets.
class Mode107 final : public ActionMode {
public:
    /// One row of bars, left and right.
    struct Mode107MonsterData {
        std::array<int, 2> types{};
        std::array<ColorLayer*, 2> bars{};
    };
    /// One copy that the role leaves behind.
    struct Mode107RoleData {
        std::array<int, 2> types{};
        std::array<Sprite*, 2> pieces{};
    };

    static Color getcolorByType(const int& type);
    /// Two different types from 0 to 9.
    static void getRandomColorType(int& a, int& b);

    const std::array<int, 2>& roleColours() const { return roleTypes; }
    const std::vector<Mode107MonsterData>& rows() const { return monsters; }
    const std::array<Sprite*, 2>& rolePieces() const { return pieces; }
    const PendingTaps& pendingSwitches() const { return switches; }
    float scrollSpeed() const { return speed; }

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    bool onTouchBegan(const Touch& touch) override;
    void onRun() override { playSongOnTimer(true); }
    void onHalt() override;
    void funcOK() override;
    void GameOver() override;
    int earnedDiamonds() const override;
    Move moveOnBoard() const override;

    void changeTypeFunc();
    void addCopyRoles(int left, int right, float y, bool isRole);
    void createMonsters();
    void updateRoleData();
    void showRoleColours() const;
    void update(float dt) override;
    void meetRow();
    /// The container's height of a point of the window.
    float onScreen(float y) const;

    Node* container = nullptr;
    std::array<int, 2> roleTypes{};
    std::array<Sprite*, 2> pieces{};
    std::vector<Mode107MonsterData> monsters;
    std::vector<Mode107RoleData> copies;
    std::array<ColorLayer*, 2> killers{};
    PendingTaps switches;
    /// Points a second.
    float speed = 380;
    float climbSpeed = 380;
    float trailDistance = 0;
    float roleHeight = 0;
};

} // namespace nivaro
