#pragma once

#include <string>

namespace nivaro {

struct HttpResponse;
struct ServerReply;

/// Tuning values of the basketball game, which a configuration server may replace.
class DataTest {
public:
    static DataTest& getInstance();

    /// Asks the build's configuration server, if it has one.
    void requestConfigList();
    /// `address` is a host and its port.
    void requestConfigList(const std::string& address);
    void loadData(const HttpResponse& response);

    int MAX_SPEED = 3400;
    /// Seconds.
    float DELAY_ADD_V_TIME = 0.1f;
    float ADD_V_RATE = 1.8f;
    /// Seconds.
    float TOUCH_ENABLE_TIME = 1;

private:
    void readConfigList(const ServerReply& reply);
};

} // namespace nivaro
