#pragma once

#include <filesystem>

#include "engine/providers/ProviderSettings.h"
#include "engine/providers/local/Mailbox.h"

namespace tarvock {

/// What a local provider works with.
struct Surroundings {
    std::filesystem::path userFolder;
    const ProviderSettings& settings;
    Mailbox& mailbox;
};

}  // namespace tarvock
