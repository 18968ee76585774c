#pragma once

#include "engine/providers/Adverts.h"
#include "engine/providers/local/Surroundings.h"

namespace tarvock {

/// A network whose every advert is our own card.
class LocalAdNetwork final : public AdNetwork {
public:
    explicit LocalAdNetwork(Surroundings around) : around(std::move(around)) {}

    std::unique_ptr<NetworkAdvert> Load(AdvertKind kind, std::string_view unitId,
                                        NetworkAdvert::Listener listener) override;

private:
    Surroundings around;
};

/// An advert service whose every advert is our own card.
class LocalAdService final : public AdService {
public:
    explicit LocalAdService(Surroundings around) : around(std::move(around)) {}

    void SetListener(Listener* newListener) override { listener = newListener; }
    void Start(std::string_view gameId, bool testMode) override;
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement) override;

private:
    void Refill();
    void Finish(const std::string& placement, AdShowResult result);

    Surroundings around;
    Listener* listener = nullptr;
    bool isFilled = false;
};

}  // namespace tarvock
