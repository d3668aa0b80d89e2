#pragma once

#include "engine/ui/Layout.h"

namespace nivaro {

class TextField;

/// The white bar that blinks behind the last character of a text field while it has the keyboard. Add it to the field.
class TextCaret final : public Layout {
public:
    TextCaret(const TextField& field, Size size);

    /// Call it after every event of the field.
    void follow();

private:
    const TextField& field;
};

} // namespace nivaro
