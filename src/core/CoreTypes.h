#pragma once

namespace tarvock {

void AddCoreTypes();

}  // namespace tarvock
