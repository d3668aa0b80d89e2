#pragma once

#include "apps/drive/Harness.h"
#include "apps/drive/Inspection.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "game/shell/ChangeSceneLoad.h"

#include <gmock/gmock.h>

#include <functional>
#include <typeinfo>

namespace nivaro {

/// The fixture of every test that plays the game; `Harness` has the rest of its operations. A missing resource fails
/// the test, and so does asking for something that is not on the screen.
///
///     TEST_F(RaceTest, AWrongTapEndsTheRace) {
///         settings().setInt("coins", 0);
///         auto& race = openGame<Mode1>(10003);
///         tap({80, 400});
///         waitFor<GameOverSence>();
///         EXPECT_TRUE(heard("over.mp3"));
///     }
class GameTest : public testing::Test, public Harness {
public:
    using Texts = std::vector<std::string>;

    // Before the launch

    void useLanguage(const std::string& code);
    /// 768 x 1024 in place of 640 x 1136.
    void useTablet();

    // Going somewhere. Each of these boots first if the game has not been launched.

    /// Answers the screen's main layer.
    template <class Kind = Node>
    Kind& openScreen(Screen type, int game = 0, int mode = 1) {
        bootOnce();
        open(static_cast<int>(type), game, mode);
        return get<Kind>(director().runningScene()->mainLayer());
    }
    template <class Kind = Node>
    Kind& openGame(int game, int mode = 1) {
        return openScreen<Kind>(Screen::game, game, mode);
    }
    /// Shows a new scene that holds nothing but this node, for trying a dialog or a widget alone.
    template <class Kind, class... Arguments>
    Kind& showAlone(Arguments&&... arguments) {
        bootOnce();
        auto node = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        Kind& shown = *node;
        showScene(Scene::with(std::move(node)));
        return shown;
    }
    /// Call `bootOnce` before building the scene.
    void showScene(std::unique_ptr<Scene> scene);
    /// Boots as a returning player, whose balance and tile colour the main menu leaves alone, and shows an empty scene.
    /// A fresh install is `boot`.
    void bootOnce();

    // Time. To move only the wall clock, use `manualClock()`.

    void stepSeconds(double seconds);
    /// Answers how many frames it took; fails when the time runs out first.
    int stepUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    /// Steps until a node of that class is visible and no scene change is under way.
    template <class Kind>
    Kind& waitFor(double limitSeconds = 30) {
        stepUntil([] { return isSettled() && find<Kind>() != nullptr; }, limitSeconds);
        return get<Kind>();
    }

    // Touches

    using Harness::tap;
    /// On its middle.
    void tap(const Node& node);
    /// Each taps the frontmost visible match that is within reach. A picture matches with or without its folders.
    void tapText(const std::string& text);
    void tapPicture(const std::string& picture);
    void tapName(const std::string& name);
    void drag(Vec2 from, Vec2 to, int frames = 10);
    void hold(Vec2 point, int frames);

    // The screen. Each looks at visible nodes, below `root` or else in the running scene.

    /// In drawing order.
    template <class Kind>
    static std::vector<Kind*> findAll(Node* root = nullptr) {
        std::vector<Kind*> found;
        for (Node* node : root ? visibleNodes(root) : visibleNodes())
            if (auto* match = dynamic_cast<Kind*>(node))
                found.push_back(match);
        return found;
    }
    /// The first of that class, `root` before all others; null when there is none.
    template <class Kind>
    static Kind* find(Node* root = nullptr) {
        if (auto* itself = dynamic_cast<Kind*>(root))
            return itself;
        const std::vector<Kind*> found = findAll<Kind>(root);
        return found.empty() ? nullptr : found.front();
    }
    /// As `find`, but it must be there.
    template <class Kind>
    static Kind& get(Node* root = nullptr) {
        if (Kind* found = find<Kind>(root))
            return *found;
        failFor(std::string("no node of class ") + typeid(Kind).name());
    }

    /// The router's current screen.
    Screen screen() const { return static_cast<Screen>(screenType()); }
    /// The frontmost match, or null.
    static Node* findText(const std::string& text, Node* root = nullptr);
    static Node* findPicture(const std::string& picture, Node* root = nullptr);
    static Node* findName(const std::string& name, Node* root = nullptr);
    static Texts texts(Node* root = nullptr);
    static Texts pictures(Node* root = nullptr);
    /// No scene change is pending or under way.
    static bool isSettled();

    // The outside, since the start or since `forgetEvents`

    /// The files played, as the game named them.
    Texts sounds();
    /// How often a file was played, named with or without its folders.
    int heard(const std::string& file);
    /// As "showVideo" or "share(en, 12)".
    Texts hostCalls();
    /// The texts of the message boxes.
    Texts messages();
    void forgetEvents() { eventLog().take(); }

    /// For a test of what happens without that resource.
    void allowMissing(const std::string& file) { allowedMissing.push_back(file); }

protected:
    void onMissing(const std::string& file) override;

private:
    /// Ends the test, saying what is on the screen.
    [[noreturn]] static void failFor(const std::string& reason);
    void tapFrontmost(const std::vector<Node*>& matches, const std::string& description);

    Texts allowedMissing;
};

} // namespace nivaro
