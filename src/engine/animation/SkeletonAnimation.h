#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/graphics/Renderer.h"

namespace tarvock {

/// Plays and draws a skeleton. The names it is given must exist, or it throws.
class SkeletonAnimation final : public Renderer {
public:
    Asset<Skeleton> skeleton;
    /// The skin and the looping animation to begin with.
    std::string startSkin;
    std::string startAnimation;
    /// Goes on while the game is paused.
    bool realTime = false;

    std::function<void(const SkeletonEvent&)> onEvent;
    /// An animation has run through, as a looping one does again and again.
    std::function<void(std::string_view animation)> onComplete;
    /// An animation has been replaced; the new one is current by then.
    std::function<void(std::string_view animation)> onEnd;

    static void Describe(Type<SkeletonAnimation>& type);

    /// From its beginning. One that does not loop holds its last pose and stays the current one.
    void Play(std::string_view name, bool loop);
    bool HasAnimation(std::string_view name) const { return skeleton && skeleton->animations.contains(name); }
    std::string_view CurrentAnimation() const { return animation ? animation->first : std::string_view(); }

    /// An empty name is the default skin.
    void SetSkin(std::string_view name);
    std::string_view CurrentSkin() const { return skeleton ? skeleton->skins[skin].name : std::string_view(); }
    /// An empty attachment clears the slot.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    std::string_view Attachment(std::string_view slot) const;

    Rect Bounds() const override;

private:
    static constexpr int kNotBegun = -1;

    void OnCreate() override;
    void OnAnimate() override;
    void Paint(const Painter& painter, const Transform& place) override;

    const Skeleton& Data() const;
    std::size_t SlotIndex(std::string_view slot) const;
    std::string_view AttachmentAt(std::size_t slot) const;
    void Step();
    void Compose(const Skeleton::Pose& pose);
    void ForEachPart(const Skeleton::Pose& pose, const auto& visit) const;

    const Skeleton::Animations::value_type* animation = nullptr;
    bool loops = false;
    bool isFinished = true;
    int poseIndex = kNotBegun;
    float untilNextPose = 0;

    std::size_t skin = 0;
    bool isSkinChosen = false;
    /// What the game has put in each slot; slots it has not touched may be missing.
    std::vector<std::optional<std::string>> attachments;

    /// The pose as one picture, so that it is squashed, faded and flashed as a whole.
    Picture composed;
    Vec2 composedCorner;
    const Skeleton::Pose* composedPose = nullptr;
};

}  // namespace tarvock
