/*
 * Emits particles and draws them from their age alone: a particle stores its birth, start and
 * velocity, and `PositionOf` works out where it is now. `Play` marks a system as due, and the next
 * `OnAnimate` calls `Begin` for the burst and then feeds the stream. When the stream ends or is
 * stopped the system fades, and it goes idle once its own particles and the systems below are
 * done.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/data/Type.h"

namespace tarvock {
namespace {

/// No particle's picture reaches further from its pivot.
constexpr float kParticleReach = 64;
constexpr float kFadingShare = 0.4f;
constexpr float kSwayRadiansPerSecond = 2.5f;

// Brings a value into the range of half a width to either side of 0: with a width of 100, 70
// becomes -30. A width of 0 leaves it as it is.
float Wrap(float value, float width) {
    return width > 0 ? std::remainder(value, width) : value;
}

}  // namespace

Spread Spread::Read(const DataNode& node) {
    const Vec2 ends = node.IsList() ? node.As<Vec2>() : Vec2(1, 1) * node.As<float>();
    return {ends.x, ends.y};
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("clips", &ParticleSystem::clips);
    type.Field("sprites", &ParticleSystem::sprites);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("life", &ParticleSystem::life);
    type.Field("area", &ParticleSystem::area);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("sway", &ParticleSystem::sway);
    type.Field("fade", &ParticleSystem::fade);
    type.Field("local", &ParticleSystem::local);
    type.Field("weather", &ParticleSystem::weather);
    type.Field("playOnEnable", &ParticleSystem::playOnEnable);
    type.Property("playing", &ParticleSystem::IsPlaying);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
}

// A fading system becomes due again and keeps the particles it still has, so the new burst joins
// them.
void ParticleSystem::Play() {
    if (state != State::Streaming) state = State::Due;
    for (ParticleSystem* system : below) {
        if (system) system->Play();
    }
}

void ParticleSystem::Stop() {
    // Stopped while still due, a system never emits its burst; its next `OnAnimate` goes on to the
    // end of the fading.
    if (state != State::Idle) state = State::Fading;
    for (ParticleSystem* system : below) {
        if (system) system->Stop();
    }
}

bool ParticleSystem::IsPlaying() const {
    return IsRunning() && state != State::Idle;
}

void ParticleSystem::Shift(Vec2 by) {
    // Has no effect on the picture of a `local` system, since `PositionOf` ignores the origin
    // there.
    for (Particle& particle : particles) particle.origin += by;
}

Rect ParticleSystem::Bounds() const {
    const Transform place = Flipped(Owner().World());
    Rect bounds = Rect::Around(place.position, area);
    // Weather is wrapped around the object, so the box serves without a look at every particle.
    if (!weather) {
        for (const Particle& particle : particles) bounds = bounds.Including(PositionOf(particle, place));
    }
    return bounds.Grown(kParticleReach);
}

void ParticleSystem::OnCreate() {
    if (clips.empty() && sprites.empty()) throw std::runtime_error("particles need clips or sprites");
    below = Owner().GetComponentsInChildren<ParticleSystem>();
    // Leaves out this object's own system, or `Play` and `Stop` would call themselves without end.
    std::erase_if(below, [this](const ParticleSystem* system) { return &system->Owner() == &Owner(); });

    float longestLife = life.most;
    for (const Asset<SpriteClip>& clip : clips) longestLife = std::max(longestLife, clip ? clip->Length() : 0);
    // Room for the burst and for what the stream can have alive at once: a burst of 1 at 10 a
    // second with lives of 2 seconds reserves 1 + 20 + 2 = 23.
    particles.reserve(burst + RoundToInt(rate * longestLife) + 2);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) state = State::Due;
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Switching the object off drops everything at once, and `onStopped` is not called.
    particles.clear();
    state = State::Idle;
}

void ParticleSystem::OnAnimate() {
    if (state == State::Idle) return;
    const double now = Time::Now();
    if (state == State::Due) Begin();
    std::erase_if(particles, [now](const Particle& particle) { return now - particle.birth >= particle.life; });

    if (state == State::Streaming) {
        // Each particle gets the moment it was due, not the time of the frame, so a long frame
        // leaves no clump. At 20 a second, a frame of 0.1 seconds emits about two, born 0.05
        // seconds apart.
        for (; nextBirth <= now; nextBirth += 1 / rate) Emit(nextBirth);
        if (duration > 0 && now - streamStart >= duration) state = State::Fading;
    }
    const auto isPlaying = [](const ParticleSystem* system) { return system && system->IsPlaying(); };
    if (state == State::Fading && particles.empty() && std::ranges::none_of(below, isPlaying)) {
        // Set before the call, so that `onStopped` may call `Play` again without its new state
        // being overwritten.
        state = State::Idle;
        if (onStopped) onStopped();
    }
}

/// Not in `Play`, since an effect is often put in its place just after it is switched on.
void ParticleSystem::Begin() {
    const Vec2 position = Owner().Position();
    // The seed comes from the frame and the whole-pixel position alone, so no shared source of
    // chance is used up.
    dice = Scramble(Scramble(Time::Frame() + FloorToInt(position.x)) + FloorToInt(position.y));
    streamStart = Time::Now();
    for (int count = 0; count < burst; ++count) Emit(streamStart);
    state = rate > 0 ? State::Streaming : State::Fading;
    // Weather starts its births in the past, so the first frame is already filled: at 10 a second
    // with lives of 2 seconds, about twenty come at once. Other streams wait one interval after
    // the burst.
    if (rate > 0) nextBirth = streamStart + (weather ? -life.most : 1 / rate);
}

void ParticleSystem::Emit(double birth) {
    const std::size_t lookCount = clips.size() + sprites.size();
    // The lists are public and can be emptied after `OnCreate`; this keeps the remainder below
    // from dividing by 0.
    if (lookCount == 0) return;
    Particle particle{.origin = Owner().Position(), .birth = birth, .look = Scramble(++dice) % lookCount};
    particle.offset = area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    const Vec2 direction = Vec2::FromAngle(Roll(angle));
    particle.velocity = direction * Roll(speed);
    particle.swayPhase = Roll({0, 2 * kPi});
    // Looks number the clips first and then the sprites: with 2 clips and 3 sprites, 0 and 1 are
    // clips and 2 to 4 are sprites. Only a clip has a length to fall back on.
    particle.life = life.most <= 0 && particle.look < clips.size() ? clips[particle.look]->Length() : Roll(life);
    particles.push_back(particle);
}

float ParticleSystem::Roll(Spread spread) {
    constexpr int kFaces = 1 << 16;
    return Lerp(spread.least, spread.most, static_cast<float>(Scramble(++dice) % kFaces) / kFaces);
}

// Offset and velocity follow the object's present transform, while sway and gravity act along the
// world's axes. A particle left behind also gets the way back to its birthplace: born at x 100
// with the object now at 130, it is moved by -30. Gravity of 100 has pulled it down by 200 after 2
// seconds.
Vec2 ParticleSystem::PositionOf(const Particle& particle, const Transform& place) const {
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    const Vec2 drift(sway * std::sin(particle.swayPhase + age * kSwayRadiansPerSecond), -gravity * age * age / 2);
    const Vec2 leftBehind = local ? Vec2{} : particle.origin - Owner().Position();
    const Vec2 position = place.Apply(particle.offset + particle.velocity * age) + drift + leftBehind;
    if (!weather) return position;
    return place.position +
           Vec2(Wrap(position.x - place.position.x, area.x), Wrap(position.y - place.position.y, area.y));
}

void ParticleSystem::Paint(const Painter& painter, const Transform& place) {
    const Ink ink = CurrentInk();
    for (const Particle& particle : particles) {
        const Vec2 position = PositionOf(particle, place);
        if (isHiddenAt && isHiddenAt(position)) continue;
        const auto age = static_cast<float>(Time::Now() - particle.birth);
        const Sprite& sprite =
            particle.look < clips.size() ? clips[particle.look]->At(age) : sprites[particle.look - clips.size()];
        // Falls from 1 at birth to 0 at the end. Divided by the fading share it drops below 1 only
        // in the last 40%: with a life of 2 seconds it is 1 at 1.2 seconds and 0.5 at 1.6.
        const float lifeLeft = particle.life > 0 ? 1 - age / particle.life : 0;
        painter.Draw(sprite, {position, place.scale, place.rotation}, fade ? ink.Faded(lifeLeft / kFadingShare) : ink);
    }
}

}  // namespace tarvock
