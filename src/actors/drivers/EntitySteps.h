#pragma once

namespace tarvock {

class Entity;

/// The steps from which a state machine or a graph puts together a character's frame.
struct EntitySteps {
    /// Refreshes the ground flags and counts the attack timer down.
    static void UpdateGeneral(Entity& entity);
    static void UpdateGravity(Entity& entity);
    /// Moves by the speed. A character that ends up inside a wall has been crushed.
    static void UpdateGeneralMovement(Entity& entity);
    /// Lets a squash wear off, and shows the facing.
    static void UpdateGeneralSprite(Entity& entity);

    /// Faces the way it goes.
    static void UpdateFacing(Entity& entity);
    /// Faces a target that it sees, or else the way it walks.
    static void UpdateTargetFacing(Entity& entity);
    /// Faces the way of its path, or without one a target that it sees.
    static void UpdatePathOrTargetFacing(Entity& entity);

    static void SetMovementStatic(Entity& entity);
    /// Brakes on both axes.
    static void UpdateMovementStatic(Entity& entity);
    /// Walks to and fro between walls and ledges, until a target is in range.
    static void UpdateMovementBackAndForth(Entity& entity);
    /// The same, but it keeps its direction while it is in the air.
    static void UpdateMovementBackAndForthOnGround(Entity& entity);
    static void UpdateMovementGroundDash(Entity& entity, float dashSpeed);
};

}  // namespace tarvock
