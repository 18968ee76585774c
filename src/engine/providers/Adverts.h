#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace tarvock {

/// How a rewarded advert ended. Only `Finished` earns the reward.
enum class AdShowResult { Failed, Skipped, Finished };

enum class AdvertKind { Interstitial, Rewarded };

/// One advert of a network, which can be shown once. No event comes after it has been destroyed.
class NetworkAdvert {
public:
    enum class Event { Loaded, FailedToLoad, FailedToShow, RewardEarned, Closed };
    using Listener = std::function<void(Event)>;

    virtual ~NetworkAdvert() = default;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// A source of adverts that are loaded one at a time, by advert unit.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual std::unique_ptr<NetworkAdvert> Load(AdvertKind kind, std::string_view unitId,
                                                NetworkAdvert::Listener listener) = 0;
};

/// A source of adverts that keeps its placements filled by itself, once started.
class AdService {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnAdServiceReady(std::string_view /*placement*/) {}
        virtual void OnAdServiceError(std::string_view /*message*/) {}
        virtual void OnAdServiceStart(std::string_view /*placement*/) {}
        virtual void OnAdServiceFinish(std::string_view placement, AdShowResult result) = 0;
    };

    static constexpr std::string_view kDefaultPlacement = "video";
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

    virtual ~AdService() = default;
    /// Null stops the events.
    virtual void SetListener(Listener* listener) = 0;
    virtual void Start(std::string_view gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement) = 0;
};

}  // namespace tarvock
