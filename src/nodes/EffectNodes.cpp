#include "core/GameManager.h"
#include "core/Utils.h"
#include "core/effects/Animations.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/graphics/Renderer.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"

namespace tarvock {
namespace {

/// Plays a pooled effect at the object, or at a given place.
class PlayVFXAction final : public ActionNode {
public:
    static void Describe(Type<PlayVFXAction>& type) {
        type.Base<ActionNode>();
        type.Field("Vfx Id", &PlayVFXAction::vfxId);
        type.Field("Offset", &PlayVFXAction::offset);
        type.Field("Use Custom Position", &PlayVFXAction::useCustomPosition);
        type.Field("Custom Position", &PlayVFXAction::customPosition);
    }

private:
    void Act() override {
        const Vec2 custom = useCustomPosition.Get() ? customPosition.Get() : Vec2{};
        Utils::PlayVFX(vfxId.Get(), (custom.IsZero() ? Owner().Position() : custom) + offset.Get());
    }

    Input<std::string> vfxId;
    Input<Vec2> offset;
    Input<bool> useCustomPosition;
    Input<Vec2> customPosition;
};

/// Plays a sound. Off the screen the chain ends here instead, so this node belongs at its end.
class PlaySFXAction final : public FlowNode {
public:
    static void Describe(Type<PlaySFXAction>& type) {
        type.Base<FlowNode>();
        type.Field("Sfx Id", &PlaySFXAction::sfxId);
    }

private:
    void Run() override {
        if (!std::exchange(hasSearched, true)) renderer = Utils::FindRenderer(&Owner());
        if (renderer && !renderer->IsVisible()) return;
        if (const std::string& key = sfxId.Get(); !key.empty()) GameManager::Me->PlaySound(key);
        out.Fire();
    }

    Input<std::string> sfxId;
    Ref<Renderer> renderer;
    bool hasSearched = false;
};

/// Plays an animation of the character, or of the object's `AnimationPlayHelper`.
class PlayAnimationAction final : public WithComponent<WithEntity<ActionNode>, AnimationPlayHelper> {
public:
    static void Describe(Type<PlayAnimationAction>& type) {
        type.Base<ActionNode>();
        type.Field("Animation Id", &PlayAnimationAction::animationId);
        type.Field("Check if current Anim", &PlayAnimationAction::checkIfCurrent);
    }

private:
    void Act() override {
        const std::string& key = animationId.Get();
        if (key.empty()) return;
        if (Entity) {
            Entity->PlayAnim(key, checkIfCurrent.Get());
        } else if (component) {
            component->PlayAnim(key, checkIfCurrent.Get());
        }
    }

    Input<std::string> animationId;
    Input<bool> checkIfCurrent;
};

/// Shakes the camera with the impulse source of the character, or of the object.
class ShakeCameraAction final : public WithComponent<WithEntity<ActionNode>, ImpulseSource> {
private:
    void Act() override {
        if (Entity) {
            Entity->ShakeCamera();
        } else if (component) {
            component->Fire();
        }
    }
};

}  // namespace

void AddEffectNodes() {
    Types::Add<PlayVFXAction>("PlayVFXAction");
    Types::Add<PlaySFXAction>("PlaySFXAction");
    Types::Add<PlayAnimationAction>("PlayAnimationAction");
    Types::Add<ShakeCameraAction>("ShakeCameraAction");
}

}  // namespace tarvock
