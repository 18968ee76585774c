#pragma once

#include <functional>
#include <string>

#include "engine/scene/Engine.h"

namespace tarvock {

/// Opens addresses outside the game. Nothing is reported back.
class Links final : public Service {
public:
    /// Set by the window. Without one an address is only recorded.
    std::function<void(const std::string& address)> opener;

    void Open(const std::string& address);
    const std::string& LastOpened() const { return lastOpened; }

private:
    std::string lastOpened;
};

}  // namespace tarvock
