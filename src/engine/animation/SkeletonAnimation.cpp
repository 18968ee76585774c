/*
 * Steps through the timed poses of one animation and draws the current pose as a single picture.
 * OnAnimate counts down untilNextPose and calls Step, which moves poseIndex; Paint looks up the
 * pose at that index and has Compose draw it afresh only when composedPose points elsewhere. So a
 * change to the look of a pose, as in SetSkin and SetAttachment, must clear composedPose.
 * Callbacks run in the middle of this and may call Play, which resets the same state.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kHalfRightAngle = 45;

[[noreturn]] void ThrowUnknown(std::string_view what, std::string_view name) {
    throw std::runtime_error(fmt::format("the skeleton has no {} \"{}\"", what, name));
}

/// The attachment as it was drawn turned by 45 degrees, if there is such a drawing.
const Sprite* FindDiagonal(const Skeleton::Skin& skin, std::string_view attachment) {
    // A stack buffer spares the lookup an allocation. format_to_n cuts what goes beyond 64
    // characters and `out` marks where it stopped, so the view stays within the array: "arm" gives
    // "arm.45".
    std::array<char, 64> name;
    const char* end = fmt::format_to_n(name.data(), name.size(), "{}.45", attachment).out;
    return skin.Find({name.data(), end});
}

}  // namespace

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    type.Base<Renderer>();
    type.Field("skeleton", &SkeletonAnimation::skeleton);
    type.Field("skin", &SkeletonAnimation::startSkin);
    type.Field("animation", &SkeletonAnimation::startAnimation);
    type.Field("realTime", &SkeletonAnimation::realTime);
    type.Property("currentAnimation", &SkeletonAnimation::CurrentAnimation);
    type.Property("currentSkin", &SkeletonAnimation::CurrentSkin);
    type.Operation("Play", &SkeletonAnimation::Play);
    type.Operation("SetSkin", &SkeletonAnimation::SetSkin);
    type.Operation("SetAttachment", &SkeletonAnimation::SetAttachment);
}

void SkeletonAnimation::Play(std::string_view name, bool loop) {
    const auto found = Data().animations.find(name);
    if (found == Data().animations.end()) ThrowUnknown("animation", name);
    // Everything is set before onEnd is called and nothing is touched after it, so the listener
    // may call Play itself. The first Play replaces nothing and is silent; playing the current
    // animation again does count as replacing it.
    const auto* replaced = std::exchange(animation, &*found);
    loops = loop;
    isFinished = false;
    poseIndex = kNotBegun;
    // With no time left, the next OnAnimate steps at once from -1 to pose 0, whose events are then
    // announced like those of any other pose.
    untilNextPose = 0;
    if (replaced && onEnd) onEnd(replaced->first);
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    const auto& skins = Data().skins;
    // If there are no skins, begin() equals end(), so the empty name throws as well.
    const auto found = name.empty() ? skins.begin() : std::ranges::find(skins, name, &Skeleton::Skin::name);
    if (found == skins.end()) ThrowUnknown("skin", name);
    skin = found - skins.begin();
    isSkinChosen = true;
    composedPose = nullptr;
}

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    if (!attachment.empty() && !Data().HasAttachment(attachment)) ThrowUnknown("attachment", attachment);
    // The added entries hold no value, so those slots keep their attachment at rest. An empty
    // string is a value and does not fall back to it.
    attachments.resize(Data().slots.size());
    attachments[SlotIndex(slot)] = attachment;
    composedPose = nullptr;
}

std::string_view SkeletonAnimation::Attachment(std::string_view slot) const {
    return AttachmentAt(SlotIndex(slot));
}

Rect SkeletonAnimation::Bounds() const {
    // A reach of 40 gives a square from -40 to 40 on both axes before it is placed in the world,
    // so the bounds do not vary with the pose.
    return Enclose(Rect{}.Grown(skeleton ? skeleton->reach : 0), Owner().World());
}

void SkeletonAnimation::OnCreate() {
    // A character dresses and starts its skeleton before the skeleton itself is created.
    if (!isSkinChosen) SetSkin(startSkin);
    if (!animation && !startAnimation.empty()) Play(startAnimation, true);
}

void SkeletonAnimation::OnAnimate() {
    // True until the first Play, so Step can count on having an animation.
    if (isFinished) return;
    untilNextPose -= realTime ? Time::RealDelta() : Time::Delta();
    // A long frame takes several steps, and no pose loses its events. Just after Play, a frame of
    // 0.25 seconds with poses of 0.1 goes from -0.25 to -0.15, -0.05 and 0.05, which is three
    // steps.
    while (!isFinished && untilNextPose <= 0) {
        Step();
        // A listener has started another animation, which begins with the next frame.
        if (poseIndex == kNotBegun) return;
    }
}

void SkeletonAnimation::Step() {
    const auto& [name, poses] = *animation;
    if (poseIndex + 1 < std::ssize(poses)) {
        ++poseIndex;
    } else {
        // Set before the call, because a listener that calls Play clears it again and shows itself
        // by kNotBegun. On a plain finish poseIndex stays put, which holds the last pose.
        isFinished = !loops;
        if (onComplete) onComplete(name);
        if (isFinished || poseIndex == kNotBegun) return;
        poseIndex = 0;
    }
    const Skeleton::Pose& pose = poses[poseIndex];
    // Added, not assigned, so that lateness carries over: from -0.02, a pose of 0.1 seconds has
    // 0.08 left.
    untilNextPose += pose.seconds;
    if (onEvent) std::ranges::for_each(pose.events, std::ref(onEvent));
}

// For calls that may come before a skeleton is set. AttachmentAt and ForEachPart use `skeleton`
// directly and rely on their callers having checked it.
const Skeleton& SkeletonAnimation::Data() const {
    if (!skeleton) throw std::runtime_error("no skeleton is set");
    return *skeleton;
}

std::size_t SkeletonAnimation::SlotIndex(std::string_view slot) const {
    const auto found = std::ranges::find(Data().slots, slot, &Skeleton::Slot::name);
    if (found == Data().slots.end()) ThrowUnknown("slot", slot);
    return found - Data().slots.begin();
}

std::string_view SkeletonAnimation::AttachmentAt(std::size_t slot) const {
    return slot < attachments.size() && attachments[slot] ? *attachments[slot] : skeleton->slots[slot].attachment;
}

void SkeletonAnimation::ForEachPart(const Skeleton::Pose& pose, const auto& visit) const {
    const Skeleton::Skin& worn = skeleton->skins[skin];
    for (std::size_t slot = 0; slot < pose.parts.size(); ++slot) {
        const Skeleton::Part& part = pose.parts[slot];
        // The pose has the first say, then SetAttachment, then the slot at rest.
        const std::string_view attachment = part.attachment ? *part.attachment : AttachmentAt(slot);
        // True for 45, 135 and -45 degrees, but not for 90 or 44.9: the match is exact.
        const bool isDiagonal = std::abs(std::fmod(part.place.rotation, 2 * kHalfRightAngle)) == kHalfRightAngle;
        if (const Sprite* diagonal = isDiagonal ? FindDiagonal(worn, attachment) : nullptr) {
            // The drawing already holds 45 degrees of the turn, so a part at 135 is turned by only
            // 90.
            visit(*diagonal, Combine(part.place, {.rotation = -kHalfRightAngle}));
        } else if (const Sprite* sprite = worn.Find(attachment)) {
            visit(*sprite, part.place);
        }
    }
}

void SkeletonAnimation::Compose(const Skeleton::Pose& pose) {
    // Starts as a point at the origin, so a pose that shows nothing still gets a picture, of 2 by
    // 2 pixels once grown.
    Rect bounds;
    ForEachPart(pose, [&](const Sprite& sprite, const Transform& place) {
        const Rect part = Enclose(sprite.Bounds(), place);
        bounds = bounds.Including(part.min).Including(part.max);
    });
    // With room for parts that are rounded outwards.
    bounds = bounds.Grown(1);
    // Parts from -10.3 to 7.6 grow to -11.3 and 8.6, which puts the corner at -12 and makes the
    // picture 21 wide.
    composedCorner = Vec2(FloorToInt(bounds.min.x), FloorToInt(bounds.min.y));
    composed.Reset(RoundToInt(bounds.max.x - composedCorner.x), RoundToInt(bounds.max.y - composedCorner.y));
    const Painter painter(composed, composedCorner);
    ForEachPart(pose, [&](const Sprite& sprite, const Transform& place) { painter.Draw(sprite, place); });
    composedPose = &pose;
}

void SkeletonAnimation::Paint(const Painter& painter, const Transform& place) {
    if (!skeleton) return;
    // Between Play and the first step the index is -1, and the first pose is shown already.
    const Skeleton::Pose& pose = animation ? animation->second[std::max(poseIndex, 0)] : skeleton->rest;
    if (composedPose != &pose) Compose(pose);
    painter.Draw(composed, composed.Bounds(), composedCorner, place, CurrentInk());
}

}  // namespace tarvock
