/*
 * Supplies the data that makes Mode64's fruit cutting a Halloween game: a table of kinds, each
 * with its number, picture and particles, and a skin that joins the table to scales, colours and
 * switches. The constructor hands that skin to the base, which plays by it.
 */
#include "game/festivals/halloween/HallowMode5.h"

namespace nivaro {

namespace {

// Macros, because only adjacent literals join at compile time: FRUITS "Fruits_apple" becomes
// "HolidayRes/HalloweenRes/fruitCut/Fruits_apple".
#define FRUITS "HolidayRes/HalloweenRes/fruitCut/"
#define ORCHARD "image/FruitsCutRes/"
constexpr std::array halloweenKinds{
    slice::Kind{5, FRUITS "Fruits_banana", ORCHARD "boluoParticle"},
    slice::Kind{6, ORCHARD "Fruits_BingBanana", ORCHARD "xiangjiaoBParticle"},
    slice::Kind{14, ORCHARD "Fruits_zizhadan", ""},
    slice::Kind{15, ORCHARD "Fruits_zhadan", ""},
    slice::Kind{31, FRUITS "Fruits_boluo", ORCHARD "boluoParticle"},
    slice::Kind{32, FRUITS "Fruits_mihoutao", ORCHARD "mihoutaoParticle"},
    slice::Kind{33, FRUITS "Fruits_apple", ORCHARD "pingguoParticle"},
    slice::Kind{34, FRUITS "Fruits_banana_S", ORCHARD "xiangjiaoParticle"},
    slice::Kind{35, FRUITS "Fruits_MangGuo", ORCHARD "mangguoParticle"},
    slice::Kind{36, FRUITS "Fruits_caomei", ORCHARD "mangguoParticle"},
};
#undef ORCHARD
#undef FRUITS

} // namespace

const slice::Skin& HallowMode5::halloweenSkin() {
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid for every game that is given it.
    static const slice::Skin skin{.scoreBoard = "com.quillmere.NV4_HallowMode5_",
                                  .kinds = halloweenKinds,
                                  .lastFruit = 36,
                                  .leftScaleLow = 90,
                                  .leftScaleHigh = 110,
                                  .scoreColor = {255, 0, 0},
                                  .rightFusesTwice = false,
                                  .othersPlayAsFirst = true,
                                  .cornerBackButton = true,
                                  .clockOnPlate = true};
    return skin;
}

HallowMode5::HallowMode5() : HallowModeBase<Mode64>(halloweenSkin()) {}

} // namespace nivaro
