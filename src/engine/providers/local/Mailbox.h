#pragma once

#include <functional>
#include <map>

namespace tarvock {

/// Holds the local providers' answers back until a later frame, as a real service would.
class Mailbox {
public:
    void Post(std::function<void()> answer, double realSeconds = 0);
    /// Runs the answers that are due.
    void Deliver();

private:
    std::multimap<double, std::function<void()>> answersByTime;
};

}  // namespace tarvock
