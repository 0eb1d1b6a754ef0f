/*
 * Draws the looks of people at random and builds a person from such a look. VariedLook fills in
 * the body and the head, and BuildPerson makes the body first, because the head hangs from a bone
 * of its skeleton, then adds the far level, the motions and, beside a skirt, the clearing of the
 * hands.
 */
#include "content/people/person.h"

#include "content/people/far_body.h"
#include "content/people/hands_clear.h"
#include "content/people/motions.h"
#include "content/people/outfit.h"
#include "platform/animation/animation_player.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
/// Most hair is as it grows; a few in town dye theirs.
constexpr Color kNaturalHair[] = {Color::Hex(0x1F1B24), Color::Hex(0x2E2420), Color::Hex(0x4A3328),
                                  Color::Hex(0x6B4536), Color::Hex(0x8A5A3C), Color::Hex(0xA8784E),
                                  Color::Hex(0xC99D62)};
constexpr Color kDyedHair[] = {Color::Hex(0xE58FAE), Color::Hex(0x6F8FD8), Color::Hex(0xB79BE0), Color::Hex(0xE8C76A),
                               Color::Hex(0x7CC0A4)};
constexpr Color kGreyHair[] = {Color::Hex(0x9A9AA2), Color::Hex(0xC8C8CE)};
constexpr float kDyedShare = 0.12f, kGreyShare = 0.1f;
/// Of the build's usual height.
constexpr float kShortest = 0.95f, kTallest = 1.05f;
constexpr Color kSkins[] = {Color::Hex(0xFFE6D2), Color::Hex(0xFFE0C8), Color::Hex(0xF7D3B6),
                            Color::Hex(0xF0C8A5), Color::Hex(0xE2B48E), Color::Hex(0xC99470)};
constexpr Color kIrises[] = {Color::Hex(0x5B4636), Color::Hex(0x3A2E2A), Color::Hex(0x7A5234), Color::Hex(0x46679B),
                             Color::Hex(0x4E7F5A), Color::Hex(0x6E6E82), Color::Hex(0x9A6A2E), Color::Hex(0x7A5AA8)};

bool IsAdult(Build build) {
    return build == Build::Man || build == Build::Woman;
}

// Grey is drawn for adults alone and dye for the other builds alone: a tenth of men and women are
// grey, and 0.12 of boys, girls and children are dyed. Whoever misses that chance gets a natural
// colour.
Color HairColor(Build build, RandomSource& random) {
    if (IsAdult(build) && random.Chance(kGreyShare)) return random.Pick(kGreyHair);
    if (!IsAdult(build) && random.Chance(kDyedShare)) return random.Pick(kDyedHair);
    return random.Pick(kNaturalHair);
}
}  // namespace

SceneObject& BuildPerson(const Look& look, std::string name) {
    SceneObject& person = BuildBody(look.body, std::move(name));
    // A copy, so that the body's build can replace whatever build the caller left in the head's
    // look.
    HeadLook head = look.head;
    head.build = look.body.build;
    const Ref<Transform> headBone = person.Get<Skeleton>()->Find(Bone::Head);
    BuildHead(headBone->Object(), head);
    // The playable pair are always near, and the maker recolours and reshapes them after they are built.
    if (!head.playable) AddFarLevel(person);
    person.Add<AnimationPlayer>(HumanMotions(Stance::ArmsDown, RiderSizeOf(look.body.build)));
    // The gaits swing the hands close by the hips, as in trousers: beside a skirt they would go into it.
    if (FindOutfit(look.body.outfit).HasSkirt()) {
        // Relies on BuildBody having left a child "Mesh" with a SkinnedModel on it, as neither is
        // checked.
        const SkinnedModel& model = *person.FindChild("Mesh")->Get<SkinnedModel>();
        HandsClear::Add(person, *person.Get<Skeleton>(), *model.GetMesh(), model);
    }
    return person;
}

Look VariedLook(Build build, std::string_view outfit, RandomSource& random) {
    Look look;
    look.body = {.build = build,
                 .outfit = std::string(outfit),
                 .skin = random.Pick(kSkins),
                 .height = random.Float(kShortest, kTallest)};
    // The head takes the skin already drawn for the body, so that face and neck match. Braced
    // fields are evaluated in the order written, so moving a draw gives other people from the same
    // random state.
    look.head = {.build = build,
                 .face = random.Int(0, FaceCount(build)),
                 .hair = random.Int(0, HairStyleCount(build)),
                 .skin = look.body.skin,
                 .hairColor = HairColor(build, random),
                 .eyes = random.Pick(kIrises)};
    return look;
}

}  // namespace kiramo::People
