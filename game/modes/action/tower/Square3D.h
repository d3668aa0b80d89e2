#pragma once

#include "engine/scene/Node.h"

namespace nivaro {

/// One slab of the tower in an oblique view: a box 40 points high whose top face is a rhombus cut to two lengths, with
/// the flash, halo, shards and fade of the tower game. Its position is the top corner of its top face.
class Square3D final : public Node {
public:
    struct Square3DData {
        Node* topFace = nullptr;
        Node* leftFace = nullptr;
        Node* rightFace = nullptr;
        Node* frontEdge = nullptr;
        /// Points along the down-right edges; a negative length makes both lengths the full one.
        float rightLength = -1;
        /// Points along the down-left edges.
        float leftLength = -1;
        Color topColor = colors::white;
        Color leftColor = colors::white;
        Color rightColor = colors::white;
        Vec2 topCorner;
        Vec2 rightCorner;
        Vec2 bottomCorner;
        Vec2 leftCorner;
    };

    /// Only the lengths and the colours of `record` are read.
    explicit Square3D(const Square3DData& record);

    /// Degrees between the top face's two upper edges.
    static constexpr float getMaxAngle() { return 110; }
    static constexpr float getHeight() { return 40; }
    /// Down and to the right, and down and to the left: the two axes of the tower in the view.
    static Vec2 rightAxis();
    static Vec2 leftAxis();
    const Square3DData& getSquare3DData() const { return data; }
    /// The length of the top face picture's edges.
    float fullLength() const { return full; }

    /// For a block that another covers from above: its top face is then hidden anyway, and costs nothing.
    void hideTopFace() { data.topFace->parent()->setVisible(false); }
    /// The faces fade out over `seconds`, the front edge twice as fast.
    void squareOut(float seconds);
    /// The halo of the fourth to seventh perfect drop in a row; nothing for other runs.
    void addTiJiAct(int combo);
    /// The shards of a slab that grows back.
    void addPlistAct();
    /// The white flash of a perfect drop.
    void getScoreAct(int = 0);

private:
    void Wbody();
    Vec2 topCentre() const;
    /// A tinted copy of the top face, enlarged by `margin` on each length and centred on the top face.
    Node& CreateClippingNode(Color color, Vec2 margin);

    Square3DData data;
    Node* pictures = nullptr;
    float full = 0;
};

} // namespace nivaro
