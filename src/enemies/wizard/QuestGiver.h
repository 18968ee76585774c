#pragma once

#include "core/sound/SoundTable.h"
#include "engine/scene/Component.h"

namespace tarvock {

class GraphOwner;

/// The friendly wizard in a level with a side quest. The quest is done when its item is gone; when the player then
/// comes back to him, he tells a graph, such as a door's.
class QuestGiver final : public Component {
public:
    Ref<SceneObject> ItemToMonitor;
    Ref<GraphOwner> InteractableObject;
    std::string InteractableEvent;
    std::string InteractableDeathEvent = "door.close";
    std::string QuestCompletedText = "Completed Darizarid's Quest!";
    SoundTable Sounds;

    static void Describe(Type<QuestGiver>& type);

    bool IsQuestComplete() const { return !ItemToMonitor || !ItemToMonitor->IsActiveSelf(); }
    void OnPlayerIsNearQuestGiver();
    void OnDeath();
    void PlayCustomSound(std::string_view key, bool important = true) const { Sounds.Play(key, important); }

private:
    void OnStart() override;
    void OnFrame() override;
    void Complete();
    bool TellGraph(const std::string& event);

    Ref<SceneObject> questPopup;
    Ref<SceneObject> questOverPopup;
    double itemMonitorTime = 0;
    bool hasSentQuestCompletedMessage = false;
    bool playedQuestStartSound = false;
    bool interactableEventSent = false;
};

}  // namespace tarvock
