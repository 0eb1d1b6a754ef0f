/*
 * Turns trigger entries and exits into the visibility flags held by `AreaVisibility`. Areas that
 * follow the camera go through `AreaVisibility::VisibleArea` by name, while those that follow the
 * player write the shared `AreaFlags` directly. Entry and exit send true and false down the same
 * path, and no overlaps are counted, so the last event for a flag decides it.
 */
#include "world/areas/enter_area.h"

#include <string_view>
#include <utility>

#include "core/hub/area_visibility.h"
#include "platform/physics/collider.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
bool IsCamera(const Collider& other) {
    return other.Object().tag == "MainCamera";
}
// Colliders that are themselves triggers are left out, so one on the player's object cannot flip a
// flag ahead of the solid body.
bool IsPlayerBody(const Collider& other) {
    return other.Object().tag == "Player" && !other.IsTrigger();
}

// Pairs each room key with a pointer to its `AreaFlags` member, so that one loop can set whichever
// matches: "Rika2F" reaches `Visible_Rika2F`. A new room needs a row here besides its flag.
constexpr std::pair<std::string_view, bool AreaFlags::*> kSchoolRooms[] = {
    {"Housou1F", &AreaFlags::Visible_Housou1F},
    {"Koutyou1F", &AreaFlags::Visible_Koutyou1F},
    {"Syokuin1F", &AreaFlags::Visible_Syokuin1F},
    {"Hoken1F", &AreaFlags::Visible_Hoken1F},
    {"Kateika2F", &AreaFlags::Visible_Kateika2F},
    {"Rika2F", &AreaFlags::Visible_Rika2F},
    {"PC2F", &AreaFlags::Visible_PC2F},
    {"Tosyo2F", &AreaFlags::Visible_Tosyo2F},
    {"Seitokai3F", &AreaFlags::Visible_Seitokai3F},
    {"Bijutu3F", &AreaFlags::Visible_Bijutu3F},
    {"Ongaku3F", &AreaFlags::Visible_Ongaku3F},
    {"SchlToire1F", &AreaFlags::Visible_SchlToire1F},
    {"SchlToire2F", &AreaFlags::Visible_SchlToire2F},
    {"SchlToire3F", &AreaFlags::Visible_SchlToire3F},
    {"GymNaka", &AreaFlags::Visible_GymNaka},
};

void SetSchoolRoom(std::string_view room, int num, bool inside) {
    AreaFlags& flags = AreaVisibility::Flags();
    // These halls share one key and differ only by `num`, which indexes an array; a number outside
    // it is dropped.
    if (room == "SchlTyurinCollHit") {
        if (num >= 0 && num < static_cast<int>(flags.Visible_SchlTyurinCollHits.size()))
            flags.Visible_SchlTyurinCollHits[static_cast<std::size_t>(num)] = inside;
        return;
    }
    for (const auto& [name, flag] : kSchoolRooms)
        if (name == room) flags.*flag = inside;
}

void SetStoreArea(int num, bool inside) {
    AreaFlags& flags = AreaVisibility::Flags();
    if (num == 1) flags.Visible_ConvenienceSyohinCollHit1 = inside;
    if (num == 2) flags.Visible_ConvenienceSyohinCollHit2 = inside;
}
}  // namespace

void EnterArea::OnTriggerEnter(const Collider& other) {
    if (IsCamera(other)) AreaVisibility::VisibleArea(AreaName, num, true);
}

void EnterArea::OnTriggerExit(const Collider& other) {
    if (IsCamera(other)) AreaVisibility::VisibleArea(AreaName, num, false);
}

void EnterAreaConvenienceHitColliders::OnTriggerEnter(const Collider& other) {
    if (IsPlayerBody(other)) SetStoreArea(num, true);
}

void EnterAreaConvenienceHitColliders::OnTriggerExit(const Collider& other) {
    if (IsPlayerBody(other)) SetStoreArea(num, false);
}

// Goes by the tag alone, so the player's trigger colliders count here too.
void EnterAreaGymDoor::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag != "Player") return;
    AreaVisibility::Flags().Visible_GymDoor = true;
    Log::Info("体育館付近");
}

void EnterAreaGymDoor::OnTriggerExit(const Collider& other) {
    if (other.Object().tag == "Player") AreaVisibility::Flags().Visible_GymDoor = false;
}

void EnterAreaSchoolRoom::OnTriggerEnter(const Collider& other) {
    if (IsPlayerBody(other)) SetSchoolRoom(RoomName, num, true);
}

void EnterAreaSchoolRoom::OnTriggerExit(const Collider& other) {
    if (IsPlayerBody(other)) SetSchoolRoom(RoomName, num, false);
}

}  // namespace kiramo
