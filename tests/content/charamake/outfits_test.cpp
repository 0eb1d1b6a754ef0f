#include "content/charamake/outfits.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "charamake/fitting.h"
#include "charamake/material_change_color_info.h"
#include "charamake/palette.h"
#include "content/people/face.h"
#include "content/people/hair.h"
#include "content/people/hands_clear.h"
#include "content/people/head.h"
#include "content/people/head_shape.h"
#include "content/people/motions.h"
#include "content/people/skirt_bones.h"
#include "conversation/chat_event.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/foot_placement.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "support/clip_pose.h"
#include "support/fixtures.h"
#include "support/hands_clear.h"
#include "support/ray_hits.h"
#include "world/doors/enemy_hit_trigger.h"

namespace kiramo {
namespace {

using People::Build;

/// A body with its head, near, comes to about 2,500 triangles; a made head is about 1,250.
constexpr int kBodyTriangles = 1720;
constexpr int kMostDrawCalls = 4;

class MakerOutfitsTest : public EngineTest {
protected:
    MakerOutfitsTest() { RegisterMakerOutfitTemplates(); }
};

std::string_view NameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

/// Every template: each maker body once, then its body for play, then the tracksuit.
struct Body {
    std::string path;
    int gender = 0;  ///< Of its rig.
    int number = 0;
    bool forPlay = false;
};
std::vector<Body> Bodies() {
    std::vector<Body> bodies;
    std::set<std::string_view> seen;
    for (const MakerClothing& clothing : MakerClothingList()) {
        if (!seen.insert(clothing.makerPath).second) continue;
        const int rig = clothing.makerPath.starts_with("CharaMakeBoy/") ? 0 : 1;
        bodies.push_back({std::string(clothing.makerPath), rig, clothing.number, false});
        bodies.push_back({PlayerPathOf(clothing.makerPath), rig, clothing.number, true});
    }
    Body& tracksuit = bodies.emplace_back();
    tracksuit.path = kBoyTracksuitPath;
    tracksuit.number = -1;
    tracksuit.forPlay = true;
    return bodies;
}

bool AnyBelow(const SceneObject& object, const std::function<bool(const SceneObject&)>& test) {
    for (const Ref<SceneObject>& child : object.Children())
        if (test(*child) || AnyBelow(*child, test)) return true;
    return false;
}

Transform& BoneOf(const SceneObject& body, Bone bone) {
    return *body.Get<Skeleton>()->Find(bone);
}

TEST_F(MakerOutfitsTest, EveryBodyHasWhatTheMakerAndTheTownLookFor) {
    for (const Body& entry : Bodies()) {
        SCOPED_TRACE(entry.path);
        ASSERT_TRUE(Templates::Find(entry.path));
        SceneObject& body = Templates::Spawn(entry.path);
        EXPECT_EQ(body.name.find(NameOf(entry.path)), 0u);

        // Headless, on a rig whose head and chest keep the body's axes, standing still.
        const Ref<Skeleton> skeleton = body.Get<Skeleton>();
        ASSERT_TRUE(skeleton && skeleton->Find(Bone::Head) && skeleton->Find(Bone::Chest));
        for (const Bone bone : {Bone::Head, Bone::Chest}) {
            EXPECT_EQ(BoneOf(body, bone).Rotation(), Quat{});
            EXPECT_THAT(BoneOf(body, bone).LocalScale(), IsNear(Vec3{1}, 1e-6f));
        }
        EXPECT_FALSE(AnyBelow(body, [](const SceneObject& part) {
            for (const char* word : {"face", "kao", "pupil"})
                if (part.name.find(word) != std::string::npos) return true;
            return false;
        }));
        EXPECT_TRUE(body.Get<AnimationPlayer>());
        EXPECT_TRUE(body.FindChild("root"));
        const Ref<SceneObject> mesh = body.FindChild("Mesh");
        ASSERT_TRUE(mesh && mesh->Get<SkinnedModel>());
        const SkinnedModel& model = *mesh->Get<SkinnedModel>();

        // What the maker recolours: materials of its own, in their start colours, which no townsperson draws with.
        const Ref<MaterialChangeColorInfo> info = body.Get<MaterialChangeColorInfo>();
        ASSERT_TRUE(info);
        ASSERT_GE(info->m_mate.size(), 1u);
        ASSERT_LE(info->m_mate.size(), 3u);
        ASSERT_EQ(info->StartColor.size(), info->m_mate.size());
        ASSERT_EQ(info->StartColorNum.size(), info->m_mate.size());
        const MaterialPtr town = Materials::Named("People", {});
        int drawCalls = model.GetMesh()->SectionCount();
        std::set<Material*> drawn;
        for (int section = 0; section < model.GetMesh()->SectionCount(); ++section)
            drawn.insert(model.GetMaterial(section).get());
        if (info->HairAcce) {
            ASSERT_TRUE(info->HairAcce->Get<Model>());
            EXPECT_EQ(info->HairAcce->Parent(), BoneOf(body, Bone::Head).Object()) << "on the head bone";
            drawn.insert(info->HairAcce->Get<Model>()->GetMaterial().get());
            ++drawCalls;
        }
        for (std::size_t i = 0; i < info->m_mate.size(); ++i) {
            EXPECT_TRUE(MakerPalette::IsColor(info->StartColorNum[i]));
            EXPECT_EQ(info->StartColor[i], MakerPalette::ColorOf(info->StartColorNum[i]));
            EXPECT_EQ(info->m_mate[i]->color, info->StartColor[i]);
            EXPECT_NE(info->m_mate[i], town);
            EXPECT_TRUE(drawn.contains(info->m_mate[i].get())) << "material " << i << " colours nothing of it";
        }
        EXPECT_LE(drawCalls, kMostDrawCalls);
        // A dyed garment is built white for its material to colour: a corner of it drawn in the town's material
        // would show that white, as a pale seam along its edge.
        const Mesh& built = *model.GetMesh();
        for (int section = 0; section < built.SectionCount(); ++section) {
            if (model.GetMaterial(section) != town) continue;
            int seams = 0;
            const Mesh::IndexRange part = built.sections.empty()
                                              ? Mesh::IndexRange{0, static_cast<std::uint32_t>(built.indices.size())}
                                              : built.sections[static_cast<std::size_t>(section)];
            for (std::uint32_t t = part.first; t + 2 < part.first + part.count; t += 3) {
                int white = 0;
                for (std::uint32_t corner = t; corner < t + 3; ++corner)
                    white += built.vertices[built.indices[corner]].color == Pixel::From(kWhite);
                seams += white == 1 || white == 2;
            }
            EXPECT_EQ(seams, 0);
        }
        int triangles = static_cast<int>(model.GetMesh()->indices.size() / 3);
        if (info->HairAcce) triangles += static_cast<int>(info->HairAcce->Get<Model>()->GetMesh()->indices.size() / 3);
        EXPECT_LE(triangles, kBodyTriangles);

        if (!entry.forPlay) continue;
        for (const bool has :
             {bool(body.Get<CharacterMover>()), bool(body.Get<CharacterPlayerInput>()), bool(body.Get<FootPlacement>()),
              bool(body.Get<Sit>()), bool(body.Get<CharacterHealth>()), bool(body.Get<CharacterRespawner>()),
              bool(body.Get<CharacterStatus>()), bool(body.Get<ChatEvent>()), bool(body.Get<EnemyHitTrigger>()),
              bool(body.FindChild("EnemyHitTrigger")), bool(mesh->Get<IsRendered>())})
            EXPECT_TRUE(has);
        ASSERT_TRUE(body.Get<CharacterAI>());
        EXPECT_FALSE(body.Get<CharacterAI>()->IsEnabled());
        EXPECT_FALSE(body.Get<CharacterPlayerInput>()->IsEnabled());
        EXPECT_EQ(body.tag, "Character 1");
    }
    const std::string tracksuit(NameOf(kBoyTracksuitPath));
    EXPECT_THAT(tracksuit, testing::HasSubstr("Jaji"));
    for (const char* word : {"Boku", "Make", "swim"}) EXPECT_THAT(tracksuit, testing::Not(testing::HasSubstr(word)));
}

TEST_F(MakerOutfitsTest, BothBodiesOfAnOutfitShareItsMaterialsAndOneOutfitIsPrintedInstead) {
    int printed = 0;
    std::set<Material*> everyOutfits;
    for (const MakerClothing& clothing : MakerClothingList()) {
        if (clothing.gender == 1 && clothing.makerPath.starts_with("CharaMakeBoy/")) continue;
        SCOPED_TRACE(clothing.makerPath);
        const MaterialChangeColorInfo& maker = *Templates::Spawn(clothing.makerPath).Get<MaterialChangeColorInfo>();
        const MaterialChangeColorInfo& player =
            *Templates::Spawn(PlayerPathOf(clothing.makerPath)).Get<MaterialChangeColorInfo>();
        EXPECT_EQ(maker.m_mate, player.m_mate);
        EXPECT_EQ(maker.Offsets, player.Offsets);
        for (const MaterialPtr& material : maker.m_mate)
            EXPECT_TRUE(everyOutfits.insert(material.get()).second) << "another outfit draws with it too";
        if (maker.Offsets.empty()) continue;
        // Each pattern is a band of the texture, up from the bottom.
        ++printed;
        ASSERT_TRUE(maker.m_mate[0]->texture);
        EXPECT_GE(maker.Offsets.size(), 2u);
        for (std::size_t i = 0; i < maker.Offsets.size(); ++i)
            EXPECT_THAT(maker.Offsets[i], IsNear(Vec2{0, static_cast<float>(i) / maker.Offsets.size()}, 1e-6f));
    }
    EXPECT_EQ(printed, 1);
}

/// Where a face lands in the world on one body, standing as the maker or the town stands it.
struct Landing {
    Vec3 face;
    Vec3 natural;  ///< Where that face sits on the build's own body.
    Vec3 other;    ///< Where the row puts the other face, against where it sits naturally.
};

TEST_F(MakerOutfitsTest, TheFacesLandWhereTheySitOnTheBuildsOwnBody) {
    // Faces 0 and 1 land each where BuildHead puts it on a body of its build; where a row puts the two faces apart
    // otherwise than they sit naturally, the head bone stands half way, and each is off by half that difference.
    for (const MakerClothing& clothing : MakerClothingList()) {
        const bool boysSuit = clothing.gender == 1 && clothing.makerPath.starts_with("CharaMakeBoy/");
        if (boysSuit) continue;  // The girl looks out of the boy's hood: see the next test.
        const Build build = clothing.gender == 0 ? Build::Boy : Build::Girl;
        for (const bool forPlay : {false, true}) {
            const std::string path = forPlay ? PlayerPathOf(clothing.makerPath) : std::string(clothing.makerPath);
            SCOPED_TRACE(path);
            SceneObject& body = Templates::Spawn(path);
            if (!forPlay && path.find("2_enji") != std::string::npos) {
                body.transform.SetLocalPosition({0, 0.08f, 0});
                body.transform.SetLocalScale(Vec3{0.84f});
            }
            Transform& head = BoneOf(body, Bone::Head);
            std::array<Vec3, 2> off;
            for (const int face : {0, 1}) {
                const Fitting::FaceFit fit = Fitting::FaceOn(clothing.gender, face, clothing.number, body.name, {});
                const Vec3 natural =
                    Vec3{0, People::ProportionsOf(build).head, 0} + People::BaseFacePlace(build, face).position;
                off[face] = head.PointToWorld(*fit.position) - natural;
            }
            // Half of how far the row moves face 1 from face 0 otherwise than they sit naturally.
            const float half = glm::length(off[1] - off[0]) / 2;
            for (const int face : {0, 1}) EXPECT_NEAR(glm::length(off[face]), half, 0.002f) << "face " << face;
            EXPECT_LT(glm::length(off[0] + off[1]), 0.003f) << "the head bone stands half way";
            EXPECT_LT(half, 0.016f);
        }
    }
}

TEST_F(MakerOutfitsTest, StandingStillTheHandsHangClearOfEveryOutfitTheTutuAndTheGownIncluded) {
    // As the maker shows each body, idling: no part of a hand is in the thighs, a skirt, a smock, the plush, the
    // gown or under the tutu, at any moment of the idle.
    constexpr int kMoments = 8;
    constexpr float kIdleSeconds = 4;
    for (const Body& entry : Bodies()) {
        if (entry.forPlay) continue;
        SCOPED_TRACE(entry.path);
        SceneObject& body = Templates::Spawn(entry.path);
        int inside = 0;
        for (int moment = 0; moment < kMoments; ++moment) {
            RunSeconds(kIdleSeconds / kMoments);
            for (const Vec3& at : HandPointsOverTheBody(body))
                if (inside++ < 3) ADD_FAILURE() << "a hand is on or in the body at " << testing::PrintToString(at);
        }
        EXPECT_EQ(inside, 0);
        Destroy(body);
    }
}

TEST_F(MakerOutfitsTest, OnTheMakersStandTheHandsSwingClearOfEveryOutfitTheTutuAndTheGownIncluded) {
    // The gaits are made for a body in trousers: beside a wide skirt, a tutu or a gown the arms of the maker's bodies
    // swing out as far as keeps the hands out of it, whatever the clip has them do. Seated, they are left on the lap.
    constexpr int kMoments = 8;
    for (const Body& entry : Bodies()) {
        if (entry.forPlay) continue;
        SCOPED_TRACE(entry.path);
        SceneObject& body = Templates::Spawn(entry.path);
        body.Get<AnimationPlayer>()->SetEnabled(false);
        int inside = 0;
        for (const char* gait : {"Walk", "Jog", "Run"}) {
            const ClipPtr clip = People::Motion(gait);
            for (int moment = 0; moment < kMoments; ++moment) {
                PoseFromClip(body, *clip, clip->Seconds() * static_cast<float>(moment) / kMoments);
                if (const Ref<People::SkirtBones> skirt = body.Get<People::SkirtBones>()) skirt->Follow();
                body.Get<People::HandsClear>()->Clear();
                for (const Vec3& at : HandPointsOverTheBody(body, false))
                    if (inside++ < 3)
                        ADD_FAILURE() << gait << " " << moment << ": a hand is in the clothes at "
                                      << testing::PrintToString(at);
            }
        }
        EXPECT_EQ(inside, 0);
        const ClipPtr seated = People::Motion("Sit_Movement");
        PoseFromClip(body, *seated, 0);
        const Quat onTheLap = BoneOf(body, Bone::LeftUpperArm).LocalRotation();
        body.Get<People::HandsClear>()->Clear();
        EXPECT_EQ(BoneOf(body, Bone::LeftUpperArm).LocalRotation(), onTheLap);
        Destroy(body);
    }
}

/// How far along a ray the nearest of a mesh's triangles lies, and the way its shading faces there; none, 1e9.
struct Met {
    float along = 1e9f;
    Vec3 facing{0};
};
Met Meet(const Vec3& from, const Vec3& way, const std::vector<Vec3>& points, const std::vector<Vec3>& normals,
         const std::vector<std::uint32_t>& indices) {
    Met met;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        const Vec3 ab = points[b] - points[a], ac = points[c] - points[a], across = glm::cross(way, ac);
        const float det = glm::dot(ab, across);
        if (std::abs(det) < 1e-12f) continue;
        const Vec3 offset = from - points[a];
        const float u = glm::dot(offset, across) / det;
        const Vec3 up = glm::cross(offset, ab);
        const float v = glm::dot(way, up) / det, along = glm::dot(ac, up) / det;
        if (u < 0 || v < 0 || u + v > 1 || along <= 0 || along >= met.along) continue;
        met.along = along;
        if (!normals.empty()) met.facing = normals[a] * (1 - u - v) + normals[b] * u + normals[c] * v;
    }
    return met;
}

/// A suit's mesh as it stands, and whether a ray meets it.
class PosedMesh {
public:
    explicit PosedMesh(const SceneObject& body) {
        const SkinnedModel& model = *body.FindChild("Mesh")->Get<SkinnedModel>();
        const Mesh& mesh = *model.GetMesh();
        const std::vector<Mat4> bones = model.BoneMatrices();
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Mat4& bone = bones.at(mesh.skin[i].bones[0]);
            posed_.push_back(ApplyToPoint(bone, mesh.vertices[i].position));
            normals_.push_back(Vec3{bone * Vec4{mesh.vertices[i].normal, 0}});
        }
        indices_ = mesh.indices;
    }

    bool Hits(const Vec3& from, const Vec3& toward) const { return RayHits(from, toward, posed_, indices_, 1e-12f); }
    Met Meets(const Vec3& from, const Vec3& toward) const { return Meet(from, toward, posed_, normals_, indices_); }

private:
    std::vector<Vec3> posed_, normals_;
    std::vector<std::uint32_t> indices_;
};

constexpr std::string_view kSuits[] = {"CharaMakeBoy/costume_dog(Make", "CharaMakeBoy/cosutume_cat(Make"};
/// A hair's breadth, by which a ray starts off the middle, so that it runs along no edge of the mesh.
const Vec3 kOffTheMiddle{3e-4f, 2e-4f, 1e-4f};

/// A made head on a suit, placed as the maker places it for `face`, with hair that sways, as the maker's does.
SceneObject& PutOnHead(SceneObject& body, int gender, int face, int hair) {
    const Build build = gender == 0 ? Build::Boy : Build::Girl;
    const Fitting::FaceFit fit = Fitting::FaceOn(gender, face, 4, body.name, {});
    SceneObject& head = People::BuildHead(BoneOf(body, Bone::Head).Object(),
                                          {.build = build, .face = face, .hair = hair, .playable = true});
    head.transform.SetLocalPosition(*fit.position);
    head.transform.SetLocalScale(fit.scale);
    return head;
}

TEST_F(MakerOutfitsTest, TheDogAndCatSuitsRunSmoothlyFromTheChestToTheLegs) {
    // A plush suit is one piece: seen from in front, from behind and from the quarters behind, its outline steps
    // nowhere between the chest and the seat, as a top's hem over trousers does, and the cloth over the seat is not
    // turned down into shadow, which would shade as a ledge across it.
    constexpr float kStep = 0.003f, kMostStep = 0.0025f, kMostDownward = 0.35f;
    const People::Proportions& j = People::ProportionsOf(Build::Boy);
    for (const std::string_view path : kSuits) {
        SCOPED_TRACE(path);
        SceneObject& body = Templates::Spawn(std::string(path));
        const SkinnedModel& model = *body.FindChild("Mesh")->Get<SkinnedModel>();
        const Mesh& mesh = *model.GetMesh();
        const std::vector<Mat4> bones = model.BoneMatrices();
        std::vector<Vec3> points, normals;
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Mat4& bone = bones.at(mesh.skin[i].bones[0]);
            points.push_back(ApplyToPoint(bone, mesh.vertices[i].position));
            normals.push_back(Normalized(Vec3{bone * Vec4{mesh.vertices[i].normal, 0}}));
        }
        // From `from` toward `way`: how far to the suit, and its shading's facing there.
        const auto meet = [&](const Vec3& from, const Vec3& way) {
            const Met met = Meet(from, way, points, normals, mesh.indices);
            return std::pair{met.along, Normalized(met.facing)};
        };
        // Beside the belly, on the side away from the tail, and clear of the hands.
        struct View {
            const char* name;
            Vec3 way;
            float x;
        };
        for (const View& view :
             {View{"front", -kForward, 0.09f}, View{"front", -kForward, -0.09f}, View{"back", kForward, -0.05f},
              View{"back", kForward, -0.1f}, View{"quarter behind", Normalized(Vec3{-1, 0, 1}), 0},
              View{"quarter behind", Normalized(Vec3{1, 0, 1}), 0}}) {
            std::optional<float> before;
            int steps = 0, shaded = 0;
            for (float y = j.spine + 0.02f; y > j.hip - 0.06f; y -= kStep) {
                const Vec3 from = Vec3{view.x, y, 0} - view.way;
                const auto [distance, facing] = meet(from, view.way);
                if (before && std::abs(distance - *before) > kMostStep && steps++ < 2)
                    ADD_FAILURE() << view.name << " at x " << view.x << ": the outline steps by "
                                  << std::abs(distance - *before) << " at height " << y;
                before = distance;
                if (y < j.hip && view.way.z > 0 && facing.y < -kMostDownward && shaded++ < 2)
                    ADD_FAILURE() << view.name << " at x " << view.x << ": the seat faces down at height " << y;
            }
        }
        Destroy(&body);
    }
}

TEST_F(MakerOutfitsTest, EitherFaceLooksOutOfTheDogAndCatHoods) {
    // Straight ahead of the eyes of every face, the boy's and the girl's, as the maker stands the suit and as the town
    // does, nothing of the suit is in the way; straight behind, the hood fitted to that face is.
    for (const std::string_view path : kSuits) {
        for (const bool forPlay : {false, true})
            for (const int gender : {0, 1})
                for (const int face : {0, 1}) {
                    const std::string name = forPlay ? PlayerPathOf(path) : std::string(path);
                    SCOPED_TRACE(fmt::format("{}, gender {}, face {}", name, gender, face));
                    SceneObject& body = Templates::Spawn(name);
                    if (!forPlay && gender == 1) body.transform.SetLocalScale(Vec3{0.87f});
                    PutOnHead(body, gender, face, 0);
                    RunFrames(1);
                    const PosedMesh suit(body);
                    const Fitting::FaceFit fit = Fitting::FaceOn(gender, face, 4, body.name, {});
                    const Mat4 faceToWorld =
                        BoneOf(body, Bone::Head).LocalToWorld() * Compose(*fit.position, {}, fit.scale);
                    for (const Vec3& eye :
                         {Vec3{0, 0.035f, 0.05f}, Vec3{-0.04f, 0.035f, 0.05f}, Vec3{0, -0.05f, 0.05f}}) {
                        const Vec3 at = ApplyToPoint(faceToWorld, eye) + kOffTheMiddle;
                        EXPECT_FALSE(suit.Hits(at, kForward))
                            << "the suit is before the face at " << eye.x << ", " << eye.y;
                        EXPECT_TRUE(suit.Hits(at, -kForward)) << "no hood behind the face";
                    }
                    // From the side, the eye, the nose and the mouth show.
                    for (const Vec3& feature :
                         {Vec3{0.045f, 0.035f, 0.085f}, Vec3{0, -0.005f, 0.115f}, Vec3{0, -0.045f, 0.1f}})
                        for (const float side : {-1.0f, 1.0f})
                            EXPECT_FALSE(suit.Hits(
                                ApplyToPoint(faceToWorld, feature * Vec3{side, 1, 1}) + kOffTheMiddle, kRight * side))
                                << "the hood hides the face in profile at " << feature.y;
                }
    }
}

TEST_F(MakerOutfitsTest, TheDogAndCatHoodsHoldEveryHairOnEveryFace) {
    // Whatever hair the maker puts on whichever face, nothing of it shows through the hood: from every point of it
    // that is drawn, the hood lies behind, above whatever is higher than the eyes and behind the fringe, and to the
    // side whatever is well behind the ears or beside the cheeks below the eyes. What hangs from the opening in front
    // of the face and the neck may show, and the fringe does.
    for (const std::string_view path : kSuits)
        for (const int gender : {0, 1}) {
            const Build build = gender == 0 ? Build::Boy : Build::Girl;
            for (int face = 0; face < People::FaceCount(build); ++face)
                for (int hair = 0; hair < People::HairStyleCount(build); ++hair) {
                    SCOPED_TRACE(fmt::format("{}, gender {}, face {}, hair {}", path, gender, face, hair));
                    SceneObject& body = Templates::Spawn(std::string(path));
                    if (gender == 1) body.transform.SetLocalScale(Vec3{0.87f});
                    SceneObject& head = PutOnHead(body, gender, face, hair);
                    RunFrames(1);
                    const SceneObject& grown = *head.FindChild("hair");
                    const Mat4 hairToFace =
                        glm::inverse(head.transform.LocalToWorld()) * grown.transform.LocalToWorld();
                    const Mesh& mesh = *grown.Get<Model>()->GetMesh();
                    std::vector<bool> drawn(mesh.vertices.size());
                    for (const std::uint32_t corner : mesh.indices) drawn[corner] = true;
                    const PosedMesh suit(body);
                    int shows = 0, fringe = 0, lost = 0, beforeTheBrim = 0;
                    const Mesh& skin = *head.Get<Model>()->GetMesh();
                    std::vector<Vec3> skinPoints;
                    for (const Vertex& vertex : skin.vertices)
                        skinPoints.push_back(ApplyToPoint(head.transform.LocalToWorld(), vertex.position));
                    int behindTheSkin = 0;
                    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
                        const Vec3 inFace = ApplyToPoint(hairToFace, mesh.vertices[i].position);
                        const Vec3 at = ApplyToPoint(head.transform.LocalToWorld(), inFace) + kOffTheMiddle;
                        const bool inTheOpening = inFace.z > 0.06f && inFace.y > 0.05f && !suit.Hits(at, kForward);
                        if (!drawn[i]) {
                            lost += inTheOpening;
                            continue;
                        }
                        fringe += inTheOpening;
                        // From in front, the fringe in the opening lies on the forehead, and not behind its skin.
                        if (inTheOpening && RayHits(at, kForward, skinPoints, skin.indices)) ++behindTheSkin;
                        std::vector<Vec3> ways{-kForward};
                        if (inFace.y > 0.05f && inFace.z < 0.09f) ways.push_back(kUp);
                        if (inFace.z < -0.05f) ways.push_back(kRight * (inFace.x < 0 ? -1.0f : 1.0f));
                        // Beside the cheeks and the jaw, in profile, no lock pokes out past the opening's edge.
                        if (inFace.y < 0.02f && std::abs(inFace.x) > 0.06f)
                            ways.push_back(kRight * (inFace.x < 0 ? -1.0f : 1.0f));
                        // Above the eyes, in profile, the fringe stays under the brim: what the hood is neither
                        // above nor beside stands out through it, but for the odd tip of a lock.
                        if (inFace.y > 0.05f && !suit.Hits(at, kUp) && !suit.Hits(at, kRight) &&
                            !suit.Hits(at, -kRight)) {
                            ++beforeTheBrim;
                            continue;
                        }
                        for (const Vec3& way : ways)
                            if (!suit.Hits(at, way)) {
                                if (shows++ < 3)
                                    ADD_FAILURE() << "hair shows at " << inFace.x << ", " << inFace.y << ", "
                                                  << inFace.z << " toward " << way.x << ", " << way.y << ", " << way.z;
                                break;
                            }
                    }
                    EXPECT_EQ(shows, 0);
                    // From in front, across the opening beside the face, the hood's far side shows lit nowhere in a
                    // thin slit between the face's edge and a lock, or between two locks: only its shadowed inside
                    // does. Rows of rays 2.5 mm apart, each ray meeting the face or the hair, or the hood from
                    // within, as it faces away, or from without.
                    const std::vector<Vec3> hairPoints = [&] {
                        std::vector<Vec3> points;
                        for (const Vertex& vertex : mesh.vertices)
                            points.push_back(ApplyToPoint(grown.transform.LocalToWorld(), vertex.position));
                        return points;
                    }();
                    int slits = 0;
                    constexpr float kRay = 0.0025f;
                    constexpr std::size_t kThin = 4;
                    for (float y = -0.02f; y < 0.17f; y += kRay)
                        for (const float side : {-1.0f, 1.0f}) {
                            std::string row;
                            for (float x = 0.03f; x < 0.15f; x += kRay) {
                                const Vec3 from = ApplyToPoint(head.transform.LocalToWorld(), Vec3{x * side, y, 0.3f}) +
                                                  kOffTheMiddle;
                                const Met hood = suit.Meets(from, -kForward);
                                const float nearest =
                                    std::min(Meet(from, -kForward, hairPoints, {}, mesh.indices).along,
                                             Meet(from, -kForward, skinPoints, {}, skin.indices).along);
                                row += nearest < hood.along                                        ? 'F'
                                       : hood.along < 1e9f && glm::dot(hood.facing, -kForward) > 0 ? 'I'
                                                                                                   : 'O';
                            }
                            for (std::size_t i = 1; i < row.size(); ++i) {
                                if (row[i] != 'I' || row[i - 1] != 'F') continue;
                                std::size_t end = i;
                                while (end < row.size() && row[end] == 'I') ++end;
                                if (end < row.size() && row[end] == 'F' && end - i <= kThin)
                                    slits += static_cast<int>(end - i);
                            }
                        }
                    constexpr int kFewSlits = 30;
                    EXPECT_LE(slits, kFewSlits) << "the hood's lit inside shows between the locks";
                    constexpr int kOddTips = 4;
                    EXPECT_LE(beforeTheBrim, kOddTips) << "the fringe shows in front of the brim";
                    EXPECT_GT(fringe, 0) << "no fringe shows in the opening";
                    EXPECT_LE(behindTheSkin, kOddTips) << "the fringe goes in behind the forehead";
                    // The fringe in the opening shows, and not in bars with the forehead between or cut away to a
                    // thin arc: less of what lies there is left out than is drawn.
                    EXPECT_LT(lost, fringe) << "of the fringe in the opening, " << lost << " points are left out and "
                                            << fringe << " drawn";
                    Destroy(&body);
                    RunFrames(1);
                }
        }
}

TEST_F(MakerOutfitsTest, AHoodTucksInTailsPlaitsAndBunsWhole) {
    // Whatever of a tail, a plait or a bun came out of the opening beside a cheek would show there as a stray curl:
    // in either hood, on every face, nothing of them is drawn. They are what the hair adds to its loose locks.
    for (const std::string_view path : kSuits)
        for (const int gender : {0, 1}) {
            const Build build = gender == 0 ? Build::Boy : Build::Girl;
            for (int hair = 0; hair < People::HairStyleCount(build); ++hair) {
                const People::Hair::Style style = People::Hair::StyleOf(build, hair);
                if (style.tails.empty() && style.buns.empty()) continue;
                People::Hair::Style loose = style;
                loose.tails.clear();
                loose.buns.clear();
                loose.tuft = false;
                const People::HeadShape shape = People::HeadShape::Of(build);
                const std::size_t first = People::Hair::Grow(shape, loose).Build()->vertices.size();
                loose.tails = style.tails;
                loose.buns = style.buns;
                const std::size_t last = People::Hair::Grow(shape, loose).Build()->vertices.size();
                for (int face = 0; face < People::FaceCount(build); ++face) {
                    SCOPED_TRACE(fmt::format("{}, gender {}, face {}, hair {}", path, gender, face, hair));
                    SceneObject& body = Templates::Spawn(std::string(path));
                    const SceneObject& head = PutOnHead(body, gender, face, hair);
                    RunFrames(1);
                    const Mesh& drawn = *head.FindChild("hair")->Get<Model>()->GetMesh();
                    EXPECT_EQ(
                        std::ranges::count_if(drawn.indices,
                                              [&](std::uint32_t corner) { return corner >= first && corner < last; }),
                        0);
                    Destroy(&body);
                    RunFrames(1);
                }
            }
        }
}

TEST_F(MakerOutfitsTest, HairAndEarsTuckedIntoAHoodAreWholeAgainOnceTheyLeaveIt) {
    // A ponytail is tucked into the hood, and the face is drawn without its ears, which would show beside the cheeks;
    // they come out again when the head moves to another body, and when the suit is hidden with the head still on it,
    // as the maker hides the body that is taken off.
    SceneObject& suit = Templates::Spawn(std::string(kSuits[0]));
    SceneObject& blazer = Templates::Spawn("CharaMakeBoy/Boku(Make");
    SceneObject& head = PutOnHead(suit, 1, 0, 2);
    const SkinnedModel& hair = *head.FindChild("hair")->Get<SkinnedModel>();
    const MeshPtr whole = hair.GetMesh();
    const Model& face = *head.Get<Model>();
    const MeshPtr wholeFace = face.GetMesh();
    const std::size_t firstEar = wholeFace->vertices.size() - People::EarVertexCount();
    const auto earCorners = [&](const Mesh& mesh) {
        return std::ranges::count_if(mesh.indices, [&](std::uint32_t corner) { return corner >= firstEar; });
    };
    ASSERT_GT(earCorners(*wholeFace), 0);
    RunFrames(1);
    ASSERT_NE(hair.GetMesh(), whole);
    EXPECT_LT(hair.GetMesh()->indices.size(), whole->indices.size() * 3 / 4) << "the ponytail is not tucked in";
    EXPECT_EQ(hair.GetMesh()->vertices.size(), whole->vertices.size()) << "the sway's bones move what is left";
    EXPECT_EQ(earCorners(*face.GetMesh()), 0) << "the ears show in the hood";
    EXPECT_EQ(face.GetMesh()->indices.size() + static_cast<std::size_t>(earCorners(*wholeFace)),
              wholeFace->indices.size())
        << "more of the face is gone than its ears";

    head.SetParent(&BoneOf(blazer, Bone::Head).Object(), Keep::LocalPose);
    RunFrames(1);
    EXPECT_EQ(hair.GetMesh(), whole);
    EXPECT_EQ(face.GetMesh(), wholeFace);

    head.SetParent(&BoneOf(suit, Bone::Head).Object(), Keep::LocalPose);
    RunFrames(1);
    EXPECT_NE(hair.GetMesh(), whole);
    EXPECT_NE(face.GetMesh(), wholeFace);
    suit.SetActive(false);
    EXPECT_EQ(hair.GetMesh(), whole);
    EXPECT_EQ(face.GetMesh(), wholeFace);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(MakerOutfitsTest, TheVeilLiesCloseOverEveryHairAndHidesWhatItDoesNotHold) {
    // Over whatever hair the maker puts on either face, the veil comes down close over the crown, and does not stand
    // off it as a board; and nothing of the hair shows through it or under its hem from behind: a tail or a bun that it
    // is not made round is hidden under it. Twin tails it lies over, as it lies over the rest of the hair, and it
    // covers the back of the head from side to side over them too: hung between them, it was a narrow strip down the
    // back.
    constexpr std::string_view kGown = "CharaMakeGirl/MobGirl_Weding2 (Make";
    // In face space, the height at which the back of the head rounds over toward the crown; and the most, in metres,
    // that the veil may stand off the hair there: it is shaped round the hair worn, a close cut as well as a full one.
    constexpr float kCrownRound = 0.12f, kOffTheHair = 0.04f;
    /// In face space, points within the back of the head either side, at the height of the eyes: the veil is behind
    /// them.
    constexpr Vec3 kBackOfTheHead{0.07f, 0.035f, -0.03f};
    /// How far, in face space, a top corner of the veil may stand out from the hair beside it.
    constexpr float kCornerOnTheHair = 0.03f;
    /// In face space, how far behind the face's origin the middle of the head lies.
    constexpr float kHeadMiddle = -0.02f;
    /// How far, in face space, the veil may stand over the top of the hair: the thickness of its tulle and its band.
    constexpr float kOverTheCrown = 0.015f;
    /// In face space, how far behind the face hair hangs down the back rather than over the shoulders in front.
    constexpr float kDownTheBack = -0.07f;
    /// In face space: how far either side of the middle the crown's outline from behind is looked at, in strips this
    /// wide, and how far hair may show over the veil's top edge there, about a thread; and where the crown ends in
    /// front.
    constexpr float kCrownWidth = 0.075f, kAcrossTheCrown = 0.01f, kVeilThickness = 0.003f, kCrownFront = 0;
    constexpr int kAlongAnEdge = 8;
    /// In face space, the middle of the head in profile; how far round from straight up over it toward straight back
    /// the veil is looked for over the hair, in degrees; and how far off the hair it may stand there, on the whole.
    /// The hair is looked for by its points within this much of the middle across, and this many degrees of the way.
    constexpr Vec3 kMiddleOfTheHead{0, 0.05f, -0.03f};
    constexpr float kRoundsFrom = 35, kRoundsTo = 60, kRoundsOverTheHair = 0.024f;
    constexpr float kBesideTheMiddle = 0.02f, kNearTheWay = 5;
    for (int face = 0; face < People::FaceCount(Build::Girl); ++face)
        for (int hair = 0; hair < People::HairStyleCount(Build::Girl); ++hair) {
            SCOPED_TRACE(fmt::format("face {}, hair {}", face, hair));
            SceneObject& body = Templates::Spawn(std::string(kGown));
            const Fitting::FaceFit fit = Fitting::FaceOn(1, face, 14, body.name, {});
            SceneObject& head = People::BuildHead(BoneOf(body, Bone::Head).Object(),
                                                  {.build = Build::Girl, .face = face, .hair = hair, .playable = true});
            head.transform.SetLocalPosition(*fit.position);
            head.transform.SetLocalScale(fit.scale);
            SceneObject& veil = *body.Get<MaterialChangeColorInfo>()->HairAcce;
            veil.transform.SetLocalPosition(fit.headAccessory->position);
            const MeshPtr whole = head.FindChild("hair")->Get<Model>()->GetMesh();
            RunFrames(1);
            const Mesh& cloth = *veil.Get<Model>()->GetMesh();
            std::vector<Vec3> over;
            for (const Vertex& vertex : cloth.vertices)
                over.push_back(ApplyToPoint(veil.transform.LocalToWorld(), vertex.position));
            const SceneObject& grown = *head.FindChild("hair");
            const Mesh& mesh = *grown.Get<Model>()->GetMesh();
            std::vector<bool> drawn(mesh.vertices.size());
            for (const std::uint32_t corner : mesh.indices) drawn[corner] = true;
            const Mat4 toFace = glm::inverse(head.transform.LocalToWorld()) * grown.transform.LocalToWorld();
            int shows = 0;
            float rearmost = -1e9f;
            Vec3 back{};
            for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
                if (!drawn[i]) continue;
                const Vec3 inFace = ApplyToPoint(toFace, mesh.vertices[i].position);
                const Vec3 at = ApplyToPoint(grown.transform.LocalToWorld(), mesh.vertices[i].position) + kOffTheMiddle;
                // The back of the head, at the height of the crown's round: the veil comes down over it.
                if (std::abs(inFace.x) < 0.03f && std::abs(inFace.y - kCrownRound) < 0.04f && -inFace.z > rearmost) {
                    rearmost = -inFace.z;
                    back = at;
                }
                // Hair hanging down the back goes under the veil to its ends: from behind, none of it shows below the
                // hem.
                if (inFace.z < kDownTheBack && inFace.y < 0 && !RayHits(at, -kForward, over, cloth.indices) &&
                    shows++ < 3)
                    ADD_FAILURE() << "hair shows under the veil at " << testing::PrintToString(inFace);
            }
            // From behind, nothing of the hair shows through the veil or stands up over its top, as a bun would:
            // neither a corner of it nor the middle of a side or of a face of it, which between its corners may stand
            // out through a fold of the cloth.
            for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
                std::array<Vec3, 3> corners;
                for (std::size_t k = 0; k < 3; ++k)
                    corners.at(k) = ApplyToPoint(toFace, mesh.vertices[mesh.indices[t + k]].position);
                const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
                for (const Vec3& inFace :
                     {corners[0], corners[1], corners[2], (corners[0] + corners[1]) / 2.0f,
                      (corners[1] + corners[2]) / 2.0f, (corners[2] + corners[0]) / 2.0f, middle}) {
                    const Vec3 at = ApplyToPoint(head.transform.LocalToWorld(), inFace) + kOffTheMiddle;
                    const bool beforeOrOver =
                        RayHits(at, kForward, over, cloth.indices) || RayHits(at, -kUp, over, cloth.indices);
                    if (inFace.z < -0.03f && beforeOrOver && !RayHits(at, -kForward, over, cloth.indices)) {
                        if (shows++ < 3)
                            ADD_FAILURE() << "hair shows through the veil at " << testing::PrintToString(inFace);
                        break;
                    }
                }
            }
            // Its top corners, over the temples, lie on the hair there, and do not stand off beside it: the first of
            // its points is one, and the other is the one nearest its mirror image, which over a hair parted to one
            // side lies nearer or further out.
            std::vector<Vec3> wholeHair;
            for (const Vertex& vertex : whole->vertices) wholeHair.push_back(ApplyToPoint(toFace, vertex.position));
            const Mat4 veilToFace = glm::inverse(head.transform.LocalToWorld()) * veil.transform.LocalToWorld();
            const Vec3 first = ApplyToPoint(veilToFace, cloth.vertices.front().position);
            const Vec3 mirror{-first.x, first.y, first.z};
            Vec3 other = first;
            for (const Vertex& vertex : cloth.vertices) {
                const Vec3 at = ApplyToPoint(veilToFace, vertex.position);
                if (glm::distance(at, mirror) < glm::distance(other, mirror)) other = at;
            }
            // Beside the hair, out from the head's upright middle: at the temples that is sideways, and further back,
            // where a veil that hangs between twin tails has its corners, it is back and out.
            for (const Vec3& at : {first, other}) {
                const Vec3 out = Normalized(Vec3{at.x, 0, at.z - kHeadMiddle});
                EXPECT_TRUE(RayHits(at - out * kCornerOnTheHair, out, wholeHair, whole->indices))
                    << "a top corner of the veil stands off the hair at " << testing::PrintToString(at);
            }
            // Nothing of it sticks up over the crown, in profile or from behind, as a horn would: it lies on the hair.
            float crown = -1e9f, highest = -1e9f;
            for (const Vec3& at : wholeHair) crown = std::max(crown, at.y);
            for (const Vertex& vertex : cloth.vertices)
                highest = std::max(highest, ApplyToPoint(veilToFace, vertex.position).y);
            EXPECT_LT(highest, crown + kOverTheCrown) << "the veil sticks up over the crown";
            // Nor does any of the hair that it covers stand up over it, as a tuft sprung from the crown would.
            float hairHighest = -1e9f;
            for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
                if (drawn[i]) hairHighest = std::max(hairHighest, ApplyToPoint(toFace, mesh.vertices[i].position).y);
            EXPECT_LT(hairHighest, highest + kVeilThickness) << "hair stands up over the veil";
            // From behind, its top edge is the outline of the head across the crown: no hair of the crown stands up
            // over it there, in the middle or toward either side, where the hair further forward is higher than at the
            // back. A fringe swept up in front of the crown may.
            std::map<int, float> veilTop;
            std::map<int, Vec3> hairTop;
            const auto slot = [&](float x) { return static_cast<int>(std::floor(x / kAcrossTheCrown)); };
            for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
                if (const Vec3 at = ApplyToPoint(toFace, mesh.vertices[i].position);
                    drawn[i] && std::abs(at.x) < kCrownWidth && at.z < kCrownFront) {
                    Vec3& top = hairTop.try_emplace(slot(at.x), Vec3{0, -1e9f, 0}).first->second;
                    if (at.y > top.y) top = at;
                }
            // Along its edges, for a strip may fall between two of its points.
            for (std::size_t t = 0; t + 2 < cloth.indices.size(); t += 3)
                for (std::size_t k = 0; k < 3; ++k) {
                    const Vec3 from = ApplyToPoint(veilToFace, cloth.vertices[cloth.indices[t + k]].position);
                    const Vec3 to = ApplyToPoint(veilToFace, cloth.vertices[cloth.indices[t + (k + 1) % 3]].position);
                    for (int step = 0; step <= kAlongAnEdge; ++step) {
                        const Vec3 at = Lerp(from, to, static_cast<float>(step) / kAlongAnEdge);
                        float& top = veilTop.try_emplace(slot(at.x), -1e9f).first->second;
                        top = std::max(top, at.y);
                    }
                }
            int showsOver = 0;
            for (const auto& [x, top] : hairTop) {
                // Beside its nearest point: over the crown it goes straight from one point to the next.
                const float edge = std::max({veilTop[x - 1], veilTop[x], veilTop[x + 1]});
                if (top.y > edge + kVeilThickness && showsOver++ == 0)
                    ADD_FAILURE() << "from behind, hair stands up over the veil's top edge by " << top.y - edge
                                  << " at " << testing::PrintToString(top);
            }
            EXPECT_EQ(shows, 0);
            // Below the shoulders it hangs down the back, no further out to either side than the outside of the
            // shoulders and the depth of its folds: reaching round past them, it stood out beside the cheeks from in
            // front and hung beside the arms in a box wider than the body.
            constexpr float kFoldsAndFall = 0.045f;
            const float shoulders =
                std::max(BoneOf(body, Bone::LeftUpperArm).Position().y, BoneOf(body, Bone::RightUpperArm).Position().y);
            const SceneObject& suit = *body.FindChild("Mesh");
            float outside = 0, widest = 0;
            for (const Vertex& vertex : suit.Get<SkinnedModel>()->GetMesh()->vertices)
                if (const Vec3 at = ApplyToPoint(suit.transform.LocalToWorld(), vertex.position);
                    std::abs(at.y - shoulders) < 0.01f)
                    outside = std::max(outside, std::abs(at.x));
            for (const Vec3& at : over)
                if (at.y < shoulders) widest = std::max(widest, std::abs(at.x));
            EXPECT_LT(widest, outside + kFoldsAndFall) << "the veil stands out past the shoulders";
            EXPECT_TRUE(RayHits(back, -kForward, over, cloth.indices)) << "the veil is over the back of the head";
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 within{kBackOfTheHead.x * side, kBackOfTheHead.y, kBackOfTheHead.z};
                EXPECT_TRUE(RayHits(ApplyToPoint(head.transform.LocalToWorld(), within) + kOffTheMiddle, -kForward,
                                    over, cloth.indices))
                    << "the veil leaves the back of the head bare at " << testing::PrintToString(within);
            }
            EXPECT_FALSE(RayHits(back - kForward * kOffTheHair, -kForward, over, cloth.indices))
                << "the veil stands off the back of the head";
            // Seen aside, it rounds over the back of the head from the crown down, as cloth laid over it does: round
            // from behind the crown to the back of the head it lies close on the hair, on the whole, and does not run
            // from the crown straight back to stand off the hair behind it, as a board would.
            std::vector<Vec3> clothInFace;
            for (const Vertex& vertex : cloth.vertices)
                clothInFace.push_back(ApplyToPoint(veilToFace, vertex.position));
            std::vector<Vec3> overTheHair;
            for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
                const Vec3 a = ApplyToPoint(toFace, mesh.vertices[mesh.indices[t]].position),
                           b = ApplyToPoint(toFace, mesh.vertices[mesh.indices[t + 1]].position),
                           c = ApplyToPoint(toFace, mesh.vertices[mesh.indices[t + 2]].position);
                for (float u = 0; u <= 1; u += 0.25f)
                    for (float v = 0; u + v <= 1; v += 0.25f) overTheHair.push_back(a + (b - a) * u + (c - a) * v);
            }
            float off = 0;
            int looked = 0;
            for (float degrees = kRoundsFrom; degrees <= kRoundsTo; degrees += 5) {
                const Vec3 way{0, std::cos(Radians(degrees)), -std::sin(Radians(degrees))};
                // How far out the hair reaches that way, by points over its faces near it: a ray might pass between
                // two locks.
                float onHair = 0;
                for (const Vec3& at : overTheHair) {
                    const Vec3 offset = at - kMiddleOfTheHead;
                    const Vec2 across{offset.y, -offset.z};
                    if (std::abs(offset.x) > kBesideTheMiddle ||
                        std::abs(std::atan2(across.y, across.x) - Radians(degrees)) > Radians(kNearTheWay))
                        continue;
                    onHair = std::max(onHair, glm::length(across));
                }
                if (onHair == 0) continue;
                const float along = Meet(kMiddleOfTheHead + way * 0.5f, -way, clothInFace, {}, cloth.indices).along;
                ASSERT_LT(along, 0.5f) << "the veil leaves the hair bare " << degrees << " degrees back from the crown";
                const float onVeil = 0.5f - along;
                off += onVeil - onHair;
                ++looked;
            }
            ASSERT_GT(looked, 0);
            EXPECT_LT(off / static_cast<float>(looked), kRoundsOverTheHair)
                << "the veil stands off the hair behind the crown";
            Destroy(&body);
            RunFrames(1);
        }
}

}  // namespace
}  // namespace kiramo
