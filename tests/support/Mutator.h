#pragma once

#include <random>
#include <string>

namespace tarvock {

/// How many rounds a stress test makes: `small`, or what TARVOCK_ROUNDS says.
int Rounds(int small);

/// Damages texts in the ways that disks, networks and people do, the same on every run: from seed 5489, or from
/// what TARVOCK_SEED says, so that a long run can be shared out between processes.
class Mutator {
public:
    Mutator();

    /// The text after one to four changes.
    std::string Mutate(std::string text);
    std::size_t Below(std::size_t limit) { return chance() % limit; }

private:
    std::mt19937 chance;
};

}  // namespace tarvock
