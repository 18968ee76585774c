#pragma once

namespace tarvock {

void AddServiceTypes();

}  // namespace tarvock
