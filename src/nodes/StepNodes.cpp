/*
 * Turns functions that act on a character into graph nodes. The function is a template argument,
 * so each step is a separate node type without fields. The steps in a graph work one after another
 * on the same Entity, so their order there matters.
 */
#include "actors/drivers/EntitySteps.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"

namespace tarvock {
namespace {

/// Takes one step with the graph's character.
template <auto Step>
class StepNode final : public WithEntity<ActionNode> {
private:
    void Act() override {
        // std::invoke accepts both free functions that take an Entity& and member functions such
        // as Entity::GoToNormalState.
        if (Entity) std::invoke(Step, *Entity);
    }
};

/// The cooldown is held at its start, so that it runs from the end of the attack.
void UpdateAttack(Entity& entity) {
    // With a cooldown of 2, the timer is back at 2 after each run, so the full 2 remain however
    // long the attack lasts.
    entity.AttackTimer = entity.RangedAttackCooldownTime;
    EntitySteps::UpdateGravity(entity);
}

}  // namespace

// The graph names often differ from the functions: "GeneralNormalUpdateAction", for one, runs
// UpdateGravity alone. Look a node up here first.
void AddStepNodes() {
    Types::Add<StepNode<&EntitySteps::UpdateGeneral>>("GeneralUpdateAction");
    Types::Add<StepNode<&EntitySteps::UpdateGravity>>("GeneralNormalUpdateAction");
    Types::Add<StepNode<&UpdateAttack>>("GeneralAttackUpdateAction");
    Types::Add<StepNode<&EntitySteps::UpdateGeneralMovement>>("GeneralLateUpdateAction");
    Types::Add<StepNode<&Entity::GoToNormalState>>("GoToNormalStateAction");
    Types::Add<StepNode<&EntitySteps::UpdateMovementStatic>>("MovementStaticAction");
    Types::Add<StepNode<&EntitySteps::UpdateMovementBackAndForthOnGround>>("MovementBackAndForthAction");
    Types::Add<StepNode<&EntitySteps::UpdateFacing>>("GeneralFacingAction");
    Types::Add<StepNode<&EntitySteps::UpdateTargetFacing>>("AttackFacingAction");
    Types::Add<StepNode<&EntitySteps::UpdatePathOrTargetFacing>>("NormalAndAttackFacing");
    Types::Add<StepNode<&EntitySteps::UpdateGeneralSprite>>("UpdateSpriteAction");
}

}  // namespace tarvock
