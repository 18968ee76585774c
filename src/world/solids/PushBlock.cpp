/*
 * Makes a crate fall: OnFrame checks the ground and builds up speed, and OnLateFrame moves it.
 */
#include "world/solids/PushBlock.h"

#include "core/Calc.h"
#include "engine/data/Type.h"

namespace tarvock {

void PushBlock::Describe(Type<PushBlock>& type) {
    type.Base<Actor>();
    type.Field("Gravity", &PushBlock::Gravity);
    type.Field("MaxFall", &PushBlock::MaxFall);
}

void PushBlock::OnFrame() {
    RefreshGround();
    // At 60 frames a second this adds 15 a frame, reaching -240 from rest in 16.
    if (!onGround) Speed.y = Calc::Approach(Speed.y, MaxFall, Gravity * Time::Delta());
}

void PushBlock::OnLateFrame() {
    if (MoveV(Speed.y * Time::Delta())) Speed.y = 0;
}

}  // namespace tarvock
