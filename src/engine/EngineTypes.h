#pragma once

namespace tarvock {

/// Lets data name the engine's components, nodes and kinds of resource.
void AddEngineTypes();

}  // namespace tarvock
