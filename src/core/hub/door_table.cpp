#include "core/hub/door_table.h"

#include <algorithm>

#include "world/doors/door_open.h"

namespace kiramo {

bool DoorTable::DoorAnimeObjSet(DoorOpen& door) {
    const Ref<DoorOpen> entry = door;
    for (Ref<DoorOpen>& slot : DoorAnimeObj) {
        if (slot == entry) return true;
        if (!slot) {
            slot = entry;
            return true;
        }
    }
    return false;
}

void DoorTable::DoorAnimeObjDestory(DoorOpen& door) {
    const Ref<DoorOpen> entry = door;
    const auto found = std::find(DoorAnimeObj.begin(), DoorAnimeObj.end(), entry);
    if (found == DoorAnimeObj.end()) return;
    std::move(found + 1, DoorAnimeObj.end(), found);
    DoorAnimeObj.back() = nullptr;
}

void DoorTable::StepDoors() {
    // A door may take itself out during its step, which moves the rest up into its slot.
    for (int i = 0; i < kSlots;) {
        const Ref<DoorOpen> door = DoorAnimeObj[static_cast<std::size_t>(i)];
        if (!door) {
            // A door destroyed while moving leaves a hole; close it up so that the ones behind still move.
            const auto rest = std::find_if(DoorAnimeObj.begin() + i, DoorAnimeObj.end(),
                                           [](const Ref<DoorOpen>& slot) { return static_cast<bool>(slot); });
            if (rest == DoorAnimeObj.end()) break;
            std::rotate(DoorAnimeObj.begin() + i, rest, DoorAnimeObj.end());
            continue;
        }
        door->DoorAnime();
        if (DoorAnimeObj[static_cast<std::size_t>(i)] == door) ++i;
    }
}

}  // namespace kiramo
