#pragma once

namespace tarvock {

/// Lets data name the graph owners and the runtime's own nodes.
void AddGraphTypes();

}  // namespace tarvock
