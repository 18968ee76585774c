/*
 * Moves a crawler along solid tiles, with one state per surface and a signed direction along it.
 * `Normal` looks for a surface to hold; from then on the state's update calls `Crawl` with its
 * axis and the side its back is on. `Crawl` first lets `TryCorner` look for a face to turn onto,
 * and speeds up along the surface if there is none. A turn hands the travel over between `moveX`
 * and `moveY`, and ends in `Settle`, which presses the body against the new surface or falls back
 * to `Normal`.
 */
#include "enemies/WallCrawlerEnemy.h"

#include "core/Calc.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kUsualSpeed = 70;
/// How far ahead it notices a corner.
constexpr int kCornerReach = 2;
constexpr int kMostSettleSteps = 16;
constexpr Vec2 kScaleAtCorner{1.2f, 0.8f};

}  // namespace

WallCrawlerEnemy::WallCrawlerEnemy() {
    MaxRun = kUsualSpeed;
    fsm.Define(States::Normal).Update(&WallCrawlerEnemy::Normal_Update);
    fsm.Define(States::Up).Update(&WallCrawlerEnemy::Up_Update);
    fsm.Define(States::Down).Update(&WallCrawlerEnemy::Down_Update);
    fsm.Define(States::Left).Update(&WallCrawlerEnemy::Left_Update);
    fsm.Define(States::Right).Update(&WallCrawlerEnemy::Right_Update);
}

void WallCrawlerEnemy::Describe(Type<WallCrawlerEnemy>& type) {
    type.Base<Critter>();
    type.Field("RunAccel", &WallCrawlerEnemy::RunAccel);
    type.Field("moveY", &WallCrawlerEnemy::moveY);
    type.Property("State", &WallCrawlerEnemy::State);
    type.Operation("Die", &WallCrawlerEnemy::Die);
}

// `Death` has no update step, so nothing in this class sets the speed again after it is zeroed
// here.
void WallCrawlerEnemy::Die() {
    ChangeState(States::Death);
    myCollider->SetEnabled(false);
    moveX = moveY = 0;
    Speed = {};
}

void WallCrawlerEnemy::Normal_Update() {
    if (moveX == 0) moveX = Random::Value() < 0.5f ? -1 : 1;
    // The floor comes first, so in a corner it takes the floor and not the wall.
    constexpr std::pair<Vec2, States> kSurfaces[] = {
        {{0, -1}, States::Up}, {{0, 1}, States::Down}, {{1, 0}, States::Left}, {{-1, 0}, States::Right}};
    for (const auto& [side, state] : kSurfaces) {
        if (CheckColAtPlace(side, solid_layer)) return ChangeState(state);
    }
}

void WallCrawlerEnemy::Crawl(bool isOnWall, int back) {
    const int travel = isOnWall ? moveY : moveX;
    const Vec2 toSurface = isOnWall ? Vec2(-back, 0) : Vec2(0, -back);
    if (travel != 0 && CheckColInDir(toSurface, solid_layer) && TryCorner(isOnWall, back, travel)) return;
    float& speed = isOnWall ? Speed.y : Speed.x;
    speed = Calc::Approach(speed, MaxRun * travel, RunAccel * Time::Delta());
}

bool WallCrawlerEnemy::TryCorner(bool isOnWall, int back, int travel) {
    const Vec2 along = isOnWall ? Vec2{0, 1} : Vec2{1, 0};
    // A clear way ahead only means that there may be a ledge. It is clear in the middle of a floor
    // too, and the search below then finds no face.
    const bool isLedge = !CheckColAtPlace(along * (kCornerReach * travel), solid_layer);
    // An obstacle's face looks back at the crawler and leads away from the surface; a ledge's does the opposite.
    const int face = isLedge ? travel : -travel;
    const int onwards = isLedge ? -back : back;

    const Rect bounds = myCollider->Bounds();
    const int centre = static_cast<int>(Dot(bounds.Centre(), along));
    // An obstacle's face is in front of the body, so the search must pass the front edge: 0 to 9
    // for a half size of 8. A ledge is sought from the centre, so the body is half over it before
    // it turns.
    const float reach = isLedge ? kCornerReach : Dot(bounds.HalfSize(), along) + 1;
    for (int ahead = 0; ahead <= reach; ++ahead) {
        const int candidate = centre + ahead * travel;
        if (isOnWall && CanCrawlHorizontal(candidate, onwards, face)) {
            CrawlHorizontal(candidate, onwards, face, isLedge);
            return true;
        }
        if (!isOnWall && CanCrawlVertical(candidate, face, onwards)) {
            CrawlVertical(candidate, face, onwards, isLedge);
            return true;
        }
    }
    return false;
}

// A face is a solid point with an empty one just outside it. Going right along a floor into a
// wall, `hDirection` is -1 and `vDirection` is 1: the point is half a tile up, and the one to its
// left must be empty.
bool WallCrawlerEnemy::CanCrawlVertical(int targetX, int hDirection, int vDirection) {
    const Vec2 point(targetX, Owner().Position().y + TileSize().y / 2 * vDirection);
    return !CollisionAtPlace(point + Vec2(hDirection, 0), solid_layer) && CollisionAtPlace(point, solid_layer);
}

bool WallCrawlerEnemy::CanCrawlHorizontal(int targetY, int hDirection, int vDirection) {
    const Vec2 point(Owner().Position().x + TileSize().x / 2 * hDirection, targetY);
    return !CollisionAtPlace(point + Vec2(0, vDirection), solid_layer) && CollisionAtPlace(point, solid_layer);
}

void WallCrawlerEnemy::CrawlVertical(int targetX, int hDirection, int vDirection, bool ledge) {
    const Vec2 half = myCollider->Bounds().HalfSize();
    moveX = 0;
    moveY = vDirection;
    Settle({targetX + (half.y + 1) * hDirection, Owner().Position().y + (ledge ? half.x : 1) * vDirection},
           -90.0f * hDirection, Vec2(-hDirection, 0), hDirection < 0 ? States::Left : States::Right);
}

void WallCrawlerEnemy::CrawlHorizontal(int targetY, int hDirection, int vDirection, bool ledge) {
    const Vec2 half = myCollider->Bounds().HalfSize();
    moveX = hDirection;
    moveY = 0;
    Settle({Owner().Position().x + (ledge ? half.x : 1) * hDirection, targetY + (half.y + 1) * vDirection},
           vDirection > 0 ? 0.0f : 180.0f, Vec2(0, -vDirection), vDirection < 0 ? States::Down : States::Up);
}

void WallCrawlerEnemy::Settle(Vec2 position, float rotation, Vec2 toSurface, States state) {
    // The old speed runs along the old surface and would carry it off the new one.
    Speed = {};
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    // Closes the gap one step at a time until the surface touches. After 16 steps without contact
    // it returns to `position`, and `Normal` searches again.
    for (int step = 0; !CheckColAtPlace(toSurface, solid_layer); ++step) {
        if (step == kMostSettleSteps) {
            Owner().SetPosition(position);
            return ChangeState(States::Normal);
        }
        Owner().Translate(toSurface);
    }
    SpriteScale = kScaleAtCorner;
    ChangeState(state);
}

}  // namespace tarvock
