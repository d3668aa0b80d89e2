#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

/// A background that drifts to another colour whenever its game asks, and offers matching colours for the pieces.
class changeColorLayer final : public Layer {
public:
    enum class Style { plain = 0, withBackdrop = 1 };

    /// Colours that go together.
    struct Scheme {
        Color background;
        Color role;
        Color backdrop;
    };

    static constexpr int schemeCount = 18;
    static constexpr int none = -1;

    explicit changeColorLayer(Style style = Style::plain);

    static const Scheme& scheme(int index);

    /// Moves to another scheme: the first time at once, later over `tintDuration`. It restarts the blend.
    void changColor();
    /// The next colour of a blend of `blendSteps` steps between two role colours; after the last, its end again.
    Color getChangeRolrColor();

    int currentIndex = none;
    int previousIndex = none;
    /// The scheme at the far end of the blend, drawn at the first change.
    int blendTarget = 0;
    int blendSteps = 1;
    int blendStep = 0;
    /// Seconds.
    float tintDuration = 5;

    Node* background;
    /// Null in the plain style.
    Node* backdrop = nullptr;

private:
    void chooseFirstColor();

    /// It keeps the first colour, which the later tints of `background` shade.
    Node* fill;
};

} // namespace nivaro
