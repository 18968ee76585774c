/*
 * Registers the types of the provider screens and the service registry by name, and ties
 * ProviderSettings to the resource path from which Providers loads it.
 */
#include "engine/providers/ProviderTypes.h"

#include "engine/data/Type.h"
#include "engine/providers/ProviderSettings.h"
#include "engine/providers/local/ProviderScreen.h"
#include "engine/providers/local/ServiceRegistry.h"

namespace tarvock {

void AddProviderTypes() {
    Types::Add<ProviderScreenHolder>("ProviderScreenHolder");
    Types::Add<ProviderScreen>("ProviderScreen");
    Types::Add<AdvertCountdown>("AdvertCountdown");
    Types::Add<ServiceRegistry>("ServiceRegistry");
    Types::AddFolder<ProviderSettings>(ProviderSettings::kPath);
}

}  // namespace tarvock
