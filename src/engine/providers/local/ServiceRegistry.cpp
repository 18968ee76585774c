/*
 * Ties the data keys to the fields of the registry and its entries; both lists hold the same entry
 * type, so achievements and leaderboards take the same four keys.
 */
#include "engine/providers/local/ServiceRegistry.h"

#include "engine/data/Type.h"

namespace tarvock {

void ServiceRegistry::Entry::Describe(Type<Entry>& type) {
    type.Field("name", &Entry::name);
    type.Field("platformId", &Entry::platformId);
    type.Field("title", &Entry::title);
    type.Field("description", &Entry::description);
}

void ServiceRegistry::Describe(Type<ServiceRegistry>& type) {
    type.Field("achievements", &ServiceRegistry::achievements);
    type.Field("leaderboards", &ServiceRegistry::leaderboards);
}

}  // namespace tarvock
