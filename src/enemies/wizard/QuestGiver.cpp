/*
 * Watches a quest item and answers the player's visits. `OnFrame` polls the item and runs
 * `Complete` once when it is gone, while `OnPlayerIsNearQuestGiver` picks the words for the visit
 * by the state of the quest at that moment. Flags let the announcement, the start sound and the
 * reward each happen once in the life of the component.
 */
#include "enemies/wizard/QuestGiver.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphOwner.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {

void QuestGiver::Describe(Type<QuestGiver>& type) {
    type.Field("ItemToMonitor", &QuestGiver::ItemToMonitor);
    type.Field("InteractableObject", &QuestGiver::InteractableObject);
    type.Field("InteractableEvent", &QuestGiver::InteractableEvent);
    type.Field("InteractableDeathEvent", &QuestGiver::InteractableDeathEvent);
    type.Field("QuestCompletedText", &QuestGiver::QuestCompletedText);
    type.Field("Sounds", &QuestGiver::Sounds);
    type.Property("IsQuestComplete", &QuestGiver::IsQuestComplete);
    type.Operation("OnPlayerIsNearQuestGiver", &QuestGiver::OnPlayerIsNearQuestGiver);
    type.Operation("OnDeath", &QuestGiver::OnDeath);
}

// Both popups must exist as children, since they are used here without a check.
void QuestGiver::OnStart() {
    questPopup = Utils::FindChildObjectSingleDepth(&Owner(), "QuestPopup");
    questOverPopup = Utils::FindChildObjectSingleDepth(&Owner(), "QuestOverPopup");
    questPopup->SetActive(true);
    questOverPopup->SetActive(false);
}

void QuestGiver::OnFrame() {
    constexpr double kPeriod = 0.2;
    if (Time::Now() <= itemMonitorTime) return;
    itemMonitorTime = Time::Now() + kPeriod;
    // The order matters: the flag is touched only once the quest is complete. If the item becomes
    // active again later, the announcement is still not repeated.
    if (IsQuestComplete() && !std::exchange(hasSentQuestCompletedMessage, true)) Complete();
}

void QuestGiver::Complete() {
    GameManager& game = *GameManager::Me;
    PlayCustomSound("QuestCompleted");
    game.SetDarizaridsQuestCompleted(game.CurrentWorldNumber, game.CurrentLevelNumber);
    if (UIGameHUD::Me) UIGameHUD::Me->ShowMessageText(QuestCompletedText, UIGameHUD::kMessageSeconds);
    questPopup->SetActive(false);
}

// Asks for the state itself rather than the flag of `OnFrame`, so a player who is quick may get
// the reward up to 0.2 seconds before the announcement.
void QuestGiver::OnPlayerIsNearQuestGiver() {
    if (!IsQuestComplete()) {
        if (!std::exchange(playedQuestStartSound, true)) PlayCustomSound("QuestStart");
    } else if (!std::exchange(interactableEventSent, true)) {
        TellGraph(InteractableEvent);
        questOverPopup->SetActive(true);
        PlayCustomSound("QuestEnd");
    }
}

// Keeps no flag, so each call sends the event again; without a graph or an event there is no sound
// either.
void QuestGiver::OnDeath() {
    if (TellGraph(InteractableDeathEvent)) PlayCustomSound("Death");
}

bool QuestGiver::TellGraph(const std::string& event) {
    if (!InteractableObject || IsBlank(event)) return false;
    InteractableObject->SendEvent(event);
    return true;
}

}  // namespace tarvock
