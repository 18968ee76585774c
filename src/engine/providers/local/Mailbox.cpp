/*
 * Queues answers by the real time they fall due, keeping the posting order for equal times.
 */
#include "engine/providers/local/Mailbox.h"

#include "engine/base/Time.h"

namespace tarvock {

void Mailbox::Post(std::function<void()> answer, double realSeconds) {
    answersByTime.emplace(Time::RealNow() + realSeconds, std::move(answer));
}

void Mailbox::Deliver() {
    while (!answersByTime.empty() && answersByTime.begin()->first < Time::RealNow()) {
        // Taken out before it runs, so an answer can safely post others.
        answersByTime.extract(answersByTime.begin()).mapped()();
    }
}

}  // namespace tarvock
