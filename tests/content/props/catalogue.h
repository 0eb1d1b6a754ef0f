/*
 * Holds one list of props that pairs a builder with the limits its result is held to. Builders
 * take different extra arguments, so each is brought to one signature, parent and spot in and Prop
 * out, either directly or through a small lambda that fixes the rest. A caller walks the list,
 * calls add with a parent and a spot of its own, and compares what it gets with the triangle
 * budget and the lowest point. The list is made on the first call and shared from then on.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/props/home.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/props/shops.h"
#include "content/props/trees.h"

namespace kiramo::Props {

/// Every prop, as the tests check them and the contact sheet shows them, with the most triangles that each may
/// have and how far under its spot its lowest point lies.
struct CataloguedProp {
    // Tells a failing entry from the others in test output, so two entries made by the same
    // builder need different names, as the two round trees have.
    std::string name;
    // Whatever a builder needs besides parent and spot must already be bound in here. Each call
    // builds a new prop under the parent, and the caller decides when that prop is destroyed.
    std::function<Prop(SceneObject&, const Spot&)> add;
    // An inclusive limit on the sum over all models of the prop, not on each model. An entry that
    // left it at 0 could draw nothing at all.
    int triangleBudget = 0;
    // Measured from the height of the spot, not of the ground: with a spot at 0.5 the wall
    // picture's 1.2 puts its lower edge at 1.7. The default 0 means the prop stands right on its
    // spot.
    float lowest = 0;  ///< Below 0 for what floats, above for what hangs on a wall.
};

// Being inline, the function and its static list are one and the same for every source file that
// includes this header.
inline const std::vector<CataloguedProp>& PropCatalogue() {
    using Add = std::function<Prop(SceneObject&, const Spot&)>;
    // Fixes the third argument of a builder: seeded(AddShoeLockers, 4) gives a function that calls
    // AddShoeLockers(parent, at, 4). The number need not be a random seed; for several builders it
    // is a count or a length, and it is converted to the parameter's own type in the call.
    const auto seeded = [](auto add, std::uint64_t seed) -> Add {
        // Builder and number are captured by copy, because the entry in the static list outlives
        // this function's locals.
        return [add, seed](SceneObject& parent, const Spot& at) { return add(parent, at, seed); };
    };
    // AddBroadleafTree takes the shape before the seed, and seeded can only add one argument at
    // the end, so these trees need a binder of their own.
    const auto broadleaf = [](Broadleaf shape, std::uint64_t seed) -> Add {
        return [shape, seed](SceneObject& parent, const Spot& at) { return AddBroadleafTree(parent, at, shape, seed); };
    };
    // Initialised once, on the first call. A function's default arguments are lost when it is
    // stored in a std::function, so a builder that is to use its defaults, or needs several fixed
    // arguments, is called through a lambda here. A new entry needs a budget no smaller than its
    // triangle count and, if it doesn't rest on its spot, the height of its lowest point.
    static const std::vector<CataloguedProp> catalogue = {
        // School.
        {"pupil desk", AddPupilDesk, 70},
        {"pupil chair", AddPupilChair, 70},
        {"lectern", AddLectern, 80},
        {"blackboard", [](SceneObject& parent, const Spot& at) { return AddBlackboard(parent, at); }, 120,
         kBlackboardFoot},
        {"shoe lockers", seeded(AddShoeLockers, 4), 200},
        {"lockers", seeded(AddLockers, 3), 200},
        {"bookshelf", AddBookshelf, 320},
        {"library table", AddLibraryTable, 60},
        {"lab bench", AddLabBench, 180},
        {"computer desk", AddComputerDesk, 150},
        {"easel", AddEasel, 120},
        {"piano", AddPiano, 320},
        {"music stand", AddMusicStand, 110},
        {"cooking bench", AddCookingBench, 300},
        {"nurse bed", AddNurseBed, 400},
        {"staff desk", AddStaffDesk, 200},
        {"vaulting box", AddVaultingBox, 150},
        {"gym mat", AddGymMat, 20},
        {"basketball hoop", AddBasketballHoop, 260},
        {"football goal", AddFootballGoal, 320},
        {"baseball backstop", AddBaseballBackstop, 260},
        {"volleyball net", AddVolleyballNet, 180},
        {"lane rope", seeded(AddLaneRope, 25), 420, -kLaneRopeRadius},
        {"starting block", AddStartingBlock, 80},
        {"bicycle", AddBicycle, 400},
        {"bicycle rack", seeded(AddBicycleRack, 4), 260},
        {"flag pole", AddFlagPole, 200},
        // Home.
        {"bed", [](SceneObject& p, const Spot& at) { return AddBed(p, at); }, 140},
        {"rug",
         [](SceneObject& p, const Spot& at) {
             // The size of 2 by 1.4 comes before the last number, which rules out seeded here.
             return AddRug(p, at, {2.0f, 1.4f}, 1);
         },
         40},
        {"wall picture", seeded(AddWallPicture, 3), 20, 1.2f},
        {"dining table", seeded(AddDiningTable, 4), 700},
        {"dining chair", AddDiningChair, 100},
        {"low table", AddLowTable, 180},
        {"sofa", [](SceneObject& p, const Spot& at) { return AddSofa(p, at, 3, 0); }, 260},
        {"armchair", [](SceneObject& p, const Spot& at) { return AddSofa(p, at, 1, 2); }, 160},
        {"television", AddTelevision, 120},
        {"kitchen", AddKitchen, 400},
        {"fridge", AddFridge, 130},
        {"wardrobe", AddWardrobe, 120},
        {"study desk", AddStudyDesk, 500},
        {"bath", AddBath, 70},
        {"shelf", AddShelf, 250},
        {"house plant", seeded(AddHousePlant, 1), 380},
        {"kotatsu", seeded(AddKotatsu, 0), 400},
        {"folding screen", [](SceneObject& p, const Spot& at) { return AddFoldingScreen(p, at, 5); }, 560},
        {"beanbag", seeded(AddBeanbag, 1), 260},
        {"toy box", seeded(AddToyBox, 2), 400},
        {"building blocks", seeded(AddBuildingBlocks, 3), 260},
        {"guitar", AddGuitar, 300},
        {"school bag", seeded(AddSchoolBag, 0), 120},
        {"bicycle helmet", AddBicycleHelmet, 160},
        {"plant stand", seeded(AddPlantStand, 4), 500},
        {"photo frames", seeded(AddPhotoFrames, 5), 120, 0},
        {"drawings board", seeded(AddDrawingsBoard, 6), 200, 1.0f},
        {"chore chart", seeded(AddChoreChart, 7), 160, 1.05f},
        {"shoe rack", seeded(AddShoeRack, 8), 600},
        // Shops.
        {"shop counter", AddShopCounter, 200},
        {"goods shelf", seeded(AddGoodsShelf, 2), 560},
        {"drinks fridge", AddDrinksFridge, 600},
        {"cafe table", AddCafeTable, 520},
        {"cake case", AddCakeCase, 480},
        {"sushi counter", seeded(AddSushiCounter, 5), 800},
        {"office desk", AddOfficeDesk, 160},
        {"office chair", AddOfficeChair, 240},
        {"hospital bed", AddHospitalBed, 320},
        {"waiting bench", seeded(AddWaitingBench, 3), 200},
        {"theatre seats",
         seeded([](SceneObject& parent, const Spot& at,
                   std::uint64_t seats) { return AddTheatreSeats(parent, at, static_cast<int>(seats)); },
                4),
         400},
        {"bear cut-out", AddBearCutOut, 600},
        {"vending machine", AddVendingMachine, 500},
        {"pool table", AddPoolTable, 500},
        {"gun rack", AddGunRack, 700},
        {"ammo box", AddAmmoBox, 600},
        // Outdoors.
        {"round tree", broadleaf(Broadleaf::Round, 1), 270},
        {"round tree, another", broadleaf(Broadleaf::Round, 2), 270},
        {"spreading tree", broadleaf(Broadleaf::Spreading, 3), 280},
        {"slender tree", broadleaf(Broadleaf::Slender, 4), 220},
        {"cherry tree", seeded(AddCherryTree, 5), 280},
        {"pine tree", seeded(AddPineTree, 6), 250},
        {"palm tree", seeded(AddPalmTree, 7), 360},
        {"bush", seeded(AddBush, 8), 150},
        {"flower bed", seeded(AddFlowerBed, 9), 420},
        {"park bench", AddParkBench, 240},
        {"slide", AddSlide, 260},
        {"seesaw", AddSeesaw, 300},
        {"swings", AddSwings, 200},
        {"sandpit", AddSandpit, 240},
        {"climbing frame", AddClimbingFrame, 600},
        {"spring rider", AddSpringRider, 560},
        {"rubbish bin", AddRubbishBin, 160},
        {"bollard", AddBollard, 120},
        {"post box", AddPostBox, 200},
        {"notice board", AddNoticeBoard, 200},
        {"torii gate", AddToriiGate, 300},
        {"offering box", AddOfferingBox, 200},
        {"stone lantern", AddStoneLantern, 240},
        {"chapel cross", AddChapelCross, 80},
        {"chapel bell", AddChapelBell, 360},
        {"parked car", seeded(AddParkedCar, 1), 320},
        {"beach parasol", seeded(AddBeachParasol, 0), 80},
        {"lifeguard chair", AddLifeguardChair, 380},
        {"boat", AddBoat, 420, -kBoatDraught},
        {"buoy", AddBuoy, 160, -kBuoyDraught},
        {"crate", AddCrate, 60},
        {"barrel", AddBarrel, 360},
        {"lifebuoy stand", AddLifebuoyStand, 540},
        {"net pile", AddNetPile, 400},
        {"rope coil", AddRopeCoil, 260},
        {"fish box", AddFishBox, 240},
    };
    // The reference stays good until the program ends, so callers may loop over it without a copy.
    return catalogue;
}

}  // namespace kiramo::Props
