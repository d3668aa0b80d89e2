#pragma once

#include "game/modes/action/boards/Stage3DMode.h"
#include "game/modes/action/boards/StationBackdrop.h"

#include <array>
#include <optional>

namespace nivaro {

class ColorLayer;
class MotionStreak3D;
class SceneCamera;
class Sprite;
class Sprite3D;
struct Collision3D;

/// A bottle on a square pillar, seen in 3D from above and behind, and a second pillar diagonally ahead: hold to squash
/// the pillar, let go to flip the bottle over toward the other, the farther the longer the hold. Landing near the
/// middle of the other pillar scores and sets up the next; landing back on the middle of the first allows another
/// try; anything else loses.
class ModeBottleFlip3D125 final : public Stage3DMode {
public:
    /// Where a bottle stands on the pillar that it jumps from.
    enum class Landing { ignored, retry, scored, lost };

    static std::unique_ptr<Scene> scene(int gameID, int modeID);

    /// The jump that a hold squashing the pillar to `deckScale` gives: 0 to 13 units.
    static float chargeFor(float deckScale);
    /// The bottle's height over the pillar's top, `seconds` into the jump (0 to 0.6), from a start at `startHeight`.
    static float flightHeight(float seconds, float startHeight);
    /// Whether a point lies within half a pillar's size of its middle, across the floor.
    static bool isWithin(Vec3 deckCentre, float deckSize, Vec3 point);

    const Sprite3D& currentDeck() const { return *current; }
    const Sprite3D& targetDeck() const { return *target; }
    /// The decks in the world: the one just left, the bottle's and the next.
    int deckCount() const;
    const Sprite3D* bottle() const { return bottle_; }
    const SceneCamera& camera() const { return worldCamera(); }
    bool isReady() const { return ready; }
    bool isPressing() const { return pressing; }
    bool isAlive() const { return alive; }
    /// Deck, background and backdrop colours of each palette entry.
    static const std::array<std::array<Color, 3>, 18>& palettes();

private:
    void initBaseModeStruct() override;
    void addBackdrop() override;
    void buildBoard() override;
    void onEnter() override;
    /// The scene's 3D world, whose wireframes the perspective camera shows.
    void initDebugCamera(Scene& scene);

    void initAllColor();
    void setChangeColor();
    void addButtons();
    void createFloor();
    Sprite3D& createDeck(Vec3 position);
    void createBottle(Vec3 position, float mass, Vec3 rotation, float widthScale, float heightScale);
    /// Gives the deck a new static body of the given height, as it is squashed and springs back.
    void rebuildDeck(float bodyHeight);
    bool isInDeck(const Sprite3D& deck) const;
    Vec3 bottleTurn() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void update(float dt) override;
    void charge();
    void startUp(float dt);
    void startDown(float dt);
    void land(const Collision3D& collision);
    void scoreLanding();
    void loseLanding();

    void funcOK() override;
    int earnedDiamonds() const override { return 1; }
    Move moveOnBoard() const override;

    std::optional<StationBackdrop> stations;
    Sprite3D* floor = nullptr;
    Sprite3D* current = nullptr;
    Sprite3D* target = nullptr;
    /// The deck that the bottle last jumped from.
    Sprite3D* passed = nullptr;
    Sprite3D* bottle_ = nullptr;
    MotionStreak3D* trail = nullptr;

    Color bottleColour;
    Color deckColour;

    Vec3 startPosition;
    Vec3 velocity;
    float startHeight = 0;
    float topHeight = 0;
    float riseTime = 0;
    float fallTime = 0;
    /// Frames of the hold, for the bot.
    int heldFrames = 0;

    bool alive = true;
    bool ready = true;
    bool pressing = false;
    bool flipping = false;
    /// From a throw to the bottle's next contact.
    bool inFlight = false;
};

} // namespace nivaro
