/*
 * Checks that named spots merge under a prefix, are found and listed by full name, and move and
 * turn with their place.
 */
#include "content/kits/spots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kiramo {
namespace {

using ::testing::ElementsAre;

TEST(Spots, AreFoundByNameAndListedInOrderByPrefix) {
    Spots room;
    // Added before Seat 01, so the listing below passes only if names come out sorted, not in
    // insertion order.
    room.Add("Seat 02", {{2, 0, 0}});
    room.Add("Door", {{0, 0, -4}, 180});
    room.Add("Seat 01", {{1, 0, 0}});
    Spots school;
    school.Merge(room, "Classroom 1-1/");

    EXPECT_THAT(school.Names("Classroom 1-1/Seat"), ElementsAre("Classroom 1-1/Seat 01", "Classroom 1-1/Seat 02"));
    EXPECT_EQ(school.At("Classroom 1-1/Door").yaw, 180);
    EXPECT_FALSE(school.Has("Seat 01"));
    EXPECT_THROW(school.At("Classroom 1-1/Seat 03"), std::out_of_range);
    // Merging again under the same prefix repeats names already held, which is refused.
    EXPECT_THROW(school.Merge(room, "Classroom 1-1/"), std::invalid_argument);
}

TEST(Spots, MoveAndTurnWithTheirPlace) {
    Spots house;
    house.Add("Door", {{0, 0, 2}, 0});
    const Spots placed = house.Placed({{10, 1, 20}, 90});

    const Spot& door = placed.At("Door");
    // Yaw 90 turns +z to +x: offset (0, 0, 2) becomes (2, 0, 0), and adding (10, 1, 20) gives (12,
    // 1, 20).
    EXPECT_NEAR(door.position.x, 12, 1e-5f);
    EXPECT_NEAR(door.position.y, 1, 1e-5f);
    EXPECT_NEAR(door.position.z, 20, 1e-5f);
    EXPECT_EQ(door.yaw, 90);
    EXPECT_NEAR(door.Forward().x, 1, 1e-5f);
}

}  // namespace
}  // namespace kiramo
