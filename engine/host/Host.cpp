/*
 * Passes requests to the host service in use and supplies the fallbacks of a host that overrides
 * nothing.
 */
#include "engine/host/Host.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/io/Language.h"

namespace nivaro {

// Read once, since another thread may set it to null between test and use.
HostListener& Host::listener() {
    HostListener* current = listener_;
    return current ? *current : nobody;
}

void Host::showMessageBox(const std::string& title, const std::string& text) {
    logWarning("{}: {}", title, text);
}

bool Host::isTaiWanChinese() {
    return isTraditionalChinese();
}

Host& host() {
    return service<Host>();
}

void showMessageBox(const std::string& title, const std::string& text) {
    host().showMessageBox(title, text);
}

} // namespace nivaro
