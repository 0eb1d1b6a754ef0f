/*
 * Registers two sheet pages of dressed people as its constants are initialised, so no function
 * here needs calling. Each page's callback turns a cell number into one person: the number picks
 * the build and outfit and seeds the random look.
 */
#include <fmt/format.h>

#include "content/people/person.h"
#include "platform/animation/animation_player.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "sheets/sheet.h"

namespace kiramo {

namespace {
using namespace People;

// Eight girls fill the first row of eight columns, cells 0 to 7, and the boys the second, 8 to 15.
constexpr int kClassSize = 16, kGirlsInClass = 8;
constexpr std::uint64_t kClassSeed = 11, kTownSeed = 23;

/// A class of sixteen, as the roster seats them: the girls first, all in the same uniform.
const bool kClass = AddSheetPage({
    .name = "people-class",
    .captions = std::vector<std::string>(kClassSize, ""),
    .build = [](int cell) -> SceneObject& {
        // A generator of its own for each cell keeps a look the same whichever cells are built
        // before it: cell 2 is seeded with 11 + 2 * 977 = 1965.
        RandomSource random(kClassSeed + static_cast<std::uint64_t>(cell) * 977);
        const bool girl = cell < kGirlsInClass;
        const Look look =
            VariedLook(girl ? Build::Girl : Build::Boy, girl ? "school blazer, girls" : "school blazer, boys", random);
        return BuildPerson(look, fmt::format("Student {}", cell + 1));
    },
    .columns = 8,
    .cellSize = {0.75f, 2.0f},
});

struct Townsperson {
    Build build;
    const char* outfit;
};
// Position matters: an entry put in the middle shifts the seeds, and so the looks, of those after
// it.
const Townsperson kTown[] = {
    {Build::Man, "teacher suit, man"}, {Build::Woman, "teacher suit, woman"},
    {Build::Man, "shop apron, man"},   {Build::Woman, "shop apron, woman"},
    {Build::Man, "police, man"},       {Build::Woman, "police, woman"},
    {Build::Man, "casual, man"},       {Build::Woman, "casual, woman"},
    {Build::Child, "casual, child"},   {Build::Boy, "gym kit"},
    {Build::Girl, "gym tracksuit"},    {Build::Girl, "school sailor, girls"},
};

/// The town's grown-ups and a child, and students out of uniform, walking, as they pass in play.
const bool kTownPage = AddSheetPage({
    .name = "people-town",
    .captions = std::vector<std::string>(std::size(kTown), ""),
    .build = [](int cell) -> SceneObject& {
        RandomSource random(kTownSeed + static_cast<std::uint64_t>(cell) * 131);
        const Townsperson& who = kTown[cell];
        SceneObject& person = BuildPerson(VariedLook(who.build, who.outfit, random), who.outfit);
        // Even cells get 1.4 and odd cells 0.
        person.Get<AnimationPlayer>()->SetFloat("Forward", cell % 2 == 0 ? 1.4f : 0);
        return person;
    },
    .columns = 6,
    .cellSize = {0.85f, 2.05f},
    .secondsBeforeShot = 0.6f,
});
}  // namespace

}  // namespace kiramo
