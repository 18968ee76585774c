#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/providers/Adverts.h"

// The screens of the local providers: templates under data/Providers, which lie over the game and hold it still.
namespace tarvock {

/// One line of a list of achievements or scores.
struct Record {
    std::string title;
    std::string detail;
    bool isEarned = true;
};

/// Only one is open at a time; while it is, the others do not show.
bool IsProviderScreenOpen();

void ShowAdvertCard(AdvertKind kind, std::function<void(bool watchedToTheEnd)> closed);
/// No stars means "not now".
void ShowRatingPrompt(std::function<void(int stars)> answered);
void ShowRecords(const std::string& heading, const std::vector<Record>& records);
void ShowNotice(const std::string& text);

}  // namespace tarvock
