/*
 * Fetches replacement tuning numbers over HTTP and copies them into the public fields of one
 * shared object. The response passes through `loadData`, which parses it, to `readConfigList`,
 * which overwrites just the fields whose keys turn up. Until such a reply comes, the defaults in
 * the class stand.
 */
#include "game/bridge/DataTest.h"

#include "engine/core/Services.h"
#include "engine/io/HttpClient.h"
#include "game/BuildSettings.h"
#include "game/bridge/ServerReply.h"
#include "game/data/Fields.h"

#include <cmath>
#include <cstdlib>

namespace nivaro {

DataTest& DataTest::getInstance() {
    return service<DataTest>();
}

void DataTest::requestConfigList() {
    if (!buildSettings::configHost.empty())
        requestConfigList(std::string(buildSettings::configHost) + ":8080");
}

void DataTest::requestConfigList(const std::string& address) {
    httpClient().send({.url = "http://" + address + "/config/get_config.php?key=basket"},
                      [this](const HttpResponse& response) { loadData(response); });
}

void DataTest::loadData(const HttpResponse& response) {
    readConfigList(ServerReply(response));
}

void DataTest::readConfigList(const ServerReply& reply) {
    // Entries are applied in order, so a key that occurs twice ends with its later value.
    for (const ServerReply::Entry& entry : reply.messages) {
        const auto read = [&](const char* key, float& value) {
            if (const auto text = entry.text(key)) {
                // Text with no leading number reads as 0, "1.5x" as 1.5, and "inf" or "nan" are
                // stored as 0.
                const float number = std::strtof(text->c_str(), nullptr);
                value = std::isfinite(number) ? number : 0;
            }
        };
        if (const auto text = entry.text("MAX_SPEED"))
            MAX_SPEED = leadingInt(*text);
        read("DELAY_ADD_V_TIME", DELAY_ADD_V_TIME);
        read("ADD_V_RATE", ADD_V_RATE);
        read("TOUCH_ENABLE_TIME", TOUCH_ENABLE_TIME);
    }
}

} // namespace nivaro
