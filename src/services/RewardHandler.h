#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/providers/Adverts.h"

namespace tarvock {

/// Who wants to hear how a rewarded advert ended. It is not called once the requester is gone.
struct RewardHandler {
    Ref<Object> requester;
    /// For analytics, such as "AdWatchedForCoins".
    std::string name;
    std::function<void(AdShowResult)> handle;

    explicit operator bool() const { return handle != nullptr; }
    void operator()(AdShowResult result) const {
        if (requester && handle) handle(result);
    }
};

}  // namespace tarvock
