#pragma once

#include <filesystem>

#include "engine/providers/Sharing.h"

namespace tarvock {

/// Shares a picture by writing it as a PNG into the user folder, and telling the player where it is.
class LocalSharing final : public Sharing {
public:
    explicit LocalSharing(const std::filesystem::path& userFolder) : folder(userFolder / "shared") {}

    void SharePicture(const Picture& picture, std::string_view name, std::string_view message) override;

private:
    std::filesystem::path folder;
};

}  // namespace tarvock
