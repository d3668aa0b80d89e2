#pragma once

#include "engine/draw/ColorLayer.h"

namespace nivaro {

struct tagDataMusic;

/// The white band under the start tile, with the song's name and the player's best score in it.
class SongBand : public ColorLayer {
public:
    SongBand(const tagDataMusic& song, int best);

private:
    void addLine(const char* icon, float y, std::string text);
};

} // namespace nivaro
