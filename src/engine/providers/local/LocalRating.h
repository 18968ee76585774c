#pragma once

#include <filesystem>

#include "engine/providers/Rating.h"

namespace tarvock {

/// A prompt for one to five stars, which asks once a launch until it has been answered. The answer stays on disk.
class LocalRating final : public Rating {
public:
    explicit LocalRating(const std::filesystem::path& userFolder) : file(userFolder / "rating.txt") {}

    bool IsDisabled() const override;
    bool CanRequest() const override;
    void Request() override;

private:
    std::filesystem::path file;
    bool hasAsked = false;
};

}  // namespace tarvock
