#pragma once

#include <string>

namespace nivaro {

/// What a finished game hands to the result screen.
struct gameOverParam {
    enum class Type { twoPlayers = 0, singlePlayer = 1 };

    Type type = Type::singlePlayer;
    bool isMix = false;
    /// False when the game ended without a result, as a race given up does: no score shows and no record is possible.
    bool isSuccess = true;
    int diamonds = 0;
    /// Milliseconds in timed games.
    int score = 0;
    int best = 0;
    std::string scoreBoardId;
    /// The setting under which the screen stores a new best.
    std::string bestKey;
    int modeID = 0;
    int gameID = 0;
    /// When empty, the screen prints the plain number.
    std::string scoreText;
    std::string bestText;
    std::string unitText;
    /// Of the classic song game only.
    std::string songName;
    int stars = 0;
    bool lowerIsBetter = false;
    bool player1Win = false;
    bool player2Win = false;
};

} // namespace nivaro
