/*
 * Asks for a rating at most once a launch, and takes the existence of the answer's file as the
 * sign never to ask again.
 */
#include "engine/providers/local/LocalRating.h"

#include "engine/base/Log.h"
#include "engine/providers/local/Screens.h"
#include "engine/storage/Files.h"

namespace tarvock {

bool LocalRating::IsDisabled() const {
    // With an error code the check does not throw, and a failure counts as not yet answered.
    std::error_code unreadable;
    return std::filesystem::exists(file, unreadable);
}

bool LocalRating::CanRequest() const {
    return !hasAsked && !IsDisabled() && !IsProviderScreenOpen();
}

void LocalRating::Request() {
    if (!CanRequest()) return;
    hasAsked = true;
    ShowRatingPrompt([this](int stars) {
        try {
            // Zero stars writes nothing, so the next launch may ask again.
            if (stars > 0) WriteWholeFile(file, fmt::format("{}\n", stars));
        } catch (const std::runtime_error& error) {
            LogError("The rating was not kept: {}", error.what());
        }
    });
}

}  // namespace tarvock
