/*
 * Checks how the display behaves in a running level: floating texts, the message bar, health bars
 * and the slots for carried items. The tests call the HUD directly or through driver scripts and
 * step frames in between, since much of what they check depends on time. Hud() goes through
 * UIGameHUD::Me, so the fixture enters a level first.
 */
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "ui/hud/FloatingTexts.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

class HudTest : public GameTest {
protected:
    HudTest() { Play("level Corridor"); }

    static UIGameHUD& Hud() { return *UIGameHUD::Me; }
};

TEST_F(HudTest, FloatingTextsThatWaitTogetherEachShowTheirOwnValue) {
    // The four calls come before a frame runs, so the texts wait side by side, and a value shared
    // between them would show up as a repeat.
    Hud().ShowDamageText(3, {}, false);
    Hud().ShowDamageText(5, {}, true);
    Hud().ShowCoinText(1, {});
    Hud().ShowCoinText(20, {});
    RunFrames(5);
    std::vector<std::string> shown;
    for (const auto& text : Use<Scene>().FindAll<FloatingText>()) {
        shown.push_back(text->GetComponentInChildren<Label>()->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"-3", "CRIT -5", "+1", "+20"}));
}

TEST_F(HudTest, AMessageIsProlongedByTheNextAndRunsOnInAPause) {
    // What follows the first line happens in the pause. Third comes while the bar is Hiding, so it
    // has to appear afresh: alpha is 0 at first and 1 after 70 frames.
    Play(R"(
        press pause
        call MessagePopupBar UIMessagePopupBar.ShowMessageText First 1
        frames 60
        call MessagePopupBar UIMessagePopupBar.ShowMessageText Second 9
        frames 55
        expect text MessagePopupBar = Second
        expect field MessagePopupBar UIMessagePopupBar.messageState = Visible
        until field MessagePopupBar UIMessagePopupBar.messageState = Hiding within 10
        call MessagePopupBar UIMessagePopupBar.ShowMessageText Third 1
        expect field MessagePopupBar AlphaGroup.alpha = 0
        frames 70
        expect field MessagePopupBar AlphaGroup.alpha = 1
        until field MessagePopupBar UIMessagePopupBar.messageState = Invisible within 30)");
}

TEST_F(HudTest, AFloatingBarHidesAfterTheLastHitOrWithItsOwner) {
    const Ref<SceneObject> owner = Make("at: [50, 50]");
    const Ref<HealthBar> bar = Hud().GetHealthBar(*owner);
    EXPECT_FALSE(bar->IsRunning());
    // As a float, 3 / 4 gives 0.75 and not 0. By the second check 7 seconds have passed since the
    // first hit, yet the bar is fully visible, so the second hit must have prolonged it.
    for (float health : {3, 1}) {
        bar->SetHealthAndShow(health, 4);
        RunSeconds(3.5);
        EXPECT_EQ(bar->GetComponent<AlphaGroup>()->alpha, 1);
        EXPECT_EQ(bar->Owner().Find("FillImage")->GetComponent<Image>()->fill, health / 4);
    }
    // That makes 3.5 + 2.6 = 6.1 seconds since the last hit.
    RunSeconds(2.6);
    EXPECT_FALSE(bar->IsRunning());

    bar->SetHealthAndShow(1, 4);
    // No frame runs from here on, so the bar must hide at once, and the owner's return must not
    // bring it back.
    owner->SetActive(false);
    owner->SetActive(true);
    EXPECT_FALSE(bar->IsRunning());
}

TEST_F(HudTest, CarriedItemsTakeTheFirstFreeSlotOnce) {
    const Sprite key = Sprite::Named("Art/Pickups/KeyGold#Idle");
    // Item a takes slot 1 and b slot 2, and the second b changes nothing. Dropping a frees slot 1
    // for c, so slot 3 stays empty.
    for (const char* id : {"a", "b", "b"}) Hud().ShowHidePickedItem(true, id, key);
    Hud().ShowHidePickedItem(false, "a", {});
    Hud().ShowHidePickedItem(true, "c", key);
    Play("expect count Slot1 = 1\nexpect count Slot2 = 1\nexpect count Slot3 = 0");

    // With b and c still held, d to g fill the six places and h is the one refused.
    for (const char* id : {"d", "e", "f", "g", "h"}) Hud().ShowHidePickedItem(true, id, key);
    EXPECT_EQ(Logged("Can't pick up more than 6 items."), 1);
    // Entering a level anew must empty the slots.
    Play("level Corridor\nexpect count Slot1 = 0");
}

}  // namespace
}  // namespace tarvock
