#pragma once

namespace tarvock {

enum class BuffType { Poison, Fire };

}  // namespace tarvock
