#pragma once

#include <filesystem>

#include "engine/providers/Analytics.h"

namespace tarvock {

/// Writes one line of JSON for each event to analytics.jsonl. When that is full it replaces analytics.old.jsonl.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t kLargestFile = 256 * 1024;

    explicit LocalAnalytics(std::filesystem::path userFolder) : folder(std::move(userFolder)) {}

    void Send(std::string_view event, const Data& data) override;

private:
    std::filesystem::path folder;
};

}  // namespace tarvock
