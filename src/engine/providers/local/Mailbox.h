#pragma once

#include <functional>
#include <map>

namespace tarvock {

/// Holds the local providers' answers back until a later frame, as a real service would.
class Mailbox {
public:
    void Post(std::function<void()> answer, double delayInSeconds = 0);
    /// Runs the answers that are due at this real time. Those they post wait for the next call.
    void Deliver(double realTime);

private:
    double now = 0;
    std::multimap<double, std::function<void()>> answers;
};

} // namespace tarvock
