#pragma once

namespace nivaro {

/// Works out the diamonds that a finished game earns. The sub-mode's data id picks the formula and its row tunes it.
class DiamondCreate {
public:
    static const DiamondCreate& GetInstance();

    /// 0 for a sub-mode without a row, otherwise at least 1.
    int getDiamondMun(int gameID, int modeID, int playSeconds, int altScore, int mainScore, int bonus,
                      bool finished) const;
    int getDiamondMunByDataID(int dataID, int playSeconds, int altScore, int mainScore, int bonus, bool finished) const;
};

/// The diamonds of a game that pays a share of its score: the share rounded toward zero, from `least` to `cap`.
int scoreShare(int score, double rate, int cap, int least = 0);

} // namespace nivaro
