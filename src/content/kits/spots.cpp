/*
 * Keeps spots in a map ordered by name, and carries a place's spots from its own coordinates to
 * where it is set down.
 */
#include "content/kits/spots.h"

#include <stdexcept>

#include <fmt/format.h>

namespace kiramo {

Vec3 Spot::Forward() const {
    return FromEuler(0, yaw, 0) * Vec3{0, 0, 1};
}

void Spots::Add(std::string name, const Spot& spot) {
    if (spots_.contains(name)) throw std::invalid_argument(fmt::format("There are two spots named \"{}\".", name));
    spots_.emplace(std::move(name), spot);
}

// Goes through Add, so a clash throws partway, with the names before it already taken in.
void Spots::Merge(const Spots& other, std::string_view prefix) {
    for (const auto& [name, spot] : other.spots_) Add(fmt::format("{}{}", prefix, name), spot);
}

Spots Spots::Placed(const Spot& placement) const {
    const Quat turn = FromEuler(0, placement.yaw, 0);
    Spots placed;
    // With a placement at (5, 0, 0) and yaw 90, a spot at (0, 0, 2) lands at (7, 0, 0). Yaws are
    // summed without wrapping: 270 + 180 gives 450.
    for (const auto& [name, spot] : spots_)
        placed.spots_.emplace(name, Spot{placement.position + turn * spot.position, spot.yaw + placement.yaw});
    return placed;
}

bool Spots::Has(std::string_view name) const {
    return spots_.find(name) != spots_.end();
}

const Spot& Spots::At(std::string_view name) const {
    const auto found = spots_.find(name);
    if (found == spots_.end()) throw std::out_of_range(fmt::format("There is no spot named \"{}\".", name));
    return found->second;
}

std::vector<std::string> Spots::Names(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names sharing a prefix lie side by side in the map, so the walk ends at the first without
    // it.
    for (auto it = spots_.lower_bound(prefix); it != spots_.end() && it->first.starts_with(prefix); ++it)
        names.push_back(it->first);
    return names;
}

}  // namespace kiramo
