#pragma once

#include "engine/scene/Layer.h"

namespace nivaro {

class Layout;
class ListView;
class TextCaret;
class TextField;
enum class TextFieldEvent;
struct SubModeRow;

/// The browser's search: a panel that slides up with a text field, and lists the games whose names hold the text.
class searchLayer final : public Layer {
public:
    static std::unique_ptr<searchLayer> createSearchLayer();

    searchLayer();

    /// Slides in and takes the keyboard.
    void searchOut();
    void searchHide();

private:
    void addTopBar();
    void addField(Node& banner);
    void textFieldEvent(TextFieldEvent event);
    void event_deleteText();
    void reSetListByStr(const std::string& text);
    void createListLayer(const SubModeRow& subMode);
    void cursorBlink();

    Layout& root;
    TextField* field = nullptr;
    TextCaret* cursor = nullptr;
    Handle<ListView> results;
};

} // namespace nivaro
