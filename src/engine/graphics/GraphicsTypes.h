#pragma once

namespace tarvock {

void AddGraphicsTypes();

}  // namespace tarvock
