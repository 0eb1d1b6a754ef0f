#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/physics/internal/collider_index.h"
#include "platform/physics/internal/reports.h"

namespace kiramo::Physics::detail {

/// Every trigger with each collider in range of it. A crowd makes tens of thousands of these, so a pair is tested
/// only once its two have travelled far enough for the answer to change.
class TriggerPairs {
public:
    explicit TriggerPairs(const ColliderIndex& index) : index_(index) {}

    /// Starts to watch the two, if they make a trigger pair that is not watched yet.
    void Consider(Proxy& a, Proxy& b);
    void Update(Reports& reports);

private:
    struct Pair {
        ProxyPtr a;
        ProxyPtr b;
        double dueAtTravel = 0;
        bool inside = false;
        /// Whether either of the two hears TriggerStay, as of the handlers' version and the two's bodies then.
        bool staysAsked = false;
        bool staysHeard = false;
        std::uint64_t staysAskedInVersion = 0;
        const BodyState* staysAskedOfBodyA = nullptr;
        const BodyState* staysAskedOfBodyB = nullptr;
    };

    bool Qualify(const Proxy& a, const Proxy& b) const;
    /// Answers whether the pair is still worth watching.
    bool Test(Pair& pair, Reports& reports) const;
    /// As asking the two whether they hear TriggerStay, kept with the pair: an inside pair is asked in every step.
    static bool HearsStay(Pair& pair);

    const ColliderIndex& index_;
    std::vector<Pair> pairs_;
    std::unordered_set<std::uint64_t> keys_;
};

}  // namespace kiramo::Physics::detail
