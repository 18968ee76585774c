/*
 * Checks who can hurt whom and by how much, through projectiles, buffs and hazards, and how shots,
 * pets and gems behave over their lifetime. The fixture enters the arena, and its helpers put a
 * projectile straight onto a target and run one frame, so that aim and flight play no part.
 * Results are read as total damage since the target was at full health, which makes the waits
 * between blows matter: a target that has just been hit refuses the next one for a while.
 */
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/SimpleProjectile.h"
#include "core/Utils.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "support/ArenaTest.h"

namespace tarvock {
namespace {

class CombatTest : public ArenaTest {
protected:
    CombatTest() { Enter(); }

    /// A bolt of 2 damage that appears on its target. It is empty if it has hit, and hangs there if not.
    static Ref<SimpleProjectile> Bolt(HealthBase* owner, const HealthBase& target, std::unique_ptr<Buff> buff = {}) {
        // Spawned away from the target and moved onto it before Initialize supplies the owner and
        // damage. The frame that follows is the first in which it can hit.
        const auto bolt = Spawn("Projectiles/Projectile_PoisonBolt", {})->GetComponent<SimpleProjectile>();
        bolt->Owner().SetPosition(target.Owner().Position() + Vec2{0, 8});
        // With no buff passed in, this leaves the bolt without one, so the blow can be measured
        // without later ticks.
        bolt->Buff = std::move(buff);
        bolt->Initialize({.ownerHealth = owner, .damage = 2});
        RunFrames(1);
        return bolt;
    }

    /// The same blow from a projectile that a graph drives.
    static void Shot(HealthBase* owner, const HealthBase& target) {
        const auto shot = Spawn("Projectiles/Projectile_Apple", {})->GetComponent<Projectile>();
        shot->ResetAt(target.Owner().Position() + Vec2{0, 8});
        shot->DamageOnHit = 2;
        shot->InitProjectile({.ownerHealth = owner});
        RunFrames(1);
        // A shot that was refused is still there and could hit in a later frame, so it is removed.
        if (shot) shot->Owner().Destroy();
    }

    // An ordinary victim turned into a pet by its tag. Its own touch does no damage, which keeps
    // contact with others out of the sums.
    static Ref<Health> SpawnPet(float ahead) {
        const Ref<Health> pet = SpawnVictim(ahead);
        pet->Owner().tag = "Pet";
        pet->GetComponent<Entity>()->DamageAmount = 0;
        return pet;
    }
};

TEST_F(CombatTest, BothKindsOfProjectileKeepTheRulesOfWhoHurtsWhom) {
    HealthBase* hero = Hero().healthBase;
    // The hero takes part in many of the cases and would not survive them with his usual hearts.
    hero->SetHealth(kToughness);
    HealthBase* enemy = SpawnVictim(100);
    HealthBase* other = SpawnVictim(200);
    HealthBase* pet = SpawnPet(-80);
    // Owner, target and the damage made of a blow of 2. The hero loses 1 whoever fires, his own
    // shots do the plain 2, and shots between the others are tripled to 6. The hero and his pet
    // cannot hurt each other, and nobody hurts himself. A shot without an owner still hurts the
    // hero.
    const std::tuple<HealthBase*, HealthBase*, int> cases[] = {
        {hero, enemy, 2}, {enemy, hero, 1}, {nullptr, hero, 1}, {enemy, other, 6}, {pet, enemy, 6},
        {enemy, pet, 6},  {hero, pet, 0},   {pet, hero, 0},     {hero, hero, 0},   {enemy, enemy, 0}};

    for (int number = 0; const auto& [owner, target, damage] : cases) {
        SCOPED_TRACE(++number);
        // The wait outlasts the pause after the previous hit, which may have been on the same
        // target.
        RunSeconds(1.1);
        target->health = kToughness;
        if (const auto missed = Bolt(owner, *target)) missed->Owner().Destroy();
        EXPECT_EQ(DamageTo(target), damage);

        RunSeconds(1.1);
        Shot(owner, *target);
        // Health is not restored between the bolt and the shot, so both blows are in the total: 6
        // + 6 for an enemy hitting another.
        EXPECT_EQ(DamageTo(target), 2 * damage);
    }
}

TEST_F(CombatTest, ABoltThatComesTooSoonFliesOnUnchangedButLeavesItsBuff) {
    const Ref<Health> first = SpawnVictim(100);
    const Ref<Health> second = SpawnVictim(200);
    RunFrames(1);
    // This hit starts the pause that makes the bolt come too soon, so the total stays at 1 right
    // after it.
    first->TakeDamage(1);
    const Ref<SimpleProjectile> bolt = Bolt(nullptr, *first, std::make_unique<BuffFire>());
    EXPECT_EQ(DamageTo(first), 1);

    bolt->Owner().SetPosition(second->Owner().Position());
    RunSeconds(3);
    // The fire left behind ticks twice for 1. The second enemy takes the tripled blow, 2 * 3, and
    // no fire, because the bolt gave its buff to the first.
    EXPECT_EQ(DamageTo(first), 1 + 2);
    EXPECT_EQ(DamageTo(second), 2 * 3);
}

TEST_F(CombatTest, BuffsTickOnceASecondAndOnlyDifferentOnesStack) {
    const Ref<Health> victim = SpawnVictim(100);
    const auto poison = [&](float perSecond) {
        auto buff = std::make_unique<BuffPoison>();
        buff->DamagePerSecond = perSecond;
        buff->Duration = 2.5f;
        victim->ApplyBuff(std::move(buff));
    };
    // Ticks take whole hearts, so 10.9 counts as 10. The poison of 100 is ignored while this one
    // lasts; had it been accepted, the totals below would jump.
    poison(10.9f);
    RunSeconds(0.5);
    poison(100);
    victim->ApplyBuff(std::make_unique<BuffFire>());

    // Fire starts half a second after the poison, so their ticks alternate. Poison does 10 at 1 s
    // and 2 s, fire 1 at 1.5 s and 2.5 s. The checks fall a quarter of a second after each
    // possible tick, at 0.75, 1.25, 1.75, 2.25 and 2.75 s.
    for (const int damage : {0, 10, 11, 21, 22}) {
        RunSeconds(0.25);
        EXPECT_EQ(DamageTo(victim), damage);
        RunSeconds(0.25);
    }
    Play("expect count Buff_Poison = 0\nexpect count Buff_Fire = 0");
    // Once the first poison has run out a new one is accepted: 22 + 100 after one tick.
    poison(100);
    RunSeconds(1.1);
    EXPECT_EQ(DamageTo(victim), 122);

    victim->Owner().Destroy();
    const auto barrel = Make("components: {ScriptObjectHealth: {maxHealth: 9, health: 9}}")->GetComponent<HealthBase>();
    // Something with ScriptObjectHealth loses the buff again without a scratch.
    barrel->ApplyBuff(std::make_unique<BuffPoison>());
    Play("frames 70\nexpect count Buff_Poison = 0");
    EXPECT_EQ(DamageTo(barrel), 0);
}

TEST_F(CombatTest, HazardsHurtTheHeroLeastAndPetsNever) {
    const std::tuple<const char*, int, int> cases[] = {
        {"DamageHealthBaseOnTouch: {}", 1, 3},
        {"DamageHealthBaseOnTouchContinuously: {DamageToPlayer: 2}", 2, 9},
        {"KillEntityOnTouch: {}", 3, kToughness}};
    for (const auto& [hazard, toHero, toEnemy] : cases) {
        SCOPED_TRACE(hazard);
        Enter();
        const Ref<Health> enemy = SpawnVictim(100);
        const Ref<Health> pet = SpawnPet(-80);
        RunFrames(1);
        // One strip from x 50 to 350 touches the hero, the enemy and the pet together, so they
        // meet the hazard under the same conditions.
        Make(fmt::format("{{at: [200, 50], components: {{BoxCollider: {{size: [300, 4], isTrigger: true}}, {}}}}}",
                         hazard));
        RunSeconds(0.5);
        EXPECT_EQ(DamageTo(Hero().healthBase), toHero);
        EXPECT_EQ(DamageTo(enemy), toEnemy);
        EXPECT_EQ(DamageTo(pet), 0);
    }
}

TEST_F(CombatTest, AShotFromThePoolForgetsItsLastFlight) {
    Ref<SceneObject> first;
    // Left twice in a row shows that the direction is set and not multiplied: flipping a scale of
    // -1 once more would give 1. Right then shows that nothing of the left flight remains.
    for (const char* way : {"left", "left", "right"}) {
        Play(fmt::format("hold {} 2\npress throw\nframes 3", way));
        const Ref<SceneObject> apple = Use<Scene>().FindAll<Projectile>().at(0)->Owner().Root();
        if (!first) first = apple;
        // The same object must come back, which is why the loop ends by waiting until the apple is
        // no longer counted.
        EXPECT_EQ(apple, first);
        EXPECT_EQ(apple->GetComponent<Projectile>()->Speed, Vec2(230 * DirectionOf(Hero().Facing), 0));
        EXPECT_EQ(apple->LocalScale().x, DirectionOf(Hero().Facing));
        Play("until count Projectile_Apple = 0\nframes 5");
    }
}

TEST_F(CombatTest, AShotWhoseGunIsGoneWhenItArrivesIsNotFired) {
    const Ref<SceneObject> mage = Spawn("Enemies/Mage", {200, 0});
    mage->GetComponent<Entity>()->SpawnProjectile();
    mage->Destroy();
    // Removes the mage at once, before any frame can run, so the shot it asked for finds no gun
    // when its turn comes.
    Use<Scene>().RemoveDestroyed();
    Play("frames 3\nexpect count Projectile_FireBall = 0");
}

TEST_F(CombatTest, ALobComesDownATileShortAndClearsAHighTarget) {
    const std::pair<Vec2, float> cases[] = {{{100, 0}, 32}, {{-100, -40}, 32}, {{60, 48}, 64}};
    for (const auto& [target, apex] : cases) {
        const Vec2 velocity = Projectile::CalculateLaunchVelocity({}, target, 32);
        // Time to reach the point 16 px short of the target. For a target at -100 that is -84 over
        // a negative speed, so the time is still positive.
        const float time = (target.x - Sign(target.x) * 16) / velocity.x;
        // Gravity points down and is negative, hence the -2. The top is 32 unless the target is
        // too high: at 48 it becomes 64, which is 16 above the target.
        EXPECT_NEAR(velocity.y * velocity.y / (-2 * Physics::kGravity.y), apex, 0.01);
        EXPECT_NEAR(velocity.y * time + Physics::kGravity.y * time * time / 2, target.y, 0.01);
    }
}

TEST_F(CombatTest, APetKeepsUpAndGoesWithItsPlayerLikeAllThatWasCalledUp) {
    Enter("Skin.Dragon");
    Play(R"(expect field Dragon SceneObject.x > 130
        hold right 100
        frames 60
        expect field Dragon SceneObject.x > 310)");
    const Ref<SceneObject> dragon = Use<Scene>().Find("Dragon");
    Enter("Ability.Summon");
    // Entering again with other equipment destroys the old dragon, and the reference to it becomes
    // empty.
    EXPECT_FALSE(dragon);
    Play("press throw\nexpect count Sapling = 1\nlevel Arena\nexpect count Sapling = 0");
}

TEST_F(CombatTest, AGemIsOutOfReachAtFirstEachTimeAndFreesItselfFromTheGround) {
    for (const int coins : {5, 10}) {
        Utils::PlayVFX("Items/GemRedPhysics", kStart + Vec2{0, 6});
        RunSeconds(0.4);
        // Each gem is worth 5. After 0.4 s the count is still the old one, and 0.3 s later it has
        // risen; the second round shows that the delay starts anew.
        EXPECT_EQ(GameManager::Me->CoinsCollectedInLevel, coins - 5);
        RunSeconds(0.3);
        EXPECT_EQ(GameManager::Me->CoinsCollectedInLevel, coins);
    }
    // This gem begins in the ground and must still end up in the count, making 15.
    Utils::PlayVFX("Items/GemRedPhysics", {300, 20});
    RunSeconds(2.1);
    EXPECT_EQ(GameManager::Me->CoinsCollectedInLevel, 15);
}

}  // namespace

}  // namespace tarvock
