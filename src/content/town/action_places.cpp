#include "content/town/action_places.h"

#include <string>
#include <string_view>

#include "characters/controller/generic_action.h"
#include "characters/controller/seats.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "content/kits/spots.h"
#include "content/props/prop.h"
#include "content/props/school.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/seating.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"
#include "world/actions/action_trigger.h"
#include "world/actions/saisen_trigger.h"
#include "world/actions/seat_triggers.h"
#include "world/actions/suberidai_trigger.h"
#include "world/areas/visible_triggers.h"

namespace kiramo::TownParts {

namespace {
/// Before the offering box, seen as one faces it: across its width and a step to either side, over a head, and from
/// its front back to where one would stop to walk up to it.
constexpr Vec3 kOfferingSpace{2.2f, 2.2f, 1.6f};
/// The box's slot, ahead of where one prays and up at its top.
constexpr Vec3 kOfferingSlot{0, 0.8f, 1.4f};
/// Round a chair, a little out on every side, short of the next chair: coming near it from any way offers it.
constexpr Vec3 kSeatSpace{1.0f, 2.0f, 1.0f};
/// Round a bed, half a metre out past its sides and foot.
constexpr Vec3 kBedSpace{2.0f, 2.0f, 3.0f};
/// The gym's dumbbells lie on a mat in its south-west corner, clear of the court and the door.
constexpr Vec3 kDumbbellMat{34.0f, 0.02f, 144.2f};
constexpr float kDumbbellMatYaw = 90;
constexpr Vec3 kDumbbellSpace{2.4f, 2.0f, 2.8f};
/// The pair lie at the far end of the mat, their bars along it, on its top; one trains standing at the near end.
constexpr float kBellsAlong = 0.75f, kMatTop = 0.08f, kBellRadius = 0.038f, kBellsApart = 0.12f;
/// The mat is seen, and so brings the spare dumbbell, only from within the gym and before its door, from one end of
/// the hall to the other: never from the boy's home across town.
const Box kSpareDumbbellSeenFrom{{GroundsPlan::kGymWalls.min.x - 3, -1, GroundsPlan::kGymWalls.min.y - 20},
                                 {GroundsPlan::kGymWalls.max.x + 3, 16, GroundsPlan::kGymWalls.max.y + 3}};
/// Beside the dumbbells along the west wall, a second mat where one does squats.
constexpr Vec3 kSquatMat{34.0f, 0.02f, 149.8f};
/// From the slide's deck seat to where its chute runs out: along it, and down.
constexpr float kChuteRun = 3.0f, kChuteDrop = 1.05f;
/// The top of the chute, just past the deck's tower, on the slope: one sets off from there.
constexpr float kOntoChute = 0.55f, kOntoChuteDrop = 0.2f;
/// At the foot of the slide's ladder.
constexpr Vec3 kLadderFootSpace{0.8f, 1.6f, 0.7f};

/// The computers, the piano and the library's reading tables: sitting down there offers the action.
struct SeatedAction {
    std::string_view prefix;
    GenericAction::Type type;
};
constexpr SeatedAction kSeatedActions[] = {
    {"School/Computer/Seat ", GenericAction::Type::PC},
    {"School/Music/Piano/Seat", GenericAction::Type::Piano02},
    {"School/Library/Seat ", GenericAction::Type::ReadBook},
};

SceneObject& AddSpace(SceneObject& parent, const std::string& name, const Vec3& at, float yaw, const Vec3& size) {
    SceneObject& space = parent.AddChild(name, at + Vec3{0, size.y / 2, 0}, FromEuler(0, yaw, 0));
    space.SetLayer(GameLayers::kAreas);
    space.Add<Collider>(BoxShape{size}).SetTrigger(true);
    return space;
}

void AddOfferingBox(SceneObject& triggers, const Spots& spots) {
    if (!spots.Has("Shrine/Pray")) return;
    // Where one stands to pray, facing the box and the hall behind it.
    const Spot& pray = spots.At("Shrine/Pray");
    SceneObject& offering = AddSpace(triggers, "SaisenTrigger", pray.position, pray.yaw, kOfferingSpace);
    offering.Add<SaisenTrigger>().ItemPoint =
        offering.AddChild("ItemPoint", kOfferingSlot - Vec3{0, kOfferingSpace.y / 2, 0}).transform;
}

void AddSeatedActions(SceneObject& triggers, const SceneObject& town) {
    for (const auto& [name, seat] : SeatsByName(town)) {
        const Ref<SitObject> sit = seat->Get<SitObject>();
        if (!sit) continue;
        for (const SeatedAction& action : kSeatedActions) {
            if (!name.starts_with(action.prefix)) continue;
            sit->ActionType = action.type;
            const Vec3 floor = seat->transform.Position() - Vec3{0, Props::kSeatHeight, 0};
            SceneObject& space =
                AddSpace(triggers, "SitTrigger " + name, floor, YawOf(seat->transform.Forward()), kSeatSpace);
            space.Add<SitTrigger>().Sitobj = sit;
        }
    }
}

/// Every bed at home offers itself to a player who comes up to it.
void AddBedTriggers(const SceneObject& town) {
    for (const auto& [name, bed] : SeatsByName(town)) {
        const Ref<SleepObject> sleep = bed->Get<SleepObject>();
        if (!sleep || name.starts_with("School/")) continue;
        SceneObject& space = bed->AddChild("SleepTrigger", {0, kBedSpace.y / 2 - 0.3f, 0});
        space.SetLayer(GameLayers::kAreas);
        space.Add<Collider>(BoxShape{kBedSpace}).SetTrigger(true);
        space.Add<SleepTrigger>().m_SleepObject = sleep;
    }
}

void AddGymDumbbells(SceneObject& triggers, SceneObject& town) {
    SceneObject& corner = triggers.AddChild("Gym dumbbells", kDumbbellMat, FromEuler(0, kDumbbellMatYaw, 0));
    const Props::Prop mat = Props::AddGymMat(corner, {});
    const auto onMat = [](float side) { return Vec3{side, kMatTop + kBellRadius, kBellsAlong}; };
    // One of the pair is the town's spare dumbbell, which lies here whenever the mat is seen from close by and goes
    // back to the boy's room when his furniture shows.
    if (const Ref<SceneObject> desk = town.FindChild("DeskObjManager"))
        if (const Ref<DeskObjManager> manager = desk->Get<DeskObjManager>(); manager && manager->Danberu) {
            const Vec3 first = corner.transform.Position() + corner.transform.Rotation() * onMat(-kBellsApart);
            Pool::Take(*manager->Danberu, first, corner.transform.Rotation(), corner).name = "Dumbbell";
            manager->DanberuPosKickBoxing = corner.AddChild("DanberuPosKickBoxing", onMat(kBellsApart)).transform;
            if (const Ref<Model> model = mat.object.Get<Model>()) model->ShowOnlyFrom(kSpareDumbbellSeenFrom);
            mat.object.Add<ObjWarpOnRender>();
        }
    AddSpace(triggers, "DanbelTrigger", kDumbbellMat, kDumbbellMatYaw, kDumbbellSpace).Add<DanbelTrigger>();
}

void AddGymSquatMat(SceneObject& triggers) {
    Props::AddGymMat(triggers.AddChild("Gym squat mat", kSquatMat, FromEuler(0, kDumbbellMatYaw, 0)), {});
    AddSpace(triggers, "SquatTrigger", kSquatMat, kDumbbellMatYaw, kDumbbellSpace).Add<ActionTrigger>().atype =
        GenericAction::Type::Squat;
}

void AddSlide(SceneObject& triggers, const Spots& spots) {
    if (!spots.Has("Park/Slide/Use") || !spots.Has("Park/Slide/Seat")) return;
    const Spot& foot = spots.At("Park/Slide/Use");
    const Spot& deck = spots.At("Park/Slide/Seat");
    SceneObject& space = AddSpace(triggers, "SuberidaiTrigger", foot.position, foot.yaw, kLadderFootSpace);
    SuberidaiTrigger& slide = space.Add<SuberidaiTrigger>();
    const Vec3 top = deck.position + deck.Forward() * kOntoChute - Vec3{0, kOntoChuteDrop, 0};
    slide.StartTrm = triggers.AddChild("Slide top", top, FromEuler(0, deck.yaw, 0)).transform;
    const Vec3 end = deck.position + deck.Forward() * kChuteRun - Vec3{0, kChuteDrop, 0};
    slide.EndTrm = triggers.AddChild("Slide end", end, FromEuler(0, deck.yaw, 0)).transform;
}
}  // namespace

void BuildActionTriggers(SceneObject& parent, const Spots& spots) {
    SceneObject& triggers = parent.AddChild("ActionTriggers");
    AddOfferingBox(triggers, spots);
    AddSeatedActions(triggers, parent);
    AddBedTriggers(parent);
    AddGymDumbbells(triggers, parent);
    AddGymSquatMat(triggers);
    AddSlide(triggers, spots);
}

}  // namespace kiramo::TownParts
