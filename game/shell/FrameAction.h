#pragma once

#include "engine/draw/Sprite.h"

#include <map>

namespace nivaro {

/// A sprite that plays runs of numbered sheet frames, each stored under the prefix of its frames' names.
class FrameAction final : public Sprite {
public:
    struct Animation {
        std::vector<SpriteFrame> frames;
        /// Seconds for each frame.
        float delay = 0.05f;
    };

    /// Takes prefix + "1.png" to prefix + count + ".png", without those that are not loaded.
    void addFrameActor(const std::string& prefix, int count);
    /// The same from picture files of their own; beyond nine frames the numbers have two digits ("01.png").
    void addFrameFiles(const std::string& prefix, int count);
    /// The key keeps the delay for later plays. An unknown key changes nothing.
    void play(const std::string& key, float delay, bool loop, std::function<void()> onEnd = {});
    void playAnimate(const std::string& key, bool loop, std::function<void()> onEnd = {});

    /// Chooses the idle picture, which `playDefaultAnimate` stops on.
    void setDefaultAnimate(const std::string& prefix, int index);
    void playDefaultAnimate();

    /// The size of the first frame of what was played last, or else its own.
    Size getContentSize() const;

    /// Null, or empty, for an unknown key.
    const Animation* getAnimationForKey(const std::string& key) const;
    Action getAnimateForKey(const std::string& key) const;

private:
    void onPlayEndEvt();

    std::map<std::string, Animation> animations;
    SpriteFrame idle;
    std::string playing;
    std::function<void()> endCallback;
};

} // namespace nivaro
