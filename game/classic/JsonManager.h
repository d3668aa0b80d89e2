#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace nivaro {

/// A stage.
struct DataConfigure {
    int ID = 0;
    int MusicID = 0;
    int Num = 0;
    int Limit = 0;
    int Exp = 0;
    int ExtraExp = 0;
    int Gold = 0;
    int ExtraGold = 0;
    int MaxPoint = 0;
    int Type = 0;
    int New = 0;
};

/// A player level.
struct DataGrade {
    int Level = 0;
    std::string Icon;
    std::string Res;
    int Exp = 0;
    int HP = 0;
    int Reward_type = 0;
    int Reward = 0;
};

/// A named starting value.
struct DataInit {
    int ID = 0;
    std::string name;
    int Value = 0;
};

struct DataText {
    int ID = 0;
    std::string Text;
};

/// An offer of the heart shop.
struct DataShopHp {
    int position = 0;
    int Hp = 0;
    int Price = 0;
};

/// A rate of exchange.
struct DataExchange {
    int id = 0;
    int gold = 0;
    int gem = 0;
};

/// A song, in one language.
struct DataMusic {
    int MusicID = 0;
    std::string Name;
    std::string Author;
    int Difficulty = 0;
    std::string PianoSpectrum; ///< The song sheet's name.
    int Speed = 0;
    int NoteNum = 0;
    int NormalNum = 0;
    std::array<int, 6> stars{};
    int Loop_up = 0;
};

/// The classic song game's own tables, read once in the device's language. A missing or damaged file is an empty table.
class JsonManager {
public:
    static const JsonManager& getInstance();
    JsonManager();
    explicit JsonManager(std::string tableFolder);

    std::string folder;
    bool isChinese = false;

    std::map<int, DataConfigure> stageMap;
    std::vector<DataConfigure> stages;
    std::vector<DataConfigure> secondStages; ///< Those whose `Type` is not 1.
    std::map<int, DataMusic> songs;
    std::map<int, DataGrade> grades;
    std::map<int, DataInit> initialValues;
    std::map<int, DataText> texts;
    std::map<int, DataShopHp> heartShop; ///< By position in the file.
    std::map<int, DataExchange> exchanges;
    std::vector<int> clicks;

private:
    void readConfigure();
    void readExchange();
    void readGrade();
    void readInit();
    void readMusic();
    void readShopHp();
    void readText();
    void readClick();
};

} // namespace nivaro
