#pragma once

namespace tarvock {

void AddUITypes();

}  // namespace tarvock
