#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tarvock {

/// Takes note of what players do. It never fails.
class Analytics {
public:
    using Data = std::map<std::string, std::string>;

    virtual ~Analytics() = default;
    virtual void Send(std::string_view event, const Data& data) = 0;
};

void SendAnalyticsEvent(std::string_view event, const Analytics::Data& data = {});

}  // namespace tarvock
