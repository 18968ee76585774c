#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sheet.h"

namespace tarvock {

/// A number, or [least, most] to draw one from.
struct Spread {
    float least = 0;
    float most = 0;

    static Spread Read(const DataNode& node);
};

/// Emits sprites or clips in a burst, a stream or both. A particle's path is a formula of its age, so a frame that is
/// not drawn only counts births and deaths; and its chance is its own, so looks never disturb the game.
class ParticleSystem final : public Renderer {
public:
    /// Each particle shows one of these.
    std::vector<Asset<SpriteClip>> clips;
    std::vector<Sprite> sprites;
    int burst = 1;
    /// Particles a second, for `duration` seconds or, if that is 0, until stopped.
    float rate = 0;
    float duration = 0;
    /// Seconds; the length of the particle's clip if left at 0.
    Spread life;
    /// The size of the box round the object in which particles are born.
    Vec2 area;
    Spread speed;
    /// Degrees anticlockwise from the right.
    Spread angle{0, 360};
    /// Downward, in pixels a second squared.
    float gravity = 0;
    /// Pixels to either side, as a leaf falls.
    float sway = 0;
    /// Fades particles out over the last part of their lives.
    bool fade = false;
    /// Particles move with the object instead of being left behind.
    bool local = false;
    /// The stream is under way from the start, and what leaves `area` comes back on its other side.
    bool weather = false;
    bool playOnEnable = true;

    /// The last particle of this system and of those below it is gone, and no more will come.
    std::function<void()> onStopped;
    /// A particle is not drawn where this holds, as rain under a roof.
    std::function<bool(Vec2)> isHiddenAt;

    static void Describe(Type<ParticleSystem>& type);

    /// These act on the systems below this one too. `Play` leaves a running stream alone; after `Stop`, particles
    /// live out their lives.
    void Play();
    void Stop();
    bool IsPlaying() const;
    int Count() const { return static_cast<int>(particles.size()); }
    /// Moves the particles left behind along with the world they were left in, as when that world is carried.
    void Shift(Vec2 by);

    Rect Bounds() const override;

private:
    struct Particle {
        /// Where the object was at the birth, and the rest in its own space.
        Vec2 origin;
        Vec2 offset;
        Vec2 velocity;
        double birth;
        float life;
        float swayPhase;
        std::size_t look;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Paint(const Painter& painter, const Transform& place) override;

    void Begin();
    void Emit(double birth);
    float Roll(Spread spread);
    Vec2 PositionOf(const Particle& particle, const Transform& place) const;

    std::vector<Particle> particles;
    std::vector<Ref<ParticleSystem>> below;
    enum class State { Idle, Due, Streaming, Fading } state = State::Idle;
    double streamStart = 0;
    double nextBirth = 0;
    std::uint64_t dice = 0;
};

}  // namespace tarvock
