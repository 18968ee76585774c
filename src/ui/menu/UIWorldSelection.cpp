/*
 * Sets up the world screen and passes the chosen world on. Initialize numbers the children of
 * "ButtonContainer" from 1, marks them open or closed and wires them to ButtonChooseWorld, which
 * stores the number and tells the main flow.
 */
#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/widgets/Button.h"
#include "ui/UIManager.h"
#include "ui/menu/UISelection.h"

namespace tarvock {
namespace {

// The opacity of a closed world's picture, where 1 is fully opaque.
constexpr float kClosedWorldAlpha = 0.2f;

}  // namespace

void UIWorldSelection::Describe(Type<UIWorldSelection>& type) {
    type.Base<UIScreenBase>();
    type.Operation("Initialize", &UIWorldSelection::Initialize);
    type.Operation("ButtonChooseWorld", &UIWorldSelection::ButtonChooseWorld);
}

void UIWorldSelection::Initialize() {
    const Ref<SceneObject> container = GetChildObject("ButtonContainer");
    if (!container) return LogError("Button container cannot be null");
    int world = 0;
    for (SceneObject* child : container->Children()) {
        const int worldNumber = ++world;
        const bool isOpen = GameManager::Me->IsWorldUnlocked(worldNumber) || SettingsManager::Me->UnlockAllLevels;
        const Ref<Button> button = child->GetComponent<Button>();
        button->interactable = isOpen;
        if (const auto image = Utils::FindChildComponent<Image>(child, "Image")) {
            // Only the alpha changes, so the tint stays. Open worlds are set back to 1, as they
            // may have been closed at the last Initialize.
            image->color.a = isOpen ? 1 : kClosedWorldAlpha;
        }
        if (const Ref<SceneObject> lock = Utils::FindChildObjectSingleDepth(child, "Lock")) lock->SetActive(!isOpen);
        // Keeps a repeated Initialize from wiring the button twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, worldNumber] { ButtonChooseWorld(worldNumber); });
    }
}

void UIWorldSelection::ButtonChooseWorld(int worldNumber) const {
    UIManager::Me->PlayButtonClickSound();
    // Stored before the event goes out, so that its handlers already find the new world.
    GameManager::Me->SetWorldNumber(worldNumber);
    GameManager::Me->SendMainStateEvent("Event.World.Selected");
}

}  // namespace tarvock
