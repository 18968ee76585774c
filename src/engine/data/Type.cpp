/*
 * `DescribedType` calls this before a component's own `Describe`, so data can set `enabled`.
 */
#include "engine/data/Type.h"

namespace tarvock {

void DescribeComponent(TypeInfo& info) {
    Type<Component> type(info);
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.Operation("SetEnabled", &Component::SetEnabled);
}

}  // namespace tarvock
