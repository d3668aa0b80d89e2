#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Timers.h"

#include <optional>

namespace nivaro {

class Node;
struct ServerReply;

/// One app that the server would like promoted.
struct tagMsgContent {
    std::string id;
    std::string imgName;
    std::string clickTimes;
    /// Its package name.
    std::string appName;
    std::string priority;
    std::string link_android;
    std::string link_ios;
    std::string downFileLink;
};

/// Takes turns among the promoted apps, starting over each day, and shows the picture of one in a `PushPopup`.
class PushPromotion {
public:
    /// A picture that is not in the writable folder yet.
    struct Download {
        std::string link;
        std::string fileName;
    };

    PushPromotion();

    /// The name of a server's picture in the writable folder: "push/abc.png" becomes "abc_en.png".
    static std::string getName(std::string_view imgName);

    /// Adds the reply's apps to the list and shows the next one, or answers what must be fetched first.
    std::optional<Download> showPush(const ServerReply& reply);
    /// Keeps the fetched picture and shows it.
    void takePicture(std::string_view picture);

    /// Set once a popup has opened.
    bool runOver = false;

private:
    const tagMsgContent& entryFor(int turn) const;
    static bool SaveFile(const std::string& fileName, std::string_view data);
    void createImg();
    void waitforReplace() { createImg(); }

    std::vector<tagMsgContent> entries;
    std::string pictureFile;
    std::string storeLink;
    Handle<Node> popup;
    Timers timers;
};

} // namespace nivaro
