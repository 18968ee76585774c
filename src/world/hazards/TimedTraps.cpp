/*
 * Runs traps through a cycle of four timed states, moving a part between two heights. OnFrame
 * calls UpdateState, which advances the timer and, when a state has run out, calls the subclass's
 * SetState. SetState answers with Move or Hold, and these fill stateTime, startPos and endPos for
 * UpdateState to use. Subclasses also say which part moves and how it is placed, so the base never
 * touches it directly.
 */
#include "world/hazards/TimedTraps.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kRetractTime = 0.7f;
constexpr float kPillarRiseTime = 0.7f;
constexpr float kPillarWaitTime = 0.8f;
constexpr float kPillarSlamTime = 0.7f;
constexpr Vec2 kDustOffset{0, 20};

// The order is the cycle itself: UpdateState adds one and wraps at kStepCount, so kAtBottom (3) is
// followed by kOut (0).
enum Steps { kOut, kAtTop, kBack, kAtBottom, kStepCount };

}  // namespace

void TimedTrap::Describe(Type<TimedTrap>& type) {
    type.Field("TOP_Y", &TimedTrap::TOP_Y);
    type.Field("BOTTOM_Y", &TimedTrap::BOTTOM_Y);
    type.Field("pauseAtBottomTime", &TimedTrap::pauseAtBottomTime);
    type.Field("state", &TimedTrap::state);
    type.Field("stateTime", &TimedTrap::stateTime);
    type.Field("timer", &TimedTrap::timer);
    type.Field("Sounds", &TimedTrap::Sounds);
    type.Field("spriteRenderer", &TimedTrap::spriteRenderer);
    type.Operation("SetState", &TimedTrap::SetState);
    type.Operation("UpdateState", &TimedTrap::UpdateState);
    type.Operation("PlayCustomSound", &TimedTrap::PlayCustomSound);
}

void TimedTrap::OnStart() {
    if (!MovingPart()) return GameManager::ShowDebugMessage(MissingText());
    // The positions must be taken before SetState, because Move builds its path from initialPos
    // and the pillar reads its base height there.
    initialPos = startPos = endPos = PartPosition();
    SetState(kOut);
}

void TimedTrap::OnFrame() {
    // Returning here freezes the timer as well as the part, which is why an unseen trap resumes in
    // mid-move.
    if (!MovingPart() || (spriteRenderer && !spriteRenderer->IsVisible())) return;
    UpdateState();
}

void TimedTrap::UpdateState() {
    if (timer > stateTime) {
        state = (state + 1) % kStepCount;
        SetState(state);
        timer = 0;
    }
    // True after the reset above only for a negative stateTime; such a state is passed over, one
    // per frame.
    if (timer > stateTime) return;
    // A moving state needs a stateTime above zero, since it is the divisor here.
    if (state == kOut || state == kBack) PlacePart(Utils::Coserp(startPos, endPos, timer / stateTime));
    timer += Time::Delta();
    // The last step seldom lands exactly on the end. With a stateTime of 0.7, a timer going from
    // 0.69 to 0.71 would leave the part just short, so it is put on endPos now and the state
    // changes on the next call.
    if (timer > stateTime) PlacePart(endPos);
}

void TimedTrap::PlayCustomSound(std::string_view key, bool important) const {
    // A trap with no spriteRenderer counts as seen, as it does in OnFrame.
    if (!spriteRenderer || spriteRenderer->IsVisible()) Sounds.Play(key, important);
}

void TimedTrap::Move(float seconds, float fromY, float toY) {
    stateTime = seconds;
    startPos = {initialPos.x, fromY};
    endPos = {initialPos.x, toY};
}

void TimedTrap::Hold(float seconds) {
    stateTime = seconds;
    // Relies on endPos still being that of the state before, so a Hold has to follow a Move or the
    // setup in OnStart.
    startPos = endPos;
}

void GroundSpikesDisappearing::Describe(Type<GroundSpikesDisappearing>& type) {
    type.Base<TimedTrap>();
    type.Field("pauseAtTopTime", &GroundSpikesDisappearing::pauseAtTopTime);
    type.Field("moveToTopTime", &GroundSpikesDisappearing::moveToTopTime);
    type.Field("SpikeTransform", &GroundSpikesDisappearing::SpikeTransform);
    type.Field("spikeCollider", &GroundSpikesDisappearing::spikeCollider);
}

void GroundSpikesDisappearing::OnCreate() {
    if (SpikeTransform && !spikeCollider) spikeCollider = SpikeTransform->GetComponent<Collider>();
}

void GroundSpikesDisappearing::SetState(int newState) {
    state = newState;
    switch (newState) {
        case kOut:
            // Switched on before the spikes have moved, and left on through kAtTop, which does not
            // touch it.
            if (spikeCollider) spikeCollider->SetEnabled(true);
            return Move(moveToTopTime, BOTTOM_Y, TOP_Y);
        case kAtTop:
            return Hold(pauseAtTopTime);
        case kBack:
            // Harmless from the moment it starts to sink.
            if (spikeCollider) spikeCollider->SetEnabled(false);
            return Move(kRetractTime, TOP_Y, BOTTOM_Y);
        default:
            PlayCustomSound("Impact", true);
            return Hold(pauseAtBottomTime);
    }
}

void StompingPillar::Describe(Type<StompingPillar>& type) {
    type.Base<TimedTrap>();
    type.Field("PillarTransform", &StompingPillar::PillarTransform);
}

void StompingPillar::SetState(int newState) {
    state = newState;
    // Here BOTTOM_Y is a distance from the starting height, not a height as it is for the ground
    // spikes: from y 100 with 64, the pillar travels to 164 and back to 100.
    const float bottom = initialPos.y;
    switch (newState) {
        case kOut:
            return Move(kPillarRiseTime, bottom, bottom + BOTTOM_Y);
        case kAtTop:
            return Hold(kPillarWaitTime);
        case kBack:
            return Move(kPillarSlamTime, bottom + BOTTOM_Y, bottom);
        default:
            Utils::PlayVFX("Particles/Dust_Fall_Land", initialPos + kDustOffset);
            PlayCustomSound("Impact", true);
            return Hold(pauseAtBottomTime);
    }
}

}  // namespace tarvock
