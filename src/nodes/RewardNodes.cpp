/*
 * Nodes that reward the player, count chests and offer an advert for a reward. The rewards and the
 * counters are two templates that take member functions as arguments, so another kind needs only
 * an alias and a line in AddRewardNodes. They and PickItem fire no output. ShowRewardedAd is the
 * one with outputs, and what hangs on them decides the actual reward.
 */
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "engine/graph/GraphOwner.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"
#include "services/PlatformManager.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

constexpr Vec2 kTextOffset{0, 8};

/// Gives the player apples or coins, with a floating text over the object.
template <auto ShowText, auto Give>
class RewardNode : public Node {
public:
    static void Describe(Type<RewardNode>& type) {
        type.Field("Player", &RewardNode::player);
        type.Field("Amount", &RewardNode::amount);
    }

private:
    void Run() override {
        const Ref<Player> taker = player.Get();
        const int count = amount.Get();
        // An amount of zero or less does nothing, so this node cannot take anything away from the
        // player, and no text appears.
        if (!taker || count <= 0) return;
        // The text is optional: without a HUD the player still gets the reward.
        if (UIGameHUD::Me) (UIGameHUD::Me.Get()->*ShowText)(count, Owner().Position() + kTextOffset);
        (taker.Get()->*Give)(count);
    }

    Input<Ref<Player>> player;
    Input<int> amount;
};

using IncrementZezizCount = RewardNode<&UIGameHUD::ShowZezizText, &Player::PickedZeziz>;
using IncrementCoinCount = RewardNode<&UIGameHUD::ShowCoinText, &Player::PickedCoin>;

/// Tells the game manager of a chest.
template <auto Count>
class ChestCounterNode : public Node {
private:
    // The counter is part of the type, so each alias below is a node of its own and needs no field
    // to choose between them.
    void Run() override { (GameManager::Me.Get()->*Count)(); }
};

using IncrementRegularChestInitialCount = ChestCounterNode<&GameManager::IncrementRegularChestInitialCount>;
using IncrementRegularChestFoundCount = ChestCounterNode<&GameManager::IncrementRegularChestFoundCount>;
using IncrementTreasureChestCount = ChestCounterNode<&GameManager::IncrementTreasureChestFoundCount>;

/// Gives the player the object to carry, such as a key.
class PickItem final : public Node {
public:
    static void Describe(Type<PickItem>& type) {
        type.Field("Player", &PickItem::player);
        type.Field("Item Id", &PickItem::itemId);
    }

private:
    void Run() override {
        const Ref<Player> taker = player.Get();
        if (!taker) return;
        const std::string& id = itemId.Get();
        // A missing player is passed over in silence, but an empty id is logged with the object's
        // name, so that the object can be found and given one.
        if (id.empty()) return LogError("Null item ID for pickable item: {}", Owner().name);
        // The object itself is handed over with its id, not a copy made here.
        taker->PickItem(id, &Owner());
    }

    Input<Ref<Player>> player;
    Input<std::string> itemId;
};

/// Offers a rewarded advert. Its outputs fire later, when the advert has ended; not at all if there is none.
class ShowRewardedAd final : public Node {
public:
    static void Describe(Type<ShowRewardedAd>& type) {
        type.Field("Ad Shown", &ShowRewardedAd::shown);
        type.Field("Ad Skipped", &ShowRewardedAd::skipped);
    }

private:
    void Run() override {
        if (!PlatformManager::Me) return;
        // Here the advert counts as watched: the output fires at once, within this run, and not
        // later.
        if (PlatformManager::Me->SkipsRewardedAdInTutorial()) return shown.Fire();
        // Every result other than Finished leads to the skipped output, so exactly one of the two
        // fires for each result.
        const auto fire = [this](AdShowResult result) { (result == AdShowResult::Finished ? shown : skipped).Fire(); };
        // The callback works through this node's address, so it may be called only while the node
        // exists. The graph's owner goes along in the same request.
        PlatformManager::Me->ShowRewardedAd({&GetGraphOwner(), "AdWatchedForReward", fire});
    }

    Flow shown;
    Flow skipped;
};

}  // namespace

// The chest and reward names belong to template aliases, so the strings here are the only place
// where graphs' names meet those types.
void AddRewardNodes() {
    Types::Add<IncrementZezizCount>("IncrementZezizCount");
    Types::Add<IncrementCoinCount>("IncrementCoinCount");
    Types::Add<IncrementRegularChestInitialCount>("IncrementRegularChestInitialCount");
    Types::Add<IncrementRegularChestFoundCount>("IncrementRegularChestFoundCount");
    Types::Add<IncrementTreasureChestCount>("IncrementTreasureChestCount");
    Types::Add<PickItem>("PickItem");
    Types::Add<ShowRewardedAd>("ShowRewardedAd");
}

}  // namespace tarvock
