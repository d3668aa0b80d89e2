/*
 * Shows the themes as a strip of thumbnails, the middle one lifted out and enlarged, and builds
 * the full preview once the strip rests. `updateCellPosition` runs as a schedule and works out
 * from the scroll offset which theme is centred. A change drops the preview, lowers the old
 * thumbnail, lifts the new one and tells the owner. Table cells are numbered with the empty ones,
 * while `centred` and `entries` count themes alone, so `padding` is added or taken off between
 * them.
 */
#include "game/themes/TableCollect.h"

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureCache.h"
#include "engine/text/Label.h"
#include "game/data/CollectJson.h"
#include "game/data/ItemTool.h"
#include "game/modes/framework/ColorManage.h"
#include "game/shell/CustomTableViewCell.h"
#include "game/themes/CustomThemeHint.h"
#include "game/themes/ThemeDataManager.h"
#include "game/themes/collectTool.h"

#include <algorithm>
#include <cmath>

namespace nivaro {
namespace {

constexpr int cellsInView = 5;
/// Empty cells at each end, which let the first and the last theme reach the middle.
constexpr int padding = cellsInView / 2;
constexpr int thumbnailTag = 1;
/// How far the pictures stand above the middle of the window.
constexpr Vec2 raise{0, 10};

constexpr Size thumbnailSize{150, 222};
constexpr Size themeSize{768, 1136};
constexpr float smallScale = 0.5f;
constexpr float largeScale = 1.3f;
constexpr float liftSeconds = 0.12f;
/// The strip must rest for longer than this before a preview is built.
constexpr float settleSeconds = 0.02f;
constexpr float nameSize = 50;

float previewScale() {
    return windowSize().height == 960 ? 0.55f : 0.65f;
}

float nameDepth() {
    const float height = windowSize().height;
    return height == 1024 ? 90 : height == 960 ? 110 : 130;
}

bool isOwned(int themeId) {
    return collectTool::GetInstance().IsGetPicByCollectID(themeId);
}

/// Shades and locks the picture of a theme that the player does not own.
void addImageShadow(Node& picture, int themeId, const char* lock, float lockScale) {
    if (isOwned(themeId))
        return;
    // The shade goes in before the lock, which would otherwise be darkened too.
    picture.add<Layout>({.opacity = 120}, picture.size(), colors::black);
    picture.add<Sprite>({.at = picture.size().centre(), .scale = lockScale, .opacity = 180}, lock);
}

} // namespace

std::unique_ptr<TableCollect> TableCollect::createByHeight(int themeId, Callbacks callbacks) {
    return std::make_unique<TableCollect>(themeId, std::move(callbacks));
}

TableCollect::TableCollect(int themeId, Callbacks callbacks) : callbacks(std::move(callbacks)) {
    // The order matters: the plain pictures need the board, the cells need the entries, and
    // `centred` must be known before the cells are made, because the centred one hides its
    // thumbnail. The name label has to exist before `liftThumbnail` writes to it. An unknown id
    // leaves `centred` as it was.
    dealBoard();
    listThemes();
    if (const int position = positionOf(themeId); position < std::ssize(entries))
        centred = position;

    TableViewSource& source = *this;
    table = &add<TableView>({}, source, winSize, ScrollDirection::Horizontal);
    table->reloadData();
    // In a window 640 wide a cell is 128 wide. Theme 3 is cell 5, whose middle lies at 704; the
    // offset of -384 brings it to 320, the window's middle. The padding thus needs no mention
    // here.
    table->setContentOffset({-tableCellSizeForIndex(0).width * static_cast<float>(centred), 0});
    nameLabel = &add<Label>({.at = {width() / 2, height() - nameDepth()}}, "", textFontName, nameSize);
    liftThumbnail();
    schedule(&TableCollect::updateCellPosition);
}

Rect TableCollect::previewBox() {
    // At scale 0.65 the preview is 499.2 x 738.4. Being static, the box is known before any
    // preview exists, and the gallery places its delete button by it.
    const Size size = themeSize * previewScale();
    return {windowSize().centre() + raise - size.centre(), size};
}

void TableCollect::dealBoard() {
    // A lane is taken out once drawn, so no two rows share one, and the four lanes allow for at
    // most four rows. The board is dealt once, so that a plain thumbnail and its preview look
    // alike.
    std::vector<int> freeLanes{0, 1, 2, 3};
    for (BoardRow& row : board) {
        row.color = colorManage->nextTileColor();
        const auto lane = freeLanes.begin() + rand31() % std::ssize(freeLanes);
        row.lane = *lane;
        freeLanes.erase(lane);
    }
}

void TableCollect::listThemes() {
    const auto list = [this](const tagDataCollect& theme, const std::string& thumbnailFolder) {
        collectTableData entry{.id = theme.id, .name = theme.name.local(), .hasBadge = theme.hasBadge};
        const tagDataitem* item = ItemTool::getInstance().backgroundOf(theme.id);
        // The plain theme keeps empty file names, and so does one without an item; `createPicture`
        // then draws the board.
        if (item && theme.id != plainThemeID) {
            entry.thumbnail = thumbnailFolder + item->smallPicture;
            entry.bigPicture = item->picture;
        }
        entries.push_back(std::move(entry));
    };
    for (const tagDataCollect* theme : CollectJson::getInstance().ordered())
        list(*theme, "ui/theme/bg_small/");
    // Without the tables, which has been reported, there is still the plain theme.
    if (entries.empty())
        entries.push_back({.id = plainThemeID});
    // The player's own themes follow the built-in ones and take no folder prefix.
    for (const auto& [id, theme] : ThemeDataManager::getInstance().themes())
        list(*theme, "");
}

int TableCollect::positionOf(int themeId) const {
    // An unknown id gives the number of entries, one past the last, so a caller must check before
    // indexing.
    return static_cast<int>(std::ranges::find(entries, themeId, &collectTableData::id) - entries.begin());
}

int TableCollect::getLastIdByNowID(int themeId) const {
    const int position = positionOf(themeId);
    // The first theme has no neighbour on the left and answers the plain one. For an id that is
    // not listed, the last entry is the answer.
    return position == 0 ? plainThemeID : entries[position - 1].id;
}

// The strip

int TableCollect::numberOfCellsInTableView() const {
    return static_cast<int>(entries.size()) + 2 * padding;
}

Size TableCollect::tableCellSizeForIndex(int) const {
    return {winSize.width / cellsInView, winSize.height};
}

std::unique_ptr<TableViewCell> TableCollect::tableCellAtIndex(int index) {
    auto cell = std::make_unique<CustomTableViewCell>();
    // Index 2 is the first theme; the two cells before it and the two after the last stay empty.
    if (const int position = index - padding; position >= 0 && position < std::ssize(entries))
        updateCell(*cell, position);
    return cell;
}

void TableCollect::updateCell(Node& cell, int position) {
    const Vec2 middle = tableCellSizeForIndex(0).centre() + raise;
    // The centred theme's thumbnail is made but hidden, since the lifted copy stands in for it.
    // `lowerThumbnail` shows it again.
    const Node& thumbnail =
        cell.add({.at = middle, .tag = thumbnailTag, .scale = smallScale, .visible = position != centred},
                 createThumbnail(entries[position]));
    if (entries[position].hasBadge)
        cell.add({.at = {middle.x, thumbnail.boundingBox().y - 15}, .scale = 0.45f}, createTipCircle(0))
            .stopAllActions();
}

Node* TableCollect::thumbnailAt(int position) const {
    const Node* cell = table->cellAtIndex(position + padding);
    // The table may have no cell for this theme at the moment, so callers must expect null.
    return cell ? cell->child(thumbnailTag) : nullptr;
}

float TableCollect::calculateTableCellOffsetByCellIdx(int index) const {
    // Takes a table index, padding included. In a window 640 wide at offset -390, cell 5 has its
    // middle at 314, so it is 6 points short. Anything within one point counts as centred and
    // gives 0.
    const float middle =
        table->contentOffset().x + tableCellSizeForIndex(index).width * (static_cast<float>(index) + 0.5f);
    const float distance = width() / 2 - middle;
    return std::abs(distance) <= 1 ? 0 : distance;
}

void TableCollect::updateCellPosition(float seconds) {
    const Vec2 offset = table->contentOffset();
    // The inverse of the offset set in the constructor: (320 + 384) / 128 = 5.5 gives cell 5,
    // theme 3. Pulled beyond an end, the strip would point at an empty cell, hence the clamp.
    const int cell = static_cast<int>((width() / 2 - offset.x) / tableCellSizeForIndex(0).width);
    scaleCell(std::clamp(cell - padding, 0, static_cast<int>(entries.size()) - 1));

    // Both the strip and the lifted thumbnail must be at rest. Any movement sets the time back to
    // 0, so no large picture is loaded for a theme that is merely passing.
    const bool isStill = offset == lastOffset && lifted->actionCount() == 0;
    stillSeconds = isStill ? stillSeconds + seconds : 0;
    lastOffset = offset;
    if (!preview && stillSeconds > settleSeconds)
        updateCollectShow(true);
}

// The lifted thumbnail

void TableCollect::scaleCell(int position) {
    if (position == centred)
        return;
    // Lowering needs the old `centred` and lifting the new one, so the assignment stands between
    // them. The callback comes last, when `centredTheme()` already answers the new theme.
    dropPreview();
    lowerThumbnail();
    centred = position;
    liftThumbnail();
    callbacks.onThemeCentred();
}

void TableCollect::lowerThumbnail() {
    Node* thumbnail = thumbnailAt(centred);
    if (!thumbnail)
        return lifted.discard();
    // The cell's own thumbnail is shown at once, and the lifted copy shrinks onto it within 0.06 s
    // and removes itself. Without a cell there is nowhere to land, so the copy is simply dropped.
    thumbnail->setVisible(true);
    lifted->stopAllActions();
    lifted->run(act::sequence(act::spawn(act::scaleTo(liftSeconds / 2, smallScale),
                                         act::moveTo(liftSeconds / 2, thumbnail->worldBox().centre())),
                              act::removeSelf()));
}

void TableCollect::liftThumbnail() {
    // The lifted copy belongs to this layer rather than to a cell, so it can stay in the middle
    // while the strip scrolls. It starts from the cell's place or, without a cell, from the middle
    // itself.
    const Vec2 middle = previewBox().centre();
    Node* thumbnail = thumbnailAt(centred);
    if (thumbnail)
        thumbnail->setVisible(false);
    lifted = add({.at = thumbnail ? thumbnail->worldBox().centre() : middle, .scale = smallScale},
                 createThumbnail(entries[centred]));
    lifted->run(act::spawn(act::moveTo(liftSeconds, middle), act::scaleTo(liftSeconds, largeScale)));

    // The size is reset first, because a long name before this one may have shrunk it.
    nameLabel->setFontSize(nameSize);
    nameLabel->setText(entries[centred].name);
    nameLabel->shrinkToWidth(previewBox().width);
}

void TableCollect::updateCellAndCurMidImage() {
    // New cells come without the lock of a theme just unlocked. The lifted copy is replaced at its
    // final place and size, with no second flight.
    table->reloadData();
    lifted.discard();
    lifted = add({.at = previewBox().centre(), .scale = largeScale}, createThumbnail(entries[centred]));
}

// The preview

void TableCollect::updateCollectShow(bool animate) {
    const collectTableData& entry = entries[centred];
    // The texture is not unloaded here: a preview still standing shows this same theme and is
    // about to be built again.
    preview.discard();
    // Kept because `dropPreview` runs later and unloads by this name.
    previewFile = entry.bigPicture;
    preview = add({.at = previewBox().centre(), .name = "preview"}, createPicture(previewFile, themeSize));
    addImageShadow(*preview, entry.id, "ui/theme/vipLock02.png", 2.05f);
    // Seeing the preview of an owned theme is what ends its being new; a locked one keeps the
    // mark.
    if (collectTool& collection = collectTool::GetInstance(); isOwned(entry.id) && collection.getCollectIsNew(entry.id))
        collection.setCollectIsNew(entry.id, false);

    const float scale = previewBox().height / preview->height();
    // Without animation neither the hint nor `onOwnedThemeShown` follows, as both hang on the end
    // of the sequence.
    if (!animate)
        return preview->setScale(scale);
    // Begins as wide as the lifted thumbnail: 150 * 1.3 = 195 points, about 0.25 of a picture 768
    // wide. From there it grows 0.06 beyond its scale and settles.
    preview->setScale(lifted->boundingBox().width / preview->width());
    preview->run(
        act::sequence(act::delay(0.02f), act::scaleTo(0.08f, scale + 0.06f), act::scaleTo(0.08f, scale), [this] {
            checkShowCustomThemeHint();
            if (isOwned(centredTheme()))
                callbacks.onOwnedThemeShown();
        }));
}

void TableCollect::dropPreview() {
    if (!preview)
        return;
    // The node goes first and its large texture after it, so that browsing does not pile up
    // full-size pictures.
    preview.discard();
    textureCache().remove(previewFile);
}

void TableCollect::checkShowCustomThemeHint() {
    // This runs after each animated preview, so the tag keeps a second hint from being laid over
    // an open one.
    if (CustomThemeHint::isDue() && !child(CustomThemeHint::hintTag))
        add<CustomThemeHint>({.z = 100, .tag = CustomThemeHint::hintTag});
}

// Pictures

std::unique_ptr<Node> TableCollect::createPicture(const std::string& file, Size usualSize) const {
    // A theme whose picture has gone is played on the plain background, and looks so here.
    if (file.empty() || !textureCache().load(file))
        return createNullPic(usualSize);
    return std::make_unique<Sprite>(file);
}

std::unique_ptr<Node> TableCollect::createThumbnail(const collectTableData& entry) const {
    std::unique_ptr<Node> thumbnail = createPicture(entry.thumbnail, thumbnailSize);
    addImageShadow(*thumbnail, entry.id, "ui/vip_res/vipLock.png", 1);
    return thumbnail;
}

std::unique_ptr<Node> TableCollect::createNullPic(Size size) const {
    constexpr Color lineColor = colors::black.withAlpha(20);
    const Size tile = size * 0.25f;
    auto picture = std::make_unique<Layout>(size, colors::white);
    // Pictures are placed by their middle, so the drawn one has to be anchored there as well.
    picture->setAnchor(anchor::centre);
    for (int row = 0; row < std::ssize(board); ++row) {
        picture->add<Layout>({.at = tile.at({board[row].lane, row})}, tile, board[row].color);
        if (row == 0)
            continue;
        // The corner of tile (row, row) lies on one upright and one level line, so three rounds
        // draw all the inner lines. At 768 x 1136 a tile is 192 x 284, and row 1 gives the lines x
        // = 192 and y = 284. Row 0 would only draw the border.
        const Vec2 crossing = tile.at({row, row});
        picture->add<Layout>({.at = {crossing.x - 1, 0}, .z = 8}, Size{2, size.height}, lineColor);
        picture->add<Layout>({.at = {0, crossing.y - 1}, .z = 8}, Size{size.width, 2}, lineColor);
    }
    return picture;
}

} // namespace nivaro
