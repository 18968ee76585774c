#pragma once

namespace tarvock {

void AddProviderTypes();

}  // namespace tarvock
