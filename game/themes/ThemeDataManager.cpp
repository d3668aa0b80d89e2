/*
 * Keeps the list of the player's own themes in step between a text file and memory. At
 * construction the file is split into lines, and each accepted line yields a record, an entry in
 * `themes_` and its raw text in `lines`. Adding or deleting builds a changed copy of `lines`,
 * writes it whole, and touches the members only once that write has succeeded. `isListRead` gates
 * the rewrite, so a list that failed to load is not overwritten.
 */
#include "game/themes/ThemeDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "game/data/CollectJson.h"
#include "game/data/Fields.h"
#include "game/data/ItemTool.h"

#include <algorithm>
#include <limits>

namespace nivaro {
namespace {

/// The fields of a line of the list. Each is followed by "|".
enum Field { idField, sortField, nameField, bigPictureField, thumbnailField, itemField, fieldCount };

// The largest int is excluded so that `getCustomThemegroupId` can add 1 to any listed id without
// overflow.
bool isCustomId(int id) {
    return id >= firstCustomThemeID && id < std::numeric_limits<int>::max();
}

void reportListError() {
    showMessageBox("Data error", "read theme data error");
}

} // namespace

ThemeDataManager& ThemeDataManager::getInstance() {
    return service<ThemeDataManager>();
}

std::string ThemeDataManager::folder() {
    return files().writablePath() + "tm/";
}

std::string ThemeDataManager::getBigPicFileName(int id) {
    return fmt::format("custom_big_pic_{}.jpg", id);
}

std::string ThemeDataManager::getThumbPicFileName(int id) {
    return fmt::format("custom_thumb_pic_{}.jpg", id);
}

bool ThemeDataManager::isNameCharacter(char character) {
    return character != '|' && character != '\r' && character != '\n';
}

void ThemeDataManager::initData() {
    // Plain text, despite its ending.
    listPath = folder() + "mtm.jpg";
    files().createFolder(folder());
    logDebug("writepath : {}", folder());
    parseFile();
}

void ThemeDataManager::parseFile() {
    // Creating an empty list on the first run lets the read below succeed, so a missing file does
    // not count as unreadable and block later writes.
    if (!files().exists(listPath))
        files().write(listPath, "");
    const auto contents = files().read(listPath);
    isListRead = contents.has_value();
    if (contents)
        readConfigData(*contents);
    else
        reportListError();
}

void ThemeDataManager::readConfigData(const std::string& contents) {
    std::vector<std::string> fileLines = splitFields(contents, '\n');
    fileLines.pop_back(); // What follows the last line end was cut short.
    for (const std::string& line : fileLines)
        parseDataByString(line);
}

void ThemeDataManager::parseDataByString(std::string line) {
    const std::vector<std::string> fields = splitFields(line);
    const int id = leadingInt(fields[idField]);
    // Six fields, each closed by "|", split into at least seven pieces, so a line cut off before
    // its final "|" is refused. For a repeated id the first line wins. A refused line never
    // reaches `lines`, so the next rewrite drops it.
    if (fields.size() <= fieldCount || !isCustomId(id) || themes_.contains(id))
        return;
    // `themes_` points into `records`. A deque does not move its elements when it grows at the
    // end, so earlier pointers stay valid.
    themes_[id] = &records.emplace_back(tagDataCollect{.id = id,
                                                       .sortValue = leadingInt(fields[sortField]),
                                                       .backgroundItemId = leadingInt(fields[itemField]),
                                                       .name = {fields[nameField], fields[nameField]}});
    while (line.ends_with('\r'))
        line.pop_back();
    lines[id] = std::move(line);
}

bool ThemeDataManager::writeConfigData(const Lines& list) const {
    std::string contents;
    for (const auto& [id, line] : list)
        contents += line + "\r\n";
    // A list that could not be read may hold themes which this one lacks.
    const bool written = isListRead && files().write(listPath, contents);
    if (!written)
        reportListError();
    return written;
}

const tagDataCollect* ThemeDataManager::find(int id) const {
    const auto found = themes_.find(id);
    return found == themes_.end() ? nullptr : found->second;
}

int ThemeDataManager::getCustomThemegroupId() const {
    // Gaps are not refilled: if the first id and the one two above it are listed, the next is
    // three above the first. The id of a deleted theme is given out again if it was the highest.
    int id = themes_.empty() ? firstCustomThemeID : themes_.rbegin()->first + 1;
    // Only a damaged list has no id left above its highest.
    if (!isCustomId(id))
        for (id = firstCustomThemeID; themes_.contains(id);)
            ++id;
    return id;
}

bool ThemeDataManager::addNewThemeData(const std::string& name) {
    std::string storedName = name;
    // A "|" left in the name would shift the fields after it, so "a|b" is stored as "ab".
    std::erase_if(storedName, [](char character) { return !isNameCharacter(character); });
    const int id = getCustomThemegroupId();
    const std::string line =
        fmt::format("{0}|{0}|{1}|{2}|{3}|{0}|", id, storedName, getBigPicFileName(id), getThumbPicFileName(id));

    Lines longer = lines;
    longer[id] = line;
    if (!writeConfigData(longer))
        return false;
    logDebug("Write Data : {}", line);
    parseDataByString(line);
    ItemTool::getInstance().refreshItemData();
    return true;
}

bool ThemeDataManager::deleteCustomTheme(int id) {
    Lines shorter = lines;
    // The list goes first: were the pictures gone and its rewrite failed, the theme would come back without them.
    if (shorter.erase(id) == 0 || !writeConfigData(shorter))
        return false;
    lines = std::move(shorter);
    // Only the pointer goes; the record stays in `records` for those who still hold it.
    themes_.erase(id);
    removePictures(id);
    ItemTool::getInstance().refreshItemData();
    return true;
}

void ThemeDataManager::removePictures(int id) const {
    if (files().remove(folder() + getBigPicFileName(id)))
        logDebug("删除大图文件成功");
    if (files().remove(folder() + getThumbPicFileName(id)))
        logDebug("删除缩略图文件成功");
}

} // namespace nivaro
