#pragma once

namespace nivaro {

/// The least that a game's frame could cost: it clears the window and blends one picture over all of it. It lives in
/// the current GL context and holds none of the engine's state: only its program is the engine's copy of a whole
/// picture.
class Floor {
public:
    static constexpr int width = 640;
    static constexpr int height = 1136;

    Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    /// Sets all the state that it depends on, so it can take turns with the engine.
    void draw() const;

private:
    unsigned program = 0;
    unsigned picture = 0;
};

} // namespace nivaro
