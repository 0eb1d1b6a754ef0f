#include "content/town/events/event_people.h"

#include <string>
#include <vector>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/is_rendered.h"
#include "characters/is_rendered_face.h"
#include "content/charamake/outfit_pieces.h"
#include "content/people/body.h"
#include "content/people/costume.h"
#include "content/people/face.h"
#include "content/people/far_body.h"
#include "content/people/figure.h"
#include "content/people/hair.h"
#include "content/people/hands_clear.h"
#include "content/people/head.h"
#include "content/people/head_shape.h"
#include "content/people/motions.h"
#include "content/people/outfit.h"
#include "content/people/speech.h"
#include "content/town/days/sensing_rings.h"
#include "content/town/ragdolls.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "content/town/weapons.h"
#include "core/game_layers.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/render/model.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/system/per_run.h"

namespace kiramo::TownParts {

namespace {
using People::Build;
using People::Outfit;

PerRun<bool> registered{false};

constexpr Color kSkin = Color::Hex(0xF8D8C0), kGold = Color::Hex(0xE6C25E), kSnow = Color::Hex(0xFAFAFC);
/// The heroes are glad of anyone who offers to help: they come along when asked.
constexpr std::int16_t kHeroesLiking = 20;
/// The white hero's greeting. The chapel's women guests are made from her template and greet with it too, so it
/// must suit a guest at a wedding as well as a hero who has lost her way.
constexpr const char* kWalkWithMe = "一緒に歩いてくれる？";
constexpr float kBrideHealth = 80, kGuestHealth = 60, kHeroHealth = 120, kVillainHealth = 50;

/// The head of the build, on the body's head bone.
void AddHead(SceneObject& body, const People::HeadLook& look) {
    BuildHead(body.Get<Skeleton>()->Find(Bone::Head)->Object(), look);
}

/// What every event person carries besides its body: walking, health, a ragdoll, a record, speech, a brain that
/// stands still until told otherwise.
void Settle(SceneObject& body, Build build, const char* name, float health) {
    FurnishTownsBody(body, kGrownUpWalk);
    GiveRagdoll(body);
    if (const Ref<CharacterHealth> hp = body.Get<CharacterHealth>()) {
        hp->maxHealth = health;
        hp->Refill();
    }
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Name = name;
    status.Sex = People::IsFemale(build) ? 1 : 0;
    status.Age = 25;
    status.Stature = People::StandingHeight(build) * 100;
    status.HeadPos = People::BaseFacePlace(build, 0).position;
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isMoveMode = brain.MoveModeOriginal = CharacterAI::MoveMode::Idle;
    brain.isPurposeMode = CharacterAI::PurposeMode::People;
}

void Finish(SceneObject& body, const Vec3& at, float yaw) {
    body.transform.SetPose(at, FromEuler(0, yaw, 0));
    body.SetActive(false);
}

/// A man of the groom's side: a dark suit, a white shirt and a white tie.
void BuildGroomside(SceneObject& body) {
    People::FurnishBody(body, {.build = Build::Man, .outfit = "wedding suit, man", .skin = kSkin});
    AddHead(body, {.build = Build::Man, .face = 1, .hair = 2, .skin = kSkin, .hairColor = Color::Hex(0x2E2420)});
    People::AddFarLevel(body);
    body.Add<AnimationPlayer>(People::HumanMotions());
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = "Character 1";
    Settle(body, Build::Man, "Wedding guest", kGuestHealth);
    People::AddSpeech(body, {.greets = true, .catAndChild = false});
    AddVisibilitySwitch(body);
    Finish(body, {}, 0);
}

/// A villain in a white tuxedo, with a black tie, who stands about until set on someone or until the player walks up
/// to him, and fights back with the slingshot he keeps about him.
void BuildVillain(SceneObject& body) {
    People::FurnishBody(body, {.build = Build::Man, .outfit = "white tuxedo, man", .skin = kSkin});
    AddHead(body, {.build = Build::Man, .face = 2, .hair = 0, .skin = kSkin, .hairColor = Color::Hex(0x1E1A18)});
    People::AddFarLevel(body);
    body.Add<AnimationPlayer>(People::HumanMotions());
    body.SetLayerWithChildren(GameLayers::kEnemy);
    body.tag = "Enemy";
    Settle(body, Build::Man, "Tuxedo villain", kVillainHealth);
    CharacterStatus& status = *body.Get<CharacterStatus>();
    status.isPersonality = CharacterStatus::Personality::Kougeki;
    body.Get<CharacterAI>()->isPurposeMode = CharacterAI::PurposeMode::Attacker;
    People::AddSpeech(body, {.greets = false, .catAndChild = false});
    ArmPlayable(body);
    ArmWith(body, "SlingShot");
    AddVisibilitySwitch(body);
    AddSensingRings(body);
    Finish(body, {}, 0);
}

Outfit Gown() {
    Outfit outfit = People::FindOutfit("ballet practice, girls");
    outfit.builds = {Build::Woman};
    MakerOutfitPieces::DressAsGown(outfit, kSnow);
    return outfit;
}

/// What the veil falls clear of, in the space of the face: the head and its hair, and the shoulders and back.
std::vector<Vec3> UnderTheVeil(const People::HeadLook& head, const Outfit& outfit, const Mat4& faceInBody) {
    std::vector<Vec3> points;
    // Each mesh is held while its points are read: the loop would outlive a mesh made in its own head.
    const auto face = People::BuildFaceMesh(head.build, head.face, kWhite, kWhite);
    for (const Vertex& v : face->vertices) points.push_back(v.position);
    const People::HeadShape shape = People::HeadShape::Of(head.build);
    const auto hair = People::Hair::Grow(shape, People::Hair::StyleOf(head.build, head.hair)).Build();
    for (const Vertex& v : hair->vertices) points.push_back(v.position);
    const People::Figure figure(head.build, outfit, {});
    const People::Tube tube{.origin = {}, .axis = kUp, .front = kForward};
    const Mat4 toFace = glm::inverse(faceInBody);
    constexpr int kHeights = 12, kRound = 16;
    constexpr float kOff = 0.02f;
    for (int step = 0; step < kHeights; ++step) {
        const float y = Lerp(People::NeckBase(figure), figure.joints.hip, static_cast<float>(step) / (kHeights - 1));
        People::Section section = People::TrunkAt(figure, y);
        section.halfWidth += kOff;
        section.front += kOff;
        section.back += kOff;
        for (int i = 0; i < kRound; ++i)
            points.push_back(ApplyToPoint(toFace, tube.PointAt(section, 2 * kPi * static_cast<float>(i) / kRound)));
    }
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < kRound; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kRound;
            points.push_back(ApplyToPoint(toFace, figure.Shoulder(side) + Vec3{std::sin(angle), std::cos(angle), 0} *
                                                                              (figure.shape.upperArm + kOff)));
        }
    return points;
}

/// The bride: a long white gown with a high neck and a sash, and a veil over her hair; she stands inside the
/// chapel's door, facing the altar, and fights back when struck.
void BuildBride(SceneObject& body, const Vec3& at, float yaw) {
    const Outfit outfit = Gown();
    People::FurnishMadeBody(
        body, {.build = Build::Woman, .outfit = outfit, .skin = kSkin, .pieces = MakerOutfitPieces::GownPieces});
    const People::HeadLook head{
        .build = Build::Woman, .face = 0, .hair = 0, .skin = kSkin, .hairColor = Color::Hex(0x5A3A2A)};
    AddHead(body, head);
    if (const Ref<SceneObject> face = body.FindDescendant("face")) {
        const Mat4 faceInBody = face->transform.LocalToWorld();
        MeshBuilder veil = MakerOutfitPieces::Veil(kWhite, UnderTheVeil(head, outfit, faceInBody));
        const MaterialPtr tulle =
            Materials::Named("Chapel/Veil", {.color = kWhite, .shading = Material::Shading::Figure, .twoSided = true});
        face->AddChild("Veil").Add<Model>(veil.Build(), tulle);
    }
    body.Add<AnimationPlayer>(People::HumanMotions());
    // The gown's bell stands out from the hips: the arms keep the hands out of it.
    const SkinnedModel& gown = *body.FindChild("Mesh")->Get<SkinnedModel>();
    People::HandsClear::Add(body, *body.Get<Skeleton>(), *gown.GetMesh(), gown);
    Settle(body, Build::Woman, "Bride", kBrideHealth);
    // Nobody spoils her day: struck, she stands her ground and answers with the slingshot she keeps about her.
    body.Get<CharacterStatus>()->isPersonality = CharacterStatus::Personality::Kougeki;
    People::AddSpeech(body, {.greets = true, .catAndChild = false});
    ArmPlayable(body);
    ArmWith(body, "SlingShot");
    AddVisibilitySwitch(body);
    Finish(body, at, yaw);
}

/// A hero of the park's team: a suit in the team's colour with gold collar, cuffs and belt, a skirt with shorts
/// beneath, white knee socks and gold shoes. The suit is drawn by the first material of "Model/Mesh1", so that a copy
/// given another wears it in that colour: the chapel's women guests wear it as a dress.
void BuildHero(SceneObject& body, const char* name, const MaterialPtr& suit, const Vec3& at, float yaw, bool lost) {
    Outfit outfit = People::FindOutfit("casual, woman");
    outfit.top = Outfit::Top::TShirt;
    outfit.sleeves = Outfit::Sleeves::Long;
    outfit.bottom = Outfit::Bottom::PleatedSkirt;
    outfit.socks = Outfit::Socks::Knee;
    outfit.details = Outfit::Collar | Outfit::Belt | Outfit::Cuffs;
    outfit.topColor = outfit.bottomColor = kWhite;
    outfit.trimColor = kGold;
    outfit.sockColor = kSnow;
    outfit.shoeColor = kGold;
    People::FurnishMadeBody(body, {.build = Build::Woman,
                                   .outfit = outfit,
                                   .skin = kSkin,
                                   .dyes = {{People::Garment::Top, suit}, {People::Garment::Bottom, suit}}});
    AddHead(body, {.build = Build::Woman,
                   .face = lost ? 1 : 2,
                   .hair = lost ? 4 : 7,
                   .skin = kSkin,
                   .hairColor = Color::Hex(lost ? 0x3A2A24 : 0x8A5A34)});
    // The renderer sits at "Model/Mesh1".
    if (const Ref<SceneObject> mesh = body.FindChild("Mesh")) {
        SceneObject& model = body.AddChild("Model");
        mesh->SetParent(model);
        mesh->name = "Mesh1";
        mesh->Add<IsRendered>().AnimatorStop = true;
    }
    if (const Ref<SceneObject> face = body.FindDescendant("face")) face->Add<IsRenderedFace>();
    body.Add<AnimationPlayer>(People::HumanMotions());
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = "Character 1";
    Settle(body, Build::Woman, name, kHeroHealth);
    CharacterStatus& status = *body.Get<CharacterStatus>();
    for (std::int16_t& liking : *status.Likability) liking = kHeroesLiking;
    People::AddSpeech(body, {.greets = true, .greeting = lost ? kWalkWithMe : "", .catAndChild = false});
    ArmPlayable(body);
    Finish(body, at, yaw);
}

MaterialPtr SuitMaterial(const char* name, const Color& color) {
    return Materials::Named(std::string("Sentai/") + name, {.color = color, .shading = Material::Shading::Figure});
}
}  // namespace

Spot YellowRangerPlace(const Spots& spots) {
    const Spot crossing = spots.At("Park/Crossing");
    return {crossing.position + Vec3{6, 0, -8}, -60};
}

void RegisterEventPeople(const Spots& spots) {
    if (*registered) return;
    *registered = true;
    const Spot bride = spots.At("Chapel/Bride"), white = spots.At("Park/Pond"), yellow = YellowRangerPlace(spots);
    Templates::Register(std::string(kBridePath),
                        [bride](SceneObject& body) { BuildBride(body, bride.position, bride.yaw); });
    Templates::Register(std::string(kGroomsidePath), BuildGroomside);
    Templates::Register(std::string(kVillainPath), BuildVillain);
    Templates::Register(std::string(kWhiteRangerPath), [white](SceneObject& body) {
        BuildHero(body, "Hikari", SuitMaterial("White", kSnow), white.position, white.yaw, true);
    });
    Templates::Register(std::string(kYellowRangerPath), [yellow](SceneObject& body) {
        BuildHero(body, "Natsuki", SuitMaterial("Yellow", Color::Hex(0xFFD23C)), yellow.position, yellow.yaw, false);
    });
}

}  // namespace kiramo::TownParts
