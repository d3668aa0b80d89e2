/*
 * Reads the rows of the data tables, one load for each kind of row. The fields carry no names or
 * tags, so the order of the calls is the format, and fields without use still have to be stepped
 * over. One call too many or too few shifts everything read after it, including the rows that
 * follow. The fixed arrays are part of the format too, since the loops take their counts from
 * them.
 */
#include "game/data/Records.h"

#include "engine/io/Language.h"
#include "game/data/RecordReader.h"

// resources/tables/layout.py writes what these read.

namespace nivaro {

// The language is asked for at each call, unlike the names in ModeConfig, which are chosen once.
const std::string& BilingualText::local() const {
    return in(isChinese());
}

void tagDataCollect::load(RecordReader& in) {
    id = in.integer();
    sortValue = in.integer();
    backgroundItemId = in.integer();
    name = in.bilingual();
    in.skipIntegers();
    price = in.integer();
    in.skipIntegers(3);
    tileSkinItemId = in.integer();
    in.skipTexts(3);
    in.skipIntegers();
    hasBadge = in.integer() != 0;
}

void tagDataDate::load(RecordReader& in) {
    id = in.integer();
    in.skipTexts();
    // Five numbers are read because reward has five places; resizing the array would change how
    // the row is read.
    for (float& parameter : reward)
        parameter = in.real();
    gameID = in.integer();
    modeID = in.integer();
    for (BilingualText& line : help)
        line = in.bilingual();
    helpPlayLimit = in.integer();
}

void tagDataitem::load(RecordReader& in) {
    id = in.integer();
    name = in.bilingual();
    // The number is cast as it stands, so the values of ItemType must match those in the file.
    type = static_cast<ItemType>(in.integer());
    in.skipIntegers();
    smallPicture = in.text();
    picture = in.text();
    in.skipIntegers();
}

void tagDataKeyTone::load(RecordReader& in) {
    id = in.integer();
    // The order of this list is the order of the files in the row, so a new instrument has to go
    // where the row carries it.
    for (std::string* file : {&piano, &drum, &classic, &guitar, &zither, &harp})
        *file = in.text();
}

void tagDataLoading::load(RecordReader& in) {
    id = in.integer();
    text = in.bilingual();
}

void tagDataMixer::load(RecordReader& in) {
    id = in.integer();
    for (int& gameID : gameIDs)
        gameID = in.integer();
}

void tagDataMod::load(RecordReader& in) {
    id = in.integer();
    name = in.bilingual();
    in.skipTexts();

    in.skipIntegers(2);
    interstitialKind = in.integer();
    // Only 1 turns this on; a 2 here counts as false, just as a 1 does for skipsSilentTiles on the
    // next line.
    acceptsThemes = in.integer() == 1;
    skipsSilentTiles = in.integer() == 2;
    titleStyle = static_cast<TitleStyle>(in.integer());
    in.skipIntegers(2);
    color = in.color();
    badge = static_cast<TileBadge>(in.integer());
    subModeCount = in.integer();
    fanDirection = in.integer();
    startTransition = in.integer();

    in.skipTexts();
    in.skipIntegers();
    continueThresholds = in.text();
    in.skipIntegers();
    in.skipTexts();

    // All nine blocks are present in the row, used or not, so they are read without looking at
    // subModeCount. ModeConfig later drops those without a name.
    for (SubMode& subMode : subModes) {
        in.skipTexts();
        subMode.name = in.bilingual();
        subMode.color = in.color();
        in.skipIntegers();
        in.skipTexts();
        in.skipIntegers();
    }

    in.skipTexts();
    vipPrice = in.integer();
    continuePrice = in.integer();
}

void tagDataModeData111::load(RecordReader& in) {
    id = in.integer();
    for (int& neighbour : neighbours)
        neighbour = in.integer();
    // Separate statements fix the order in which x and y are read.
    centre.x = in.real();
    centre.y = in.real();
}

void tagDataModeData160::load(RecordReader& in) {
    // Whole numbers and reals both take four bytes, so mixing them up leaves the later fields in
    // place but spoils the value: 1.0 read as an integer is 1065353216.
    id = in.integer();
    level.knifeCount = in.integer();
    level.stoneCount = in.integer();
    level.stoneScale = in.real();
    level.stoneInset = in.integer();
    level.coinCount = in.integer();
    level.spinMode = in.integer();
    // Two spins follow in the same pattern of ease, time, angle and pause, with time and pause as
    // reals.
    level.spinEase1 = in.integer();
    level.spinTime1 = in.real();
    level.spinAngle1 = in.integer();
    level.spinPause1 = in.real();
    level.spinEase2 = in.integer();
    level.spinTime2 = in.real();
    level.spinAngle2 = in.integer();
    level.spinPause2 = in.real();
}

void tagDataMusic::load(RecordReader& in) {
    id = in.integer();
    name = in.bilingual();
    sheet = in.text();
    subtitle = in.bilingual();
    tempo = in.integer();
    price = in.integer();
    speed = in.integer();
    noteCap = in.integer();
    in.skipIntegers();
    // The six thresholds lie side by side, without a count before them.
    for (int& threshold : starThresholds)
        threshold = in.integer();
    speedRisePercent = in.integer();
    in.skipIntegers();
    isNew = in.integer() != 0;
}

void tagDataPackage::load(RecordReader& in) {
    id = in.integer();
    waitSeconds = in.integer();
    diamonds = in.integer();
}

void tagDataPopular::load(RecordReader& in) {
    id = in.integer();
    in.skipTexts();
    defaultDataID = in.integer();
}

void tagDataPrompt::load(RecordReader& in) {
    id = in.integer();
    text = in.bilingual();
}

void tagDataSetUp::load(RecordReader& in) {
    id = in.integer();
    caption = in.bilingual();
    in.skipIntegers();
    choices = in.bilingual();
}

void tagDataSign::load(RecordReader& in) {
    id = in.integer();
    diamonds = in.integer();
}

// The id is the only field kept. The rest is skipped in full so that the next row begins at the
// right byte.
void tagDataCharacterData::load(RecordReader& in) {
    id = in.integer();
    in.skipTexts();
    in.skipIntegers();
    in.skipTexts(18);
    in.skipIntegers(2);
}

void tagDataDailyChallenge::load(RecordReader& in) {
    id = in.integer();
    in.skipTexts(2);
    in.skipIntegers(2);
}

void tagDataRankList::load(RecordReader& in) {
    id = in.integer();
    // Texts differ in length, so each of the twenty has to be stepped over by its own length field
    // and not by a fixed distance.
    in.skipTexts(20);
}

} // namespace nivaro
