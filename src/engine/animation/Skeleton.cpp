/*
 * Turns a skeleton's file into tables that can be played by looking them up. `Skeleton::Load`
 * gives the file to a `SkeletonReader`, which reads skins, bones and slots in that order and then
 * works out each pose of each animation. Names in the file become places in lists, so the lists of
 * bones, slots and parts keep the order of the file. Mistakes in the data are reported at loading,
 * at the node that holds them.
 */
#include "engine/animation/Skeleton.h"

#include "engine/base/Strings.h"
#include "engine/data/Inheritance.h"

namespace tarvock {
namespace {

/// The place of a name among the entries of a map.
std::size_t IndexOf(const DataNode& name, const DataNode& map, std::string_view what) {
    const auto& entries = map.Entries();
    const auto found = std::ranges::find(entries, name.Text(), [](const auto& entry) { return entry.key.Text(); });
    if (found == entries.end()) name.Fail("unknown {} \"{}\"", what, name.Text());
    // The place in the file is also the index in `bones`, `slots` and `parts`, which are filled in
    // the same order.
    return found - entries.begin();
}

/// Works out where every slot is in every pose, so that playing is only looking up.
class SkeletonReader {
public:
    explicit SkeletonReader(DataNode file) : data(std::move(file)) {}

    // Can be called once, since it moves the result out. Skins come first because slots are
    // checked against their attachments, and bones and slots must both be there before the first
    // `PoseOf`.
    Skeleton Read() {
        data.AllowKeys({"bones", "slots", "sheets", "skins", "animations"});
        ReadSkins();
        ReadBones();
        ReadSlots();
        skeleton.rest = PoseOf({});
        for (const auto& [name, poses] : data["animations"].Entries()) {
            if (poses.Items().empty()) name.Fail("the animation \"{}\" has no pose", name.Text());
            for (const DataNode& pose : poses.Items()) skeleton.animations[name.Text()].push_back(ReadPose(pose));
        }
        // Must come after the last pose, while `reach` is still the distance of the farthest slot.
        // With a slot 50 away and an attachment that reaches 20, the result is 70, whichever of
        // them are shown together.
        skeleton.reach += LongestAttachment();
        return std::move(skeleton);
    }

private:
    struct Bone {
        std::optional<std::size_t> parent;
        Transform local;
    };

    static std::vector<Asset<Sheet>> ReadSheets(const DataNode& paths) {
        auto sheets = paths.As<std::vector<Asset<Sheet>>>();
        // Without empty entries, the later loops can use every sheet unchecked.
        std::erase(sheets, nullptr);
        return sheets;
    }

    void ReadSkins() {
        for (const auto& [name, sheets] : data["skins"].Entries()) {
            skeleton.skins.push_back({name.Text(), ReadSheets(sheets)});
        }
        // Gives the common sheets a skin to go into when the file names none.
        if (skeleton.skins.empty()) skeleton.skins.emplace_back();
        const auto common = ReadSheets(data["sheets"]);
        // Common sheets go last and `Find` takes the first match, so a skin's own picture replaces
        // a common one of the same name.
        for (Skeleton::Skin& skin : skeleton.skins) skin.sheets.insert(skin.sheets.end(), common.begin(), common.end());
    }

    void ReadBones() {
        for (const auto& [name, bone] : data["bones"].Entries()) {
            bone.AllowKeys({"parent", "at"});
            std::optional<std::size_t> parent;
            if (bone["parent"]) parent = IndexOf(bone["parent"], data["bones"], "bone");
            // `bones.size()` is the index of the bone being read, so the third bone may hang on 0
            // or 1 but not on itself. This rules out circles and lets `PoseOf` place all the bones
            // in one pass.
            if (parent && *parent >= bones.size()) name.Fail("\"{}\" must come after its parent", name.Text());
            bones.push_back({parent, {bone["at"].Or(Vec2{})}});
        }
    }

    void ReadSlots() {
        for (const auto& [name, slot] : data["slots"].Entries()) {
            slot.AllowKeys({"bone", "show"});
            boneOfSlot.push_back(IndexOf(slot.Required("bone"), data["bones"], "bone"));
            skeleton.slots.push_back({name.Text(), ReadAttachment(slot["show"])});
        }
    }

    std::string ReadAttachment(const DataNode& name) const {
        if (!name || name.Text() == kNone) return {};
        // One skin that has it is enough, so `Find` can still give null for another.
        if (!skeleton.HasAttachment(name.Text())) name.Fail("unknown attachment \"{}\"", name.Text());
        return name.Text();
    }

    Skeleton::Pose ReadPose(const DataNode& node) {
        constexpr float kShortestPose = 0.001f;
        node.AllowKeys({"for", "move", "show", "events"});
        Skeleton::Pose pose = PoseOf(node["move"]);
        pose.seconds = node.Required("for").As<float>();
        if (pose.seconds < kShortestPose) node["for"].Fail("a pose must last");
        for (const auto& [slot, attachment] : node["show"].Entries()) {
            pose.parts[IndexOf(slot, data["slots"], "slot")].attachment = ReadAttachment(attachment);
        }
        pose.events = node["events"].As<std::vector<SkeletonEvent>>();
        return pose;
    }

    Skeleton::Pose PoseOf(const DataNode& moves) {
        // Each pose starts from the bones at rest, so moves do not add up from one pose to the
        // next.
        std::vector<Bone> moved = bones;
        for (const auto& [name, move] : moves.Entries()) {
            const auto by = move.As<std::vector<float>>();
            if (by.size() != 2 && by.size() != 3) move.Fail("expected [x, y] or [x, y, degrees]");
            Transform& local = moved[IndexOf(name, data["bones"], "bone")].local;
            local.position += {by[0], by[1]};
            // Bones have no rotation at rest, so the angle is set rather than added.
            local.rotation = by.size() == 3 ? by[2] : 0;
        }
        std::vector<Transform> places;
        places.reserve(moved.size());
        // A parent's place is ready before its children need it. With a parent at [10, 0] and a
        // child at [5, 0], moving the parent by [0, 3] puts the child at [15, 3].
        for (const Bone& bone : moved)
            places.push_back(bone.parent ? Combine(places[*bone.parent], bone.local) : bone.local);

        Skeleton::Pose pose;
        for (const std::size_t bone : boneOfSlot) {
            pose.parts.push_back({places[bone]});
            skeleton.reach = std::max(skeleton.reach, places[bone].position.Length());
        }
        return pose;
    }

    float LongestAttachment() const {
        float longest = 0;
        for (const Skeleton::Skin& skin : skeleton.skins) {
            for (const Asset<Sheet>& sheet : skin.sheets) {
                for (const auto& [name, sprite] : sheet->Sprites()) {
                    // The distance of the picture's centre from its pivot plus half its diagonal,
                    // which covers it at any rotation: 6 by 8 with its centre 5 away gives 5 + 5 =
                    // 10.
                    longest = std::max(longest, sprite.Bounds().Centre().Length() + sprite.Size().Length() / 2);
                }
            }
        }
        return longest;
    }

    DataNode data;
    std::vector<Bone> bones;
    std::vector<std::size_t> boneOfSlot;
    Skeleton skeleton;
};

}  // namespace

SkeletonEvent SkeletonEvent::Read(const DataNode& node) {
    const auto words = Split(node.Text(), ' ');
    if (words.empty() || words.size() > 2) node.Fail("expected a name and perhaps one number or word");
    const std::string_view argument = words.size() == 2 ? words[1] : std::string_view();
    // The argument is kept both as text and as a number: "shake 3" gives "3" and 3, while "shake
    // hard" gives "hard" and 0.
    return {std::string(words[0]), std::string(argument), ParseNumber<int>(argument).value_or(0)};
}

// The pointer leads into a sheet that this skin holds, so it must not outlive the skin's hold on
// it.
const Sprite* Skeleton::Skin::Find(std::string_view attachment) const {
    for (const Asset<Sheet>& sheet : sheets) {
        const auto found = sheet->Sprites().find(attachment);
        if (found != sheet->Sprites().end()) return &found->second;
    }
    return nullptr;
}

Asset<Skeleton> Skeleton::Load(const std::string& path) {
    return std::make_shared<Skeleton>(SkeletonReader(Inherit(Use<Resources>().Yaml(path))).Read());
}

bool Skeleton::HasAttachment(std::string_view name) const {
    return std::ranges::any_of(skins, [&](const Skin& skin) { return skin.Find(name) != nullptr; });
}

}  // namespace tarvock
