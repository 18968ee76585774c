/*
 * Simulates an ad network and an ad service on the local machine: the configured supply decides
 * the outcome, a card on screen takes the place of the advert, and the mailbox brings the events
 * later. A network advert starts loading on construction, can be shown once and reports to its own
 * listener. The service keeps one stock for both placements, empties it when a card goes up and
 * orders the next at once. Both refuse to show while another provider screen is open.
 */
#include "engine/providers/local/LocalAdverts.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/providers/local/Screens.h"

namespace tarvock {
namespace {

// Real seconds until a load is answered. Having no supply takes the usual 0.1 as well, so that
// refusal comes as quickly as an advert would.
double LoadingTime(AdvertSupply supply) {
    constexpr double kUsual = 0.1;
    constexpr double kSlow = 8;
    return supply == AdvertSupply::Slow ? kSlow : kUsual;
}

class LocalAdvert final : public NetworkAdvert {
public:
    LocalAdvert(AdvertKind kind, AdvertSupply supply, Mailbox& mailbox, Listener listener)
        : kind(kind), supply(supply), mailbox(mailbox), state(std::make_shared<State>(State{std::move(listener)})) {
        // Without supply the load itself fails, while a failing supply loads normally and then
        // fails in Show.
        Raise(mailbox, state, supply == AdvertSupply::None ? Event::FailedToLoad : Event::Loaded, LoadingTime(supply));
    }

    bool IsLoaded() const override { return state->isLoaded; }

    void Show() override {
        // The exchange comes first, so even a refused attempt uses the advert up.
        if (!std::exchange(state->isLoaded, false) || supply == AdvertSupply::Failing || IsProviderScreenOpen()) {
            return Raise(mailbox, state, Event::FailedToShow);
        }
        // An advert destroyed while its card is up hears no more of it. The mailbox is held by
        // reference and has to outlive the card.
        ShowAdvertCard(kind, [kind = kind, &mailbox = mailbox, advert = std::weak_ptr(state)](bool watchedToTheEnd) {
            // Posted before Closed, and the mailbox keeps the order of equal times, so the
            // listener learns of the reward first.
            if (kind == AdvertKind::Rewarded && watchedToTheEnd) Raise(mailbox, advert, Event::RewardEarned);
            Raise(mailbox, advert, Event::Closed);
        });
    }

private:
    /// Held weakly by events on their way, and strongly during one: the listener may destroy the advert.
    struct State {
        Listener listener;
        bool isLoaded = false;
    };

    static void Raise(Mailbox& mailbox, const std::weak_ptr<State>& advert, Event event, double delay = 0) {
        const auto raise = [advert, event] {
            if (const auto alive = advert.lock()) {
                // Set before the listener runs, so that it can call Show straight from Loaded.
                if (event == Event::Loaded) alive->isLoaded = true;
                alive->listener(event);
            }
        };
        mailbox.Post(raise, delay);
    }

    AdvertKind kind;
    AdvertSupply supply;
    Mailbox& mailbox;
    std::shared_ptr<State> state;
};

}  // namespace

std::unique_ptr<NetworkAdvert> LocalAdNetwork::Load(AdvertKind kind, std::string_view /*unitId*/,
                                                    NetworkAdvert::Listener listener) {
    return std::make_unique<LocalAdvert>(kind, around.settings.adNetwork, around.mailbox, std::move(listener));
}

void LocalAdService::Start(std::string_view gameId, bool testMode) {
    LogInfo("Advert service started for {}{}", gameId, testMode ? " in test mode" : "");
    Refill();
}

bool LocalAdService::IsReady(std::string_view placement) const {
    return isFilled && (placement == kDefaultPlacement || placement == kRewardedPlacement);
}

void LocalAdService::Show(std::string_view placement) {
    // The callback needs its own copy, since the view may not last until the card is closed.
    const std::string name(placement);
    if (!IsReady(placement) || around.settings.adService == AdvertSupply::Failing || IsProviderScreenOpen()) {
        return Finish(name, AdShowResult::Failed);
    }
    // Empties the stock before the listener hears of the start, so IsReady is already false inside
    // OnAdServiceStart.
    Refill();
    if (listener) listener->OnAdServiceStart(placement);
    const AdvertKind kind = placement == kRewardedPlacement ? AdvertKind::Rewarded : AdvertKind::Interstitial;
    ShowAdvertCard(kind, [this, name](bool watchedToTheEnd) {
        Finish(name, watchedToTheEnd ? AdShowResult::Finished : AdShowResult::Skipped);
    });
}

void LocalAdService::Refill() {
    isFilled = false;
    const auto arrive = [this] {
        // If nothing arrives, the stock stays empty until the next Start, because Show refuses
        // before it gets to Refill.
        isFilled = around.settings.adService != AdvertSupply::None;
        if (!listener) return;
        if (!isFilled) return listener->OnAdServiceError("no adverts to show");
        listener->OnAdServiceReady(kDefaultPlacement);
        listener->OnAdServiceReady(kRewardedPlacement);
    };
    around.mailbox.Post(arrive, LoadingTime(around.settings.adService));
}

void LocalAdService::Finish(const std::string& placement, AdShowResult result) {
    // The answer holds a plain pointer to this service, which must outlive it. The listener is
    // looked up on delivery, so one set in the meantime gets the result.
    around.mailbox.Post([this, placement, result] {
        if (listener) listener->OnAdServiceFinish(placement, result);
    });
}

}  // namespace tarvock
