#include "content/people/head.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <span>

#include <gmock/gmock.h>

#include "content/people/face.h"
#include "content/people/hair.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "support/ray_hits.h"

namespace kiramo::People {
namespace {

using HeadTest = EngineTest;

constexpr int kTriangleBudget = 1250;
constexpr Color kSkin = Color::Hex(0xFFE0C8);

int Triangles(const SceneObject& object) {
    return static_cast<int>(object.Get<Model>()->GetMesh()->indices.size() / 3);
}

/// Floods a grid of `rows` by `columns` cells, numbered row by row, from those in `open`, four ways round, into every
/// cell that `enters` lets in; `enters` marks what it lets in, so that it is not entered twice.
template <class Enters>
void Flood(int rows, int columns, std::vector<int> open, Enters&& enters) {
    while (!open.empty()) {
        const int i = open.back();
        open.pop_back();
        const int row = i / columns, column = i % columns;
        for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (row + dr < 0 || row + dr >= rows || column + dc < 0 || column + dc >= columns) continue;
            const int next = (row + dr) * columns + column + dc;
            if (enters(next)) open.push_back(next);
        }
    }
}

SceneObject& HeadOn(const HeadLook& look) {
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& head = BuildRig(body, look.build).Find(Bone::Head)->Object();
    return BuildHead(head, look);
}

TEST_F(HeadTest, EveryFaceWearsEveryStyleOfItsBuildWithinTheBudget) {
    int most = 0;
    for (const Build build : kBuilds)
        for (int face = 0; face < FaceCount(build); ++face)
            for (int hair = 0; hair < HairStyleCount(build); ++hair) {
                SCOPED_TRACE(testing::Message() << BuildName(build) << " face " << face << " hair " << hair);
                SceneObject& head = HeadOn({.build = build, .face = face, .hair = hair});
                ASSERT_EQ(head.name, "face");
                const Ref<SceneObject> pupil = head.FindChild("pupil"), locks = head.FindChild("hair");
                ASSERT_TRUE(pupil && locks);
                const int triangles = Triangles(head) + Triangles(*pupil) + Triangles(*locks);
                EXPECT_LE(triangles, kTriangleBudget);
                most = std::max(most, triangles);
            }
    EXPECT_GT(most, 0);
    EXPECT_GE(FaceCount(Build::Boy), 3);
    EXPECT_GE(FaceCount(Build::Girl), 2);
    EXPECT_GE(HairStyleCount(Build::Boy), 9);
    EXPECT_GE(HairStyleCount(Build::Girl), 18);
    EXPECT_THROW(HeadOn({.build = Build::Girl, .face = FaceCount(Build::Girl)}), std::out_of_range);
    EXPECT_THROW(HeadOn({.build = Build::Boy, .hair = -1}), std::out_of_range);
}

TEST_F(HeadTest, HairCoversTheBackOfTheHeadBehindTheEarsAndDownToTheNape) {
    // Seen from behind, from aside or from anywhere between, no style shows the skull through its hair, on any face
    // that wears it: a point of the skull behind the ears, above the hairline, or anywhere round the crown, has hair
    // straight out from it. Each face's skull is carried to where the style is grown as the game places the hair.
    constexpr float kAboveTheLine = 0.015f, kBelowTheCrown = 0.02f, kCrownBand = 0.045f, kCrownTop = 0.004f;
    constexpr float kEyeLine = 0.035f;
    const Vec3 skullMiddle{0, 0.05f, -0.005f};
    for (const Build build : kBuilds)
        for (int style = 0; style < HairStyleCount(build); ++style) {
            const Hair::Style look = Hair::StyleOf(build, style);
            const MeshPtr hair = Hair::Grow(HeadShape::Of(build), look).Build();
            std::vector<Vec3> points;
            for (const Vertex& vertex : hair->vertices) points.push_back(vertex.position);
            for (int face = 0; face < FaceCount(build); ++face) {
                SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style << " face " << face);
                const Mat4 toGrown = Hair::PlacementOf(build, style, 0).Matrix() *
                                     glm::inverse(Hair::PlacementOf(build, style, face).Matrix()) *
                                     FaceShiftOf(build, face).Matrix();
                const HeadShape head = FaceHeadShape(build, face);
                const Vec3 middle = ApplyToPoint(toGrown, skullMiddle);
                int bare = 0;
                const auto check = [&](float y, float around) {
                    const Vec3 skin = ApplyToPoint(toGrown, head.Point(y, around));
                    if (!RayHits(skin, Normalized(skin - middle), points, hair->indices) && bare++ < 3)
                        ADD_FAILURE() << "bare skull " << around << " degrees round at height " << y;
                };
                for (float around = 125; around < 240; around += 10) {
                    // Behind the ears the hairline is as low as over them; toward the middle of the back, at the nape.
                    const float toTheBack = std::clamp((std::abs(around - 180) - 45) / -45.0f + 1, 0.0f, 1.0f);
                    const float lowest = std::max(look.hairline.side, look.hairline.back) * (1 - toTheBack) +
                                         look.hairline.back * toTheBack + kAboveTheLine;
                    for (float y = lowest; y < head.Crown() - kBelowTheCrown; y += 0.01f) check(y, around);
                }
                // Round the crown, finely, where a skull that stands higher than the one the hair was grown on would
                // come out through it in a pinhole between the locks.
                // Above the forehead's hairline, stretched as the style is for a taller crown.
                const float stretch = (head.Crown() - kEyeLine) / (HeadShape::Of(Build::Boy).Crown() - kEyeLine);
                const float forehead = kEyeLine + (look.hairline.front - kEyeLine) * stretch + kAboveTheLine;
                for (float around = 0; around < 360; around += 5)
                    for (float y = std::max(head.Crown() - kCrownBand, forehead); y < head.Crown() - kCrownTop;
                         y += 0.004f)
                        check(y, around);
                EXPECT_EQ(bare, 0);
            }
        }
}

TEST_F(HeadTest, FromBehindNoSliverOfAnEarShowsBesideTheHair) {
    // Where the hair comes down over an ear, it hides it from behind too, on every face that wears the style: between
    // the locks that stand out over it and the head, its rim showed in a pink sliver.
    for (const Build build : {Build::Boy, Build::Girl})
        for (int style = 0; style < HairStyleCount(build); ++style) {
            const MeshPtr hair = Hair::Grow(HeadShape::Of(build), Hair::StyleOf(build, style)).Build();
            for (int face = 0; face < FaceCount(build); ++face) {
                SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style << " face " << face);
                const Mat4 toGrown = Hair::PlacementOf(build, style, 0).Matrix() *
                                     glm::inverse(Hair::PlacementOf(build, style, face).Matrix());
                const MeshPtr skin = BuildFaceMesh(build, face, kSkin, kSkin);
                std::vector<Vec3> points, skinPoints;
                for (const Vertex& vertex : hair->vertices) points.push_back(vertex.position);
                for (const Vertex& vertex : skin->vertices)
                    skinPoints.push_back(ApplyToPoint(toGrown, vertex.position));
                int shown = 0;
                for (const Vec3& ear : EarPointsOf(build, face))
                    for (const float side : {1.0f, -1.0f}) {
                        const Vec3 at = ApplyToPoint(toGrown, ear * Vec3{side, 1, 1});
                        // Only where the hair comes down over it: short hair may leave the ear bare below it.
                        if (!RayHits(at, {side, 0, 0}, points, hair->indices)) continue;
                        const Vec3 from = at - kForward * 1e-4f;
                        if (RayHits(from, -kForward, points, hair->indices) ||
                            RayHits(from, -kForward, skinPoints, skin->indices))
                            continue;
                        if (shown++ < 3) ADD_FAILURE() << "the ear shows at " << at.x << ", " << at.y << ", " << at.z;
                    }
                EXPECT_EQ(shown, 0);
            }
        }
}

TEST_F(HeadTest, HairFallingLooseDownTheBackCoversTheNapeFromBehindAndAside) {
    // Where a style's locks fall loose past the nape, with nothing tied there, no skin shows between them at the
    // hairline, seen from behind or three quarters behind, but for the odd point at a lock's edge.
    constexpr float kPastTheNape = 0.04f, kAboutTheLine = 0.03f;
    int styles = 0;
    for (const Build build : kBuilds) {
        const HeadShape head = HeadShape::Of(build);
        for (int style = 0; style < HairStyleCount(build); ++style) {
            const Hair::Style look = Hair::StyleOf(build, style);
            const bool loose = look.tails.empty() && std::ranges::any_of(look.fans, [&](const Hair::Fan& fan) {
                                   return fan.from < 180 && fan.to > 180 && fan.tuck < 0.5f &&
                                          fan.tipY < look.hairline.back - kPastTheNape;
                               });
            if (!loose) continue;
            ++styles;
            SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style);
            const MeshPtr hair = Hair::Grow(head, look).Build();
            std::vector<Vec3> points;
            for (const Vertex& vertex : hair->vertices) points.push_back(vertex.position);
            int bare = 0, seen = 0;
            for (const float view : {145.0f, 180.0f, 215.0f}) {
                const Vec3 toViewer{std::sin(Radians(view)), 0, std::cos(Radians(view))};
                for (float around = 150; around <= 210; around += 5)
                    for (float y = look.hairline.back - kAboutTheLine; y <= look.hairline.back + kAboutTheLine;
                         y += 0.005f) {
                        const Vec3 skin = head.Point(y, around);
                        if (glm::dot(Normalized(Vec3{skin.x, 0, skin.z}), toViewer) < 0.2f) continue;
                        ++seen;
                        bare += !RayHits(skin + toViewer * 0.0005f, toViewer, points, hair->indices);
                    }
            }
            EXPECT_LE(bare, seen / 16) << bare << " of " << seen << " points of the nape show";
            // Below the nape, down to a little above the ends of its locks at the back, the fall of it is whole from
            // behind: no slit between two locks shows the neck or the back through it.
            float ends = 1;
            for (const Hair::Fan& fan : look.fans)
                if (fan.from < 180 && fan.to > 180) ends = std::min(ends, fan.tipY);
            constexpr float kAboveTheEnds = 0.02f, kAcross = 0.05f;
            int slits = 0, behind = 0;
            for (float y = look.hairline.back - kAboutTheLine; y > ends + kAboveTheEnds; y -= 0.01f)
                for (float x = -kAcross; x <= kAcross + 1e-4f; x += 0.01f) {
                    ++behind;
                    const bool slit = !RayHits({x, y, -0.02f}, -kForward, points, hair->indices);
                    if (slit && slits++ < 3) ADD_FAILURE() << "the back shows between the locks at " << x << ", " << y;
                }
            EXPECT_EQ(slits, 0) << slits << " of " << behind << " points down the back show between the locks";
        }
    }
    EXPECT_GE(styles, 6);
}

TEST_F(HeadTest, LongHairFallsByTheNeckToTheShoulderBeforeItBendsBack) {
    // Seen from aside, long hair that falls loose down the back comes down close behind the ear and by the neck to
    // the shoulder: it does not slant back from under the ear in one run, leaving a wedge of the neck bare in profile.
    constexpr float kOverTheShoulder = -0.085f;
    int styles = 0;
    const HeadShape head = HeadShape::Of(Build::Girl);
    for (int style = 0; style < HairStyleCount(Build::Girl); ++style) {
        const Hair::Style look = Hair::StyleOf(Build::Girl, style);
        const bool loose = look.tails.empty() && std::ranges::any_of(look.fans, [](const Hair::Fan& fan) {
                               return fan.from < 180 && fan.to > 180 && fan.tuck == 0 && fan.tipY < -0.25f;
                           });
        if (!loose) continue;
        ++styles;
        SCOPED_TRACE(testing::Message() << "girl hair " << style);
        const MeshPtr hair = Hair::Grow(head, look).Build();
        std::vector<Vec3> points;
        for (const Vertex& vertex : hair->vertices) points.push_back(vertex.position);
        for (const float z : {-0.02f, -0.04f})
            for (const float side : {1.0f, -1.0f}) {
                const Vec3 toViewer{side, 0, 0};
                EXPECT_TRUE(RayHits(Vec3{0, kOverTheShoulder, z}, toViewer, points, hair->indices))
                    << "the neck shows at depth " << z << " from the " << (side > 0 ? "right" : "left");
            }
    }
    EXPECT_GE(styles, 4);
}

TEST_F(HeadTest, FacesSitWhereTheGameFitsThemAndPupilsShareAMaterialBySex) {
    SceneObject& boy = HeadOn({.build = Build::Boy, .face = 1});
    EXPECT_THAT(boy.transform.LocalPosition(), IsNear(Vec3{0, -0.022f, -0.016f}));
    EXPECT_NEAR(boy.transform.LocalScale().x, 0.96f, 1e-5f);
    SceneObject& girl = HeadOn({.build = Build::Girl, .hair = 7});
    EXPECT_THAT(girl.transform.LocalPosition(), IsNear(ProportionsOf(Build::Girl).face));
    EXPECT_THAT(girl.FindChild("hair")->transform.LocalPosition(), IsNear(Vec3{0, -1.593f, 0}));

    const auto pupils = [](const SceneObject& face) { return face.FindChild("pupil")->Get<Model>()->GetMaterial(); };
    SceneObject& man = HeadOn({.build = Build::Man, .face = 2});
    SceneObject& woman = HeadOn({.build = Build::Woman});
    SceneObject& player = HeadOn({.build = Build::Girl, .playable = true});
    EXPECT_EQ(pupils(boy), pupils(man));
    EXPECT_EQ(pupils(girl), pupils(woman));
    EXPECT_NE(pupils(girl), pupils(boy));
    EXPECT_NE(pupils(player), pupils(girl));
    EXPECT_TRUE(pupils(girl)->recolor.has_value());
    // Each head's hair can be recoloured alone.
    EXPECT_NE(girl.FindChild("hair")->Get<Model>()->GetMaterial(),
              woman.FindChild("hair")->Get<Model>()->GetMaterial());
}

TEST(FaceShapes, EveryShapeTheGameNamesMovesTheFace) {
    const std::vector<std::string> face{"EyeSmile",    "EyeClose",      "EyeBigOpen",   "Eyeanger",  "MouthSmile",
                                        "MouthOpen",   "MouthClose",    "MouthAfraid",  "MouthGrin", "EyeBrowAnger",
                                        "EyeBrowDown", "EyeBrowAfraid", "EyeBrowAnger2"};
    const std::vector<std::string> pupil{"EyeSmall", "EyeBig", "EyeSlim", "EyeFat"};
    const auto farthest = [](const Mesh& mesh, const std::string& name) -> std::optional<float> {
        for (const BlendShape& shape : mesh.shapes)
            if (shape.name == name) {
                float most = 0;
                for (const Vec3& offset : shape.offsets) most = std::max(most, glm::length(offset));
                return most;
            }
        return std::nullopt;
    };
    for (const Build build : kBuilds)
        for (int index = 0; index < FaceCount(build); ++index) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " face " << index);
            const MeshPtr faceMesh = BuildFaceMesh(build, index, kSkin, kWhite);
            const MeshPtr pupilMesh = BuildPupilMesh(build, index, kWhite);
            for (const std::string& name : face)
                EXPECT_THAT(farthest(*faceMesh, name), testing::Optional(testing::Gt(0.002f))) << name;
            for (const std::string& name : pupil)
                EXPECT_THAT(farthest(*pupilMesh, name), testing::Optional(testing::Gt(0.001f))) << name;
            // The game resets the face through the pupils' first shape.
            EXPECT_EQ(pupilMesh->shapes.at(0).name, "EyeSmall");
        }
}

/// What is seen first, looking straight back at the face at (x, y): its colour, or none.
std::optional<Pixel> SeenAt(const std::vector<MeshPtr>& meshes, const Vec2& at) {
    std::optional<Pixel> seen;
    float nearest = -1;
    for (const MeshPtr& mesh : meshes)
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const Vertex& a = mesh->vertices[mesh->indices[i]];
            const Vec3 p = a.position, q = mesh->vertices[mesh->indices[i + 1]].position,
                       r = mesh->vertices[mesh->indices[i + 2]].position;
            const auto cross = [](const Vec2& u, const Vec2& v) { return u.x * v.y - u.y * v.x; };
            const float area = cross(Vec2(q - p), Vec2(r - p));
            if (std::abs(area) < 1e-12f) continue;
            const float u = cross(Vec2(r - p), at - Vec2(p)) / -area, v = cross(Vec2(q - p), at - Vec2(p)) / area;
            if (u < 0 || v < 0 || u + v > 1) continue;
            const float z = p.z + u * (q.z - p.z) + v * (r.z - p.z);
            if (z > nearest) {
                nearest = z;
                seen = a.color;
            }
        }
    return seen;
}

MeshPtr Shaped(const MeshPtr& mesh, const std::vector<std::pair<std::string, float>>& weights) {
    SceneObject& holder = SceneObject::Create("Shaped");
    Model& model = holder.Add<Model>(mesh);
    for (const auto& [name, weight] : weights) model.SetShapeWeight(model.FindShape(name), weight);
    return model.ShapedMesh();
}

bool IsWhite(const std::optional<Pixel>& seen) {
    return seen && seen->r > 200 && seen->g > 200 && seen->b > 200 && seen->b >= seen->r;
}

TEST_F(HeadTest, ShutEyesShowNeitherWhiteNorIris) {
    const Pixel skin = Pixel::From(kSkin);
    const Color iris = Color::Hex(0x22AA44);
    for (const Build build : kBuilds)
        for (int face = 0; face < FaceCount(build); ++face) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " face " << face);
            const MeshPtr faceMesh = BuildFaceMesh(build, face, kSkin, kWhite);
            const MeshPtr pupils = BuildPupilMesh(build, face, iris);
            const FaceStyle::Eye& eye = FaceStyleOf(build, face).eye;
            const FaceSpaceShift shift = FaceShiftOf(build, face);
            const auto onFace = [&](const Vec2& at) { return Vec2(shift({at, 0})); };
            // Points across the opening: the middle of the iris, and the white to either side of it.
            std::vector<Vec2> opening;
            for (const float across : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f})
                for (const float up : {-0.2f, 0.0f, 0.25f})
                    opening.push_back(onFace(eye.center + Vec2{across * eye.width, up * eye.height}));

            // Open, the iris shows in the middle and the white beside it; without pupils, white eyes.
            EXPECT_NE(SeenAt({faceMesh, pupils}, onFace(eye.center)), skin);
            const float besideIris = (eye.iris.x + eye.width) / 4 + 0.02f * eye.width;
            EXPECT_TRUE(IsWhite(SeenAt({faceMesh, pupils}, onFace(eye.center + Vec2{besideIris, 0}))));
            EXPECT_TRUE(IsWhite(SeenAt({faceMesh}, onFace(eye.center))));

            for (const auto& weights : std::vector<std::vector<std::pair<std::string, float>>>{
                     {{"EyeClose", 100}}, {{"EyeSmile", 100}}, {{"EyeSmile", 40}, {"EyeClose", 60}}}) {
                SCOPED_TRACE(weights.front().first);
                const MeshPtr shut = Shaped(faceMesh, weights);
                for (const Vec2& at : opening)
                    for (const Vec2& side : {at, Vec2{-at.x, at.y}}) {
                        const std::optional<Pixel> seen = SeenAt({shut, pupils}, side);
                        ASSERT_TRUE(seen);
                        EXPECT_GT(seen->r, seen->g) << "white or iris at " << side.x << ", " << side.y;
                    }
            }
        }
}

TEST(FaceShapes, TheFaceTurnsToTheFrontForTheLightSoNoShadeCrossesIt) {
    // The figures' light is two-toned: a skin normal that turns far aside anywhere on the face sets a hard shade there.
    // Over the brow that holds out to the temples: with the face turned from the sun, the side of the forehead under
    // a fringe went into shade alone, as a patch cut off square by the hair.
    // Above the eyes and beside them, out to the temples, the brow may face up, under the light, but no further aside
    // than this.
    constexpr float kBrowFrom = 0.05f, kBrowSides = 0.085f, kBrowAside = 0.62f;
    for (const Build build : kBuilds)
        for (int face = 0; face < FaceCount(build); ++face) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " face " << face);
            const MeshPtr mesh = BuildFaceMesh(build, face, kSkin, kWhite);
            const FaceSpaceShift shift = FaceShiftOf(build, face);
            int onFace = 0;
            for (const Vertex& vertex : mesh->vertices) {
                const Vec3 at = (vertex.position - shift.offset) / shift.scale;
                if (at.y > kBrowFrom && at.y < 0.11f && std::abs(at.x) > 0.07f && std::abs(at.x) < kBrowSides &&
                    at.z > 0.06f) {
                    EXPECT_LT(std::abs(vertex.normal.x), kBrowAside) << "beside the brow at " << at.x << ", " << at.y;
                }
                if (std::abs(at.x) > 0.07f || at.y < -0.06f || at.y > 0.11f || at.z < 0.06f) continue;
                // The nose alone keeps its own shade, as a small mark.
                const float nose = FaceStyleOf(build, face).noseHeight;
                if (std::abs(at.x) < 0.008f && at.y > nose - 0.004f && at.y < nose + 0.025f) continue;
                ++onFace;
                EXPECT_GT(vertex.normal.z, 0.75f) << at.x << ", " << at.y;
            }
            EXPECT_GT(onFace, 50);
        }
}

/// How far forward the outline of a mesh reaches at height `y`, seen from aside.
float OutlineAt(const std::vector<Vec3>& points, const std::vector<std::uint32_t>& triangles, float y) {
    for (float z = 0.16f; z > 0; z -= 0.0005f)
        if (RayHits({1, y, z}, {-1, 0, 0}, points, triangles)) return z;
    return 0;
}

TEST(FaceShapes, InProfileTheNoseStandsOutOfTheFaceAndTheJawIsLitAsTheCheeksAre) {
    // From aside a face is its outline: a nose no further out than the lashes leaves it flat, and an eye as far
    // forward as the middle of the face sits on its edge like a sticker. A brow stands out over the eyes, the bridge
    // in front of them, and the lips and the chin below. And the jaw's sides must face out as the cheeks do: turned
    // down for the light, they set a band of shade along it in profile and a wedge under the near cheek from three
    // quarters.
    for (const Build build : kBuilds)
        for (int face = 0; face < FaceCount(build); ++face) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " face " << face);
            const MeshPtr mesh = BuildFaceMesh(build, face, kSkin, kWhite);
            const FaceSpaceShift shift = FaceShiftOf(build, face);
            const FaceStyle& style = FaceStyleOf(build, face);
            const HeadShape head = FaceHeadShape(build, face);
            float nose = 0;
            int jaw = 0;
            for (const Vertex& vertex : mesh->vertices) {
                const Vec3 at = (vertex.position - shift.offset) / shift.scale;
                if (std::abs(at.x) < 0.003f && std::abs(at.y - style.noseHeight) < 0.006f)
                    nose = std::max(nose, at.z - head.FrontZ(0, at.y));
                if (at.y > head.Chin() + 0.012f && at.y < style.mouthHeight && std::abs(at.x) > 0.035f &&
                    std::abs(head.Clearance(at)) < 0.0015f) {
                    ++jaw;
                    EXPECT_GT(vertex.normal.y, -0.45f) << at.x << ", " << at.y << ", " << at.z;
                }
            }
            EXPECT_GT(nose, 0.015f);
            EXPECT_GT(jaw, 4);

            std::vector<Vec3> points;
            for (const Vertex& vertex : mesh->vertices)
                points.push_back((vertex.position - shift.offset) / shift.scale);
            const EyeRegion eyes = EyeRegionOf(build, face);
            const Rect eyeArea{(eyes.area.min - Vec2(shift.offset)) / Vec2(shift.scale),
                               (eyes.area.max - Vec2(shift.offset)) / Vec2(shift.scale)};
            float eyeFront = 0;
            for (const Vec3& at : points)
                if (eyeArea.Contains(Vec2(at)) && std::abs(at.x) > 0.015f) eyeFront = std::max(eyeFront, at.z);
            const auto standsOut = [&](float y) { return OutlineAt(points, mesh->indices, y) - head.FrontZ(0, y); };
            EXPECT_GT(OutlineAt(points, mesh->indices, style.eye.center.y), eyeFront + 0.0035f)
                << "the eyes are not set in";
            // Nor may any line drawn by the eyes, lashes and brows come up to the outline at its own height: lashes on
            // the edge of a profile poke out past it.
            std::vector<std::uint32_t> skin;
            for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3)
                if (std::ranges::all_of(std::span(mesh->indices).subspan(t, 3), [&](std::uint32_t corner) {
                        return mesh->vertices[corner].color == Pixel::From(kSkin);
                    }))
                    skin.insert(skin.end(), mesh->indices.begin() + t, mesh->indices.begin() + t + 3);
            const float browsTop = style.eye.center.y + style.eye.height * style.eye.upperShare + style.brow.above +
                                   style.brow.arch + style.brow.thickness;
            float nearest = 1;
            Vec3 worst{};
            for (std::size_t v = 0; v < points.size(); ++v) {
                const Vec3& at = points[v];
                if (std::abs(at.x) < 0.012f || at.y < eyeArea.min.y || at.y > browsTop ||
                    mesh->vertices[v].color == Pixel::From(kSkin))
                    continue;
                if (const float behind = OutlineAt(points, skin, at.y) - at.z; behind < nearest) {
                    nearest = behind;
                    worst = at;
                }
            }
            EXPECT_GT(nearest, 0.002f) << "a line on the outline at " << worst.x << ", " << worst.y << ", " << worst.z;
            const float lidTop = style.eye.center.y + style.eye.height * (style.eye.upperShare + 0.5f);
            EXPECT_GT(standsOut(lidTop), 0.003f) << "no brow";
            EXPECT_GT(standsOut(style.mouthHeight + 0.0045f), 0.004f) << "no upper lip";
            const float lowerLip = style.mouthHeight - 0.0055f, chin = head.Chin() + 0.013f;
            EXPECT_GT(standsOut(lowerLip), 0.004f) << "no lower lip";
            EXPECT_GT(standsOut(chin), 0.005f) << "no chin";
            // Lip and chin are two rounds, with the face going in between them, and not one slope.
            const auto outline = [&](float y) { return OutlineAt(points, mesh->indices, y); };
            EXPECT_LT(outline((lowerLip + chin) / 2), Lerp(outline(lowerLip), outline(chin), 0.5f) - 0.001f)
                << "lip and chin run together";
            // Nor does the face fall back from the mouth to the chin in a long slant: the chin comes forward under it.
            EXPECT_LT(outline(style.mouthHeight) - outline(head.Chin() + 0.006f), 0.017f) << "a receding chin";

            // The nose is lit as the face round it, and not as a little wedge of its own, which in profile stood out
            // of the shaded edge of the face as a pale spike.
            int noseCorners = 0;
            for (const Vertex& vertex : mesh->vertices) {
                const Vec3 at = (vertex.position - shift.offset) / shift.scale;
                if (std::abs(at.x) > 0.008f || std::abs(at.y - style.noseHeight) > 0.006f ||
                    at.z - head.FrontZ(at.x, at.y) < 0.005f)
                    continue;
                ++noseCorners;
                const Vec3 face = head.SmoothNormal({at.x, at.y, head.FrontZ(at.x, at.y)});
                EXPECT_GT(glm::dot(vertex.normal, face), 0.9f) << "the nose at " << at.x << ", " << at.y;
            }
            EXPECT_GT(noseCorners, 0);
        }
}

TEST_F(HeadTest, NoShapeAloneLeavesTheEyesBlank) {
    // Only hiding the pupils gives white eyes; no expression may, or a face would stare blankly mid-talk.
    const Color iris = Color::Hex(0x22AA44);
    const std::vector<std::pair<std::string, bool>> shapes{
        {"EyeBigOpen", false}, {"Eyeanger", false}, {"EyeSmall", true},    {"EyeBig", true},
        {"EyeSlim", true},     {"EyeFat", true},    {"EyeBrowDown", false}};
    for (const Build build : kBuilds)
        for (int face = 0; face < FaceCount(build); ++face) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " face " << face);
            const MeshPtr faceMesh = BuildFaceMesh(build, face, kSkin, kWhite);
            const MeshPtr pupils = BuildPupilMesh(build, face, iris);
            const FaceStyle::Eye& eye = FaceStyleOf(build, face).eye;
            // The iris may shrink, but still spans most of its own width at rest.
            const FaceSpaceShift shift = FaceShiftOf(build, face);
            const Vec2 irisMiddle = eye.center + Vec2{0.02f * eye.width, 0.06f * eye.height};
            for (const auto& [name, onPupils] : shapes) {
                const MeshPtr shapedFace = onPupils ? faceMesh : Shaped(faceMesh, {{name, 100}});
                const MeshPtr shapedPupils = onPupils ? Shaped(pupils, {{name, 100}}) : pupils;
                for (const float across : {-0.6f, 0.0f, 0.6f}) {
                    const Vec2 at = Vec2(shift({irisMiddle + Vec2{across * eye.iris.x / 2, 0}, 0}));
                    EXPECT_FALSE(IsWhite(SeenAt({shapedFace, shapedPupils}, at))) << name << " at " << across;
                }
            }
        }
}

/// Whether a point is within a closed mesh: a line from it crosses the surface an odd number of times.
bool Inside(const Mesh& mesh, const Vec3& point) {
    int crossings = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 p = mesh.vertices[mesh.indices[i]].position, q = mesh.vertices[mesh.indices[i + 1]].position,
                   r = mesh.vertices[mesh.indices[i + 2]].position;
        // Along +x: where does the line at (y, z) pass the triangle?
        const auto cross = [](const Vec2& u, const Vec2& v) { return u.x * v.y - u.y * v.x; };
        const Vec2 at{point.y, point.z}, a{p.y, p.z}, b{q.y, q.z}, c{r.y, r.z};
        const float area = cross(b - a, c - a);
        if (std::abs(area) < 1e-12f) continue;
        const float u = cross(at - a, c - a) / area, v = cross(b - a, at - a) / area;
        if (u < 0 || v < 0 || u + v > 1) continue;
        if (p.x + u * (q.x - p.x) + v * (r.x - p.x) > point.x) ++crossings;
    }
    return crossings % 2 == 1;
}

TEST(HeadShapes, TheNeckThatComesUpIntoTheHeadStaysInside) {
    for (const Build build : kBuilds)
        for (int face = 0; face < FaceCount(build); ++face) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " face " << face);
            const MeshPtr skull = FaceHeadShape(build, face).BuildMesh(16).Build();
            for (float y = -0.06f; y <= 0.001f; y += 0.015f)
                for (int side = 0; side < 12; ++side) {
                    const float angle = Radians(30.0f * static_cast<float>(side) + 7);
                    for (const float radius : {0.0f, 0.03f, 0.05f}) {
                        const Vec3 point{radius * std::sin(angle), y, -0.02f + radius * std::cos(angle)};
                        EXPECT_TRUE(Inside(*skull, point)) << point.x << ", " << point.y << ", " << point.z;
                    }
                }
        }
}

TEST(HairStyles, NoLockLiesInTheSkullOrBeforeTheEyes) {
    for (const Build build : kBuilds)
        for (int style = 0; style < HairStyleCount(build); ++style) {
            const MeshPtr hair = Hair::Grow(HeadShape::Of(build), Hair::StyleOf(build, style)).Build();
            for (int face = 0; face < FaceCount(build); ++face) {
                SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style << " face " << face);
                // Carried as BuildHead carries it: made for face 0's offsets, placed by this face's.
                const Mat4 toFace = Hair::PlacementOf(build, style, face).Matrix() *
                                    glm::inverse(Hair::PlacementOf(build, style, 0).Matrix());
                const FaceSpaceShift shift = FaceShiftOf(build, face);
                const HeadShape head = FaceHeadShape(build, face);
                const EyeRegion eyes = EyeRegionOf(build, face);
                int inSkull = 0, beforeEyes = 0;
                for (const Vertex& vertex : hair->vertices) {
                    const Vec3 onFace = ApplyToPoint(toFace, vertex.position);
                    inSkull += head.Contains((onFace - shift.offset) / shift.scale);
                    beforeEyes += eyes.area.Contains(Vec2(onFace)) && onFace.z > eyes.frontZ;
                }
                EXPECT_EQ(inSkull, 0);
                EXPECT_EQ(beforeEyes, 0);
            }
        }
}

TEST(HairStyles, LongHairFallsBehindTheShoulders) {
    // Well below the shoulders and out beyond the chest, hair that hung in front would lie down the sleeves.
    constexpr float kWellBelowShoulders = -0.16f, kBeyondChest = 0.13f;
    for (const Build build : kBuilds)
        for (int style = 0; style < HairStyleCount(build); ++style) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style);
            const MeshPtr hair = Hair::Grow(HeadShape::Of(build), Hair::StyleOf(build, style)).Build();
            int inFront = 0;
            for (const Vertex& vertex : hair->vertices)
                inFront += vertex.position.y < kWellBelowShoulders && std::abs(vertex.position.x) > kBeyondChest &&
                           vertex.position.z > 0;
            EXPECT_EQ(inFront, 0);
        }
}

TEST(HairStyles, HairCutToTheShouldersBesideTheFaceEndsOnThem) {
    // Beside the face and over the ears, a lock that ends about the shoulders' height hangs down to them: swung back
    // behind them at its end, as longer hair is, it slanted back from beside the jaw and opened a wedge of sky between
    // the cheek and the hair; laid forward down the chest, it jutted out across the neck in profile.
    constexpr float kEndsByTheShoulders = -0.125f, kBesideTheFace = -0.02f, kMostBack = 0.04f, kMostForward = 0.03f;
    for (const Build build : kBuilds)
        for (int style = 0; style < HairStyleCount(build); ++style) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style);
            const Hair::SwayingHair hair = Hair::GrowSwaying(HeadShape::Of(build), Hair::StyleOf(build, style));
            for (const Hair::SwayStrand& strand : hair.strands) {
                const std::vector<Vec3>& joints = strand.joints;
                if (joints.front().z < kBesideTheFace || joints.back().y < kEndsByTheShoulders) continue;
                EXPECT_GT(joints.back().z, joints.front().z - kMostBack)
                    << "a lock from " << testing::PrintToString(joints.front()) << " ends back at "
                    << testing::PrintToString(joints.back());
                EXPECT_LT(joints.back().z, joints.front().z + kMostForward)
                    << "a lock from " << testing::PrintToString(joints.front()) << " ends forward at "
                    << testing::PrintToString(joints.back());
            }
        }
}

TEST(HairStyles, TailsTiedBehindTheEarsCurveDownBehindTheShouldersWithoutKinking) {
    // The chain each tail, plait and long lock sways on follows it from where it leaves the head to its tip. Seen from
    // behind, one that hangs from behind the ears stays within the shoulders' breadth, and along it no bone turns
    // sharply from the one before: it bends over the nape in a curve and does not kink out past the back in a step.
    constexpr float kShoulderBreadth = 0.135f, kSharpestTurn = 50;
    for (const Build build : {Build::Boy, Build::Girl})
        for (int style = 0; style < HairStyleCount(build); ++style) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style);
            const Hair::SwayingHair hair = Hair::GrowSwaying(HeadShape::Of(build), Hair::StyleOf(build, style));
            for (const Hair::SwayStrand& strand : hair.strands) {
                const std::vector<Vec3>& joints = strand.joints;
                if (joints.front().z > -0.02f || joints.back().y > -0.1f) continue;
                for (const Vec3& joint : joints) EXPECT_LT(std::abs(joint.x), kShoulderBreadth);
                for (std::size_t i = 2; i < joints.size(); ++i) {
                    const Vec3 before = Normalized(joints[i - 1] - joints[i - 2]),
                               after = Normalized(joints[i] - joints[i - 1]);
                    EXPECT_LT(Degrees(std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f))), kSharpestTurn)
                        << "bone " << i - 1;
                }
            }
        }
}

/// The lowest point of each piece of a mesh, with how far across the piece is near it: pieces are runs of triangles
/// that share corners, wherever those corners lie.
struct PieceEnd {
    float lowest;
    float acrossNearEnd;
};
std::vector<PieceEnd> PieceEnds(const Mesh& mesh, float nearEnd) {
    std::vector<int> parent(mesh.vertices.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    std::map<std::array<long, 3>, int> corners;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 at = mesh.vertices[i].position * 1e5f;
        const auto [found, added] = corners.try_emplace({std::lround(at.x), std::lround(at.y), std::lround(at.z)}, i);
        if (!added) parent[root(static_cast<int>(i))] = root(found->second);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        for (const std::size_t k : {i + 1, i + 2})
            parent[root(static_cast<int>(mesh.indices[k]))] = root(static_cast<int>(mesh.indices[i]));
    std::map<int, std::vector<Vec3>> pieces;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        pieces[root(static_cast<int>(i))].push_back(mesh.vertices[i].position);
    std::vector<PieceEnd> ends;
    for (const auto& [piece, points] : pieces) {
        const float lowest = std::ranges::min(points, {}, &Vec3::y).y;
        float across = 0;
        for (const Vec3& a : points)
            for (const Vec3& b : points)
                if (a.y < lowest + nearEnd && b.y < lowest + nearEnd)
                    across = std::max(across, glm::length(Vec2{a.x - b.x, a.z - b.z}));
        ends.push_back({lowest, across});
    }
    return ends;
}

TEST(HairStyles, LongHairEndsTogetherInBluntEnds) {
    // Long locks that dwindled to needles, or a lock left far longer than the rest, would poke out below the hair.
    constexpr float kLong = -0.15f, kMostUneven = 0.02f, kNearEnd = 0.06f, kLeastEndWidth = 0.4f;
    for (const Build build : kBuilds)
        for (int style = 0; style < HairStyleCount(build); ++style)
            for (const Hair::Fan& fan : Hair::StyleOf(build, style).fans) {
                if (fan.tipY > kLong) continue;
                SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style << " tips " << fan.tipY);
                const Hair::Style alone{.hairline = Hair::StyleOf(build, style).hairline, .fans = {fan}};
                const MeshPtr hair = Hair::Grow(HeadShape::Of(build), alone).Build();
                std::vector<PieceEnd> locks;
                for (const PieceEnd& end : PieceEnds(*hair, kNearEnd))
                    if (end.lowest < kLong + 0.05f) locks.push_back(end);
                ASSERT_EQ(std::ssize(locks), fan.count);
                const auto [longest, shortest] = std::ranges::minmax(locks, {}, &PieceEnd::lowest);
                EXPECT_LE(shortest.lowest - longest.lowest, kMostUneven);
                for (const PieceEnd& lock : locks) EXPECT_GE(lock.acrossNearEnd, kLeastEndWidth * fan.width);
            }
}

TEST(HairStyles, TheBoysFringesCutStraightAcrossComeDownOntoTheBrow) {
    // At its cut edge over the middle of the forehead, the bowl cut's fringe stood as far off it as over the crown,
    // and in profile read as a visor.
    constexpr float kMiddle = 0.02f, kEdge = 0.006f, kMostOff = 0.02f;
    for (const Build build : {Build::Boy, Build::Man})
        for (int style = 0; style < HairStyleCount(build); ++style)
            for (const Hair::Fan& fan : Hair::StyleOf(build, style).fans) {
                if (!fan.blunt || fan.from > 0 || fan.to < 0) continue;
                SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style);
                const HeadShape head = HeadShape::Of(build);
                const Hair::Style alone{.hairline = Hair::StyleOf(build, style).hairline, .fans = {fan}};
                const MeshPtr hair = Hair::Grow(head, alone).Build();
                const auto overTheForehead = [](const Vec3& at) { return std::abs(at.x) < kMiddle && at.z > 0; };
                float edge = 1;
                for (const Vertex& vertex : hair->vertices)
                    if (overTheForehead(vertex.position)) edge = std::min(edge, vertex.position.y);
                float most = 0;
                for (const Vertex& vertex : hair->vertices)
                    if (const Vec3 at = vertex.position; overTheForehead(at) && at.y < edge + kEdge)
                        most = std::max(most, at.z - head.FrontZ(at.x, at.y));
                EXPECT_LT(most, kMostOff);
            }
}

TEST(HairStyles, ATuftOnTheCrownIsALockAndNoSpike) {
    // What the tuft raises over the rest of the hair is broader than it is tall: thin and high, it read as an antenna.
    for (const Build build : kBuilds)
        for (int style = 0; style < HairStyleCount(build); ++style) {
            Hair::Style with = Hair::StyleOf(build, style);
            if (!with.tuft) continue;
            SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style);
            Hair::Style without = with;
            without.tuft = false;
            const HeadShape head = HeadShape::Of(build);
            // Each mesh is held while its vertices are read.
            const MeshPtr bare = Hair::Grow(head, without).Build(), tufted = Hair::Grow(head, with).Build();
            float top = -1;
            for (const Vertex& vertex : bare->vertices) top = std::max(top, vertex.position.y);
            float highest = top, left = 1, right = -1;
            for (const Vertex& vertex : tufted->vertices) {
                if (vertex.position.y <= top) continue;
                highest = std::max(highest, vertex.position.y);
                left = std::min(left, vertex.position.x);
                right = std::max(right, vertex.position.x);
            }
            EXPECT_GE(right - left, highest - top);
            // Seen from the side it grows out of the hair: what of it shows past the hair's outline is all of one
            // piece with that outline, and does not hover over the crown with the sky between.
            constexpr float kStep = 0.001f;
            const auto seen = [&](const Mesh& mesh) {
                std::vector<Vec3> points;
                for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
                return [&mesh, points](float y, float z) {
                    return RayHits({1, y, z}, {-1, 0, 0}, points, mesh.indices);
                };
            };
            const auto hair = seen(*bare), all = seen(*tufted);
            const int rows = static_cast<int>((highest - top + 0.02f) / kStep) + 2, columns = 120;
            const auto yOf = [&](int row) { return top - 0.01f + kStep * static_cast<float>(row); };
            const auto zOf = [&](int column) { return -0.03f + kStep * static_cast<float>(column); };
            // 0 sky, 1 hair, 2 the tuft alone; the tuft's cells are flooded from the hair's.
            std::vector<int> cells(static_cast<std::size_t>(rows * columns));
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    cells[static_cast<std::size_t>(row * columns + column)] = hair(yOf(row), zOf(column))  ? 1
                                                                              : all(yOf(row), zOf(column)) ? 2
                                                                                                           : 0;
            std::vector<int> open;
            for (int i = 0; i < rows * columns; ++i)
                if (cells[static_cast<std::size_t>(i)] == 1) open.push_back(i);
            Flood(rows, columns, std::move(open), [&](int next) {
                int& cell = cells[static_cast<std::size_t>(next)];
                if (cell != 2) return false;
                cell = 1;
                return true;
            });
            EXPECT_EQ(std::ranges::count(cells, 2), 0) << "points of the tuft hover clear of the hair in profile";
        }
}

TEST(HairStyles, InProfileNoSkyShowsThroughTheHairOverTheCrown) {
    // Seen from the side, the hair over the crown is whole within its outline: a row of locks arched off the hair
    // under it showed the sky between them in a slot, shut in by hair all round. Open hollows, as under a bun, are the
    // outline's own, and a tuft's curl may close round the sky (its own test looks at it).
    constexpr float kAboveTheBrow = 0.12f, kStep = 0.001f, kCrownBack = -0.04f, kCrownFront = 0.06f;
    for (const Build build : {Build::Boy, Build::Girl})
        for (int style = 0; style < HairStyleCount(build); ++style) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style);
            Hair::Style look = Hair::StyleOf(build, style);
            look.tuft = false;
            const MeshPtr hair = Hair::Grow(HeadShape::Of(build), look).Build();
            std::vector<Vec3> points;
            float top = 0;
            for (const Vertex& vertex : hair->vertices) {
                points.push_back(vertex.position);
                top = std::max(top, vertex.position.y);
            }
            const int rows = static_cast<int>((top - kAboveTheBrow) / kStep) + 3;
            const int columns = static_cast<int>((kCrownFront - kCrownBack) / kStep) + 1;
            // Sky is flooded in from the edges of the window; what it cannot reach and no hair covers is a hole.
            std::vector<char> sky(static_cast<std::size_t>(rows * columns));
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    sky[static_cast<std::size_t>(row * columns + column)] =
                        !RayHits({1, top + kStep - kStep * static_cast<float>(row),
                                  kCrownBack + kStep * static_cast<float>(column)},
                                 {-1, 0, 0}, points, hair->indices);
            std::vector<char> reached(sky.size());
            std::vector<int> open;
            for (int i = 0; i < rows * columns; ++i) {
                const int row = i / columns, column = i % columns;
                if (sky[static_cast<std::size_t>(i)] && (row == 0 || column == 0 || column == columns - 1)) {
                    reached[static_cast<std::size_t>(i)] = 1;
                    open.push_back(i);
                }
            }
            Flood(rows, columns, std::move(open), [&](int next) {
                const auto cell = static_cast<std::size_t>(next);
                if (!sky[cell] || reached[cell]) return false;
                reached[cell] = 1;
                return true;
            });
            int holes = 0;
            for (int i = 0; i < rows * columns; ++i)
                if (sky[static_cast<std::size_t>(i)] && !reached[static_cast<std::size_t>(i)] && holes++ == 0)
                    ADD_FAILURE() << "the sky shows through at " << kCrownBack + kStep * static_cast<float>(i % columns)
                                  << ", " << top + kStep - kStep * static_cast<float>(i / columns);
            EXPECT_EQ(holes, 0);
        }
}

TEST(HairStyles, FromThreeQuartersLongHairFallsDownTheBackInOneAndNotInSlats) {
    // Below the shoulder blades, seen from three-quarters before or behind, the locks down the back lie over one
    // another as one fall of hair: no sky shows between them across its breadth. Turned edgeways to one another, like
    // the slats of a blind, they showed apart there, and the outermost hung as square-cut planks. A seam of a
    // millimetre or two between two of them is no gap.
    constexpr float kLong = -0.25f, kStep = 0.001f, kReach = 0.3f;
    const std::string kGap = "...";
    constexpr float kHeights[] = {-0.2f, -0.23f, -0.26f};
    for (const Build build : {Build::Girl, Build::Woman})
        for (int style = 0; style < HairStyleCount(build); ++style) {
            const Hair::Style look = Hair::StyleOf(build, style);
            if (std::ranges::none_of(look.fans, [](const Hair::Fan& fan) { return fan.to > 180 && fan.tipY < kLong; }))
                continue;
            const MeshPtr hair = Hair::Grow(HeadShape::Of(build), look).Build();
            std::vector<Vec3> points;
            for (const Vertex& vertex : hair->vertices) points.push_back(vertex.position);
            for (const float yaw : {35.0f, -35.0f, 145.0f, -145.0f}) {
                // Looking toward the head from that side, across a line square to the view.
                const Vec3 toward{-std::sin(Radians(yaw)), 0, -std::cos(Radians(yaw))};
                const Vec3 across = glm::cross(kUp, toward);
                for (const float y : kHeights) {
                    std::string line;
                    for (float u = -kReach; u <= kReach; u += kStep)
                        line += RayHits(Vec3{0, y, 0} + across * u - toward, toward, points, hair->indices) ? '#' : '.';
                    const std::size_t first = line.find('#'), last = line.rfind('#');
                    ASSERT_NE(first, std::string::npos) << BuildName(build) << " hair " << style << " at " << y;
                    EXPECT_EQ(line.substr(first, last + 1 - first).find(kGap), std::string::npos)
                        << BuildName(build) << " hair " << style << " from " << yaw << " degrees, at " << y
                        << ": the sky shows between its locks (" << line.substr(first, last + 1 - first) << ")";
                }
            }
        }
}

TEST(HairStyles, EveryStyleShinesOverTheCrownAndDarkensBeneath) {
    // Tones of white that the hair's colour tints: without both, dark hair would be a flat silhouette.
    for (const Build build : kBuilds)
        for (int style = 0; style < HairStyleCount(build); ++style) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style);
            const MeshPtr hair = Hair::Grow(HeadShape::Of(build), Hair::StyleOf(build, style)).Build();
            int lightest = 0, darkest = 255;
            for (const Vertex& vertex : hair->vertices) {
                lightest = std::max<int>(lightest, vertex.color.g);
                darkest = std::min<int>(darkest, vertex.color.g);
            }
            EXPECT_GE(lightest, 240);
            EXPECT_LE(darkest, 170);
        }
}

}  // namespace
}  // namespace kiramo::People

namespace kiramo::People {
namespace {

/// Whether a line from far behind the head, square to face space's x and y, meets `hair` behind the neck that
/// comes up into the head (see head.h): hair that tucks in under the skull further than that is hidden by the neck.
bool CoveredFromBehind(const Mesh& hair, const Vec2& at) {
    constexpr float kNeckRadius = 0.05f, kNeckMiddleZ = -0.02f;
    const float neckBack = kNeckMiddleZ - std::sqrt(std::max(kNeckRadius * kNeckRadius - at.x * at.x, 0.0f));
    const auto cross = [](const Vec2& u, const Vec2& v) { return u.x * v.y - u.y * v.x; };
    for (std::size_t i = 0; i < hair.indices.size(); i += 3) {
        const Vec3 p = hair.vertices[hair.indices[i]].position, q = hair.vertices[hair.indices[i + 1]].position,
                   r = hair.vertices[hair.indices[i + 2]].position;
        const float area = cross(Vec2(q - p), Vec2(r - p));
        if (std::abs(area) < 1e-12f) continue;
        const float u = cross(Vec2(r - p), at - Vec2(p)) / -area, v = cross(Vec2(q - p), at - Vec2(p)) / area;
        if (u >= 0 && v >= 0 && u + v <= 1 && p.z + u * (q.z - p.z) + v * (r.z - p.z) < neckBack) return true;
    }
    return false;
}

TEST(HairStyles, FromBehindHairComesDownToTheNape) {
    // Seen from behind, bare skull between the hair and the neck reads as a bald cap. The hairline may taper to
    // the middle of the nape, a little above where the neck leaves the head.
    // Hair that hangs well below the shoulders covers the neck too, and does not part down the middle to show it.
    constexpr float kNapeMiddle = -0.05f, kNapeSide = -0.03f, kAcrossNape = 0.045f, kCrownBack = 0.12f;
    constexpr float kLong = -0.25f, kDownTheNeck = -0.13f;
    for (const Build build : kBuilds)
        for (int style = 0; style < HairStyleCount(build); ++style) {
            SCOPED_TRACE(testing::Message() << BuildName(build) << " hair " << style);
            const Hair::Style look = Hair::StyleOf(build, style);
            const bool longHair = std::ranges::any_of(
                look.fans, [](const Hair::Fan& fan) { return fan.from < 180 && fan.to > 180 && fan.tipY < kLong; });
            const MeshPtr hair = Hair::Grow(HeadShape::Of(build), look).Build();
            std::string bare;
            for (float x = -kAcrossNape; x < kAcrossNape + 1e-4f; x += kAcrossNape / 6) {
                const float nape = longHair ? kDownTheNeck : Lerp(kNapeMiddle, kNapeSide, std::abs(x) / kAcrossNape);
                for (float y = kCrownBack; y > nape - 1e-4f; y -= 0.005f)
                    if (!CoveredFromBehind(*hair, {x, y})) bare += fmt::format(" ({:.3f}, {:.3f})", x, y);
            }
            EXPECT_EQ(bare, "") << "bare from behind at";
        }
}

}  // namespace
}  // namespace kiramo::People
