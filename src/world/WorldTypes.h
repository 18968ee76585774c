#pragma once

namespace tarvock {

void AddWorldTypes();

}  // namespace tarvock
