/*
 * Registers the animation components by name, and skeletons by the folder `Skeletons/`, as a part
 * of `AddEngineTypes`.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Type.h"

namespace tarvock {

void AddAnimationTypes() {
    Types::Add<Animator>("Animator");
    Types::Add<ClipPlayer>("ClipPlayer");
    Types::Add<ParticleSystem>("ParticleSystem");
    Types::Add<SkeletonAnimation>("SkeletonAnimation");

    Types::AddFolder<Skeleton>("Skeletons/");
}

}  // namespace tarvock
