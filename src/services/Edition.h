#pragma once

#include <string>

#include "engine/data/Type.h"

namespace tarvock {

/// The build settings of one edition: a file of data/Editions.
struct Edition final : DataAsset {
    /// Its ending names the store edition.
    std::string applicationId;
    bool standalone = false;
    bool standaloneMacOS = false;

    static void Describe(Type<Edition>& type) {
        type.Field("applicationId", &Edition::applicationId);
        type.Field("standalone", &Edition::standalone);
        type.Field("standaloneMacOS", &Edition::standaloneMacOS);
    }
};

}  // namespace tarvock
