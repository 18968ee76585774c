#pragma once

#include "engine/data/DataNode.h"

namespace tarvock {

/// An object's data laid over its `base`, with the same done for all its children. A map is left as it is.
DataNode Inherit(const DataNode& object);

/// `Inherit`, and then every map turned into tiles and children.
DataNode ResolveObject(const DataNode& object);

}  // namespace tarvock
