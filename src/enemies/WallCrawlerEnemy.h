#pragma once

#include "enemies/Critter.h"
#include "engine/scene/StateMachine.h"

namespace tarvock {

/// Clings to solid tiles and crawls along floors, walls and ceilings, round every corner. Its origin is its centre.
class WallCrawlerEnemy final : public Critter {
public:
    /// On a surface the state is the way its back points. `Normal` is on none.
    enum class States { Right, Normal, Up, Down, Left, Death };

    float RunAccel = 1000;
    /// The way it travels along a wall: -1, 0 or 1.
    int moveY = 0;

    WallCrawlerEnemy();
    static void Describe(Type<WallCrawlerEnemy>& type);

    States State() const { return fsm.Current(); }
    void Die();
    bool OnGround() override { return CheckColAtPlace({0, -2}, solid_layer); }

    /// Whether a wall that faces `hDirection` has its face at `targetX`, half a tile above or below.
    bool CanCrawlVertical(int targetX, int hDirection, int vDirection);
    /// Goes over from a floor or ceiling onto that wall; `ledge` is round an outer corner.
    void CrawlVertical(int targetX, int hDirection, int vDirection, bool ledge);
    /// The same from a wall onto a floor or ceiling that faces `vDirection`.
    bool CanCrawlHorizontal(int targetY, int hDirection, int vDirection);
    void CrawlHorizontal(int targetY, int hDirection, int vDirection, bool ledge);

private:
    void OnStart() override { ChangeState(States::Normal); }
    void OnLogic() override { fsm.Update(); }
    void ChangeState(States state) { fsm.ChangeState(state, Transition::Overwrite); }

    void Normal_Update();
    void Up_Update() { Crawl(false, 1); }
    void Down_Update() { Crawl(false, -1); }
    void Left_Update() { Crawl(true, -1); }
    void Right_Update() { Crawl(true, 1); }
    void Crawl(bool isOnWall, int back);
    bool TryCorner(bool isOnWall, int back, int travel);
    void Settle(Vec2 position, float rotation, Vec2 toSurface, States state);

    StateMachine<States> fsm{*this};
};

}  // namespace tarvock
