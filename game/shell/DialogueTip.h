#pragma once

#include "game/shell/BaseLayer.h"

#include <functional>

namespace nivaro {

/// A question with a yes and a no, over whatever is on the screen.
///
///     DialogueTip::create({.tip = "Back to the menu?", .onOk = [this] { leave(); }});
class DialogueTip final : public BaseLayer {
public:
    /// Empty texts ask to confirm spending diamonds; empty callbacks are skipped.
    struct Question {
        std::string tip;
        std::string okText;
        std::function<void()> onOk;
        std::string cancelText;
        std::function<void()> onCancel;
    };

    /// Shows it on the running scene.
    static DialogueTip& create(Question question);

    explicit DialogueTip(Question question);

private:
    void addSide(Node& panel, float share, const std::string& caption, std::function<void()> onTap);
    void event_OK();
    void event_Cancel();
    void answer(const std::function<void()>& callback);
    void removedialogue() { remove(); }

    Question question;
    bool answered = false;
};

} // namespace nivaro
