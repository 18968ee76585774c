#pragma once

namespace tarvock {

void AddAnimationTypes();

}  // namespace tarvock
