#include "platform/scene/scene_object.h"
#include "sheets/sheet.h"
#include "showroom/showroom.h"

namespace kiramo {

namespace {
/// The showroom's walker from the front, the side and the back.
const bool kWalker = AddSheetPage({
    .name = "walker",
    .captions = {"front", "side", "back"},
    .build = [](int cell) -> SceneObject& {
        SceneObject& walker = BuildWalker();
        walker.transform.SetRotation(FromEuler(0, 90.0f * static_cast<float>(cell), 0));
        return walker;
    },
    .columns = 3,
});
}  // namespace

}  // namespace kiramo
