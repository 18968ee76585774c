#include "routes/Search.h"

#include <sys/wait.h>
#include <unistd.h>

#include <queue>
#include <set>

#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"

namespace tarvock {
namespace {

/// Holds of four frames or more, as a person could press them. A jump, dash, blow or throw ends with its button let
/// go, so that the next one presses it anew.
const std::vector<Action> kActions{
    {"hold right 8"},
    {"hold left 8"},
    {"hold right 20"},
    {"hold left 20"},
    {"frames 8"},
    {"hold up 12"},
    {"hold jump 12", "frames 4"},
    {"hold jump right 6", "hold right 4"},
    {"hold jump right 14", "hold right 6"},
    {"hold jump right 22", "hold right 4"},
    {"hold jump left 6", "hold left 4"},
    {"hold jump left 14", "hold left 6"},
    {"hold jump left 22", "hold left 4"},
    {"hold down jump 4", "frames 4"},
    {"hold dash right 4", "hold right 4"},
    {"hold dash left 4", "hold left 4"},
    {"hold dash up 4", "frames 4"},
    {"hold dash up right 4", "hold right 4"},
    {"hold dash up left 4", "hold left 4"},
    {"hold attack 4", "frames 8"},
    {"hold attack right 4", "hold right 4"},
    {"hold attack left 4", "hold left 4"},
    {"hold throw 4", "frames 4"},
};

constexpr int kWorkers = 8;
/// Pixels a frame at a run, to weigh the way still to go against the frames spent.
constexpr float kRunSpeed = 1.5f;
constexpr float kDistanceWeight = 2.5f;
constexpr float kFramesPerBlow = 90;
constexpr float kFramesPerHeartLost = 400;

int FramesOf(const Action& action) {
    int frames = 0;
    for (const std::string& line : action) frames += std::stoi(line.substr(line.rfind(' ') + 1));
    return frames;
}

void PlayAll(Driver& driver, const Action& lines) {
    for (const std::string& line : lines) driver.PlayLine(line);
}

}  // namespace

struct Search::Outcome {
    int action = -1;
    Vec2 feet;
    Vec2 speed;
    int state = 0;
    int health = 0;
    float remaining = 0;
    float distance = 0;
    bool dead = true;
    bool met = false;

    /// Outcomes that agree on this are taken for the same place in the search.
    auto Key(bool timed, int frames) const {
        const auto step = [](float value, float size) { return static_cast<int>(std::floor(value / size)); };
        return std::tuple{step(feet.x, 4), step(feet.y, 4), step(speed.x, 40),           step(speed.y, 80),
                          state,           health,          static_cast<int>(remaining), timed ? frames / 30 : 0};
    }
};

struct Search::Node {
    std::vector<int> actions;
    int frames = 0;
    Outcome outcome;
    double cost = 0;

    bool operator>(const Node& other) const { return cost > other.cost; }
};

Search::Outcome Search::Measure(int action) const {
    Outcome outcome{action};
    const GameManager& game = *GameManager::Me;
    const Ref<Player> hero = game.Player;
    outcome.met = goal.IsMet();
    outcome.remaining = goal.Remaining();
    // A hero who died is dead to the search even where the level has let him go.
    outcome.dead = game.GetNumTimesDeadThisSession() > 0;
    if (!hero) return outcome;
    outcome.feet = hero->Owner().Position();
    outcome.speed = hero->Speed;
    outcome.state = static_cast<int>(hero->State());
    outcome.health = hero->GetComponent<HealthBase>()->health;
    outcome.dead = outcome.dead || outcome.health <= 0;
    outcome.distance = goal.Distance(outcome.feet);
    return outcome;
}

/// Whether some action from the game as it stands leaves the hero alive. A goal can be met halfway through a dash
/// into fire, and no search goes on from there.
bool Search::CanGoOn() const {
    for (std::size_t action = 0; action < kActions.size(); ++action) {
        const pid_t trial = fork();
        if (trial < 0) throw std::runtime_error("cannot start a copy of the game");
        if (trial == 0) {
            bool alive = false;
            try {
                PlayAll(driver, kActions[action]);
                alive = !Measure(static_cast<int>(action)).dead;
            } catch (const std::exception&) {
            }
            _exit(alive ? 0 : 1);
        }
        int status = 0;
        waitpid(trial, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    }
    return false;
}

/// In a copy of this process: plays the actions, then each possible next action in a copy of that copy, each of
/// which writes its outcome to the pipe that is returned.
std::pair<pid_t, int> Search::StartWorker(const std::vector<int>& actions) const {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t worker = fork();
    if (worker != 0) {
        close(ends[1]);
        return {worker, ends[0]};
    }
    close(ends[0]);
    try {
        for (const int action : actions) PlayAll(driver, kActions[action]);
    } catch (const std::exception&) {
        _exit(1);
    }
    for (std::size_t action = 0; action < kActions.size(); ++action) {
        if (const pid_t trial = fork(); trial != 0) {
            waitpid(trial, nullptr, 0);
            continue;
        }
        Outcome outcome{static_cast<int>(action)};
        try {
            PlayAll(driver, kActions[action]);
            outcome = Measure(static_cast<int>(action));
            if (outcome.met && goesOn) outcome.dead = outcome.dead || !CanGoOn();
        } catch (const std::exception&) {
            outcome.dead = true;
        }
        // Never returns: the copy must not tidy up what belongs to the original, such as its user folder.
        _exit(write(ends[1], &outcome, sizeof outcome) == sizeof outcome ? 0 : 1);
    }
    _exit(0);
}

std::optional<std::vector<std::string>> Search::Run(int budget) {
    const auto lines = [](const Node& node) {
        std::vector<std::string> all;
        for (const int action : node.actions) std::ranges::copy(kActions[action], std::back_inserter(all));
        return all;
    };
    const Outcome start = Measure(-1);
    if (start.met) return std::vector<std::string>{};
    const bool timed = start.remaining > 0;
    const auto cost = [&](const Outcome& outcome, int frames) {
        return frames + kDistanceWeight * outcome.distance / kRunSpeed + outcome.remaining * kFramesPerBlow +
               std::max(start.health - outcome.health, 0) * kFramesPerHeartLost;
    };

    std::priority_queue<Node, std::vector<Node>, std::greater<>> open;
    std::set<decltype(start.Key(false, 0))> seen{start.Key(timed, 0)};
    open.push({{}, 0, start, cost(start, 0)});
    while (!open.empty() && stats.tries < budget) {
        std::vector<Node> batch;
        while (!open.empty() && batch.size() < kWorkers) {
            batch.push_back(open.top());
            open.pop();
        }

        std::vector<std::pair<pid_t, int>> workers;
        workers.reserve(batch.size());
        for (const Node& node : batch) workers.push_back(StartWorker(node.actions));

        std::optional<Node> best;
        for (std::size_t index = 0; index < workers.size(); ++index) {
            const auto [worker, from] = workers[index];
            Outcome outcome;
            while (read(from, &outcome, sizeof outcome) == sizeof outcome) {
                ++stats.tries;
                if (outcome.dead) continue;
                Node child{batch[index].actions, batch[index].frames + FramesOf(kActions[outcome.action]), outcome};
                child.actions.push_back(outcome.action);
                child.cost = cost(outcome, child.frames);
                if (outcome.met) {
                    // Of the tries that get there, the one that loses the fewest hearts, then frames.
                    if (!best || child.cost < best->cost) best = child;
                } else if (seen.insert(outcome.Key(timed, child.frames)).second) {
                    open.push(std::move(child));
                }
            }
            close(from);
            waitpid(worker, nullptr, 0);
        }
        if (best) return lines(*best);
    }
    return std::nullopt;
}

}  // namespace tarvock
