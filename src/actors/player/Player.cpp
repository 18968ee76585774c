/*
 * Sets the hero up, ties his states to their handlers and turns the outcome of a frame into
 * movement and animation. Creation finds the script owners, defines the states and, outside the
 * menus, equips the saved items; the start then enters Normal, which has to be defined by that
 * time. From there the state handlers set the speed, and the late step moves by it and picks an
 * animation from the state, the ground flags and the directions. Death leads to Respawn, in which
 * the late step adds nothing to what the base class does.
 */
#include "actors/player/Player.h"

#include "actors/pets/Pet.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphOwner.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

constexpr float kSlowestRun = 100;
constexpr float kFastestRun = 200;
constexpr int kUsualJumps = 2;
// The jump off the ground is included, so four leaves three for the air.
constexpr int kMostJumps = 4;
constexpr float kClingingSlideTime = 3;
constexpr float kShortestDash = 0.1f;
constexpr float kLongestDash = 1;

/// The id of the equipped item of a type. With none equipped, the starting item is given back.
std::string EquippedOrStartingItem(const GameManager::StartingItem& starting) {
    std::string id = GameManager::Me->GetItemEquipped(starting.type);
    if (!IsBlank(id)) return id;
    // An empty slot is filled in the GameManager too, not just in the returned id. The purchase
    // comes before the equipping.
    GameManager::Me->BuyItem(starting.id);
    GameManager::Me->SetItemEquipped(starting.type, starting.id);
    return std::string(starting.id);
}

}  // namespace

void Player::Describe(Type<Player>& type) {
    type.Base<Entity>();
    type.Field("JumpSpeed", &Player::JumpSpeed);
    type.Field("NumJumpsAllowedInAir", &Player::NumJumpsAllowedInAir);
    type.Field("JumpHBoost", &Player::JumpHBoost);
    type.Field("VariableJumpTime", &Player::VariableJumpTime);
    type.Field("JumpGraceTime", &Player::JumpGraceTime);
    type.Field("JumpBufferTime", &Player::JumpBufferTime);
    type.Field("SpringJumpSpeed", &Player::SpringJumpSpeed);
    type.Field("SpringJumpVariableTime", &Player::SpringJumpVariableTime);
    type.Field("wallSlideEnabled", &Player::wallSlideEnabled);
    type.Field("wallJumpEnabled", &Player::wallJumpEnabled);
    type.Field("WallJumpForceTime", &Player::WallJumpForceTime);
    type.Field("WallJumpHSpeed", &Player::WallJumpHSpeed);
    type.Field("WallJumpCheckDist", &Player::WallJumpCheckDist);
    type.Field("WallSlideStartMax", &Player::WallSlideStartMax);
    type.Field("WallSlideTime", &Player::WallSlideTime);
    type.Field("clingTime", &Player::clingTime);
    type.Field("DashSpeed", &Player::DashSpeed);
    type.Field("EndDashSpeed", &Player::EndDashSpeed);
    type.Field("EndDashUpMult", &Player::EndDashUpMult);
    type.Field("DashTime", &Player::DashTime);
    type.Field("DashCooldown", &Player::DashCooldown);
    type.Field("LadderClimbSpeed", &Player::LadderClimbSpeed);
    type.Field("DuckingFrictionMultiplier", &Player::DuckingFrictionMultiplier);
    type.Field("RespawnTime", &Player::RespawnTime);
    type.Field("ledgeClimbTime", &Player::ledgeClimbTime);
    type.Field("extraPosOnClimb", &Player::extraPosOnClimb);
    type.Field("spriteScaleJump", &Player::spriteScaleJump);
    type.Field("spriteScaleLand", &Player::spriteScaleLand);
    type.Field("myNormalCollider", &Player::myNormalCollider);
    type.Field("myDuckingCollider", &Player::myDuckingCollider);
    type.Field("isMenuDemo", &Player::isMenuDemo);
    type.Field("NumApples", &Player::NumApples);
    type.Field("NumCoins", &Player::NumCoins);
    type.Field("PickedItem", &Player::PickedItem);
    type.Field("CollidedItem", &Player::CollidedItem);
    type.Property("State", &Player::State);
    type.Property("CanDuck", &Player::CanDuck);
    type.Property("jumpIsInsideBuffer", &Player::jumpIsInsideBuffer);
    type.Operation("ChangeState", &Player::ChangeState);
    type.Operation("ShowSprite", &Player::ShowSprite);
    type.Operation("Jump", &Player::Jump);
    type.Operation("SpringBounce", &Player::SpringBounce);
    type.Operation("ResetNumJumpsPerformed", &Player::ResetNumJumpsPerformed);
    type.Operation("CanClimbLadder", &Player::CanClimbLadder);
    type.Operation("ClimbLadder", &Player::ClimbLadder);
    type.Operation("UseRefillDash", &Player::UseRefillDash);
    type.Operation("PickedZeziz", &Player::PickedZeziz);
    type.Operation("PickedCoin", &Player::PickedCoin);
    type.Operation("DecrementApples", &Player::DecrementApples);
    type.Operation("PickItem", &Player::PickItem);
    type.Operation("HasItem", &Player::HasItem);
    type.Operation("UseItem", &Player::UseItem);
}

Ref<Player> Player::Of(const SceneObject& object) {
    // The tag is tested before the component is looked up, so an untagged object gives null even
    // if it carries a Player.
    return Utils::IsPlayer(&object) ? object.GetComponent<Player>() : nullptr;
}

void Player::OnCreate() {
    IsMale = GameManager::Me->IsPlayerMale();
    // Both script owners are found before the base class is created, so the overridden getters
    // already have them to give.
    abilityScriptController = Utils::FindChildComponent<FlowGraphOwner>(&Owner(), "AbilityScript");
    bonusSkinAbilityScriptController = Utils::FindChildComponent<FlowGraphOwner>(&Owner(), "BonusSkinAbilityScript");
    Entity::OnCreate();

    DustRunEffectObject = Utils::FindChildObject(&Owner(), "Dust_Run");
    DefineStates();
    if (myDuckingCollider && !myNormalCollider)
        LogInfo("The player has no Collider attached to it for the normal state");
    // The base collider is replaced when both shapes are set. With one of them missing, myCollider
    // stays as it was.
    if (myDuckingCollider && myNormalCollider) myCollider = myNormalCollider;
    // A menu hero stops here: his states are defined, but he equips nothing, resets no HUD and
    // takes no camera.
    if (!IsPlayer()) return;
    if (UIGameHUD::Me) UIGameHUD::Me->ResetAllPickedItems();
    EquipSavedItems();
    GameManager::Me->SetCameraFollow(&Owner());
}

void Player::EquipSavedItems() {
    // The order matters: the skin adds to what the weapon and the ability have set.
    EquipWeapon(EquippedOrStartingItem(GameManager::kStartingWeapon));
    SetSpineWeapon();
    EquipAbility(EquippedOrStartingItem(GameManager::kStartingAbility));
    EquipSkin(EquippedOrStartingItem(GameManager::kStartingSkin));
    SetSpineSkin();
    // Comes last because it reads the equipped weapon and skin and changes the speeds and times
    // that are in place by now.
    ApplyStatBonuses();
}

void Player::DefineStates() {
    fsm.Define(States::Normal).Update(&Player::Normal_Update);
    // Dash has no update handler. Its enter handler is a routine, which carries the dash over
    // time.
    fsm.Define(States::Dash).Enter(&Player::Dash_Enter);
    fsm.Define(States::Attack).Enter(&Player::Attack_Enter).Update(&Player::Attack_Update);
    // Casting shares the update of Attack and differs in how it is entered.
    fsm.Define(States::Cast).Enter(&Player::Cast_Enter).Update(&Player::Attack_Update);
    fsm.Define(States::Ducking)
        .Enter(&Player::Ducking_Enter)
        .Update(&Player::Ducking_Update)
        .Exit(&Player::Ducking_Exit);
    fsm.Define(States::Respawn)
        .Enter(&Player::Respawn_Enter)
        .Update(&Player::Respawn_Update)
        .Exit(&Player::Respawn_Exit);
    fsm.Define(States::LedgeGrab).Enter(&Player::LedgeGrab_Enter).Update(&Player::LedgeGrab_Update);
    fsm.Define(States::LedgeClimb)
        .Enter(&Player::LedgeClimb_Enter)
        .Update(&Player::LedgeClimb_Update)
        .Exit(&Player::LedgeClimb_Exit);
    // Entering forgets the buffered jump press. Otherwise the first update would find it and jump
    // straight off the ladder again.
    fsm.Define(States::LadderClimb)
        .Enter(&Player::ForgetJumpPress)
        .Update(&Player::LadderClimb_Update)
        .Exit(&Player::LadderClimb_Exit);
}

void Player::OnStart() {
    Entity::OnStart();
    startPosition = Owner().Position();
    fsm.ChangeState(States::Normal);
}

void Player::ApplyStatBonuses() {
    Entity::ApplyStatBonuses();
    for (const BuyableItem* item : std::array<const BuyableItem*, 2>{EquippedWeapon.get(), EquippedSkin.get()}) {
        if (!item) continue;
        if (item->MovementSpeedMultiplier > 0) {
            // The bonuses multiply: with a MaxRun of 120, a weapon of 0.1 gives 132 and a skin of
            // 0.2 then gives 158.4. The clamp also lifts a slower hero to 100, but without a bonus
            // MaxRun is left alone. Since the result is written back to MaxRun, the next call
            // starts from it.
            MaxRun = std::clamp((1 + item->MovementSpeedMultiplier) * MaxRun, kSlowestRun, kFastestRun);
        }
        // Counted from the usual two, not from the present value, so the skin, which is read last,
        // overrides the weapon. One extra jump from the weapon gives 3; two from the skin then
        // make it 4.
        if (item->NumExtraJumpsInAir > 0)
            NumJumpsAllowedInAir = std::min(kUsualJumps + item->NumExtraJumpsInAir, kMostJumps);
    }
    if (!EquippedSkin) return;
    if (EquippedSkin->AllowsClingingToWall) {
        // FallLimit blends from this value to MaxFall as the slide time runs out. With 0 the hero
        // hangs still at first and slips faster over three seconds. Wall slides must be enabled
        // for this to show.
        WallSlideStartMax = 0;
        WallSlideTime = kClingingSlideTime;
    }
    if (EquippedSkin->DashDurationAdditional > 0) {
        // An extra 0.3 on a dash of 0.2 seconds gives 0.5; an extra 0.9 is cut to 1.
        DashTime = std::clamp(DashTime + EquippedSkin->DashDurationAdditional, kShortestDash, kLongestDash);
    }
}

void Player::GoToNormalState() {
    Entity::GoToNormalState();
    ChangeState(States::Normal);
}

void Player::Die() {
    Entity::Die();
    ResetSpineAttachments();
    // The speed is cleared so that nothing of the last movement is carried into Respawn.
    Speed = {};
    ChangeState(States::Respawn);
}

void Player::ShowSprite(bool show) {
    ShowSpriteHolder(show);
    if (DustRunEffectObject) DustRunEffectObject->SetActive(show);
}

void Player::KillPet() {
    if (pet) pet->KillPet();
}

void Player::OnLateFrame() {
    Entity::OnLateFrame();
    // A hero waiting to respawn is neither moved nor animated here.
    if (State() == States::Respawn) return;

    // Landing is judged before the move, by the ground flags and the speed that the state has
    // left.
    ShowLanding();
    MoveBySpeed(true);
    // A dash keeps its sprite scale until it ends.
    if (State() != States::Dash) RecoverSpriteScale();
    ApplySpriteScaleAndFacing();
    PlayAnim(AnimationKey(), true);
    // Whatever has closed in on the hero lets go of him upwards.
    if (CollisionSelf(solid_layer)) Owner().Translate({0, 1});
}

void Player::ShowLanding() {
    // True in the first frame on the ground. A hero who is still rising has not landed, so he gets
    // no squash and no sound.
    if (onGround && !wasOnGround && Speed.y <= 0) {
        SpriteScale = spriteScaleLand;
        GameManager::Me->PlaySound("JumpLanded", false);
    }
    // Stores whether he falls now and returns whether he fell in the last frame. The dust needs
    // both: a speed of -120 followed by 0 on the ground raises it, while a fall stopped in the air
    // does not.
    const bool wasFalling = std::exchange(falling, Speed.y < 0);
    if (wasFalling && !falling && onGround)
        Utils::PlayVFX("Particles/Dust_Fall_Land", Owner().Position() + kDustOffset);
}

std::string_view Player::AnimationKey() const {
    switch (State()) {
        case States::LedgeGrab:
            return "LedgeHang";
        case States::LedgeClimb:
        case States::LadderClimb:
        case States::Cast:
        case States::Attack:
        case States::Dash:
            // The name of the state doubles as the animation key, so renaming one of these states
            // changes the animation that is asked for.
            return EnumName(State());
        default:
            break;
    }
    // Asked before Ducking, so a ducking hero who loses the ground is shown falling. A vertical
    // speed of exactly 0 in the air counts as a fall.
    if (!onGround) return wallSlideDir != 0 ? "WallSlide" : Speed.y > 0 ? "Jump" : "Fall";
    if (State() == States::Ducking) return "Ducking";
    // Standing still wins over pushing: without a direction held, the hero idles even against an
    // object.
    return moveX == 0 ? "Idle" : pushing ? "Push" : "Run";
}

}  // namespace tarvock
