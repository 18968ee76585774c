#pragma once

#include "engine/data/DataNode.h"

namespace tarvock {

/// Turns an object's `map`, `legend`, `fill` and `outline` into the tiles and children they stand for.
/// docs/data.md describes them.
DataNode ExpandLevelMap(const DataNode& object);

}  // namespace tarvock
