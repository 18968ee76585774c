#pragma once

#include <sys/types.h>

#include "driver/Driver.h"
#include "routes/Route.h"

namespace tarvock {

/// A few held buttons, as the lines of a script.
using Action = std::vector<std::string>;

/// Finds the buttons from the game as it stands to where a goal is met, without dying. Each try is played in a
/// forked copy of this process, so that the game itself is the model searched; deterministic frames make the copy
/// play as a fresh run of the script would.
class Search {
public:
    struct Stats {
        int tries = 0;
    };

    /// `goesOn`: another waypoint follows, so the goal must be met where the hero can still go on from.
    Search(Driver& driver, const Goal& goal, bool goesOn) : driver(driver), goal(goal), goesOn(goesOn) {}

    /// The lines found, or nothing within the budget of tries.
    std::optional<std::vector<std::string>> Run(int budget);
    const Stats& GetStats() const { return stats; }

private:
    struct Outcome;
    struct Node;

    std::pair<pid_t, int> StartWorker(const std::vector<int>& actions) const;
    Outcome Measure(int action) const;
    bool CanGoOn() const;

    Driver& driver;
    const Goal& goal;
    bool goesOn;
    Stats stats;
};

}  // namespace tarvock
