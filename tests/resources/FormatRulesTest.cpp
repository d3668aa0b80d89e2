// The rules of particle and keyframe files are written twice: in the pipeline, which stops a bad file at the build,
// and in the engine, which reads it.

#include "engine/animation/KeyframeData.h"
#include "engine/animation/ParticleData.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "tests/fuzz/ScratchPackage.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace nivaro {
namespace {

/// Nothing for a file that is turned away.
using Pictures = std::optional<std::set<std::string>>;

// What both readers made of one file. An empty set means accepted without pictures, which differs
// from no set at all.
struct Verdict {
    std::string name;
    Pictures pipeline;
    Pictures engine;
};

// Going through a set drops order and repeats, so the lists a, b, a and b, a compare as equal.
template <class Data>
Pictures picturesOf(const Parsed<Data>& parsed) {
    const std::vector<std::string>& names = parsed.data.pictures.names;
    return parsed ? Pictures({names.begin(), names.end()}) : std::nullopt;
}

Verdict verdictOn(const JsonReader& file) {
    const std::string text = file["text"].text();
    Verdict verdict{.name = file["name"].text(),
                    .engine = file["kind"].text() == "particles" ? picturesOf(parseParticles(text))
                                                                 : picturesOf(parseKeyframes(text))};
    // A missing list means that the pipeline refused the file. The set is made before the loop so
    // that an accepted file without pictures still gets one.
    if (file["pictures"])
        verdict.pipeline.emplace();
    for (const JsonReader& picture : file["pictures"].items())
        verdict.pipeline->insert(picture.text());
    return verdict;
}

std::vector<Verdict> verdicts(const std::string& arguments) {
    const TemporaryFolder folder;
    const std::string output = folder.path() + "verdicts.json";
    // The arguments go in as they are, so a caller must quote a path itself. `-B` keeps Python
    // from leaving compiled files in the source tree.
    const std::string command = fmt::format("'{}' -B '{}/tests/resources/format_verdicts.py' {} >'{}'", NIVARO_PYTHON,
                                            NIVARO_SOURCE, arguments, output);
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::vector<Verdict> all;
    const std::string fault = JsonReader::parse(fileBytes(output), [&](const JsonReader& root) {
        for (const JsonReader& file : root.items())
            all.push_back(verdictOn(file));
    });
    EXPECT_EQ(fault, "");
    return all;
}

TEST(FormatRulesTest, BothAcceptEveryFileOfThePackageAndFindTheSamePictures) {
    const std::vector<Verdict> files = verdicts("'" + defaultPackageFolder() + "'");
    // Strictly more, so the script must report further files than these two kinds have.
    EXPECT_GT(files.size(), packageFiles("", ".ExportJson").size() + packageFiles("", ".csb").size());
    for (const Verdict& file : files) {
        // Needed beside the comparison below, which two refusals would also satisfy.
        EXPECT_TRUE(file.pipeline) << file.name;
        EXPECT_EQ(file.engine, file.pipeline) << file.name;
    }
}

// The pipeline may be the stricter of the two.
TEST(FormatRulesTest, ThePipelineLetsNothingThroughThatTheEngineTurnsAway) {
    int accepted = 0;
    for (const Verdict& file : verdicts("")) {
        accepted += file.pipeline.has_value();
        // A refusal by the pipeline passes whatever the engine says. If the pipeline finds one
        // picture and the engine refuses the file, the two differ and the check fails.
        EXPECT_TRUE(!file.pipeline || file.engine == file.pipeline) << file.name;
    }
    // If the pipeline refused everything, the loop would pass without proving anything.
    EXPECT_GT(accepted, 100);
}

} // namespace
} // namespace nivaro
