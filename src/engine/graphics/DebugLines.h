#pragma once

#include "engine/graphics/Painter.h"
#include "engine/scene/Engine.h"

namespace tarvock {

/// Lines over the world that last one frame, and show only in the development mode.
class DebugLines final : public Service {
public:
    void Add(Vec2 from, Vec2 to, Color color) {
        if (Engine::Get().IsEditor()) lines.push_back({from, to, color});
    }

    void Draw(const Painter& painter) const {
        for (const Line& line : lines) painter.Line(line.from, line.to, line.color);
    }

private:
    struct Line {
        Vec2 from;
        Vec2 to;
        Color color;
    };

    void OnFrameBegin() override { lines.clear(); }

    std::vector<Line> lines;
};

}  // namespace tarvock
