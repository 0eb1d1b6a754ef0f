#include "content/people/jet_pack.h"
#include "content/people/playable.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "yard/yard.h"

namespace kiramo {

namespace {
/// Always the same girl, so that pictures of the yard can be compared.
constexpr std::uint64_t kLookSeed = 5;
}  // namespace

SceneObject& BuildStudent() {
    RandomSource random(kLookSeed);
    People::Look look = People::VariedLook(People::Build::Girl, "school blazer, girls", random);
    look.body.height = 1;  // Of the standard size, which the yard's measures are made for.
    look.head.hair = 0;    // Long and loose, so that from behind, where the camera follows her, she reads at once.
    SceneObject& body = People::BuildPlayableBody(look, "Student");
    // The Jet button flies her on the pack on her back, as in the town.
    People::WearJetPack(body);
    body.tag = "Player";
    return body;
}

}  // namespace kiramo
