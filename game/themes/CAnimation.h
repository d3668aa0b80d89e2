#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

/// A theme's picture behind a game, centred on the layer's origin, and the motions that parts laid on it can be given.
class CAnimation : public Layer {
public:
    /// Where a sliding part goes once it has left on the right.
    enum class Return { fromLeftEdge = 0, toStart = 1 };

    static std::unique_ptr<CAnimation> createWithID(int themeId) { return std::make_unique<CAnimation>(themeId); }

    /// A theme without a picture shows nothing.
    explicit CAnimation(int themeId);

    /// Both scale the picture and leave the layer as it is.
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    /// Makes this file, at its own size, the main picture.
    void addMainSprite(std::string_view file);

    /// Both note a picture for unloading when a theme screen is left.
    static void addThemePicByAllName(const std::string& file);
    static void addThemePicUse(const std::string& name, bool sheet);
    static void removeArmatureFile(std::string_view file);

    /// Notes a moving part and where it stands now.
    void pushBack(Node& part) { movingParts.push_back({part, part.position()}); }
    /// Shows the moving parts, at rest.
    void startAnimation();
    void stopAnimation();
    /// Puts the moving parts back where they were noted.
    void resetAnimation();

    // Motions, each of which repeats until the part's actions are stopped. Parts travel from x = 0 to the main
    // picture's width; speeds are points a second.

    /// Drifts out on the right in `seconds`, and comes back from the left at the same speed.
    void cloudMove(Node& cloud, float seconds) const;
    /// Two strips that follow each other: the one that leaves is put to the left of the other.
    void circleMove(Node& first, Node& second, float seconds) const;
    void createMoveAni(Node& part, float speed, Return back) const;
    static void createRotAni(Node& part, float seconds);
    /// Bobs by `offset` and back, with a random rest before each way.
    static void createUpDownAni(Node& part, float seconds, Vec2 offset);
    static void createSwingAni(Node& part, float seconds, float degrees);
    static void createScaleAni(Node& part, float low, float high, float seconds);
    /// A fading shiver every few seconds; at strength 1 it starts at 60 degrees.
    static void shackAni(Node& part, float strength);

private:
    struct MovingPart {
        Handle<Node> node;
        Vec2 home;
    };

    /// Answers the theme's picture file, which it notes for unloading; empty when there is none.
    static std::string addPicUseByCollectId(int themeId);
    void Wbody(const std::string& file);
    float pictureWidth() const { return mainPicture ? mainPicture->width() : 0; }

    Handle<Node> mainPicture;
    std::vector<MovingPart> movingParts;
};

} // namespace nivaro
