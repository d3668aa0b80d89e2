#pragma once

#include "engine/ui/Layout.h"

namespace nivaro {

class Button;
class ImageView;
class Label;
struct tagDataMusic;

/// One card of the song list: a song, or random music, with its stars and its Use and Play buttons or its price.
class SongEntry final : public Layout {
public:
    static constexpr int randomTag = 800;
    static constexpr int songTag = 801;

    /// The "Random Music" card, which names `current`, if there is such a song.
    explicit SongEntry(const tagDataMusic* current);
    /// `number` is its place in the list.
    SongEntry(const tagDataMusic& song, int number);

    Button& useButton() const { return *use; }
    Button& playButton() const { return *play; }

    /// The chosen card turns green and glows.
    void setChosen(bool chosen);
    /// For the random card: the song that was drawn.
    void showDrawnSong(const tagDataMusic* song);

    /// Puts the price in place of the buttons.
    void lock(int price);
    void unlock();
    bool isLocked() const { return priceTag != nullptr; }

private:
    struct Look {
        Color accent;
        Color badge;
    };

    static constexpr Look randomLook{{194, 88, 244}, {207, 108, 249}};
    static constexpr Look songLook{{255, 176, 68}, {255, 194, 53}};
    static constexpr Look lockedLook{{229, 215, 197}, {243, 235, 227}};
    static constexpr Look chosenLook{{0, 219, 51}, {0, 233, 54}};

    SongEntry(int tag, const std::string& titleText, float titleSize, const Look& usualLook);

    void addButtons();
    void addNewBadge();
    void setSubtitle(const std::string& text);
    void showStars(const tagDataMusic* song);
    void showControls(bool visible);
    void paint(const Look& look);

    const Look usualLook;
    Node* glow = nullptr;
    Node* leftBanner = nullptr;
    ImageView* rankBadge = nullptr;
    Label* title = nullptr;
    Label* subtitle = nullptr;
    Button* use = nullptr;
    Button* play = nullptr;
    std::vector<ImageView*> stars;
    Handle<Node> priceTag;
    const char* rankPicture = "";
};

} // namespace nivaro
