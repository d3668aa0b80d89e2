#pragma once

#include "engine/draw/Sprite3D.h"
#include "game/modes/action/boards/Stage3DMode.h"

#include <array>
#include <deque>

namespace nivaro {

/// A ball rolls on by itself along a floor of green tiles in a green fog, drifting sideways all the while; each tap
/// turns the drift the other way. Rolling off the floor or into a spike ends the run; one point for each 40 units.
/// Every 600 to 800 units the floor narrows to one or two strips, where one of two forks ends.
class ModeJustRolling124 final : public Stage3DMode {
public:
    /// A tile of the floor in one of its two greens. It leaves out the sides that a tile beside it always hides and
    /// the front that the tile before it does, which software GL would shade and then cover; its box is the slab's.
    class Tile final : public SpriteFog3D {
    public:
        /// Its faces: the front toward the camera, the side toward smaller x and the one toward larger x.
        enum Face { front = 1, left = 2, right = 4, allFaces = 7 };

        Tile(bool firstGreen, Color green);
        bool isFirstGreen() const { return firstGreen; }
        /// The green that it shows.
        Color green() const { return green_; }
        int faces() const { return faces_; }
        /// Draws these of its faces, its top, back and bottom always.
        void setFaces(int faces);

    protected:
        void draw(DrawList& list, const Matrix& toWorld) override;

    private:
        bool firstGreen;
        Color green_;
        int faces_ = allFaces;
        MeshPtr shape;
    };

    /// A narrow stretch of the floor, from `startZ` to `endZ`, with 10 units to spare at each end.
    struct Section {
        float startZ = 0;
        float endZ = 0;
        /// Its lasting strip is at x 40; without it, at 60.
        bool side = false;
    };
    enum Result { onFloor = 0, hit = 1, offFloor = 2 };

    static int scoreAt(float ballZ);

    const Sprite3D& ball() const { return *ball_; }
    const std::deque<Tile*>& tiles() const { return tiles_; }
    const std::vector<Sprite3D*>& spikes() const { return spikes_; }
    const std::vector<Sprite3D*>& risers() const { return risers_; }
    const std::vector<Section>& sections() const { return sections_; }
    const Node* recordMarker() const { return record; }
    bool driftsLeft() const { return driftLeft; }
    bool isRolling() const { return rolling; }
    bool isCrashed() const { return crashed; }
    float nextObstacleZ() const { return obstacleZ; }
    Result checkGameOver() const;

private:
    void initBaseModeStruct() override;
    void buildBoard() override;
    void createFloor();
    void addLine();
    Tile& addTile(float x, float z, int tag, bool colourA, bool tinted);
    /// Leaves out of the tile the faces that its neighbours hide, and gives back to them those that it no longer does.
    void fitFaces(Tile& tile);
    void checkAddRecord(float x, float z);
    void addCollision(int pattern);
    Sprite3D& getCollision(int kind, bool rising);
    void refreshDeleteCollision();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void step(float dt);
    void endRun(Result result);
    void playBoomPartical(Vec3 at);
    void funcOK() override;
    int earnedDiamonds() const override { return score / 10; }
    Move moveOnBoard() const override;

    FogStates fog;
    Sprite3D* ball_ = nullptr;
    Sprite* shadow = nullptr;
    Node* record = nullptr;
    std::deque<Tile*> tiles_;
    std::vector<Sprite3D*> spikes_;
    std::vector<Sprite3D*> risers_;
    std::vector<Section> sections_;
    Vec3 cameraOffset;
    /// The slab's size: the floor's tiles stand side by side across and row after row along.
    Vec3 tileSize;
    Vec3 sphereSize;
    float sectionZ = 1200;
    float obstacleZ = 120;
    float lastSide = 0.5f;
    bool parity = true;
    bool driftLeft = false;
    bool rolling = false;
    bool crashed = false;
};

} // namespace nivaro
