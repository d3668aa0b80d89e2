#pragma once

#include "engine/draw/Sprite.h"
#include "game/shell/Fonts.h"

#include <functional>

namespace nivaro {

/// The question before leaving that some games build by hand: a shade over the game, and on the dialog picture
/// "Back to Main Page?" over two answers, yes on the right. An answer closes the dialog and then runs.
class BackDialog final : public Sprite {
public:
    struct Ask {
        std::function<void()> onYes;
        std::function<void()> onNo;
        /// The shade's tag in the game.
        int shadeTag = 777;
        const char* titleFont = fonts::body;
        /// Yes's font; no's is its own.
        const char* answerFont = fonts::body;
        const char* noFont = fonts::body;
    };

    static constexpr int shadeZ = 77;
    static constexpr int dialogZ = 78;

    /// Over the middle of `mode`.
    static BackDialog& open(Node& mode, Ask ask);

    explicit BackDialog(Ask ask);
    /// Takes the dialog and its shade away without an answer.
    void close();

private:
    void answer(const std::function<void()>& then);

    Ask ask;
};

} // namespace nivaro
