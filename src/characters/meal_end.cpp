#include "characters/meal_end.h"

#include "characters/character_status.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// As long as the clips of eating and drinking something carried.
constexpr float kMealSeconds = 3;
}  // namespace

void EndMealAtTheLatest(CharacterStatus& eater, Ref<SceneObject> item, bool drink) {
    if (!item) return;
    // The call belongs to the eater, so it goes with it.
    eater.CallLater(drink ? "DrinkEndAtTheLatest" : "EatEndAtTheLatest", kMealSeconds,
                    [status = &eater, item = std::move(item), drink] {
                        if (!item || status->DeleteItem != item) return;
                        status->DeleteEquipItem();
                        if (drink)
                            status->DrinkEnd();
                        else
                            status->EatEnd();
                    });
}

}  // namespace kiramo
