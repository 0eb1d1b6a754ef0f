#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace kiramo {

/// A named place that a builder hands back: where a seat, a door, a counter or a stop on a route is, and which way
/// one stands or sits there.
struct Spot {
    Vec3 position;
    float yaw = 0;  ///< Degrees; 0 faces north (+z), 90 east (+x).

    Vec3 Forward() const;
};

/// The named spots of a place, kept in the order of their names, so that "Seat 02" follows "Seat 01". Later steps
/// put people and props on them by name, never by loose coordinates.
class Spots {
public:
    /// Throws std::invalid_argument if the name is taken: two seats on one spot are a mistake in the builder.
    void Add(std::string name, const Spot& spot);
    /// Takes in all of `other`, each name after `prefix` ("Classroom 1-1/" + "Seat 03").
    void Merge(const Spots& other, std::string_view prefix = {});
    /// The same spots, moved and turned as a place built at the origin is when it is set down at `placement`.
    Spots Placed(const Spot& placement) const;

    bool Has(std::string_view name) const;
    /// Throws std::out_of_range naming the spot.
    const Spot& At(std::string_view name) const;
    /// The names that start with `prefix`, in order.
    std::vector<std::string> Names(std::string_view prefix = {}) const;
    int Count() const { return static_cast<int>(spots_.size()); }

private:
    std::map<std::string, Spot, std::less<>> spots_;
};

}  // namespace kiramo
