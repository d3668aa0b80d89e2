#pragma once

#include "game/data/Instrument.h"

#include <string>
#include <vector>

namespace nivaro {

/// What is fixed for a run: the language, the note samples and where each instrument keeps them.
class GlobalData {
public:
    static const GlobalData& getInstance();

    GlobalData();

    /// The folder of an instrument's samples; empty when it has none.
    static std::string getPatheByID(Instrument instrument);
    /// The folder of the chosen instrument.
    static std::string getMusicPath();
    /// Swaps the loaded samples. Safe on a worker thread.
    void changeMusicTypeByTypeID(Instrument from, Instrument to) const;
    void reLoadMusic() const;

    /// The sprite frame that stands for a game on share pictures and in the mix menu.
    static std::string getResoureWithModeID(int gameID);
    /// Splits at "|". An empty source or "null" leaves the list as it is.
    static void stringToVectorString(const std::string& source, std::vector<std::string>& list);

    static std::string getDocument(const std::string& path);
    static std::string getFileName(const std::string& path);
    std::string getNameWithLanguage(const std::string& path) const;

    bool isChinese;
    std::string languageSuffix;
    std::string platformSuffix = "_andriod";
    /// The 54 files that are preloaded from an instrument's folder.
    std::vector<std::string> noteSamples;

private:
    void init();
    void preloadSamples(const std::string& folder) const;
};

} // namespace nivaro
