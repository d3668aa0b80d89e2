#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

class Label;

/// A dark veil that says "Loading..." and takes every touch until its owner removes it.
class LoadingLayer final : public Layer {
public:
    LoadingLayer();

    /// Shows `text` until the dots next change.
    void initString(const std::string& text);

private:
    void updateLoading();

    Label* loadingLabel = nullptr;
    int loadingIndex = 0;
};

} // namespace nivaro
