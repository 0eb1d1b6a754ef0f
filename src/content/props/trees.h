#pragma once

#include <cstdint>

#include "content/props/prop.h"

/// What grows in the town: trees, bushes and beds of flowers, all on the outdoor material. A seed varies each one's
/// size, lean and clumps of leaves, so that a row of them never looks stamped out; the same seed always grows the
/// same tree. A tree has box colliders round its trunk, its branches and its crown. A broadleaf crown is over one's
/// head; a pine's lowest tier is not, and keeps one off its trunk.
namespace kiramo::Props {

enum class Broadleaf {
    Round,      ///< A full, rounded crown some 6 m high: the park's and the school's.
    Spreading,  ///< Lower and wider, an umbrella of leaves over a bench.
    Slender,    ///< A narrow street tree, some 5 m high, that keeps its crown over the pavement.
};

Prop AddBroadleafTree(SceneObject& parent, const Spot& at, Broadleaf shape, std::uint64_t seed);
/// A spreading cherry in full blossom, on a dark trunk.
Prop AddCherryTree(SceneObject& parent, const Spot& at, std::uint64_t seed);
/// A pine of tiers of needles, for the shrine and the hills.
Prop AddPineTree(SceneObject& parent, const Spot& at, std::uint64_t seed);
/// A leaning palm with a crown of arching fronds, for the beach.
Prop AddPalmTree(SceneObject& parent, const Spot& at, std::uint64_t seed);
/// A rounded shrub about 1 m high.
Prop AddBush(SceneObject& parent, const Spot& at, std::uint64_t seed);
/// A raised bed of flowers, 1.8 by 0.8 m, in a brick kerb.
Prop AddFlowerBed(SceneObject& parent, const Spot& at, std::uint64_t seed);

}  // namespace kiramo::Props
