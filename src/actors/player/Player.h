#pragma once

#include "actors/Entity.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/StateMachine.h"

namespace tarvock {

/// The hero. In each frame `OnFrame` reads the input and runs the timers, the present state sets the speed, and
/// `OnLateFrame` moves and animates. Speeds are pixels per second, times are seconds.
class Player final : public Entity {
public:
    enum class States { Normal, Ducking, LadderClimb, Dash, Respawn, LedgeGrab, LedgeClimb, Attack, Cast };

    float JumpSpeed = 140;
    /// The jump off the ground counts as one.
    int NumJumpsAllowedInAir = 1;
    float JumpHBoost = 40;
    /// How long holding the button keeps a jump rising at full speed.
    float VariableJumpTime = 0.2f;
    float JumpGraceTime = 0.1f;
    float JumpBufferTime = 0.1f;
    float SpringJumpSpeed = 275;
    float SpringJumpVariableTime = 0.05f;

    bool wallSlideEnabled = false;
    bool wallJumpEnabled = false;
    float WallJumpForceTime = 0.05f;
    float WallJumpHSpeed = 50;
    int WallJumpCheckDist = 2;
    float WallSlideStartMax = -20;
    float WallSlideTime = 1.2f;
    float clingTime = 0.125f;

    float DashSpeed = 300;
    float EndDashSpeed = 140;
    float EndDashUpMult = 0.75f;
    float DashTime = 0.2f;
    float DashCooldown = 0.4f;

    float LadderClimbSpeed = 60;
    float DuckingFrictionMultiplier = 0.5f;
    float RespawnTime = 0;
    float ledgeClimbTime = 1;
    Vec2 extraPosOnClimb{10, 16};
    Vec2 spriteScaleJump{0.8f, 1.2f};
    Vec2 spriteScaleLand{1.2f, 0.8f};
    Ref<BoxCollider> myNormalCollider;
    Ref<BoxCollider> myDuckingCollider;

    /// A hero who fights on his own behind the menus. He leaves the camera, the HUD, the saved items and the game's
    /// flow alone, so that the game never takes him for the hero of the level.
    bool isMenuDemo = false;

    int NumApples = 15;
    int NumCoins = 0;
    /// The object being carried, and the one that could be picked up.
    Ref<SceneObject> PickedItem;
    Ref<SceneObject> CollidedItem;

    // Player.cpp
    static void Describe(Type<Player>& type);
    /// The hero, if the object is tagged as the player and carries the controller; a look-alike is nobody.
    static Ref<Player> Of(const SceneObject& object);
    States State() const { return fsm.Current(); }
    void ChangeState(States state) { fsm.ChangeState(state, Transition::Overwrite); }
    bool IsPlayer() const override { return !isMenuDemo; }
    void GoToNormalState() override;
    void Die() override;
    void ApplyStatBonuses() override;
    void ShowSprite(bool show);
    void KillPet();

    // PlayerInput.cpp
    bool IsJumpButtonPressed() const;
    bool IsJumpButton() const;
    bool IsAttackButtonPressed() const;
    bool IsItemButtonPressed() const;
    bool CanDash() const;
    bool CanAttack() const;
    bool CanShoot() const;
    bool CanDuck() const;
    bool CanPickupItem() const;
    bool CanDropItem() const;

    // PlayerMovement.cpp
    void Jump();
    /// `dir` points away from the wall.
    void WallJump(int dir);
    bool WallJumpCheck(int dir);
    void SpringBounce();
    void ResetNumJumpsPerformed() { numJumpsPerformed = 0; }

    // PlayerClimbing.cpp
    bool CanGrabLedge(int targetY, int direction);
    void GrabLedge(int targetY, int direction);
    bool CanClimbLadder(int targetX, int direction);
    void ClimbLadder(int targetX, int direction);

    // PlayerStates.cpp
    void Attack();
    void UseAbility();
    /// Returns whether there was a dash to give back.
    bool UseRefillDash();

    // PlayerPickups.cpp
    void PickedZeziz(int amount);
    void PickedCoin(int amount);
    void DecrementApples(int amount);
    void UpdateZezizText() const;
    void UpdateCoinText() const;
    void PickItem(const std::string& itemId, Ref<SceneObject> item);
    bool HasItem(const std::string& itemId) const;
    void UseItem(const std::string& itemId);

private:
    static constexpr Vec2 kStretched{0.8f, 1.2f};
    static constexpr Vec2 kSquashed{1.2f, 0.8f};
    static constexpr Vec2 kDustOffset{0, 20};
    static constexpr Vec2 kAirRingOffset{0, 1};

    // Player.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnLogic() override { fsm.Update(); }
    void OnLateFrame() override;
    Ref<FlowGraphOwner> GetAbilityScriptController() const override { return abilityScriptController; }
    Ref<FlowGraphOwner> GetBonusSkinAbilityScriptController() const override {
        return bonusSkinAbilityScriptController;
    }
    void DefineStates();
    void EquipSavedItems();
    void ShowLanding();
    std::string_view AnimationKey() const;

    // PlayerInput.cpp
    void OnFrame() override;
    void UpdateGroundAndWalls();
    void UpdateJumpBuffer();
    void UpdateDirections();

    // PlayerMovement.cpp
    void Normal_Update();
    void ClingToWall();
    void Run();
    float FallLimit();
    void HoldJump();
    void TryJump();
    void AirJump();
    /// What every jump from the ground, a ladder or the air shares.
    void TakeOff();
    bool TryDropThrough();
    void ForgetJumpPress();
    void Launch(float speed, float variableTime);

    // PlayerClimbing.cpp
    bool TryGrabLedge();
    void LedgeGrab_Enter();
    void LedgeGrab_Update();
    void LedgeClimb_Enter();
    void LedgeClimb_Update();
    void LedgeClimb_Exit();
    void LadderClimb_Update();
    void LadderClimb_Exit();

    // PlayerStates.cpp
    Routine Dash_Enter();
    void StartDash();
    bool CheckAttackAndShootButtons();
    void Attack_Enter();
    void Cast_Enter();
    void Attack_Update();
    void Ducking_Enter();
    void Ducking_Update();
    void Ducking_Exit();
    void UseCollider(Ref<BoxCollider> wanted);
    void Respawn_Enter();
    void Respawn_Update();
    void Respawn_Exit();

    // PlayerPickups.cpp
    void OnTriggerEnter(Collider& other) override;
    void PickHeart(SceneObject& heart);
    bool TryPickUpOrDrop();

    StateMachine<States> fsm{*this};
    Ref<FlowGraphOwner> abilityScriptController;
    Ref<FlowGraphOwner> bonusSkinAbilityScriptController;
    Ref<SceneObject> DustRunEffectObject;
    std::vector<std::string> itemsPicked;

    float jumpGraceTimer = 0;
    float jumpBufferTimer = 0;
    bool jumpIsInsideBuffer = false;
    int numJumpsPerformed = 0;
    /// Every press of the jump button gets a new id; it is used up when `lastJumpId` has caught up with it.
    int curJumpId = -1;
    int lastJumpId = -1;
    float varJumpSpeed = 0;
    float varJumpTimer = 0;
    float maxFall = 0;
    bool falling = false;

    int wallSlideDir = 0;
    float wallSlideTimer = 0;
    int forceMoveX = 0;
    float forceMoveXTimer = 0;
    bool canStick = false;
    bool sticking = false;
    float stickTimer = 0;

    Vec2 DashDir;
    float dashCooldownTimer = 0;
    float meleeAttackCooldownTimer = 0;
    float bowAttackCooldownTimer = 0;
    float maxAttackAndCastTimer = 0;
    float ledgeClimbTimer = 0;
    float respawnTimer = 0;
    Vec2 startPosition;
    Vec2 respawnPosition;
};

}  // namespace tarvock
