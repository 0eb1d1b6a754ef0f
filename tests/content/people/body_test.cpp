#include "content/people/body.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "characters/controller/seats.h"
#include "content/creatures/horse.h"
#include "content/people/cat_butler.h"
#include "content/people/figure.h"
#include "content/people/hands_clear.h"
#include "content/people/head.h"
#include "content/people/motions.h"
#include "content/people/outfit.h"
#include "content/people/person.h"
#include "content/people/skirt_bones.h"
#include "content/town/leisure/joke_seats.h"
#include "platform/animation/animation_player.h"
#include "platform/character/rideable_object.h"
#include "platform/render/model.h"
#include "platform/render/polyline.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "support/clip_pose.h"
#include "support/fixtures.h"
#include "support/hands_clear.h"
#include "support/inside_the_trunk.h"
#include "support/posed.h"
#include "support/ray_hits.h"

namespace kiramo::People {
namespace {

/// About 1,500 triangles, so that with head and hair a near body stays near 2,500.
constexpr int kTriangleBudget = 1720;

using BodyTest = EngineTest;

const SkinnedModel& ModelOf(const SceneObject& body) {
    return *body.FindChild("Mesh")->Get<SkinnedModel>();
}

Transform& BoneOf(const SceneObject& body, Bone bone) {
    return *body.Get<Skeleton>()->Find(bone);
}

/// Places a skirt's columns from the legs as they stand now, as the frame after posing does.
void SkirtFollows(const SceneObject& body) {
    if (const Ref<SkirtBones> skirt = body.Get<SkirtBones>()) skirt->Follow();
}

void ArmsDown(const SceneObject& body, float degrees) {
    BoneOf(body, Bone::LeftUpperArm).SetLocalEuler({0, 0, degrees});
    BoneOf(body, Bone::RightUpperArm).SetLocalEuler({0, 0, -degrees});
}

struct Wearer {
    Build build;
    std::string outfit;
};
std::vector<Wearer> EveryWearer() {
    std::vector<Wearer> wearers;
    for (const Outfit& outfit : Outfits())
        for (const Build build : outfit.builds) wearers.push_back({build, outfit.key});
    return wearers;
}

/// Every bone that a clip turns must carry some of the body, or that part would not bend.
constexpr Bone kBending[] = {
    Bone::Hips,         Bone::Spine,    Bone::Chest,         Bone::Neck,          Bone::Head,      Bone::LeftUpperArm,
    Bone::LeftLowerArm, Bone::LeftHand, Bone::RightUpperArm, Bone::RightLowerArm, Bone::RightHand, Bone::LeftUpperLeg,
    Bone::LeftLowerLeg, Bone::LeftFoot, Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot};

TEST_F(BodyTest, EveryOutfitBuildsOnEveryBuildItNamesWithinBudgetAndBoundToTheRig) {
    for (const Wearer& wearer : EveryWearer()) {
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        const SkinnedModel& model = ModelOf(body);
        const Mesh& mesh = *model.GetMesh();
        EXPECT_LE(std::ssize(mesh.indices) / 3, kTriangleBudget);
        EXPECT_EQ(mesh.SectionCount(), 1);
        EXPECT_EQ(model.GetMaterial()->shading, Material::Shading::Figure);

        std::vector<float> carried(model.Bones().size());
        for (const BoneWeights& vertex : mesh.skin)
            for (std::size_t slot = 0; slot < 4; ++slot)
                if (vertex.weights[slot] > 0) {
                    ASSERT_LT(vertex.bones[slot], model.Bones().size());
                    ASSERT_TRUE(model.Bones()[vertex.bones[slot]]) << "bound to bone " << int(vertex.bones[slot]);
                    carried[vertex.bones[slot]] += vertex.weights[slot];
                }
        for (const Bone bone : kBending) EXPECT_GT(carried[static_cast<int>(bone)], 5.0f) << static_cast<int>(bone);
    }
}

TEST_F(BodyTest, AnOutfitThatIsNotThereOrDoesNotFitIsRefused) {
    EXPECT_THROW(BuildBody({.build = Build::Boy, .outfit = "no such outfit"}, "Body"), std::out_of_range);
    EXPECT_THROW(BuildBody({.build = Build::Child, .outfit = "police, man"}, "Body"), std::invalid_argument);
}

TEST_F(BodyTest, BodiesThatLookAlikeShareAMeshAndOthersDoNot) {
    const BodyLook look{.build = Build::Girl, .outfit = "school sailor, girls"};
    BodyLook darker = look;
    darker.skin = Color::Hex(0xC89878);
    const auto mesh = [](const BodyLook& of) { return ModelOf(BuildBody(of, "Body")).GetMesh(); };
    EXPECT_EQ(mesh(look), mesh(look));
    EXPECT_NE(mesh(look), mesh(darker));
    EXPECT_NE(mesh(look), mesh({.build = Build::Girl, .outfit = "school blazer, girls"}));
}

TEST_F(BodyTest, AtRestTheArmsReachOutLevelAndTheHandsAreAtTheWrists) {
    // The arms are modelled hanging: bound wrongly, they would hang at rest too, or point up.
    for (const Build build : kBuilds) {
        SCOPED_TRACE(BuildName(build));
        const Outfit& outfit = *std::ranges::find_if(Outfits(), [&](const Outfit& o) { return o.Fits(build); });
        const SceneObject& body = BuildBody({.build = build, .outfit = outfit.key}, "Body");
        const SkinnedModel& model = ModelOf(body);
        const std::vector<Vec3> posed = Posed(model, *model.GetMesh());
        const Vec3 wrist = BoneOf(body, Bone::LeftHand).Position();
        float farthest = 0;
        for (std::size_t i = 0; i < posed.size(); ++i) {
            const BoneWeights& skin = model.GetMesh()->skin[i];
            if (skin.bones[0] != static_cast<int>(Bone::LeftHand) || skin.weights[0] < 0.9f) continue;
            EXPECT_LT(glm::distance(posed[i], wrist), ShapeOf(build).hand * 1.1f);
            EXPECT_NEAR(posed[i].y, wrist.y, ShapeOf(build).hand * 0.45f);  // The hand bends a little at the wrist.
            farthest = std::min(farthest, posed[i].x);
        }
        EXPECT_LT(farthest, wrist.x - ShapeOf(build).hand * 0.8f) << "the fingers point along the arm";
    }
}

/// In face space, how far below the face's origin the chin is, and how much of the neck under it shows at the least;
/// and how much broader than the neck itself what shows there may be.
constexpr float kChinBelowFace = 0.08f, kNeckShows = 0.01f, kNeckBreadth = 1.7f;

TEST_F(BodyTest, WithArmsDownABodyFitsItsCapsuleAndADoorAndItsNeckStaysInTheHead) {
    for (const Wearer& wearer : EveryWearer()) {
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        const Proportions& p = ProportionsOf(wearer.build);
        const SkinnedModel& model = ModelOf(body);
        const Mesh& mesh = *model.GetMesh();

        // At rest, whatever rises past the chin lies in the round of neck that the head closes about.
        const Vec3 face = BoneOf(body, Bone::Head).Position() + p.face;
        for (const Vertex& vertex : mesh.vertices) {
            const Vec3 inFace = (vertex.position - face) / p.headScale;
            if (inFace.y < -0.06f) continue;
            EXPECT_LE(inFace.y, 0.0f);
            EXPECT_LE(std::hypot(inFace.x, inFace.z + 0.02f), 0.05f) << inFace.x << ", " << inFace.z;
        }

        // Between the chin and the collar the neck shows, with the shoulders, and all that lies on them, below it:
        // just under the chin of a student nothing is broader than a neck, and no collar stands up in front of it.
        if (wearer.build == Build::Boy || wearer.build == Build::Girl) {
            const float chin = face.y - kChinBelowFace * p.headScale;
            float broadest = 0;
            for (const Vertex& vertex : mesh.vertices)
                if (vertex.position.y > chin - kNeckShows * p.headScale && vertex.position.y < chin)
                    broadest = std::max(broadest, std::abs(vertex.position.x));
            EXPECT_LE(broadest, kNeckBreadth * ShapeOf(wearer.build).neck) << "the chin rests on the shoulders";
            EXPECT_LT(NeckBase(Figure(wearer.build, FindOutfit(wearer.outfit), Color::Hex(0xFFE0C8))), chin)
                << "the collar comes up over the chin";
            // From aside the chest rounds out in front and the shoulder blades behind: a trunk much shallower than it
            // is broad reads in profile as a board.
            const Section chest = SectionAt(
                TrunkSections(Figure(wearer.build, FindOutfit(wearer.outfit), Color::Hex(0xFFE0C8))), p.chest);
            EXPECT_GT((chest.front + chest.back) / (2 * chest.halfWidth), 0.76f) << "flat in profile";
        }

        ArmsDown(body, 90);
        Box bounds;
        for (const Vec3& at : Posed(model, mesh)) {
            bounds.Add(at);
            EXPECT_LE(std::hypot(at.x, at.z), kBodyRadius);
        }
        EXPECT_LE(bounds.Size().x, 0.5f);
        EXPECT_LT(bounds.max.y, face.y);
        EXPECT_NEAR(bounds.min.y, 0, 0.005f) << "the soles stand on the ground";
    }
}

TEST_F(BodyTest, TheButlerCatIsBoundToEveryBendingBoneClothedOnTheFloorAndWithinABodysSize) {
    const SceneObject& cat = BuildCatButler("nekoS");
    const SkinnedModel& model = ModelOf(cat);
    const Mesh& mesh = *model.GetMesh();
    EXPECT_LE(std::ssize(mesh.indices) / 3, kTriangleBudget);
    EXPECT_EQ(mesh.SectionCount(), 1);
    std::vector<float> carried(kBoneCount);
    for (const BoneWeights& vertex : mesh.skin)
        for (std::size_t slot = 0; slot < 4; ++slot)
            if (vertex.weights[slot] > 0) carried.at(vertex.bones[slot]) += vertex.weights[slot];
    for (const Bone bone : kBending)
        EXPECT_GT(carried[static_cast<int>(bone)], 5.0f)
            << "bone " << static_cast<int>(bone) << " carries nothing of him";

    // His front, from the hips to the chest, is coat and shirt: no ginger fur shows there.
    const Proportions& p = ProportionsOf(Build::Child);
    const Pixel fur = Pixel::From(kCatButlerFur);
    int ginger = 0, front = 0;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3& at = vertex.position;
        if (at.y < p.hip + 0.02f || at.y > p.chest || std::abs(at.x) > ShapeOf(Build::Child).chest * 0.8f ||
            at.z < 0.02f)
            continue;
        ++front;
        const Pixel c = vertex.color;
        if (std::abs(c.r - fur.r) + std::abs(c.g - fur.g) + std::abs(c.b - fur.b) < 24) ++ginger;
    }
    EXPECT_GT(front, 20);
    EXPECT_EQ(ginger, 0);

    // Arms down, the whole of him, tail too, stands on the ground within a body's round and below his face.
    ArmsDown(cat, 90);
    Box bounds;
    for (const Vec3& at : Posed(model, mesh)) {
        bounds.Add(at);
        EXPECT_LE(std::hypot(at.x, at.z), kBodyRadius);
    }
    EXPECT_NEAR(bounds.min.y, 0, 0.005f) << "the soles stand on the ground";
    EXPECT_LT(bounds.max.y, BoneOf(cat, Bone::Head).Position().y);
    EXPECT_LT(bounds.min.z, -p.hip * 0.2f) << "the tail is behind him";

    // Child-sized or a little taller, with a face that acts, its pupils, and ears above the crown.
    EXPECT_GE(CatButlerHeight(), StandingHeight(Build::Child));
    EXPECT_LT(CatButlerHeight(), StandingHeight(Build::Girl));
    const Ref<SceneObject> face = cat.FindChild("root/center/groove/upper body/upper body2/neck/head/face");
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->FindChild("pupil"));
    EXPECT_TRUE(std::ranges::any_of(face->Get<Model>()->GetMesh()->shapes,
                                    [](const BlendShape& shape) { return shape.name == "EyeClose"; }));
    const Ref<SceneObject> features = face->FindChild("cat");
    ASSERT_TRUE(features);
    float top = 0;
    for (const Vertex& vertex : features->Get<Model>()->GetMesh()->vertices) top = std::max(top, vertex.position.y);
    EXPECT_GT(top, 0.17f) << "the ears stand above the crown of the head";
}

TEST_F(BodyTest, ASlipperIsCutLowSoThatTheTightsShowOverTheInstepAndRoundTheHeel) {
    // Seen from above, a slipper shows its satin over the toes alone, and the tights from there back to the heel: a
    // shoe of satin up to the ankle, seen from in front as the heel lifts in the stride, stands as a tall block of it.
    // Every other shoe covers the foot.
    Outfit outfit = FindOutfit("ballet practice, girls");
    outfit.sockColor = Color::Hex(0xF8F8F8);
    outfit.shoeColor = Color::Hex(0xF2A0B8);
    for (const bool slippers : {true, false}) {
        SCOPED_TRACE(slippers ? "slippers" : "shoes");
        outfit.details = slippers ? Outfit::Slippers : 0;
        const Figure figure(Build::Girl, outfit, Color::Hex(0xFFE0C8));
        const MeshPtr shoe = BuildShoe(figure, 1).Build();
        std::vector<Vec3> points;
        for (const Vertex& vertex : shoe->vertices) points.push_back(vertex.position);
        const auto [back, front] = std::ranges::minmax(points, {}, &Vec3::z);
        const float x = figure.joints.legApart;
        // The colour seen from straight above, at a part of the way from the heel to the toe.
        const auto seen = [&](float along) {
            const Vec3 from{x, 1, Lerp(back.z, front.z, along)};
            float nearest = 1e9f;
            Color color;
            for (std::size_t t = 0; t + 2 < shoe->indices.size(); t += 3) {
                const std::uint32_t a = shoe->indices[t], b = shoe->indices[t + 1], c = shoe->indices[t + 2];
                const std::optional<float> at = RayMeetsTriangle(from, -kUp, points[a], points[b], points[c]);
                if (!at || *at >= nearest) continue;
                nearest = *at;
                color = (shoe->vertices[a].color.ToColor() + shoe->vertices[b].color.ToColor() +
                         shoe->vertices[c].color.ToColor()) *
                        (1.0f / 3);
            }
            EXPECT_LT(nearest, 1e9f) << "nothing of the shoe under " << along;
            return color;
        };
        const auto satin = [&](const Color& color) {
            return glm::length(glm::vec3(color.r - outfit.shoeColor.r, color.g - outfit.shoeColor.g,
                                         color.b - outfit.shoeColor.b)) <
                   glm::length(glm::vec3(color.r - outfit.sockColor.r, color.g - outfit.sockColor.g,
                                         color.b - outfit.sockColor.b));
        };
        for (const float along : {0.9f, 0.8f}) EXPECT_TRUE(satin(seen(along))) << "over the toes, at " << along;
        for (const float along : {0.1f, 0.25f, 0.4f})
            EXPECT_EQ(satin(seen(along)), !slippers) << "over the instep and heel, at " << along;
    }
}

TEST_F(BodyTest, EveryFingerAndThumbEndsInAClosedTip) {
    // No end of a finger or the thumb is open to show its inside: what of the hand is open, the roots of the fingers
    // and the thumb, lies in the palm, well short of the fingertips. An open edge is the side of only one triangle;
    // corners are told by position, as shading may split a corner in two.
    for (const Build build : {Build::Boy, Build::Girl, Build::Man, Build::Woman, Build::Child}) {
        SCOPED_TRACE(BuildName(build));
        const Figure figure(build, FindOutfit("school blazer, boys"), Color::Hex(0xFFE0C8));
        const MeshPtr hand = BuildHand(figure, 1).Build();
        const auto key = [&](std::uint32_t corner) {
            const Vec3 at = hand->vertices[corner].position * 1e5f;
            return std::array{std::lround(at.x), std::lround(at.y), std::lround(at.z)};
        };
        std::map<std::pair<std::array<long, 3>, std::array<long, 3>>, std::pair<int, Vec3>> sides;
        for (std::size_t t = 0; t + 2 < hand->indices.size(); t += 3)
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const std::uint32_t from = hand->indices[t + corner], to = hand->indices[t + (corner + 1) % 3];
                auto a = key(from), b = key(to);
                if (b < a) std::swap(a, b);
                auto& [uses, middle] = sides[{a, b}];
                ++uses;
                middle = (hand->vertices[from].position + hand->vertices[to].position) / 2.0f;
            }
        const Vec3 wrist = figure.Wrist(1);
        float reach = 0;
        for (const Vertex& vertex : hand->vertices) reach = std::max(reach, glm::distance(vertex.position, wrist));
        int open = 0;
        for (const auto& [edge, use] : sides)
            if (use.first == 1 && glm::distance(use.second, wrist) > 0.7f * reach && open++ < 3)
                ADD_FAILURE() << "an open end at " << testing::PrintToString(use.second);
        EXPECT_EQ(open, 0);
    }
}

TEST_F(BodyTest, AJacketOverASkirtHangsStraightDownItsBackToTheHem) {
    // In profile the back of a short jacket runs straight from the shoulder blades to its hem. Taken in at the small
    // of the back and out again over the skirt's top, it stands off at the hem as a flap.
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        const bool jacket = outfit.top == Outfit::Top::Blazer || outfit.top == Outfit::Top::Suit;
        if (!jacket || !outfit.HasSkirt()) continue;
        SCOPED_TRACE(wearer.outfit + " on " + std::string(BuildName(wearer.build)));
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        const float hem = figure.TopHem() + 0.006f, chest = figure.joints.chest, row = 0.01f;
        std::vector<float> depth(static_cast<std::size_t>((chest - hem) / row) + 1, 0);
        for (const Vertex& vertex : ModelOf(body).GetMesh()->vertices) {
            const Vec3& at = vertex.position;
            if (std::abs(at.x) > 0.03f || at.z > 0 || at.y < hem || at.y > chest) continue;
            float& deepest = depth[static_cast<std::size_t>((at.y - hem) / row)];
            deepest = std::max(deepest, -at.z);
        }
        std::erase(depth, 0.0f);
        ASSERT_GT(depth.size(), 3u);
        for (std::size_t i = 1; i + 1 < depth.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(depth.size() - 1);
            EXPECT_GT(depth[i], Lerp(depth.front(), depth.back(), t) - 0.003f) << "row " << i << " of " << depth.size();
        }
    }
}

TEST_F(BodyTest, AStandingCollarIsARoundBandThatFollowsTheNeckUp) {
    // Above the neckline a high collar goes round the neck, a few millimetres off it, and does not stand out toward
    // the shoulders as the sides of a box would seen aside or from in front.
    constexpr float kOffTheNeck = 0.012f;
    const Outfit& outfit = FindOutfit("school high collar, boys");
    const Figure figure(Build::Boy, outfit, Color::Hex(0xFFE0C8));
    const float k = figure.scale, neck = NeckBase(figure);
    const MeshPtr trimmings = BuildTrimmings(figure).Build();
    const Pixel white = Pixel::From(outfit.shirtColor), cloth = Pixel::From(outfit.topColor);
    int band = 0, out = 0;
    // Over its faces, and not at its corners alone: a band that stood out as a cone would have none there.
    for (std::size_t t = 0; t + 2 < trimmings->indices.size(); t += 3) {
        std::array<Vec3, 3> corners;
        bool collar = true;
        for (std::size_t c = 0; c < 3; ++c) {
            const Vertex& vertex = trimmings->vertices[trimmings->indices[t + c]];
            corners.at(c) = vertex.position;
            collar = collar && (vertex.color == cloth || vertex.color == white);
        }
        if (!collar) continue;
        for (const Vec3& at : {(corners[0] + corners[1]) / 2.0f, (corners[1] + corners[2]) / 2.0f,
                               (corners[2] + corners[0]) / 2.0f, (corners[0] + corners[1] + corners[2]) / 3.0f}) {
            if (at.y < neck + 0.01f * k) continue;
            ++band;
            const Section section = TrunkAt(figure, at.y);
            if ((std::abs(at.x) > section.halfWidth + kOffTheNeck * k ||
                 at.z - section.forward > section.front + kOffTheNeck * k ||
                 section.forward - at.z > section.back + kOffTheNeck * k) &&
                out++ < 3)
                ADD_FAILURE() << "stands off the neck at " << at.x << ", " << at.y << ", " << at.z;
        }
    }
    EXPECT_GT(band, 0);
    EXPECT_EQ(out, 0);
}

TEST_F(BodyTest, HandsHangingAtTheSidesStayOutsideTheClothes) {
    // As a body stands idle, and as the sheets show it: no part of a hand may be inside a jacket, a skirt or an apron.
    for (const float drop : {76.0f, 80.0f}) {
        for (const Wearer& wearer : EveryWearer()) {
            SCOPED_TRACE(fmt::format("{} in {}, arms at {}", BuildName(wearer.build), wearer.outfit, drop));
            const Figure figure(wearer.build, FindOutfit(wearer.outfit), Color::Hex(0xFFE0C8));
            const MeshPtr clothes =
                BuildTrunk(figure).Append(BuildSkirt(figure)).Append(BuildTrimmings(figure)).Build();
            const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
            ArmsDown(body, drop);
            const std::vector<Vec3> cloth = Posed(ModelOf(body), *clothes);
            for (const float side : {-1.0f, 1.0f}) {
                const MeshPtr hand = BuildHand(figure, side).Build();
                int inside = 0;
                // Anything inside the clothes has cloth beyond it, out to the side.
                for (const Vec3& at : Posed(ModelOf(body), *hand))
                    if (RayHits(at, kRight * side, cloth, clothes->indices) && inside++ < 3)
                        ADD_FAILURE() << "the hand is inside the clothes at " << testing::PrintToString(at);
                EXPECT_EQ(inside, 0) << (side < 0 ? "left" : "right");
            }
        }
    }
}

TEST_F(BodyTest, StandingStillTheHandsHangClearOfTheHipsAndThighsOfEveryBuildAndOutfit) {
    // Through the whole of the idle, breathing and shifting its weight, no part of a hand is in the thighs, the
    // trousers, a skirt or a jacket's hem.
    constexpr int kMoments = 8;
    const ClipPtr idle = Motion("Idle");
    for (const Wearer& wearer : EveryWearer()) {
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        int inside = 0;
        for (int moment = 0; moment < kMoments; ++moment) {
            PoseFromClip(body, *idle, idle->Seconds() * static_cast<float>(moment) / kMoments);
            for (const Vec3& at : HandPointsOverTheBody(body))
                if (inside++ < 3) ADD_FAILURE() << "a hand is on or in the body at " << testing::PrintToString(at);
        }
        EXPECT_EQ(inside, 0);
    }
}

TEST_F(BodyTest, StandingWalkingJoggingAndRunningTownspeopleInSkirtsKeepTheirHandsOutOfThem) {
    // The gaits swing the hands close by the hips, as in trousers; beside a skirt a person swings them out by as much
    // as keeps them out of it, at every moment of every stride. The body is posed frame by frame, as in play, where a
    // hand well clear of the cloth last time is known to be clear by how little the bones have moved since.
    constexpr int kMoments = 8;
    constexpr float kFrame = 1.0f / 60;
    for (const Wearer& wearer : EveryWearer()) {
        if (!FindOutfit(wearer.outfit).HasSkirt()) continue;
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        Look look;
        look.body = {.build = wearer.build, .outfit = wearer.outfit};
        look.head.build = wearer.build;
        SceneObject& person = BuildPerson(look, "Person");
        person.Get<AnimationPlayer>()->SetEnabled(false);
        ASSERT_TRUE(person.Get<HandsClear>());
        int inside = 0;
        for (const char* gait : {"Idle", "Walk", "Jog", "Run"}) {
            const ClipPtr clip = Motion(gait);
            const int frames = static_cast<int>(std::ceil(clip->Seconds() / kFrame));
            for (int frame = 0; frame < frames; ++frame) {
                PoseFromClip(person, *clip, static_cast<float>(frame) * kFrame);
                SkirtFollows(person);
                person.Get<HandsClear>()->Clear();
                if (frame % std::max(1, frames / kMoments) != 0) continue;
                for (const Vec3& at : HandPointsOverTheBody(person, false))
                    if (inside++ < 3)
                        ADD_FAILURE() << gait << " " << frame << ": a hand is in the skirt at "
                                      << testing::PrintToString(at);
            }
        }
        EXPECT_EQ(inside, 0);
    }
}

TEST_F(BodyTest, SkirtsAndApronsStayOutsideTheThighsWhenTheyLiftForwardAndSwingBack) {
    struct Pose {
        const char* name;
        /// Degrees about x by which the left thigh turns: -90 lifts it forward. Or, for none, the right foot's kick
        /// as it lands.
        std::optional<float> thighPitch;
        Vec3 outward;  ///< Where the cloth must lie beyond the thigh.
        /// How far past the knee, along the thigh, any of the skirt may reach, in metres for a boy. Kicked out level
        /// with the knee straight, the skirt rides up over the thigh rather than lying out along the shin.
        float pastKnee;
        bool behind;  ///< An apron hangs in front alone.
        /// How many times further apart than at rest two neighbouring folds may part, and at the back. In a snap kick
        /// the cloth that lies over the thigh and the cloth beside it that falls from it part further.
        float apart = 2.1f, apartBehind = 3.1f;
    };
    const Pose poses[] = {{"kicked forward", -90, kUp, 0.02f, false},
                          {"swung back", 30, -kForward, 1, true},
                          {"kicking", {}, kUp, 0.19f, false, 4.6f, 4.6f}};
    /// The columns of a skirt's back, as a part of how far back the middle one lies.
    constexpr float kBackOf = 0.5f;
    /// How far out beside a kicked knee, or beside where it hangs at rest, in metres for a boy, any fold may lie: the
    /// cloth that falls from the thigh hangs about as far out as the thigh and its pleats.
    constexpr float kBesideTheKnee = 0.06f;
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        const bool apron = !outfit.HasSkirt() && outfit.top == Outfit::Top::Apron;
        if (!outfit.HasSkirt() && !apron) continue;
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        // Near the hips a thigh is covered by the trunk that the cloth hangs from.
        const MeshPtr skirt = (apron ? BuildTrimmings(figure) : BuildSkirt(figure)).Append(BuildTrunk(figure)).Build();
        const MeshPtr legs[] = {BuildLeg(figure, -1).Build(), BuildLeg(figure, 1).Build()};
        const Proportions& p = figure.joints;
        // An apron's hem is above the knee.
        const float covered = apron ? p.knee + 0.15f * figure.scale : p.knee + 0.03f;
        for (const Pose& pose : poses) {
            if (apron && pose.behind) continue;
            SCOPED_TRACE(fmt::format("{} in {}, {}", BuildName(wearer.build), wearer.outfit, pose.name));
            const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
            const Vec3 hipsAtRest = BoneOf(body, Bone::Hips).Position();
            const ClipPtr kick = Motion("Kick");
            if (pose.thighPitch)
                BoneOf(body, Bone::LeftUpperLeg).SetLocalEuler({*pose.thighPitch, 0, 0});
            else
                PoseFromClip(body, *kick, CueSeconds(*kick, "OnMeleeHit"));
            const bool left = pose.thighPitch.has_value();
            const MeshPtr& thigh = legs[left ? 0 : 1];
            SkirtFollows(body);
            const std::vector<Vec3> cloth = Posed(ModelOf(body), *skirt);
            const std::vector<Vec3> leg = Posed(ModelOf(body), *thigh);
            const std::vector<Vec3> facing = Posed(ModelOf(body), *thigh, true);
            const Vec3 knee = BoneOf(body, left ? Bone::LeftLowerLeg : Bone::RightLowerLeg).Position();
            const Vec3 along =
                Normalized(knee - BoneOf(body, left ? Bone::LeftUpperLeg : Bone::RightUpperLeg).Position());
            float reach = -1e9f;
            for (const Vec3& at : cloth) reach = std::max(reach, glm::dot(at - knee, along));
            EXPECT_LE(reach, pose.pastKnee * figure.scale) << "the cloth reaches past the knee";
            // The cloth is one piece: where the leg carries a column up, those beside it come up after it, and no two
            // neighbours' folds part by much more than twice as far as they lie at rest; over the seat, where the back
            // goes on hanging, by no more than three times.
            const std::vector<SkirtBones::Column> columns = SkirtColumnsOf(figure);
            const std::vector<Ref<Transform>> bones = body.Get<SkirtBones>()->Bones();
            for (std::size_t n = 0; n < columns.size(); ++n) {
                const std::size_t next = (n + 1) % columns.size();
                const bool back = columns[n].fold.z < kBackOf * columns[0].fold.z ||
                                  columns[next].fold.z < kBackOf * columns[0].fold.z;
                const float apart = glm::distance(bones[2 * n + 1]->Position(), bones[2 * next + 1]->Position());
                EXPECT_LE(apart,
                          (back ? pose.apartBehind : pose.apart) * glm::distance(columns[n].fold, columns[next].fold))
                    << "the cloth tears between columns " << n << " and " << next;
                // Beside a kicked thigh the cloth falls from it rather than fanning out sideways as a wing.
                if (!pose.thighPitch) {
                    EXPECT_LE(bones[2 * n + 1]->Position().x,
                              std::max(knee.x + figure.shape.knee, columns[n].fold.x) + kBesideTheKnee * figure.scale)
                        << "the fold of column " << n << " stands out beside the kicked thigh";
                }
            }
            // Each point of the thigh that the cloth covers at rest, and that faces the way the thigh moved, must
            // still have cloth beyond it: points across its faces, not only its corners, which are few under an apron.
            constexpr int kAcross = 2;
            int checked = 0, bare = 0;
            const Mesh& mesh = *thigh;
            for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
                for (int u = 0; u <= kAcross; ++u)
                    for (int v = 0; u + v <= kAcross; ++v) {
                        const float wa = static_cast<float>(u) / kAcross, wb = static_cast<float>(v) / kAcross;
                        const auto blend = [&](const auto& of) {
                            return wa * of(mesh.indices[t]) + wb * of(mesh.indices[t + 1]) +
                                   (1 - wa - wb) * of(mesh.indices[t + 2]);
                        };
                        const Vec3 rest = blend([&](std::uint32_t i) { return mesh.vertices[i].position; });
                        if (rest.y > p.hip - 0.03f || rest.y < covered) continue;
                        const Vec3 normal = Normalized(blend([&](std::uint32_t i) { return facing[i]; }));
                        if (glm::dot(normal, pose.outward) < 0.3f) continue;
                        ++checked;
                        const Vec3 at = blend([&](std::uint32_t i) { return leg[i]; });
                        if (!RayHits(at, pose.outward, cloth, skirt->indices) && bare++ < 3)
                            ADD_FAILURE() << "bare thigh at rest " << testing::PrintToString(rest) << ", posed "
                                          << testing::PrintToString(at);
                    }
            EXPECT_EQ(bare, 0);
            EXPECT_GT(checked, 5);
            if (!pose.thighPitch && !apron) {
                // A skirt that lies over a kicked thigh and falls from it does not fly up over the lap: seen from in
                // front, from either side or from between, the shorts beneath show no higher than the hem hangs at
                // rest, as far below the hips.
                const float hem = p.knee + 0.03f + (BoneOf(body, Bone::Hips).Position() - hipsAtRest).y;
                const Vec3 views[] = {kForward, kRight, -kRight, Normalized(kForward + kRight),
                                      Normalized(kForward - kRight)};
                const std::array<std::vector<Vec3>, 2> posedLegs = {Posed(ModelOf(body), *legs[0]),
                                                                    Posed(ModelOf(body), *legs[1])};
                int shorts = 0;
                for (std::size_t side = 0; side < 2; ++side) {
                    const std::vector<Vec3> normals = Posed(ModelOf(body), *legs[side], true);
                    const Mesh& other = *legs[1 - side];
                    for (std::size_t i = 0; i < legs[side]->vertices.size(); ++i) {
                        const Vec3& at = posedLegs[side][i];
                        if (legs[side]->vertices[i].position.y < p.hip - 0.85f * (p.hip - p.knee) + 0.01f ||
                            at.y <= hem)
                            continue;
                        for (const Vec3& view : views)
                            if (glm::dot(normals[i], view) > 0.2f && !RayHits(at, view, cloth, skirt->indices) &&
                                !RayHits(at, view, posedLegs[1 - side], other.indices) && shorts++ < 3)
                                ADD_FAILURE() << "the shorts show from " << testing::PrintToString(view) << " at "
                                              << testing::PrintToString(at);
                    }
                }
                EXPECT_EQ(shorts, 0);
            }
            if (!apron) continue;
            // An apron hangs from its ties at the waist: lifted, it rides up from there, and none of it is drawn back
            // with the thigh into the belly above it. The belly is where the hips have carried it.
            const MeshPtr panel = BuildTrimmings(figure).Build();
            std::vector<Vec3> posed = Posed(ModelOf(body), *panel);
            for (Vec3& at : posed) at -= BoneOf(body, Bone::Hips).Position() - hipsAtRest;
            const float forward = TrunkAt(figure, p.spine).forward;
            int inside = 0, below = 0;
            for (std::size_t i = 0; i < posed.size(); ++i) {
                const Vec3& rest = panel->vertices[i].position;
                if (rest.y > p.spine - 0.02f * figure.scale || rest.z < forward) continue;
                ++below;
                if (posed[i].y > p.hip + 0.02f * figure.scale && !InsideTheTrunk(figure, posed[i], 0.002f).empty() &&
                    inside++ < 3)
                    ADD_FAILURE() << "the apron is in the belly at " << testing::PrintToString(posed[i]);
            }
            EXPECT_EQ(inside, 0);
            EXPECT_GT(below, 20);
        }
    }
}

TEST_F(BodyTest, ASkirtsBackStillCoversAThighSwungBackFromBehindAndFromAside) {
    // In the stride the back leg swings back some 30 degrees. The skirt's back goes with it far enough to cover it, and
    // does not ride up over the back of the knee as it turns up with the thigh: seen from behind, from aside or from
    // between the two, no part of the thigh, down to the knee, lies outside the cloth.
    constexpr float kSwing = 30;
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        if (!outfit.HasSkirt()) continue;
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const MeshPtr skirt = BuildSkirt(figure).Append(BuildTrunk(figure)).Build();
        const MeshPtr thigh = BuildLeg(figure, -1).Build();
        const float k = figure.scale, knee = figure.joints.knee + 0.01f * k;
        const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        BoneOf(body, Bone::LeftUpperLeg).SetLocalEuler({kSwing, 0, 0});
        SkirtFollows(body);
        const std::vector<Vec3> cloth = Posed(ModelOf(body), *skirt);
        const std::vector<Vec3> leg = Posed(ModelOf(body), *thigh);
        const std::vector<Vec3> facing = Posed(ModelOf(body), *thigh, true);
        const Vec3 outside = -kRight;  // The left thigh's outer side.
        int checked = 0, bare = 0;
        // Points across the thigh's faces, not only its corners, which are few under a skirt.
        constexpr int kAcross = 4;
        const Mesh& mesh = *thigh;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            for (int u = 0; u <= kAcross; ++u)
                for (int v = 0; u + v <= kAcross; ++v) {
                    const float wa = static_cast<float>(u) / kAcross, wb = static_cast<float>(v) / kAcross;
                    const float wc = 1 - wa - wb;
                    const auto blend = [&](const auto& of) { return wa * of(a) + wb * of(b) + wc * of(c); };
                    const Vec3 rest = blend([&](std::uint32_t i) { return mesh.vertices[i].position; });
                    if (rest.y > figure.joints.hip - 0.03f * k || rest.y < knee) continue;
                    const Vec3 at = blend([&](std::uint32_t i) { return leg[i]; });
                    const Vec3 normal = Normalized(blend([&](std::uint32_t i) { return facing[i]; }));
                    for (const Vec3& toward : {-kForward, outside, Normalized(outside - kForward)}) {
                        if (glm::dot(normal, toward) < 0.3f) continue;
                        ++checked;
                        if (!RayHits(at, toward, cloth, skirt->indices) && bare++ < 3)
                            ADD_FAILURE()
                                << "the thigh shows at rest " << testing::PrintToString(rest) << ", posed "
                                << testing::PrintToString(at) << ", seen along " << testing::PrintToString(toward);
                    }
                }
        }
        EXPECT_EQ(bare, 0);
        EXPECT_GT(checked, 10);
    }
}

TEST_F(BodyTest, ThroughEveryStrideNoLegShowsThroughTheSkirtFromInFrontOrBehind) {
    // As the thighs part, one forward and one back, or both lift in a crouch, whatever of a thigh the skirt covers at
    // rest, down to a hand's width above the hem, must still be hidden, seen from straight in front or behind, by the
    // skirt or the dark shorts beneath it. Nearer the hem a lifted knee may show under it, as it would under cloth.
    constexpr int kMoments = 16, kAcross = 4;
    struct Gait {
        std::string_view clip;
        int mostBare;  ///< Points of a thigh that may show at any moment of it.
    };
    // A knee carries the front out before it as it lifts, as a bell round it, and for a moment the other thigh may show
    // from straight in front beneath that lifted hem: at the run's highest knee, where the thighs are more than a right
    // angle apart, a strip of it; at the jog's, on a grown-up, a few points of the shorts. Crouched, a little of the
    // inside of a knee may show between the knees below the lap's hem.
    const Gait gaits[] = {{"Walk", 0}, {"Jog", 5}, {"Run", 70}, {"CrouchWalk", 10}};
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        if (!outfit.HasSkirt()) continue;
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const MeshPtr skirt = BuildSkirt(figure).Append(BuildTrunk(figure)).Build();
        // The hem where it is highest, in front: it hangs a little lower behind.
        float hem = 1e9f;
        for (const Vertex& vertex : skirt->vertices)
            if (vertex.position.z > 0) hem = std::min(hem, vertex.position.y);
        const std::array<MeshPtr, 2> legs{BuildLeg(figure, -1).Build(), BuildLeg(figure, 1).Build()};
        // The shorts are what the top of a leg is painted; below them, with a little room, lies the leg itself.
        std::array<std::vector<bool>, 2> shorts;
        float shortsEnd = 1e9f;
        for (std::size_t side = 0; side < 2; ++side) {
            const std::vector<Vertex>& vertices = legs[side]->vertices;
            const Pixel top = std::ranges::max(vertices, {}, [](const Vertex& v) { return v.position.y; }).color;
            for (const Vertex& vertex : vertices) {
                shorts[side].push_back(vertex.color == top);
                if (vertex.color == top) shortsEnd = std::min(shortsEnd, vertex.position.y);
            }
        }
        // The shorts reach nearly to the knee, so what the skirt covers is the shorts, and any leg below them, from a
        // hand's width over the hem up to the top of the thigh.
        const float k = figure.scale;
        const float coveredFrom = hem + 0.1f * k, coveredTo = figure.joints.hip - 0.1f * k;
        ASSERT_LT(coveredFrom + 0.05f * k, coveredTo) << "some of each leg is under the skirt";
        EXPECT_LT(shortsEnd, coveredFrom) << "the shorts reach below what the skirt covers";

        const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        const SkinnedModel& model = ModelOf(body);
        for (const auto& [clipName, mostBare] : gaits) {
            const ClipPtr clip = Motion(clipName);
            int checked = 0, bare = 0;
            std::vector<std::string> seen;
            for (int moment = 0; moment < kMoments; ++moment) {
                const float seconds = clip->Seconds() * static_cast<float>(moment) / kMoments;
                PoseFromClip(body, *clip, seconds);
                SkirtFollows(body);
                // In the way of a ray: the skirt and the trunk, the shorts on either leg, and the other leg.
                std::array<std::vector<Vec3>, 2> leg, facing;
                for (std::size_t side = 0; side < 2; ++side) {
                    leg[side] = Posed(model, *legs[side]);
                    facing[side] = Posed(model, *legs[side], true);
                }
                const std::vector<Vec3> cloth = Posed(model, *skirt);
                for (std::size_t side = 0; side < 2; ++side) {
                    std::vector<Vec3> points = cloth;
                    std::vector<std::uint32_t> triangles = skirt->indices;
                    for (std::size_t other = 0; other < 2; ++other) {
                        const auto base = static_cast<std::uint32_t>(points.size());
                        points.insert(points.end(), leg[other].begin(), leg[other].end());
                        const std::vector<std::uint32_t>& indices = legs[other]->indices;
                        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
                            const bool inShorts = shorts[other][indices[t]] && shorts[other][indices[t + 1]] &&
                                                  shorts[other][indices[t + 2]];
                            if (other == side && !inShorts) continue;
                            for (std::size_t corner = 0; corner < 3; ++corner)
                                triangles.push_back(base + indices[t + corner]);
                        }
                    }
                    // Points across the leg's faces, not only its corners, which are few under a skirt.
                    const Mesh& mesh = *legs[side];
                    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
                        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
                        for (int u = 0; u <= kAcross; ++u)
                            for (int v = 0; u + v <= kAcross; ++v) {
                                const float wa = static_cast<float>(u) / kAcross, wb = static_cast<float>(v) / kAcross;
                                const float wc = 1 - wa - wb;
                                const auto blend = [&](const auto& of) { return wa * of(a) + wb * of(b) + wc * of(c); };
                                const Vec3 rest = blend([&](std::uint32_t i) { return mesh.vertices[i].position; });
                                if (rest.y < coveredFrom || rest.y > coveredTo) continue;
                                const Vec3 at = blend([&](std::uint32_t i) { return leg[side][i]; });
                                const Vec3 normal = Normalized(blend([&](std::uint32_t i) { return facing[side][i]; }));
                                for (const Vec3& toward : {kForward, -kForward}) {
                                    if (glm::dot(normal, toward) < 0.3f) continue;
                                    ++checked;
                                    if (RayHits(at, toward, points, triangles)) continue;
                                    if (bare++ < 3)
                                        seen.push_back(fmt::format(
                                            "{} in {}, {} at {:.2f} s: the {} leg shows {} at rest {}, posed {}",
                                            BuildName(wearer.build), wearer.outfit, clipName, seconds,
                                            side == 0 ? "left" : "right", toward.z > 0 ? "in front" : "behind",
                                            testing::PrintToString(rest), testing::PrintToString(at)));
                                }
                            }
                    }
                }
            }
            if (bare > mostBare)
                for (const std::string& where : seen) ADD_FAILURE() << where;
            EXPECT_LE(bare, mostBare) << BuildName(wearer.build) << " in " << wearer.outfit << ", " << clipName;
            EXPECT_GT(checked, 50 * kMoments);
        }
    }
}

TEST_F(BodyTest, InTheStrideNoKneeComesOutThroughTheSideOfTheSkirt) {
    // A knee that lifts or swings pushes the cloth before it, so that where a point of the leg near the hem stands
    // outside the skirt, no skirt hangs below it: it shows beneath the hem, never through the cloth with the hem still
    // below it. At the run's highest knee, lifted nearly level, the kneecap may graze the cloth between two pleats for
    // a moment.
    constexpr int kMoments = 16;
    const std::pair<std::string_view, int> gaits[] = {{"Walk", 0}, {"Jog", 0}, {"Run", 10}};
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        if (!outfit.HasSkirt()) continue;
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const MeshPtr skirt = BuildSkirt(figure).Build();
        float hem = 1e9f;
        for (const Vertex& vertex : skirt->vertices) hem = std::min(hem, vertex.position.y);
        const std::array<MeshPtr, 2> legs{BuildLeg(figure, -1).Build(), BuildLeg(figure, 1).Build()};
        const float k = figure.scale;
        const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        const SkinnedModel& model = ModelOf(body);
        const Transform& hips = BoneOf(body, Bone::Hips);
        for (const auto& [clipName, mostThrough] : gaits) {
            const ClipPtr clip = Motion(clipName);
            int checked = 0, through = 0;
            std::vector<std::string> seen;
            for (int moment = 0; moment < kMoments; ++moment) {
                const float seconds = clip->Seconds() * static_cast<float>(moment) / kMoments;
                PoseFromClip(body, *clip, seconds);
                SkirtFollows(body);
                const std::vector<Vec3> cloth = Posed(model, *skirt);
                for (std::size_t side = 0; side < 2; ++side) {
                    const std::vector<Vec3> leg = Posed(model, *legs[side]);
                    for (std::size_t i = 0; i < leg.size(); ++i) {
                        const float restY = legs[side]->vertices[i].position.y;
                        if (restY < hem - 0.04f * k || restY > hem + 0.12f * k) continue;
                        Vec3 outward = leg[i] - hips.Position();
                        outward.y = 0;
                        if (glm::length(outward) < 1e-3f) continue;
                        ++checked;
                        if (RayHits(leg[i], Normalized(outward), cloth, skirt->indices)) continue;
                        if (!RayHits(leg[i], -kUp, cloth, skirt->indices)) continue;
                        if (through++ < 3)
                            seen.push_back(fmt::format("{} in {}, {} at {:.2f} s: the leg comes through at rest {}",
                                                       BuildName(wearer.build), wearer.outfit, clipName, seconds,
                                                       testing::PrintToString(legs[side]->vertices[i].position)));
                    }
                }
            }
            if (through > mostThrough)
                for (const std::string& where : seen) ADD_FAILURE() << where;
            EXPECT_LE(through, mostThrough) << BuildName(wearer.build) << " in " << wearer.outfit << ", " << clipName;
            EXPECT_GT(checked, 20 * kMoments);
        }
    }
}

TEST_F(BodyTest, SeatedTheSkirtClosesBetweenTheKneesAndRoundTheSeatSoThatNoShortsOrSeatShow) {
    // On a chair, seen from straight in front, the lap's cloth falls between the knees: what shows there is skirt or
    // the legs, never the dark shorts beneath it or the bottom of the trunk that they are painted on. Seen from behind
    // or from aside and behind, the skirt's back hangs from the waist over the seat down to the chair, and neither the
    // bottom of the trunk nor the seat beneath the skirt, painted as the cloth sat on, shows.
    constexpr int kAcross = 3;
    struct View {
        const char* name;
        Vec3 toward;   ///< From what must be hidden toward the eye.
        bool shorts;   ///< Whether the dark shorts count, or only the bottom of the trunk.
        bool between;  ///< Only between the knees.
        bool seat;     ///< Whether the seat beneath the skirt counts too.
    };
    const View views[] = {{"in front", kForward, true, true, false},
                          {"behind", -kForward, false, false, true},
                          {"aside and behind", Normalized(kRight - kForward), false, false, true}};
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        if (!outfit.HasSkirt()) continue;
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const std::array<MeshPtr, 4> parts{BuildSkirt(figure).Build(), BuildTrunk(figure).Build(),
                                           BuildLeg(figure, -1).Build(), BuildLeg(figure, 1).Build()};
        for (const View& view : views) {
            SCOPED_TRACE(view.name);
            const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
            const SkinnedModel& model = ModelOf(body);
            PoseFromClip(body, *Motion("Sit_Movement"), 0);
            SkirtFollows(body);
            // The sides lie over the thighs and fall beside them: the lap is little wider than the skirt standing, and
            // does not stand out from the thighs as a board.
            float standing = 0, seated = 0;
            const std::vector<Vec3> skirt = Posed(model, *parts[0]);
            for (std::size_t i = 0; i < skirt.size(); ++i) {
                standing = std::max(standing, std::abs(parts[0]->vertices[i].position.x));
                seated = std::max(seated, std::abs(skirt[i].x));
            }
            EXPECT_LE(seated, 1.16f * standing) << "the lap stands out to the sides";
            // Below the seat's top the chair hides it.
            const float seat = kSeatTop * body.Get<Skeleton>()->Size();
            // Between the knees, from the middle of one to the middle of the other.
            const float between = figure.joints.legApart;
            // Everything is in the way; what must not show is what is painted as dark as the shorts.
            std::vector<Vec3> points;
            std::vector<std::uint32_t> triangles;
            std::vector<std::array<Vec3, 3>> dark, darkFacing;
            const Pixel shorts = Pixel::From(outfit.bottomColor.Shaded(0.35f));
            const Pixel trunkBelow = Pixel::From(outfit.bottomColor.Shaded(0.55f));
            const Pixel satOn = Pixel::From(outfit.bottomColor.Shaded(0.75f));
            for (std::size_t part = 0; part < parts.size(); ++part) {
                const Mesh& mesh = *parts[part];
                const std::vector<Vec3> posed = Posed(model, mesh), facing = Posed(model, mesh, true);
                const auto base = static_cast<std::uint32_t>(points.size());
                points.insert(points.end(), posed.begin(), posed.end());
                for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
                    bool under = part > 0;
                    for (std::size_t corner = 0; corner < 3; ++corner) {
                        const Pixel color = mesh.vertices[mesh.indices[t + corner]].color;
                        under = under && ((view.shorts && color == shorts) || color == trunkBelow ||
                                          (view.seat && color == satOn));
                        triangles.push_back(base + mesh.indices[t + corner]);
                    }
                    if (!under) continue;
                    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
                    dark.push_back({posed[a], posed[b], posed[c]});
                    darkFacing.push_back({facing[a], facing[b], facing[c]});
                }
            }
            int checked = 0, bare = 0;
            std::vector<std::string> seen;
            for (std::size_t t = 0; t < dark.size(); ++t)
                for (int u = 0; u <= kAcross; ++u)
                    for (int v = 0; u + v <= kAcross; ++v) {
                        const float wa = static_cast<float>(u) / kAcross, wb = static_cast<float>(v) / kAcross;
                        const auto blend = [&](const std::array<Vec3, 3>& of) {
                            return wa * of[0] + wb * of[1] + (1 - wa - wb) * of[2];
                        };
                        const Vec3 normal = Normalized(blend(darkFacing[t]));
                        const Vec3 at = blend(dark[t]) + normal * 0.002f;
                        if (glm::dot(normal, view.toward) < 0.3f || at.y < seat ||
                            (view.between && std::abs(at.x) > between))
                            continue;
                        ++checked;
                        if (!RayHits(at, view.toward, points, triangles) && bare++ < 3)
                            seen.push_back(testing::PrintToString(at));
                    }
            // On the small child a sliver may show just above the seat, where the lap's fold meets the cloth beneath
            // the thighs.
            const int mostBare = wearer.build == Build::Child ? 5 : 0;
            if (bare > mostBare)
                for (const std::string& at : seen)
                    ADD_FAILURE() << "the dark beneath the skirt shows " << view.name << " at " << at;
            EXPECT_LE(bare, mostBare);
            // There is always the shorts' dark beneath the lap to look for in front, and the seat behind.
            EXPECT_GT(checked, 3);
        }
    }
}

/// The points of a body, as its bones stand now, that follow one of `bones` by more than `least` of their weight.
std::vector<Vec3> PointsFollowing(const SkinnedModel& model, std::initializer_list<Bone> bones, float least) {
    const Mesh& mesh = *model.GetMesh();
    const std::vector<Vec3> posed = Posed(model, mesh);
    std::vector<Vec3> points;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        for (std::size_t slot = 0; slot < 4; ++slot)
            if (mesh.skin[i].weights[slot] > least &&
                std::ranges::any_of(bones, [&](Bone bone) { return mesh.skin[i].bones[slot] == BoneIndex(bone); }))
                points.push_back(posed[i]);
    return points;
}

/// The points of a body's legs, as its bones stand now: those that follow a thigh, a shin or a foot nearly alone, and
/// not what hangs from the hips over them, as a coat's tails do.
std::vector<Vec3> LegPoints(const SkinnedModel& model) {
    return PointsFollowing(model,
                           {Bone::LeftUpperLeg, Bone::LeftLowerLeg, Bone::LeftFoot, Bone::RightUpperLeg,
                            Bone::RightLowerLeg, Bone::RightFoot},
                           0.9f);
}

TEST_F(BodyTest, AstrideAHorseNoRiderNorItsSkirtIsInsideItAndTheSkirtFallsOverIt) {
    // Every size of rider at the town's horse, at the seat point for its size, sitting still and rising at the gallop:
    // no part of the rider's legs, nor of a skirt, may be inside the horse's barrel. Hanging straight down from the
    // hips as it does on foot, a skirt runs through the barrel and out of the horse's belly; and legs made for a grown
    // rider and only shrunk grip so narrow a back that a small rider's knees and shins are inside the horse's flanks.
    const Color coat = Color::Hex(0xB06A3B);
    SceneObject& horse = Creatures::BuildHorse("Horse", coat, Color::Hex(0xFFFFFF));
    const Model& trunk = *horse.FindChild("Body")->Get<Model>();
    // The barrel alone, the parts painted the coat's colour, in the horse's space.
    const Mesh& horseMesh = *trunk.GetMesh();
    std::vector<Vec3> barrel;
    std::vector<std::uint32_t> barrelTriangles;
    for (const Vertex& vertex : horseMesh.vertices) barrel.push_back(vertex.position);
    for (std::size_t t = 0; t + 2 < horseMesh.indices.size(); t += 3)
        if (horseMesh.vertices[horseMesh.indices[t]].color == Pixel::From(coat))
            for (std::size_t corner = 0; corner < 3; ++corner) barrelTriangles.push_back(horseMesh.indices[t + corner]);
    ASSERT_GT(barrelTriangles.size(), 300u);
    // Inside, every way out meets the barrel; and a point of a rider counts as inside only as far in as would show
    // through the coat, not where it only grazes it.
    constexpr float kGrazes = 0.01f;
    // How far past the knees' joints the cloth may come, in metres: over the kneecaps and falling in front of them.
    constexpr float kMostPastKnees = 0.18f;
    const auto inBarrel = [&](const Vec3& at) {
        for (const Vec3& way : {kUp, -kUp, kRight, -kRight, kForward, -kForward})
            if (!RayHits(at, way, barrel, barrelTriangles)) return false;
        return true;
    };
    ASSERT_TRUE(inBarrel({0, 1.14f, 0}));
    const auto showsThrough = [&](const Vec3& at) { return inBarrel(at + kRight * std::copysign(kGrazes, at.x)); };
    const RideableObject& rideable = *horse.Get<RideableObject>();
    const auto ride = [&](SceneObject& body, CharacterHeightTypeID height, RiderSize size, const Mesh* skirt) {
        body.SetParent(rideable.sizePoints[static_cast<int>(height)]->Object(), Keep::LocalPose);
        body.transform.SetLocalPose({}, {});
        const auto [still, gallop] = RidingClips(size);
        for (const auto& [clip, seconds] :
             {std::pair{still, 0.0f}, {still, 1.5f}, {gallop, 0.0f}, {gallop, 0.2f}, {gallop, 0.35f}}) {
            PoseFromClip(body, *Motion(clip), seconds);
            SkirtFollows(body);
            int inside = 0;
            for (const Vec3& at : LegPoints(ModelOf(body)))
                if (showsThrough(horse.transform.PointToLocal(at)) && inside++ < 3)
                    ADD_FAILURE() << clip << " at " << seconds << " s: a leg is in the horse at "
                                  << testing::PrintToString(horse.transform.PointToLocal(at));
            if (!skirt) continue;
            const std::vector<Vec3> cloth = Posed(ModelOf(body), *skirt);
            for (const Vec3& at : cloth)
                if (showsThrough(horse.transform.PointToLocal(at)) && inside++ < 3)
                    ADD_FAILURE() << clip << " at " << seconds << " s: the skirt is in the horse at "
                                  << testing::PrintToString(horse.transform.PointToLocal(at));
            // The cloth falls from the waist onto the horse's back and down from the thighs: it comes forward only
            // over the knees, and back no further than a thigh's length behind the seat. Stood out from the waist
            // over the horse's back and withers, it reads as a stiff disc lying on the horse.
            const Vec3 hips = horse.transform.PointToLocal(BoneOf(body, Bone::Hips).Position());
            float knees = -1e9f, thigh = 0;
            for (const Bone bone : {Bone::LeftLowerLeg, Bone::RightLowerLeg}) {
                const Vec3 knee = horse.transform.PointToLocal(BoneOf(body, bone).Position());
                knees = std::max(knees, knee.z - hips.z);
                thigh = std::max(thigh, glm::distance(knee, hips));
            }
            float ahead = -1e9f, behind = -1e9f;
            for (const Vec3& at : cloth) {
                const float z = horse.transform.PointToLocal(at).z - hips.z;
                ahead = std::max(ahead, z);
                behind = std::max(behind, -z);
            }
            EXPECT_LE(ahead, knees + kMostPastKnees) << clip << " at " << seconds << " s: the skirt stands out ahead";
            EXPECT_LE(behind, thigh) << clip << " at " << seconds << " s: the skirt stands out behind";
        }
    };
    const std::map<Build, CharacterHeightTypeID> seats = {{Build::Boy, CharacterHeightTypeID::Middle1},
                                                          {Build::Girl, CharacterHeightTypeID::Middle2},
                                                          {Build::Child, CharacterHeightTypeID::Small1}};
    // Each size in trousers, and each that wears one in every skirt.
    std::vector<Wearer> riders;
    for (const Build build : {Build::Boy, Build::Girl, Build::Child}) riders.push_back({build, "gym kit"});
    for (const Wearer& wearer : EveryWearer())
        if (seats.contains(wearer.build) && FindOutfit(wearer.outfit).HasSkirt()) riders.push_back(wearer);
    for (const Wearer& wearer : riders) {
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        const Outfit& outfit = FindOutfit(wearer.outfit);
        const MeshPtr skirt =
            outfit.HasSkirt() ? BuildSkirt(Figure(wearer.build, outfit, Color::Hex(0xFFE0C8))).Build() : nullptr;
        SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        ride(body, seats.at(wearer.build), RiderSizeOf(wearer.build), skirt.get());
        Destroy(&body);
    }
    SCOPED_TRACE("the cat butler");
    SceneObject& cat = BuildCatButler("Cat");
    ASSERT_EQ(&cat.Get<AnimationPlayer>()->Set(), HumanMotions(Stance::ArmsDown, RiderSize::Small).get())
        << "the cat butler rides as a small body";
    ride(cat, CharacterHeightTypeID::CatButler, RiderSize::Small, nullptr);
    Destroy(&cat);
}

TEST_F(BodyTest, TheHorsesReinsRunFromTheBitToTheRidersHandsOrLieOverItsNeck) {
    SceneObject& horse = Creatures::BuildHorse("Horse", Color::Hex(0xB06A3B), Color::Hex(0xFFFFFF));
    const Ref<SceneObject> reins = horse.FindChild("Reins");
    ASSERT_TRUE(reins && reins->Get<Polyline>()) << "the horse has reins";
    const Polyline& line = *reins->Get<Polyline>();
    // How far from `at` along `way` the part's surface lies; far off where the way misses it.
    const auto surface = [](const SceneObject& part, const Vec3& at, const Vec3& way) {
        const Mesh& mesh = *part.Get<Model>()->GetMesh();
        const auto corner = [&](std::size_t i) { return part.transform.PointToWorld(mesh.vertices[i].position); };
        float nearest = 1e9f;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            if (const auto hit = RayMeetsTriangle(at, way, corner(mesh.indices[t]), corner(mesh.indices[t + 1]),
                                                  corner(mesh.indices[t + 2])))
                if (*hit > 0) nearest = std::min(nearest, *hit);
        return nearest;
    };
    const SceneObject& head = *horse.FindChild("Body/Neck/Head");
    const SceneObject& neck = *horse.FindChild("Body/Neck");
    // Each end at the side of the muzzle, where the noseband meets it.
    const auto atTheBit = [&] {
        ASSERT_EQ(line.points.size(), 7u);
        for (const Vec3& end : {line.points.front(), line.points.back()}) {
            const Vec3 in = head.transform.Right() * (head.transform.PointToLocal(end).x > 0 ? -1.0f : 1.0f);
            EXPECT_LT(surface(head, end, in), 0.02f);
        }
    };
    // Nobody in the saddle: they lie over the neck, either side of its crest.
    RunFrames(1);
    atTheBit();
    for (const std::size_t hand : {2u, 4u}) EXPECT_LT(surface(neck, line.points[hand], -kUp), 0.03f) << hand;
    // A rider takes them up in either hand, whatever the motion does with the hands.
    const RideableObject& rideable = *horse.Get<RideableObject>();
    SceneObject& rider = BuildBody({.build = Build::Girl, .outfit = "school blazer, girls"}, "Rider");
    rider.SetParent(rideable.sizePoints[static_cast<int>(CharacterHeightTypeID::Middle2)]->Object(), Keep::LocalPose);
    rider.transform.SetLocalPose({}, {});
    for (const float seconds : {0.0f, 0.4f}) {
        PoseFromClip(rider, *Motion(RidingClips(RiderSize::Standard)[0]), seconds);
        RunFrames(1);
        atTheBit();
        EXPECT_LT(glm::distance(line.points[2], BoneOf(rider, Bone::LeftHand).Position()), 0.08f);
        EXPECT_LT(glm::distance(line.points[4], BoneOf(rider, Bone::RightHand).Position()), 0.08f);
    }
}

TEST_F(BodyTest, EveryRiderSitsInTheSaddleOfTheHorseAndOfTheRockingHorseNeitherInItNorAboveIt) {
    // At the seat point for its size, through its riding clips, each build's seat, the undersides of its thighs
    // between its knees, rests on the top of the saddle's seat, and over its middle: on the town's horse, and on the
    // office's rocking horse, at rest.
    constexpr float kMostSunk = 0.01f, kMostAbove = 0.02f, kMostAstray = 0.05f;
    const Color coat = Color::Hex(0xB06A3B);
    SceneObject& horse = Creatures::BuildHorse("Horse", coat, Color::Hex(0xFFFFFF));
    const RideableObject& rideable = *horse.Get<RideableObject>();
    struct Mount {
        const char* name;
        std::vector<Vertex> vertices;  ///< In the mount's space, which is the world's.
        float middle, reach;           ///< Where the saddle lies along it, and how far either way to look for it.
        std::function<std::vector<std::string>(Build build)> clips;  ///< Each played through.
        std::function<void(SceneObject& body, Build build)> seat;
    };
    std::vector<Vertex> horseSaddle;
    for (const Vertex& vertex : horse.FindChild("Body")->Get<Model>()->GetMesh()->vertices)
        if (!(vertex.color == Pixel::From(coat))) horseSaddle.push_back(vertex);
    const std::map<Build, CharacterHeightTypeID> sizes = {{Build::Boy, CharacterHeightTypeID::Middle1},
                                                          {Build::Girl, CharacterHeightTypeID::Middle2},
                                                          {Build::Child, CharacterHeightTypeID::Small1}};
    const std::vector<Mount> mounts = {
        // Short of the grip ahead of the saddle.
        {"horse", horseSaddle, -0.08f, 0.26f,
         [](Build build) {
             const auto [still, gallop] = RidingClips(RiderSizeOf(build));
             return std::vector<std::string>{std::string(still), std::string(gallop)};
         },
         [&](SceneObject& body, Build build) {
             body.SetParent(rideable.sizePoints[static_cast<int>(sizes.at(build))]->Object(), Keep::LocalPose);
             body.transform.SetLocalPose({}, {});
         }},
        // Short of the neck ahead of it.
        {"rocking horse", Leisure::RockingHorseProp().Build()->vertices, -0.02f, 0.16f,
         [](Build) { return std::vector<std::string>{"gomon_sankaku_man"}; },
         [](SceneObject& body, Build build) { body.transform.SetLocalPosition(Leisure::RockingHorseSeat(build)); }},
    };
    for (const Mount& mount : mounts) {
        // The saddle's seat: the top of what lies over the middle of the back.
        const auto onSeat = [&](const Vertex& v) {
            return std::abs(v.position.x) < 0.2f && std::abs(v.position.z - mount.middle) < mount.reach;
        };
        float top = -1e9f;
        for (const Vertex& vertex : mount.vertices)
            if (onSeat(vertex)) top = std::max(top, vertex.position.y);
        float back = 1e9f, front = -1e9f;
        for (const Vertex& vertex : mount.vertices)
            if (onSeat(vertex) && vertex.position.y > top - 0.002f) {
                back = std::min(back, vertex.position.z);
                front = std::max(front, vertex.position.z);
            }
        ASSERT_GT(front - back, 0.2f) << mount.name << ": a seat to sit on";
        for (const Build build : {Build::Boy, Build::Girl, Build::Child}) {
            SCOPED_TRACE(fmt::format("{} on the {}", BuildName(build), mount.name));
            // Trousers or shorts, so that nothing hangs below the seat.
            SceneObject& body = BuildBody({.build = build, .outfit = "gym kit"}, "Body");
            mount.seat(body, build);
            for (const std::string& name : mount.clips(build)) {
                const ClipPtr clip = Motion(name);
                for (int moment = 0; moment < 8; ++moment) {
                    const float seconds = clip->Seconds() * static_cast<float>(moment) / 8;
                    PoseFromClip(body, *clip, seconds);
                    const Transform& hips = BoneOf(body, Bone::Hips);
                    const float apart = std::abs(hips.PointToLocal(BoneOf(body, Bone::LeftUpperLeg).Position()).x);
                    std::vector<Vec3> seat;
                    float lowest = 1e9f;
                    for (const Vec3& at : Posed(ModelOf(body), *ModelOf(body).GetMesh())) {
                        const Vec3 onHips = hips.PointToLocal(at);
                        // Between the hip joints and within reach of the seat, not the shins below it.
                        if (std::abs(onHips.x) > apart * 1.5f || onHips.y < -0.2f * body.Get<Skeleton>()->Size())
                            continue;
                        seat.push_back(at);
                        lowest = std::min(lowest, at.y);
                    }
                    float seatBack = 1e9f, seatFront = -1e9f;
                    for (const Vec3& at : seat)
                        if (at.y < lowest + 0.02f) {
                            seatBack = std::min(seatBack, at.z);
                            seatFront = std::max(seatFront, at.z);
                        }
                    // At the gallop the rider rises out of the saddle in rhythm; she comes down onto it.
                    EXPECT_GE(lowest, top - kMostSunk) << name << " at " << seconds << " s: sunk in the saddle";
                    if (!name.starts_with("RideGallop")) {
                        EXPECT_LE(lowest, top + kMostAbove) << name << " at " << seconds << " s: above the saddle";
                    }
                    EXPECT_NEAR((seatBack + seatFront) / 2, (back + front) / 2, kMostAstray)
                        << name << " at " << seconds << " s: off the saddle's middle";
                    EXPECT_GE(seatBack, back) << name << " at " << seconds << " s: behind the saddle";
                }
            }
            Destroy(&body);
        }
    }
}

TEST_F(BodyTest, HairHangsOutsideTheShouldersAndTheBackOfEveryStudent) {
    // Standing, every style on every face of a student in each school uniform: no part of the hair that hangs below
    // the top of the shoulders lies inside the clothed trunk or the tops of the arms, where the collar, the jacket or
    // the sleeve would show through it.
    constexpr float kLeeway = 0.003f;  // Metres inside the cloth that a lock's edge may touch.
    const std::pair<Build, const char*> students[] = {{Build::Girl, "school blazer, girls"},
                                                      {Build::Girl, "school sailor, girls"},
                                                      {Build::Boy, "school blazer, boys"}};
    for (const auto& [build, outfit] : students) {
        const Figure figure(build, FindOutfit(outfit), Color::Hex(0xFFE0C8));
        // From the shoulders, where they are highest, down to the chest; above them the ends of short hair may rest
        // on the collar beside the neck.
        const float top = figure.joints.shoulder + figure.shape.upperArm / 2, bottom = figure.joints.chest;
        for (int face = 0; face < FaceCount(build); ++face)
            for (int style = 0; style < HairStyleCount(build); ++style) {
                SCOPED_TRACE(fmt::format("{} in {}, face {}, hair {}", BuildName(build), outfit, face, style));
                const SceneObject& person = BuildPerson(
                    {.body = {.build = build, .outfit = outfit}, .head = {.build = build, .face = face, .hair = style}},
                    "Student");
                const Ref<SceneObject> hair =
                    person.FindChild("root/center/groove/upper body/upper body2/neck/head/face/hair");
                ASSERT_TRUE(hair);
                const Model& model = *hair->Get<Model>();
                const Mat4 toBody = glm::inverse(person.transform.LocalToWorld()) * model.GetTransform().LocalToWorld();
                int inside = 0;
                for (const Vertex& vertex : model.GetMesh()->vertices) {
                    const Vec3 at = ApplyToPoint(toBody, vertex.position);
                    if (at.y > top || at.y < bottom) continue;
                    const std::string in = InsideTheTrunk(figure, at, kLeeway);
                    if (!in.empty() && inside++ < 2)
                        ADD_FAILURE() << "hair inside " << in << " at " << testing::PrintToString(at);
                }
                EXPECT_EQ(inside, 0);
            }
    }
}

TEST_F(BodyTest, ShoesStayOnTheFloorThroughAJumpALandingAndACheer) {
    // Played in place, as the sheets and a standing body show them: through a jump's dip and push off the toes, a
    // landing, and a cheer or a dance that bounces at the knees, no part of a shoe goes down into the floor. A rigid
    // shoe rocked onto its toes lowers its tip, so the body must rise as far onto them; knees that bend with the
    // feet flat lower the hips as far as they shorten the legs.
    constexpr float kLeeway = 0.01f;  // Metres that a sole may press into the floor.
    constexpr int kMoments = 24;
    const std::string_view clips[] = {"Idle", "Jump", "Land", "RollingStage", "Dancing"};
    for (const Build build : {Build::Girl, Build::Boy}) {
        const SceneObject& body = BuildBody(
            {.build = build, .outfit = build == Build::Girl ? "school blazer, girls" : "school blazer, boys"}, "Body");
        const SkinnedModel& model = ModelOf(body);
        for (const std::string_view name : clips) {
            const ClipPtr clip = Motion(name);
            float lowest = 1e9f, when = 0;
            for (int moment = 0; moment <= kMoments; ++moment) {
                const float seconds = clip->Seconds() * static_cast<float>(moment) / kMoments;
                PoseFromClip(body, *clip, seconds);
                for (const Vec3& at : Posed(model, *model.GetMesh()))
                    if (at.y < lowest) {
                        lowest = at.y;
                        when = seconds;
                    }
            }
            EXPECT_GE(lowest, -kLeeway) << BuildName(build) << " in " << name << " at " << when << " s";
        }
    }
}

/// The points of a body's hands, as its bones stand now: those that follow a hand more than anything else.
std::vector<Vec3> HandPoints(const SkinnedModel& model) {
    return PointsFollowing(model, {Bone::LeftHand, Bone::RightHand}, 0.5f);
}

TEST_F(BodyTest, NoMotionPutsAHandIntoTheChestAndInTheAirTheHandsKeepAwayFromTheFace) {
    // However a motion bends the body, what of the hands comes within the trunk as the chest carries it lies on it and
    // not in it; and through a jump, a fall and a landing, flung up or out for balance, the hands stay clear of the
    // face seen from aside, as a jump is mostly seen. Crouched, with the thighs lifted before the body, the hands stay
    // clear of the thighs seen from aside: a hand on a thigh's outline there, half hidden behind it, sinks into it.
    constexpr float kLeeway = 0.015f, kClearOfTheFace = 0.15f;
    // As far out as a thigh shows from aside, for the thigh's and the knee's radii, and from how far down the thigh.
    constexpr float kThighOutline = 1.05f, kBelowTheHip = 0.1f;
    constexpr int kMoments = 12;
    const Outfit& outfit = FindOutfit("gym kit");
    const Figure figure(Build::Girl, outfit, Color::Hex(0xFFE0C8));
    for (const std::string& name : MotionNames()) {
        SCOPED_TRACE(name);
        const bool inTheAir = name == "Jump" || name == "Fall" || name == "Land";
        const bool crouched = name == "CrouchIdle" || name == "CrouchWalk";
        const ClipPtr clip = Motion(name);
        SceneObject& body = BuildBody({.build = Build::Girl, .outfit = "gym kit"}, "Body");
        const Transform& chest = BoneOf(body, Bone::Chest);
        const Mat4 chestAtRest = chest.LocalToWorld();
        const Vec3 faceAtRest{0, figure.FaceHeight(), figure.joints.face.z};
        const Transform& head = BoneOf(body, Bone::Head);
        const Vec3 faceOnHead = head.PointToLocal(faceAtRest);
        int into = 0, atTheFace = 0, onAThigh = 0;
        for (int moment = 0; moment <= kMoments; ++moment) {
            const float seconds = clip->Seconds() * static_cast<float>(moment) / kMoments;
            PoseFromClip(body, *clip, seconds);
            const Mat4 toRest = chestAtRest * glm::inverse(chest.LocalToWorld());
            const Vec3 face = head.PointToWorld(faceOnHead);
            for (const Vec3& at : HandPoints(ModelOf(body))) {
                for (const auto& [hip, knee] : {std::pair{Bone::LeftUpperLeg, Bone::LeftLowerLeg},
                                                std::pair{Bone::RightUpperLeg, Bone::RightLowerLeg}}) {
                    if (!crouched) break;
                    const Vec3 from = BoneOf(body, hip).Position(), to = BoneOf(body, knee).Position();
                    const Vec2 a{from.y, from.z}, b{to.y, to.z}, seen{at.y, at.z};
                    const float t = std::clamp(glm::dot(seen - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
                    const float outline = kThighOutline * Lerp(figure.shape.thigh, figure.shape.knee, t);
                    if (t > kBelowTheHip && glm::distance(seen, Lerp(a, b, t)) < outline && onAThigh++ == 0)
                        ADD_FAILURE() << name << ": a hand on a thigh seen from aside at " << seconds << " s";
                }
                const Vec3 onChest = ApplyToPoint(toRest, at);
                if (onChest.y > figure.joints.hip && onChest.y < NeckBase(figure) &&
                    !InsideTheTrunk(figure, onChest, kLeeway, false).empty() && into++ == 0)
                    ADD_FAILURE() << name << ": a hand in the chest at " << seconds << " s";
                if (inTheAir && glm::length(Vec2{at.y - face.y, at.z - face.z}) < kClearOfTheFace && atTheFace++ == 0)
                    ADD_FAILURE() << name << ": a hand at the face at " << seconds << " s";
            }
        }
        Destroy(&body);
    }
}

TEST_F(BodyTest, HandsRaisedToTheFaceStopInFrontOfItOnEveryBuild) {
    // Flapping at smoke, or held up for balance in a kick, the forearms and hands of every build, tall or small, that
    // come up as high as the face stay a little in front of it: beside or behind it, they sink into the head seen
    // from aside or three-quarters on.
    constexpr std::string_view kMotions[] = {"FireDamage", "Kick"};
    // In face space: the chin's height and the crown's, the front of the face, and how far before it they keep; and
    // how far out to either side an arm held out for balance may stand as far back as the middle of the face.
    constexpr float kChin = -0.08f, kCrown = 0.19f, kFront = 0.11f, kBefore = 0.01f, kOutBeside = 0.18f;
    constexpr int kMoments = 24;
    const std::vector<Wearer> wearers = EveryWearer();
    for (const Build build : kBuilds) {
        const auto wearer = std::ranges::find_if(wearers, [&](const Wearer& w) { return w.build == build; });
        ASSERT_NE(wearer, wearers.end());
        const FacePlace face = BaseFacePlace(build, 0);
        for (const std::string_view name : kMotions) {
            SCOPED_TRACE(fmt::format("{} in {}", BuildName(build), name));
            const ClipPtr clip = Motion(name);
            SceneObject& body = BuildBody({.build = build, .outfit = wearer->outfit}, "Body");
            const SkinnedModel& model = ModelOf(body);
            const Mesh& mesh = *model.GetMesh();
            const Transform& head = BoneOf(body, Bone::Head);
            int beside = 0;
            for (int moment = 0; moment <= kMoments; ++moment) {
                const float seconds = clip->Seconds() * static_cast<float>(moment) / kMoments;
                PoseFromClip(body, *clip, seconds);
                const std::vector<Vec3> posed = Posed(model, mesh);
                for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
                    float arm = 0;
                    for (std::size_t slot = 0; slot < 4; ++slot)
                        for (const Bone bone :
                             {Bone::LeftLowerArm, Bone::LeftHand, Bone::RightLowerArm, Bone::RightHand})
                            if (mesh.skin[i].bones[slot] == BoneIndex(bone)) arm += mesh.skin[i].weights[slot];
                    if (arm < 0.5f) continue;
                    const Vec3 inFace = (head.PointToLocal(posed[i]) - face.position) / face.scale;
                    const bool before = inFace.z > (std::abs(inFace.x) > kOutBeside ? 0 : kFront + kBefore);
                    if (inFace.y > kChin && inFace.y < kCrown && !before && beside++ == 0)
                        ADD_FAILURE() << "an arm as high as the face and not before it at " << seconds << " s, at "
                                      << testing::PrintToString(inFace);
                }
            }
            Destroy(&body);
        }
    }
}

TEST_F(BodyTest, InTheStrideNoPleatOfASkirtTurnsToFaceTheGround) {
    // The columns at the sides follow the thighs most, and a pleat's face or its step there faces well forward or back:
    // as the thigh behind swings back, or the one in front lifts, it tips toward the ground. Tipped further than a
    // little, it drops into the shade as a dark wedge down the side of a walking girl's skirt.
    // How far down any of it may face: in the jog the thighs swing wider.
    const std::pair<const char*, float> gaits[] = {{"Walk", Radians(7)}, {"Jog", Radians(10)}};
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        if (outfit.bottom != Outfit::Bottom::PleatedSkirt) continue;
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const MeshPtr skirt = BuildSkirt(figure).Build();
        const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        for (const auto& [gait, most] : gaits) {
            const ClipPtr clip = Motion(gait);
            const float mostTipped = std::sin(most);
            int checked = 0, tipped = 0;
            for (int moment = 0; moment < 16; ++moment) {
                const float seconds = clip->Seconds() * static_cast<float>(moment) / 16;
                PoseFromClip(body, *clip, seconds);
                SkirtFollows(body);
                const std::vector<Vec3> facing = Posed(ModelOf(body), *skirt, true);
                for (std::size_t i = 0; i < facing.size(); ++i) {
                    // The outside of the cloth, not the lining within it, which faces in.
                    const Vertex& vertex = skirt->vertices[i];
                    const Vec2 across{vertex.position.x,
                                      vertex.position.z - TrunkAt(figure, vertex.position.y).forward};
                    const Vec2 level{vertex.normal.x, vertex.normal.z};
                    if (glm::length(level) < 1e-3f || glm::dot(glm::normalize(across), glm::normalize(level)) < 0.3f)
                        continue;
                    ++checked;
                    if (facing[i].y < -mostTipped && tipped++ < 3)
                        ADD_FAILURE() << BuildName(wearer.build) << " in " << wearer.outfit << ", " << gait << " at "
                                      << seconds << " s: the cloth at " << testing::PrintToString(vertex.position)
                                      << " faces " << testing::PrintToString(facing[i]);
                }
            }
            EXPECT_GT(checked, 100 * 16);
        }
    }
}

TEST_F(BodyTest, APleatsStepShadesFromItsEdgeAndFacesOutSoThatSeenEdgeOnItDrawsNoDashedLine) {
    // Seen edge-on, as from the side of a walking girl, a pleat's step is thinner than a pixel and shows only here and
    // there along its length. All in shadow, or lit as facing across and so drawn as an edge, it breaks up into a
    // dashed dark line down the skirt: it must shade from the cloth's own colour at the pleat's edge into the shadow,
    // and take the light as the skirt round it faces.
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        if (outfit.bottom != Outfit::Bottom::PleatedSkirt) continue;
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const MeshPtr skirt = BuildSkirt(figure).Build();
        const Pixel shadow = Pixel::From(outfit.bottomColor.Shaded(0.66f));
        int steps = 0, allInShadow = 0, facingAcross = 0;
        for (std::size_t t = 0; t + 2 < skirt->indices.size(); t += 3) {
            int shaded = 0;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const Vertex& vertex = skirt->vertices[skirt->indices[t + corner]];
                if (vertex.color != shadow) continue;
                ++shaded;
                const Vec2 across{vertex.position.x, vertex.position.z - TrunkAt(figure, vertex.position.y).forward};
                if (glm::dot(glm::normalize(across), glm::normalize(Vec2{vertex.normal.x, vertex.normal.z})) < 0.7f)
                    ++facingAcross;
            }
            steps += shaded > 0;
            allInShadow += shaded == 3;
        }
        EXPECT_GT(steps, 20);
        EXPECT_EQ(allInShadow, 0);
        EXPECT_EQ(facingAcross, 0);
    }
}

TEST_F(BodyTest, ASailorCollarsFlapLiesOnTheBack) {
    // Down the back the collar's flap lies on the top, as a lapel lies on the front: seen from aside, standing any
    // further off, it reads as a slab floating clear of the back.
    constexpr float kMostOff = 0.008f;  // Metres, for a boy.
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        if (outfit.top != Outfit::Top::Sailor) continue;
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const MeshPtr trimmings = BuildTrimmings(figure).Build();
        const Pixel collar = Pixel::From(outfit.trimColor);
        int checked = 0;
        for (const Vertex& vertex : trimmings->vertices) {
            const Vec3& at = vertex.position;
            if (vertex.color != collar || vertex.normal.z > -0.5f || at.y > figure.joints.shoulder) continue;
            ++checked;
            const float off = OnTrunk(figure, at.x, at.y, 0, true).z - at.z;
            EXPECT_LE(off, kMostOff * figure.scale) << "the flap stands off the back at " << testing::PrintToString(at);
        }
        EXPECT_GT(checked, 10);
    }
}

TEST_F(BodyTest, FromAsideAShoeIsFullAtTheToeAndNotAFlatSlab) {
    // With a toe lower than its instep by half, a shoe read from aside as a long flat slab.
    constexpr float kToeBoxOverLength = 0.2f;
    for (const Build build : kBuilds) {
        SCOPED_TRACE(BuildName(build));
        const Figure figure(build, FindOutfit("gym kit"), Color::Hex(0xFFE0C8));
        const MeshPtr shoe = BuildShoe(figure, 1).Build();
        float back = 1e9f, front = -1e9f;
        for (const Vertex& vertex : shoe->vertices) {
            back = std::min(back, vertex.position.z);
            front = std::max(front, vertex.position.z);
        }
        const float length = front - back;
        float toeBox = 0;
        for (const Vertex& vertex : shoe->vertices)
            if (vertex.position.z > back + 0.6f * length) toeBox = std::max(toeBox, vertex.position.y);
        EXPECT_GT(toeBox, kToeBoxOverLength * length) << "a low toe " << toeBox << " on a shoe " << length << " long";
    }
}

TEST_F(BodyTest, ASailorScarfsKnotStandsOutOfTheChest) {
    // Laid flat on the blouse, the scarf's bow read from aside as a smear of red at the chest: its knot stands out, as
    // a knotted scarf's does, and its loops and tails run back from it onto the blouse.
    constexpr float kKnotOut = 0.018f, kEndsOut = 0.013f;  // Metres off the trunk, for a boy.
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        if (outfit.top != Outfit::Top::Sailor || !outfit.Has(Outfit::Ribbon)) continue;
        SCOPED_TRACE(fmt::format("{} in {}", BuildName(wearer.build), wearer.outfit));
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const MeshPtr trimmings = BuildTrimmings(figure).Build();
        const std::vector<Pixel> scarf{Pixel::From(outfit.neckColor),
                                       Pixel::From(outfit.neckColor.Shaded(0.9f).WithAlpha(1)),
                                       Pixel::From(outfit.neckColor.Shaded(0.85f).WithAlpha(1))};
        float most = 0, widest = 0;
        for (const Vertex& vertex : trimmings->vertices) {
            if (std::ranges::find(scarf, vertex.color) == scarf.end()) continue;
            const Vec3& at = vertex.position;
            const float out = at.z - OnTrunk(figure, at.x, at.y, 0).z;
            most = std::max(most, out);
            widest = std::max(widest, std::abs(at.x));
            // Where the loops end, out at the sides, they lie on the blouse.
            if (std::abs(at.x) > 0.05f * figure.scale) {
                EXPECT_LT(out, kEndsOut * figure.scale);
            }
        }
        EXPECT_GT(widest, 0.05f * figure.scale);
        EXPECT_GT(most, kKnotOut * figure.scale) << "the scarf lies flat on the chest";
    }
}

TEST_F(BodyTest, InTheStrideTheBackAndTheFrontOfASkirtTakeTheLightAsTheirClothFaces) {
    // A thigh swung back carries the columns beside it out behind, and the cloth between them and the next turns to
    // face aside. Were its shading to go on facing as at rest, a pleat seen from aside would be drawn as seen edge-on:
    // a dark wedge down the back of a walking girl's skirt. In front, a knee coming forward carries the cloth round it
    // out as a bell: were it to push one column out alone, as a fin, the panels either side of it would turn aside
    // from how they are shaded, and show from aside as a dark flap down the front.
    constexpr float kMostAstray = 33;  // Degrees, beyond how far the cloth's facing and its shading part at rest.
    struct Part {
        const char* name;
        float facing;  ///< Which way, forward or back, the part faces.
    };
    const Part parts[] = {{"back", -1}, {"front", 1}};
    for (const Wearer& wearer : EveryWearer()) {
        const Outfit& outfit = FindOutfit(wearer.outfit);
        if (!outfit.HasSkirt()) continue;
        const Figure figure(wearer.build, outfit, Color::Hex(0xFFE0C8));
        const MeshPtr skirt = BuildSkirt(figure).Build();
        const std::vector<Vertex>& rest = skirt->vertices;
        const float waistband = SkirtColumnsOf(figure).front().top.y - 0.01f * figure.scale;
        const SceneObject& body = BuildBody({.build = wearer.build, .outfit = wearer.outfit}, "Body");
        for (const char* gait : {"Walk", "Jog"}) {
            const ClipPtr clip = Motion(gait);
            std::array<float, std::size(parts)> worst{};
            std::array<std::string, std::size(parts)> where;
            for (int moment = 0; moment < 16; ++moment) {
                const float seconds = clip->Seconds() * static_cast<float>(moment) / 16;
                PoseFromClip(body, *clip, seconds);
                SkirtFollows(body);
                const std::vector<Vec3> shading = Posed(ModelOf(body), *skirt, true), at = Posed(ModelOf(body), *skirt);
                const std::vector<std::uint32_t>& corners = skirt->indices;
                for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
                    const auto facing = [&](const auto& point) {
                        return Normalized(glm::cross(point(corners[t + 1]) - point(corners[t]),
                                                     point(corners[t + 2]) - point(corners[t])));
                    };
                    const Vec3 faceAtRest = facing([&](std::uint32_t v) { return rest[v].position; });
                    const Vec3 face = facing([&](std::uint32_t v) { return at[v]; });
                    for (std::size_t corner = 0; corner < 3; ++corner) {
                        // The outside, below the waistband, and not the lining within it.
                        const Vertex& vertex = rest[corners[t + corner]];
                        const Vec2 across{vertex.position.x,
                                          vertex.position.z - TrunkAt(figure, vertex.position.y).forward};
                        if (vertex.position.y > waistband ||
                            glm::dot(Vec2{vertex.normal.x, vertex.normal.z}, across) <= 0)
                            continue;
                        const float astray =
                            Degrees(std::acos(std::clamp(glm::dot(shading[corners[t + corner]], face), -1.0f, 1.0f)) -
                                    std::acos(std::clamp(glm::dot(vertex.normal, faceAtRest), -1.0f, 1.0f)));
                        for (std::size_t part = 0; part < std::size(parts); ++part)
                            if (across.y * parts[part].facing >= 0.3f * glm::length(across) && astray > worst[part]) {
                                worst[part] = astray;
                                where[part] =
                                    fmt::format("{} s, at {}", seconds, testing::PrintToString(vertex.position));
                            }
                    }
                }
            }
            for (std::size_t part = 0; part < std::size(parts); ++part)
                EXPECT_LE(worst[part], kMostAstray) << BuildName(wearer.build) << " in " << wearer.outfit << ", "
                                                    << gait << ", the " << parts[part].name << " at " << where[part];
        }
    }
}

}  // namespace
}  // namespace kiramo::People
