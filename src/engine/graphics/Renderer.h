#pragma once

#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"

namespace tarvock {

/// Where a renderer is drawn: in the world, on the canvas over it, or by a widget that shows it.
enum class Stage { World, Screen, Widget };

/// Anything that is drawn. It follows its object's position, scale, mirroring and rotation.
class Renderer : public Component {
public:
    /// Higher is nearer; of two with the same order, the one made later is nearer.
    int order = 0;
    Color color;
    Color flashColor;
    bool flipX = false;
    bool flipY = false;
    Stage stage = Stage::World;

    static void Describe(Type<Renderer>& type);

    /// Shows the shape in `flashColor` for a moment of game time.
    void Flash(float seconds) { flashEnd = Time::Now() + seconds; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Switched on, and within the main camera's view.
    bool IsVisible() const;
    /// A rectangle of the world that holds all that is drawn.
    virtual Rect Bounds() const = 0;
    bool IsBehind(const Renderer& other) const {
        return std::pair(order, serial) < std::pair(other.order, other.serial);
    }

    /// Draws as if the object were at `place`.
    void Draw(const Painter& painter, const Transform& place) { Paint(painter, Flipped(place)); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    Transform Flipped(Transform place) const;
    Ink CurrentInk() const { return Ink(color, Time::Now() < flashEnd ? flashColor : kClear); }

private:
    virtual void Paint(const Painter& painter, const Transform& place) = 0;

    static inline std::uint64_t nextSerial = 0;
    std::uint64_t serial = nextSerial++;
    double flashEnd = 0;
};

}  // namespace tarvock
