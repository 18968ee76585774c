/*
 * Gives scripts the lines that compare a probe with a value, wait for it, print it or set it. A
 * Condition takes the probe, the relation and the wanted value off the line once, then reads the
 * probe afresh at each check, which lets "until" ask again between frames. What does not hold
 * leaves as a ScriptError.
 */
#include "driver/Driver.h"
#include "engine/base/Strings.h"

namespace tarvock {
namespace {

/// "PROBE = VALUE", or the same with != < <= > >=.
class Condition {
public:
    Condition(const Driver& driver, Words& words)
        : probe(driver.ReadProbe(words)), relation(words.Take()), wanted(words.Take()) {}

    bool Holds() const {
        // Texts that differ are unordered, so for them only "!=" holds, and neither "<" nor ">"
        // does.
        const std::partial_ordering order = Compare(probe.get());
        if (relation == "=") return order == 0;
        if (relation == "!=") return order != 0;
        if (relation == "<") return order < 0;
        if (relation == "<=") return order <= 0;
        if (relation == ">") return order > 0;
        if (relation == ">=") return order >= 0;
        throw ScriptError("unknown relation \"" + relation + "\"");
    }

    /// What is probed may not exist yet while a script waits for it.
    bool HoldsYet() const {
        try {
            return Holds();
        } catch (const ScriptError&) {
            return false;
        }
    }

    void Require() const {
        if (!Holds()) throw ScriptError(fmt::format("expected {} {}, found {}", relation, wanted, ToJson(probe.get())));
    }

private:
    std::partial_ordering Compare(const Value& value) const {
        constexpr double kTolerance = 1e-3;
        const auto* text = std::get_if<std::string>(&value);
        const std::string found = text ? *text : ToJson(value);
        const auto left = ParseNumber<double>(found);
        const auto right = ParseNumber<double>(wanted);
        // Numbers closer than the tolerance count as equal by comparing the left one with itself.
        // Against 2, a found 2.0004 satisfies "=" and "<=" but not ">", while 2.01 satisfies ">".
        if (left && right) return std::abs(*left - *right) < kTolerance ? *left <=> *left : *left <=> *right;
        return found == wanted ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    }

    // The constructor takes words off the line in the order of these fields, so their order must
    // stay that of the script line.
    Probe probe;
    std::string relation;
    std::string wanted;
};

void Until(Driver& driver, Words& words) {
    const Condition condition(driver, words);
    const int patience = words.TakeIf("within") ? words.TakeInt() : Driver::kDefaultPatience;
    // Lets go of keys that an earlier "hold" left down, which would otherwise act during the wait.
    HoldKeys({});
    driver.RunUntil([&] { return condition.HoldsYet(); }, patience);
    // Checks once more without catching, so that a wait that ran out reports the value found, or
    // the error that HoldsYet kept back.
    condition.Require();
}

void Set(Driver& driver, Words& words) {
    const Probe probe = driver.ReadProbe(words);
    if (!probe.set) throw ScriptError("this cannot be set");
    if (!words.TakeIf("=")) throw ScriptError("expected \"=\"");
    probe.set(words.Take());
}

}  // namespace

void AddCheckLines(Driver& driver) {
    driver.AddLine("until", Until);
    driver.AddLine("set", Set);
    driver.AddLine("expect", [](Driver& self, Words& words) { Condition(self, words).Require(); });
    driver.AddLine("print",
                   [](Driver& self, Words& words) { self.Output() << ToJson(self.ReadProbe(words).get()) << '\n'; });
}

}  // namespace tarvock
