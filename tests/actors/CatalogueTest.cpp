/*
 * Tries out the weapons, abilities and skins in the game manager's lists, comparing damage dealt,
 * apples spent and special effects with a table of trials. A trial is found by item id; the test
 * enters the arena with that item, places an enemy, plays the trial's script and then reads the
 * totals. Because only totals are compared, a script must leave time for its shots and buffs to
 * finish, or stop them at a known tick. Separate tests cover prices, critical shots to the left,
 * added luck, teleporting into ground and found items.
 */
#include "engine/scene/Scene.h"
#include "support/ArenaTest.h"

namespace tarvock {
namespace {

/// For a helper that goes on fighting.
constexpr int kSomeDamage = -1;

/// One item in use: the hero stands `distance` from an enemy, and the script uses the item and checks its own effect.
struct Trial {
    std::string id;
    // Negative distances put the enemy to the left of the hero.
    float distance;
    // The sum of the blows and buff ticks over the whole script, or kSomeDamage where it only has
    // to be above zero.
    int damage;
    // Apples spent over the whole script, not per press: Ability.Heal presses throw twice and the
    // total must come to 6.
    int apples;
    std::string script;
};

/// A weapon that just reaches an enemy at that distance, and misses it after a step back.
Trial Swing(const std::string& name, float distance, int damage, const std::string& more = "") {
    // Both swings count towards the damage, so the total equals a single hit only if the first
    // lands and the second, from x 165, misses. A longer reach would double it, and a shorter one
    // would leave 0. The extra lines run after the second press.
    return {"Weapon." + name, distance, damage, 0,
            "press attack\nframes 30\nset player.x = 165\npress attack\n" + more};
}

// Recursion ends at zero, so times must not be negative.
std::string Repeated(const std::string& lines, int times) {
    return times == 0 ? "" : lines + Repeated(lines, times - 1);
}

// Distances, damage and scripts belong together. For Skin.Dragon the 2 + 1 is a hit of 2 and one
// tick of fire: buffs tick once a second, and the 10 frames here plus the 60 that the test adds
// leave room for one tick but not for a second. Waiting longer would change the sum.
const Trial kTrials[] = {
    Swing("BasicWoodenSword", 32, 1),
    Swing("HeavyWoodenSword", 36, 2),
    Swing("Dagger", 28, 2, "expect field Player Player.MaxRun > 115"),
    Swing("Spear", 46, 3),
    Swing("IronSword", 35, 3),
    Swing("Scimitar", 35, 3, "expect field Player Player.NumJumpsAllowedInAir = 3"),
    Swing("Rapier", 42, 4),
    Swing("BattleAxe", 36, 5),
    Swing("WarHammer", 36, 6, "expect field Player Health.invincibleTimeOnHit = 1.5"),
    Swing("FlameSword", 40, 7),
    // One bolt for the two swings, then three ticks of poison.
    {"Weapon.PoisonSword", 70, 2 + 3 * 3, 0,
     "press attack\nframes 30\npress attack\nuntil count Buff_Poison = 1\nuntil count Buff_Poison = 0"},
    {"Weapon.EnergySword", 80, 4, 0, "press attack"},

    {"Ability.BasicZezizThrow", 100, 2, 1, "press throw"},
    {"Ability.ArcSpike", 60, 4, 1, "until field ArcSpike SceneObject.rotation > 0\npress throw"},
    {"Ability.Heal", 60, 0, 6,
     "press throw\nframes 30\nset field Player Health.health = 1\npress throw\nexpect player.health = 2"},
    {"Ability.Teleport", 250, 0, 2,
     "press throw\nframes 25\npress throw\nexpect player.x > 260\nexpect count Projectile_TeleportOrb = 0"},
    {"Ability.TripleFireball", 100, 5, 2, "press throw\nuntil count Projectile_HeroFireball = 3 within 5"},
    {"Ability.Bomb", 90, 8, 3, "press throw\nuntil count Explosion_Bomb = 1"},
    {"Ability.HomingShot", -90, 5, 2, "press throw"},
    {"Ability.Summon", -80, kSomeDamage, 4,
     "press throw\nexpect count Sapling = 1\nuntil count Sapling = 0 within 700"},

    {"Skin.Default", 30, 1, 0, "press attack\nexpect player.health = 3"},
    {"Skin.Knight", 30, 1, 0,
     "press attack\nexpect player.health = 4\nexpect field Player Health.invincibleTimeOnHit = 1.5"},
    {"Skin.Ranger", 70, 2, 0, "expect count Fox = 1"},
    {"Skin.Ninja", 30, 1, 0,
     "press attack\nframes 20\nhold left dash 3\nexpect field Player Health.invincible = true\nexpect field Player "
     "Player.WallSlideStartMax = 0\nexpect field Player Player.DashTime > 0.24"},
    {"Skin.Viking", 30, 2, 0, "press attack"},
    {"Skin.Royal", 30, 1, 0, "press attack\nexpect player.health = 5"},
    {"Skin.Dragon", 70, 2 + 1, 0,
     "expect field Player Player.NumJumpsAllowedInAir = 3\nuntil count Buff_Fire = 1\nframes 10"},
    // The apples fly away from the enemy; the wisp finds it.
    {"Skin.Mage", -70, kSomeDamage, 15, Repeated("press throw\nframes 24\n", 15) + "expect count Wisp > 0"},
};

using CatalogueTest = ArenaTest;

// Joins the three typed lists into one of their common base type, weapons first, then abilities,
// then skins. It dereferences GameManager::Me, so a manager must exist before the call. The result
// is a list of its own, which the caller can walk while it enters the arena again.
std::vector<Asset<BuyableItem>> AllItems() {
    const GameManager& game = *GameManager::Me;
    std::vector<Asset<BuyableItem>> items(game.WeaponList->Weapons.begin(), game.WeaponList->Weapons.end());
    items.insert(items.end(), game.AbilityList->Abilities.begin(), game.AbilityList->Abilities.end());
    items.insert(items.end(), game.SkinList->Skins.begin(), game.SkinList->Skins.end());
    return items;
}

TEST_F(CatalogueTest, EveryItemDoesItsDamageAtItsPriceWithItsOwnEffect) {
    Enter();
    for (const Asset<BuyableItem>& item : AllItems()) {
        SCOPED_TRACE(item->ItemId);
        // The lookup compares ids through the projection &Trial::id and yields the end of the
        // table when nothing matches. An item added to the game without a trial therefore stops
        // the test here, before the pointer is used.
        const Trial* trial = std::ranges::find(kTrials, item->ItemId, &Trial::id);
        ASSERT_NE(trial, std::end(kTrials));
        Enter(item->ItemId);
        const Ref<Health> victim = SpawnVictim(trial->distance);
        // The 30 frames in front let the scene settle before the first press; the 60 behind give
        // shots still in flight time to arrive before the damage is read.
        Play("frames 30\n" + trial->script + "\nframes 60");

        if (trial->damage == kSomeDamage) {
            EXPECT_GT(DamageTo(victim), 0);
        } else {
            EXPECT_EQ(DamageTo(victim), trial->damage);
        }
        EXPECT_EQ(kApples - Hero().NumApples, trial->apples);
    }
}

TEST_F(CatalogueTest, AnAbilityNeedsItsWholePriceInApples) {
    Enter();
    for (const Asset<BuyableAbility>& ability : GameManager::Me->AbilityList->Abilities) {
        SCOPED_TRACE(ability->ItemId);
        Enter(ability->ItemId);
        // With full health a healing ability would have nothing to restore, so the hero is brought
        // down to one heart for this loop.
        Hero().healthBase->health = 1;
        // One apple short of the price must give the message and cost nothing. For a price of 1
        // the hero starts with 0 apples and still has 0 after the press.
        Hero().NumApples = ability->ZezizCostPerUse - 1;
        Play("press throw\nframes 30\nexpect text GameHUD/MessageText = \"Collect more Apples!\"");
        EXPECT_EQ(Hero().NumApples, ability->ZezizCostPerUse - 1);

        // Now he holds exactly the price, and a successful use has to bring him to zero.
        ++Hero().NumApples;
        Play("press throw\nframes 5");
        EXPECT_EQ(Hero().NumApples, 0);
    }
}

TEST_F(CatalogueTest, ShotsLeaveToTheLeftAsWellAndMayBeCritical) {
    // Five of these are double the damage in the trial table: 2 becomes 4 for the apple and 8
    // becomes 16 for the bomb. The teleport has 0 there because its trial does not have the orb
    // hit the enemy, while here the orb strikes for 6.
    const std::pair<const char*, int> cases[] = {{"Ability.BasicZezizThrow", 4}, {"Ability.TripleFireball", 10},
                                                 {"Ability.Bomb", 16},           {"Ability.Teleport", 6},
                                                 {"Ability.ArcSpike", 8},        {"Weapon.EnergySword", 8}};
    for (const auto& [id, damage] : cases) {
        SCOPED_TRACE(id);
        Enter(id);
        // A chance above 1 makes the critical hit certain, so the expected damage can be exact.
        Hero().AbilityCritPercent = 2;
        const Ref<Health> victim = SpawnVictim(-80);
        // The arc spike's sweep is level after this many frames.
        Play(fmt::format("hold left 2\nframes 20\npress {}\nframes 90", id[0] == 'W' ? "attack" : "throw"));
        EXPECT_EQ(DamageTo(victim), damage);
    }
}

// Equipment is written to the save before the level is entered, and the sums are read from the
// hero of that new level. Only the skin changes between the steps, so the FlameSword stays
// equipped throughout.
TEST_F(CatalogueTest, TheLuckOfWeaponAndSkinAddsUp) {
    Play(R"(set save Item.Equipped.Weapon = Weapon.FlameSword
        set save Item.Equipped.Skin = Skin.Mage
        level Arena)");
    EXPECT_FLOAT_EQ(Hero().AbilityCritPercent, 0.1f + 0.1f + 0.25f);
    Play("set save Item.Equipped.Skin = Skin.Viking\nlevel Arena");
    EXPECT_FLOAT_EQ(Hero().MeleeCritPercent, 0.2f + 0.15f);
    Play("set save Item.Equipped.Skin = Skin.Royal\nlevel Arena");
    EXPECT_FLOAT_EQ(Hero().CoinMultiplier, 0.3f);
}

TEST_F(CatalogueTest, ATeleportNeverEndsInsideTheGround) {
    Enter("Ability.Teleport");
    Play("press throw\nframes 20");
    const Ref<SceneObject> rock = Make("{layer: Solid, components: {BoxCollider: {size: [80, 80]}}}");
    // Puts the rock's centre at the given offset from the flying orb, activates the teleport and
    // returns how far the hero then is from his start. An orb must be in flight, because the
    // result of Find is dereferenced. Afterwards the rock goes back to the origin, out of the way
    // of the next throw.
    const auto castAt = [&](Vec2 rockFromOrb) {
        rock->SetPosition(Use<Scene>().Find("Projectile_TeleportOrb")->Position() + rockFromOrb);
        Play("call Player/Teleport TeleportAbility.Activate\nexpect count Projectile_TeleportOrb = 0");
        rock->SetPosition({});
        return Hero().Owner().Position() - kStart;
    };
    // With the orb in the middle of an 80 px rock the hero stays exactly where he was, though the
    // orb is still used up.
    EXPECT_EQ(castAt({0, 0}), Vec2());

    Play("frames 30\npress throw\nframes 20");
    // The rock's centre is 35 px below the orb and its top 40 above that centre, so the orb is
    // only 5 px deep. That is shallow enough for the hero to arrive, 34 px above his start.
    EXPECT_EQ(castAt({0, -35}).y, 12 + 22);
}

TEST_F(CatalogueTest, AFoundItemIsUnlockedAndNotThereAgain) {
    // The data has to be written before the script spawns it. Walking into the first copy unlocks
    // the spear in the save; the second copy finds it unlocked and is gone after one frame.
    WriteData("Items/Hidden.yaml", "{base: Items/Found, components: {FoundItem: {Item: Catalogue/Weapons/Spear}}}");
    Enter();
    Play(R"(spawn Items/Hidden 210 66
        hold right 30
        expect save Item.Unlocked.Weapon.Spear = true
        spawn Items/Hidden 400 66
        frames 1
        expect count Hidden = 0)");
}

}  // namespace

}  // namespace tarvock
