#include "content/charamake/maker_heads.h"

#include <map>
#include <set>
#include <span>
#include <tuple>

#include <gmock/gmock.h>

#include "charamake/fitted_to_face.h"
#include "charamake/fitting.h"
#include "charamake/material_change_color_info.h"
#include "charamake/palette.h"
#include "content/charamake/pieces.h"
#include "content/people/face.h"
#include "content/people/head.h"
#include "content/people/head_shape.h"
#include "platform/math/shapes.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "support/fixtures.h"
#include "support/ray_hits.h"

namespace kiramo::MakerHeads {
namespace {

using People::Build;

class MakerHeadsTest : public EngineTest {
protected:
    MakerHeadsTest() { RegisterMakerHeadTemplates(); }

    /// The template itself, which every copy the maker makes is like.
    static SceneObject& Template(std::string_view path) {
        const Ref<SceneObject> found = Templates::Find(path);
        if (!found) throw std::logic_error("no template " + std::string(path));
        return *found;
    }
    /// A copy of glasses `number` as the maker fits it to a face of a gender.
    static SceneObject& FittedGlasses(int number, int gender, int face) {
        SceneObject& glasses = Templates::Spawn(GlassesPath(number));
        const Ref<FittedToFace> fitted = glasses.Get<FittedToFace>();
        if (!fitted) throw std::logic_error("glasses that do not fit themselves to a face");
        fitted->FitTo(gender, face);
        return glasses;
    }
    /// The mesh of accessory `path` as it stands on style `hair` worn on that face, where the maker puts both: a clip
    /// sits itself on the hair under it.
    MeshPtr AccessoryOnHair(std::string_view path, int gender, int face, int hair) {
        SceneObject& head = SceneObject::Create("face");
        const auto wear = [&](const std::string& template_, const Fitting::Pose& row) -> SceneObject& {
            SceneObject& piece = Templates::Spawn(template_);
            piece.SetParent(&head, Keep::LocalPose);
            piece.transform.SetLocalPosition(row.position);
            piece.transform.SetLocalEuler(row.euler);
            piece.transform.SetLocalScale(row.scale);
            return piece;
        };
        wear(HairPath(gender, hair), Fitting::HairOn(gender, face, hair));
        const std::string name(path.substr(path.rfind('/') + 1));
        const SceneObject& piece = wear(std::string(path), Fitting::AccessoryOn(gender, face, name));
        RunFrames(1);
        MeshPtr mesh = piece.Get<Model>()->GetMesh();
        Destroy(&head);
        RunFrames(1);
        return mesh;
    }
};

constexpr int kGlassesBudget = 340, kAccessoryBudget = 400, kHeadBudget = 1250;
/// In face space, behind the backs of the ears; and in front of the hairline at the temples, and behind it.
constexpr float kBehindTheEars = -0.016f, kBeforeTheHairline = 0.06f, kUnderTheHairline = 0.0f;
/// Hair lies this far off the skull at the least, at its hairline: a piece nearer the skull is under it.
constexpr float kHairInside = 0.0065f;
/// The most that the outsides of the arms of glasses, fitted to the face they are put on, stand off its temples.
constexpr float kOffTheTemples = 0.008f;
/// Seen from this many degrees to one side, the far arm goes back behind the outside of the far rim, and comes no
/// nearer than this to standing out past it.
constexpr float kThreeQuarters = 35, kPastTheRim = -0.001f;
/// Within this much of the top of the ear along the head, an arm lies on the ear: no further over it than this, and
/// hidden behind it no lower than the middle of the ear.
constexpr float kOverTheEar = 0.012f, kOnTheEar = 0.006f, kEarHalfHeight = 0.02f;
/// Behind the lenses by more than this is the end pieces and arms, and no longer the rims.
constexpr float kRimDepth = 0.008f;
/// How far the fullest styles stand over the skull, over the crown and the upper sides.
constexpr float kFullestHair = 0.045f;
/// The most that the cat clip and the morning glory may stand out of the fullest style: about their own depth.
constexpr std::pair<std::string_view, float> kStandsOutOfTheFullest[] = {{"_HairCat", 0.022f}, {"Asagao", 0.031f}};

Build BuildOf(int gender) {
    return gender == kBoy ? Build::Boy : Build::Girl;
}

int Triangles(const SceneObject& object) {
    return static_cast<int>(object.Get<Model>()->GetMesh()->indices.size() / 3);
}

std::vector<std::string> PiecePaths() {
    std::vector<std::string> paths;
    for (const int gender : {kBoy, kGirl})
        for (int hair = 0; hair < HairCount(gender); ++hair) paths.push_back(HairPath(gender, hair));
    for (int number = 1; number <= kGlassesCount; ++number) paths.push_back(GlassesPath(number));
    for (const std::string_view path : kAccessoryPaths) paths.emplace_back(path);
    return paths;
}

/// Every face and every piece that goes on a face.
struct Worn {
    int gender, face;
};
std::vector<Worn> AllFaces() {
    std::vector<Worn> faces;
    for (const int gender : {kBoy, kGirl})
        for (int face = 0; face < FaceCount(gender); ++face) faces.push_back({gender, face});
    return faces;
}

/// The mesh's points, or those of one section, where `row` puts them under the face: in the face's own space.
std::vector<Vec3> OnFace(const Mesh& mesh, const Fitting::Pose& row, std::optional<int> section = {}) {
    const Mat4 matrix = row.Matrix();
    std::vector<Vec3> points;
    if (!section) {
        for (const Vertex& vertex : mesh.vertices) points.push_back(ApplyToPoint(matrix, vertex.position));
        return points;
    }
    const Mesh::IndexRange range = mesh.Section(*section);
    std::set<std::uint32_t> used(mesh.indices.begin() + range.first, mesh.indices.begin() + range.first + range.count);
    for (const std::uint32_t index : used) points.push_back(ApplyToPoint(matrix, mesh.vertices[index].position));
    return points;
}
std::vector<Vec3> OnFace(const SceneObject& piece, const Fitting::Pose& row, std::optional<int> section = {}) {
    return OnFace(*piece.Get<Model>()->GetMesh(), row, section);
}

/// How far along the ray from `from` the farthest of the triangles is that it meets; 0 for none.
float FarthestAlong(const Vec3& from, const Vec3& direction, const std::vector<Vec3>& points,
                    const std::vector<std::uint32_t>& triangles) {
    float farthest = 0;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        if (const std::optional<float> along = RayMeetsTriangle(from, direction, points[triangles[t]],
                                                                points[triangles[t + 1]], points[triangles[t + 2]]))
            farthest = std::max(farthest, *along);
    return farthest;
}

float OffSkull(const Worn& worn, const Vec3& onFace) {
    return People::OffSkull(BuildOf(worn.gender), worn.face, onFace);
}

TEST_F(MakerHeadsTest, FacesAreTheStudentsWithoutHairAndEachGenderSharesItsPupils) {
    std::vector<MaterialPtr> pupils;
    for (const int gender : {kBoy, kGirl}) {
        std::set<MaterialPtr> ofGender;
        for (int face = 0; face < FaceCount(gender); ++face) {
            SCOPED_TRACE(FacePath(gender, face));
            SceneObject& original = Template(FacePath(gender, face));
            EXPECT_EQ(original.transform.LocalPosition(), Vec3{});
            EXPECT_EQ(original.transform.LocalScale(), Vec3{1});
            EXPECT_FALSE(original.FindChild("hair"));
            const Model& model = *original.Get<Model>();
            EXPECT_GE(model.FindShape("MouthClose"), 0);
            EXPECT_GE(model.FindShape("EyeBrowAnger2"), 0);

            // The copy the maker wears: its pupils are a direct child, listed for the eye colours.
            SceneObject& copy = Templates::Spawn(FacePath(gender, face));
            const Ref<SceneObject> pupil = copy.FindChild("pupil");
            ASSERT_TRUE(pupil);
            const Ref<MaterialChangeColorInfo> info = pupil->Get<MaterialChangeColorInfo>();
            ASSERT_TRUE(info);
            ASSERT_EQ(info->m_mate.size(), 1u);
            EXPECT_EQ(info->m_mate[0], pupil->Get<Model>()->GetMaterial());
            EXPECT_TRUE(info->m_mate[0]->recolor.has_value());
            ofGender.insert(info->m_mate[0]);
        }
        EXPECT_EQ(ofGender.size(), 1u);
        pupils.push_back(*ofGender.begin());
    }
    EXPECT_NE(pupils[0], pupils[1]);

    // The town's people have pupils of their own, which the maker's eye colours leave alone.
    SceneObject& townsman = SceneObject::Create("Townsman");
    SceneObject& head = People::BuildHead(townsman, {.build = Build::Boy});
    EXPECT_NE(head.FindChild("pupil")->Get<Model>()->GetMaterial(), pupils[0]);
}

TEST_F(MakerHeadsTest, EveryPieceListsMaterialsOfItsOwnWithStartColoursFromThePalette) {
    std::set<MaterialPtr> seen;
    for (const std::string& path : PiecePaths()) {
        SCOPED_TRACE(path);
        SceneObject& piece = Template(path);
        const Ref<MaterialChangeColorInfo> info = piece.Get<MaterialChangeColorInfo>();
        ASSERT_TRUE(info);
        const Model& model = *piece.Get<Model>();
        const bool hair = path.starts_with("CharaMakeHair/");
        EXPECT_GE(info->m_mate.size(), 1u);
        EXPECT_LE(info->m_mate.size(), hair ? 1u : 3u);
        ASSERT_EQ(info->StartColor.size(), info->m_mate.size());
        ASSERT_EQ(info->StartColorNum.size(), info->m_mate.size());
        for (std::size_t i = 0; i < info->m_mate.size(); ++i) {
            EXPECT_TRUE(MakerPalette::IsColor(info->StartColorNum[i])) << info->StartColorNum[i];
            EXPECT_EQ(info->StartColor[i], MakerPalette::ColorOf(info->StartColorNum[i]));
            EXPECT_EQ(info->m_mate[i]->color, info->StartColor[i]);
            EXPECT_EQ(model.GetMaterial(static_cast<int>(i)), info->m_mate[i]) << "drawn with what it lists";
            EXPECT_TRUE(seen.insert(info->m_mate[i]).second) << "shared with another piece";
        }
    }
    // No one in town wears them.
    SceneObject& townsman = SceneObject::Create("Townsman");
    SceneObject& head = People::BuildHead(townsman, {.build = Build::Girl});
    EXPECT_FALSE(seen.contains(head.FindChild("hair")->Get<Model>()->GetMaterial()));
}

TEST_F(MakerHeadsTest, HairLandsOnEveryFaceAndNeverBeforeItsEyesOrItsChin) {
    // In face space, how far below the mouth the chin is looked for.
    constexpr float kBelowTheMouth = -0.06f;
    for (const Worn& worn : AllFaces()) {
        // In profile, the front of the chin: hair below it that stood further forward would jut out before the jaw.
        float chinFront = -1, chin = 1;
        for (const Vertex& vertex : Template(FacePath(worn.gender, worn.face)).Get<Model>()->GetMesh()->vertices)
            if (vertex.position.y < kBelowTheMouth) {
                chinFront = std::max(chinFront, vertex.position.z);
                chin = std::min(chin, vertex.position.y);
            }
        for (int number = 0; number < HairCount(worn.gender); ++number) {
            SCOPED_TRACE(testing::Message() << HairPath(worn.gender, number) << " on face " << worn.face);
            const SceneObject& hair = Template(HairPath(worn.gender, number));
            const People::EyeRegion eyes = People::EyeRegionOf(BuildOf(worn.gender), worn.face);
            int inSkull = 0, beforeEyes = 0, onHead = 0, beforeTheChin = 0;
            for (const Vec3& at : OnFace(hair, Fitting::HairOn(worn.gender, worn.face, number))) {
                const float off = OffSkull(worn, at);
                inSkull += off < 0;
                onHead += off < 0.03f;
                beforeEyes += eyes.area.Contains(Vec2(at)) && at.z > eyes.frontZ;
                beforeTheChin += at.y < chin && at.z > chinFront;
            }
            EXPECT_EQ(inSkull, 0);
            EXPECT_EQ(beforeEyes, 0);
            EXPECT_EQ(beforeTheChin, 0) << "a lock stands forward past the jaw";
            EXPECT_GT(onHead, 50) << "it floats off the head";
        }
    }
}

TEST_F(MakerHeadsTest, InProfileTheGirlsHairCoversHerEarsOnEveryFaceButUnderThePixieCut) {
    // Seen from the side, nothing of the ear shows between the locks that come down over it, nor pokes out through
    // them: every point of its outer side has hair beside it. The pixie cut ends above the lobes, which show under
    // it, as the boys' short cuts leave theirs.
    constexpr int kPixie = 4;
    for (int face = 0; face < FaceCount(kGirl); ++face) {
        const Mesh& skin = *Template(FacePath(kGirl, face)).Get<Model>()->GetMesh();
        const std::size_t firstEar = skin.vertices.size() - People::EarVertexCount();
        // Points over each face of the +x ear that looks out to the side.
        std::vector<Vec3> ear;
        for (std::size_t t = 0; t + 2 < skin.indices.size(); t += 3) {
            const Vec3 a = skin.vertices[skin.indices[t]].position, b = skin.vertices[skin.indices[t + 1]].position,
                       c = skin.vertices[skin.indices[t + 2]].position;
            if (skin.indices[t] < firstEar || a.x < 0 || Normalized(glm::cross(b - a, c - a)).x < 0.5f) continue;
            for (const float u : {0.1f, 0.4f, 0.7f})
                for (const float v : {0.1f, 0.4f, 0.7f})
                    if (u + v <= 0.9f) ear.push_back(a + (b - a) * u + (c - a) * v);
        }
        ASSERT_GT(ear.size(), 50u);
        for (int number = 0; number < HairCount(kGirl); ++number) {
            if (number == kPixie) continue;
            const SceneObject& hair = Template(HairPath(kGirl, number));
            const std::vector<Vec3> points = OnFace(hair, Fitting::HairOn(kGirl, face, number));
            const int shows = static_cast<int>(std::ranges::count_if(ear, [&](const Vec3& at) {
                return !RayHits(at + kRight * 0.0005f, kRight, points, hair.Get<Model>()->GetMesh()->indices);
            }));
            EXPECT_EQ(shows, 0) << "hair " << number << " on face " << face << ": " << shows << " of " << ear.size()
                                << " points of the ear show";
        }
    }
}

TEST_F(MakerHeadsTest, FromInFrontNoEdgeOfAnEarShowsBesideTheCheeks) {
    // Seen from in front, what of an ear faces forward lies behind the hair that comes down beside the face, or behind
    // the cheek, on the boys' short cuts as on the girls' long ones: no pale edge of it shows between the two, but for
    // a point or two of the rim. The boys' sideburns came down only to the middle of the ear, and the front of it
    // showed in slivers between them, the cheek and the locks behind. The girls' pixie cut leaves the ears out; the
    // twin buns, whose side locks lie tucked in over the ears, still show the front of them.
    const std::set<int> kGirlsEarsShow{4, 7};
    for (const Worn& worn : AllFaces()) {
        const Mesh& skin = *Template(FacePath(worn.gender, worn.face)).Get<Model>()->GetMesh();
        const std::size_t firstEar = skin.vertices.size() - People::EarVertexCount();
        std::vector<Vec3> facePoints;
        for (const Vertex& vertex : skin.vertices) facePoints.push_back(vertex.position);
        // Points over each face of the ears that looks forward.
        std::vector<Vec3> ear;
        for (std::size_t t = 0; t + 2 < skin.indices.size(); t += 3) {
            const Vec3 a = facePoints[skin.indices[t]], b = facePoints[skin.indices[t + 1]],
                       c = facePoints[skin.indices[t + 2]];
            if (skin.indices[t] < firstEar || Normalized(glm::cross(b - a, c - a)).z < 0.2f) continue;
            for (const float u : {0.1f, 0.4f, 0.7f})
                for (const float v : {0.1f, 0.4f, 0.7f})
                    if (u + v <= 0.9f) ear.push_back(a + (b - a) * u + (c - a) * v);
        }
        ASSERT_GT(ear.size(), 20u);
        for (int number = 0; number < HairCount(worn.gender); ++number) {
            if (worn.gender == kGirl && kGirlsEarsShow.contains(number)) continue;
            const SceneObject& hair = Template(HairPath(worn.gender, number));
            const std::vector<Vec3> points = OnFace(hair, Fitting::HairOn(worn.gender, worn.face, number));
            const int shows = static_cast<int>(std::ranges::count_if(ear, [&](const Vec3& at) {
                const Vec3 from = at + kForward * 0.0005f;
                return !RayHits(from, kForward, points, hair.Get<Model>()->GetMesh()->indices) &&
                       !RayHits(from, kForward, facePoints, skin.indices);
            }));
            EXPECT_LE(shows, static_cast<int>(ear.size()) / 16)
                << HairPath(worn.gender, number) << " on face " << worn.face << ": " << shows << " of " << ear.size()
                << " points of the ear show";
        }
    }
}

TEST_F(MakerHeadsTest, LensesStandBeforeTheEyesAndArmsRestOnTheEars) {
    for (int number = 1; number <= kGlassesCount; ++number)
        for (const Worn& worn : AllFaces()) {
            SCOPED_TRACE(testing::Message()
                         << "glasses " << number << ", gender " << worn.gender << " face " << worn.face);
            const SceneObject& glasses = FittedGlasses(number, worn.gender, worn.face);
            const Fitting::Pose row = Fitting::GlassesOn(worn.gender, worn.face, number);
            const People::EyeRegion eyes = People::EyeRegionOf(BuildOf(worn.gender), worn.face);
            const People::FaceSpaceShift shift = People::FaceShiftOf(BuildOf(worn.gender), worn.face);
            const People::HeadShape head = People::FaceHeadShape(BuildOf(worn.gender), worn.face);
            // Each lens' middle lies within the eyes' box on its side, and the lenses stand clear of the face.
            for (const float side : {1.0f, -1.0f}) {
                Box lens;
                for (const Vec3& at : OnFace(glasses, row, MakerPieces::kLensSection))
                    if (at.x * side > 0) lens.Add(at);
                const Vec3 middle = lens.Center();
                EXPECT_GT(middle.x * side, 0.02f);
                EXPECT_LT(middle.x * side, eyes.area.max.x - 0.015f);
                EXPECT_GT(middle.y, eyes.area.min.y + 0.012f);
                EXPECT_LT(middle.y, eyes.area.max.y - 0.012f);
            }
            for (const Vec3& at : OnFace(glasses, row, MakerPieces::kLensSection)) {
                const Vec3 onFace0 = (at - shift.offset) / shift.scale;
                ASSERT_GT(onFace0.z - head.FrontZ(onFace0.x, onFace0.y), 0.004f) << "a lens touches the face";
            }
            // Behind the lenses the frame keeps close beside the head, and never stands out past the cheek: in front of
            // the hairline on the skin, and behind it under the hair, back past the ears. The rows carry the one frame
            // to heads wider and narrower than one another, and arms made for one of them stood up to 21 mm off the
            // temples of the others.
            float lensBack = 1, farthestBack = 1;
            for (const Vec3& at : OnFace(glasses, row, MakerPieces::kLensSection)) lensBack = std::min(lensBack, at.z);
            for (const Vec3& at : OnFace(glasses, row, 0)) {
                const Vec3 onHead = (at - shift.offset) / shift.scale;
                const float off = OffSkull(worn, at);
                farthestBack = std::min(farthestBack, onHead.z);
                const auto where = [&] { return testing::Message() << " at " << at.x << ", " << at.y << ", " << at.z; };
                if (onHead.z > kBeforeTheHairline) {
                    ASSERT_GT(off, 0) << "the frame goes into the face" << where();
                    if (at.z < lensBack - kRimDepth) {
                        EXPECT_LT(off, kOffTheTemples) << "it stands out past the cheek" << where();
                    }
                } else if (onHead.z < kUnderTheHairline) {
                    EXPECT_LT(off, kHairInside * shift.scale.x) << "it runs over the hair" << where();
                }
            }
            EXPECT_LT(farthestBack, kBehindTheEars);
            // Seen from three-quarters on the other side, the far arm goes back behind the outside of its rim, and not
            // out past it over the hair.
            const Vec3 across{std::cos(Radians(kThreeQuarters)), 0, std::sin(Radians(kThreeQuarters))};
            float rimReach = -1, armReach = -1;
            for (const Vec3& at : OnFace(glasses, row, 0))
                if (at.x > 0) {
                    float& reach = at.z > lensBack - kRimDepth ? rimReach : armReach;
                    reach = std::max(reach, glm::dot(at, across));
                }
            EXPECT_LT(armReach, rimReach + kPastTheRim) << "from three-quarters the far arm stands out past the rim";
            // Over the ear the arm lies on it, or behind its top, and never in the air above it. The rows carry the
            // frames to ears higher and lower than one another, so this holds only to a few millimetres.
            const Vec3 ear = People::EarTopOf(BuildOf(worn.gender), worn.face);
            float lowest = 1;
            for (const Vec3& at : OnFace(glasses, row, 0))
                if (at.x > 0 && std::abs(at.z - ear.z) < kOverTheEar) lowest = std::min(lowest, at.y - ear.y);
            EXPECT_GT(lowest, -kEarHalfHeight) << "it passes under the ear";
            EXPECT_LT(lowest, kOnTheEar) << "it stands over the ear";
        }
}

/// Whether `point` lies within the outline of `points` seen from the front.
bool WithinFromTheFront(std::vector<Vec2> points, const Vec2& point) {
    // The convex hull, anticlockwise, and the point on the inner side of each of its edges.
    std::ranges::sort(points, [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](const Vec2& o, const Vec2& a, const Vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2& at : points) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), at) <= 0) hull.pop_back();
            hull.push_back(at);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    for (std::size_t i = 0; i < hull.size(); ++i)
        if (turn(hull[i], hull[(i + 1) % hull.size()], point) < 0) return false;
    return hull.size() >= 3;
}

TEST_F(MakerHeadsTest, TheCornersOfEveryEyeAndItsIrisLieWithinItsLensOnEveryFace) {
    // The thin ovals are reading glasses, worn low: only their lenses' middles need be before the eyes. Every lens,
    // the thin ovals among them, is broad enough besides that the wing of the girls' fuller lashes past the outer
    // corner ends within the rim: past them it stuck out through the rim.
    constexpr int kThinOvals = 5;
    for (int number = 1; number <= kGlassesCount; ++number) {
        for (const Worn& worn : AllFaces()) {
            const SceneObject& glasses = FittedGlasses(number, worn.gender, worn.face);
            const Build build = BuildOf(worn.gender);
            const People::FaceStyle::Eye& eye = People::FaceStyleOf(build, worn.face).eye;
            const People::FaceSpaceShift shift = People::FaceShiftOf(build, worn.face);
            const Fitting::Pose row = Fitting::GlassesOn(worn.gender, worn.face, number);
            std::vector<Vec2> lens;
            float lensBack = 1;
            for (const Vec3& at : OnFace(glasses, row, MakerPieces::kLensSection)) {
                if (at.x > 0) lens.emplace_back(at);
                lensBack = std::min(lensBack, at.z);
            }
            const auto where = [&] {
                return testing::Message()
                       << "glasses " << number << " on gender " << worn.gender << " face " << worn.face << ": the ";
            };
            if (eye.strokes > 1) {
                std::vector<Vec2> rim = lens;
                for (const Vec3& at : OnFace(glasses, row, 0))
                    if (at.x > 0 && at.z > lensBack - kRimDepth) rim.emplace_back(at);
                const Vec2 wing{shift(
                    Vec3{eye.center + Vec2{eye.width / 2 + 1.5f * eye.lash, eye.tilt / 2 + 0.75f * eye.lash}, 0})};
                EXPECT_TRUE(WithinFromTheFront(rim, wing))
                    << where() << "wing of the lashes at " << wing.x << ", " << wing.y << " sticks out past the rim";
            }
            {
                // The single lashes over the outer end of the eye, and the lash line under them, lie under the top
                // of the rim: above it they poke out over the frame. Past the corner the wing is seen to above.
                std::vector<Vec2> rim = lens;
                for (const Vec3& at : OnFace(glasses, row, 0))
                    if (at.x > 0 && at.z > lensBack - kRimDepth) rim.emplace_back(at);
                const Mesh& face = *Template(FacePath(worn.gender, worn.face)).Get<Model>()->GetMesh();
                const Vec3 middle = shift(Vec3{eye.center, 0});
                int poking = 0;
                for (const Vertex& vertex : face.vertices) {
                    const Pixel c = vertex.color;
                    const Vec2 off = Vec2(vertex.position - middle);
                    if (c.r != 0x2E || c.g != 0x20 || c.b != 0x26 || off.y <= 0 || off.x < eye.width / 8 ||
                        off.x > eye.width / 2)
                        continue;
                    poking += !WithinFromTheFront(rim, Vec2(vertex.position));
                }
                EXPECT_EQ(poking, 0) << where() << "lashes poke out over the top of the rim";
            }
            if (number == kThinOvals) continue;
            // The corners, and the top and bottom of the iris where the lids leave it: the iris stands a little high.
            const Vec2 half{eye.width / 2, eye.tilt / 2};
            const float iris = eye.center.y + 0.06f * eye.height,
                        lowerLid = eye.center.y - eye.height * (1 - eye.upperShare);
            const struct {
                const char* what;
                Vec2 at;
            } marks[] = {{"inner corner", eye.center - half},
                         {"outer corner", eye.center + half},
                         {"top of the iris", {eye.center.x, iris + eye.iris.y / 2}},
                         {"bottom of the iris", {eye.center.x, std::max(iris - eye.iris.y / 2, lowerLid)}}};
            for (const auto& mark : marks) {
                const Vec2 onFace{shift(Vec3{mark.at, 0})};
                EXPECT_TRUE(WithinFromTheFront(lens, onFace))
                    << where() << mark.what << " at " << onFace.x << ", " << onFace.y << " is outside the lens";
            }
        }
    }
}

TEST_F(MakerHeadsTest, AccessoriesSitOnTheHairOfEveryFaceNeitherInTheHeadNorOffIt) {
    for (const std::string_view path : kAccessoryPaths)
        for (const Worn& worn : AllFaces()) {
            SCOPED_TRACE(testing::Message() << path << ", gender " << worn.gender << " face " << worn.face);
            const SceneObject& piece = Template(path);
            float nearest = 1, farthest = 0;
            for (const Vec3& at : OnFace(piece, Fitting::AccessoryOn(worn.gender, worn.face, piece.name))) {
                nearest = std::min(nearest, OffSkull(worn, at));
                farthest = std::max(farthest, OffSkull(worn, at));
            }
            // Hair stands one to four and a half centimetres over the skull: a piece farther off than the fullest style
            // is in the air over every one.
            EXPECT_GT(nearest, 0.0f);
            EXPECT_LT(nearest, kFullestHair);
            // A clip or a flower lies on the hair: seen past the far side of the head, one that stands much further
            // out of the fullest style than it must to show over it reads as standing off it.
            for (const auto& [word, standsOut] : kStandsOutOfTheFullest)
                if (path.find(word) != path.npos) {
                    EXPECT_LT(farthest, kFullestHair + standsOut) << word;
                }
        }
}

/// Whether any of `points` lies on style `number`, the template `hair`, as it is worn on that face, or in it: a ray
/// from a little inside it, out from `middle`, meets the hair.
bool OnTheHair(const std::vector<Vec3>& points, const SceneObject& hair, const Worn& worn, int number,
               const Vec3& middle, float within) {
    const std::vector<Vec3> strands = OnFace(hair, Fitting::HairOn(worn.gender, worn.face, number));
    const std::vector<std::uint32_t>& triangles = hair.Get<Model>()->GetMesh()->indices;
    return std::ranges::any_of(points, [&](const Vec3& at) {
        const Vec3 out = Normalized(at - middle);
        return RayHits(at - out * within, out, strands, triangles);
    });
}

TEST_F(MakerHeadsTest, TheFlowersAndClipsTouchTheHairOfEveryStyle) {
    // Something of each, its leaves, its cup or its back, lies on the hair or in it, seen from the middle of the
    // skull: none stands beside the head with a gap under it. The boy's larger face, whose hair stands further out, is
    // left out, as the piece lies in his hair there.
    constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};
    constexpr float kOnTheHair = 0.008f;
    for (const std::string_view word : {"_HairCat", "RoseBlue", "Asagao"}) {
        const auto path =
            std::ranges::find_if(kAccessoryPaths, [&](std::string_view p) { return p.find(word) != p.npos; });
        ASSERT_NE(path, kAccessoryPaths.end());
        const SceneObject& piece = Template(*path);
        for (const Worn& worn : {Worn{kGirl, 0}, Worn{kGirl, 1}, Worn{kBoy, 0}, Worn{kBoy, 2}}) {
            const Vec3 middle = People::FaceShiftOf(BuildOf(worn.gender), worn.face)(kSkullMiddle);
            for (int number = 0; number < HairCount(worn.gender); ++number) {
                const std::vector<Vec3> points = OnFace(*AccessoryOnHair(*path, worn.gender, worn.face, number),
                                                        Fitting::AccessoryOn(worn.gender, worn.face, piece.name));
                EXPECT_TRUE(
                    OnTheHair(points, Template(HairPath(worn.gender, number)), worn, number, middle, kOnTheHair))
                    << word << " stands off hair " << number << " of gender " << worn.gender << " face " << worn.face;
            }
        }
    }
}

TEST_F(MakerHeadsTest, TheRibbonIsTiedOnTheHairOfEveryStyleOnEveryFace) {
    // The boys wear it where she does, and their heads are lower there: its knot still reaches down into the hair of
    // every style, the closest crop among them, seen from the middle of the skull, and the bow does not hover over it.
    constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};
    constexpr float kOnTheHair = 0.001f;
    const SceneObject& ribbon = Template(kAccessoryPaths[1]);
    ASSERT_NE(ribbon.name.find("HirahiraBlue"), std::string::npos);
    for (const Worn& worn : AllFaces()) {
        const std::vector<Vec3> points = OnFace(ribbon, Fitting::AccessoryOn(worn.gender, worn.face, ribbon.name), 0);
        for (int number = 0; number < HairCount(worn.gender); ++number)
            EXPECT_TRUE(
                OnTheHair(points, Template(HairPath(worn.gender, number)), worn, number, kSkullMiddle, kOnTheHair))
                << "the ribbon hovers over hair " << number << " of gender " << worn.gender << " face " << worn.face;
    }
}

TEST_F(MakerHeadsTest, TheRibbonShowsTheFaceOfABowAndNotTheEdgesOfItsLoops) {
    // Seen from the front and from the side it is worn on, the bow turns its face to the viewer: of its surface, a
    // good share is seen face-on, as a bow's loops are, and it is not a pair of blades seen along their edges. A flat
    // card seen square on shows half its surface, and seen edge-on none.
    constexpr float kFaceOn = 0.25f;
    const SceneObject& ribbon = Template(kAccessoryPaths[1]);
    ASSERT_NE(ribbon.name.find("HirahiraBlue"), std::string::npos);
    const Mesh& mesh = *ribbon.Get<Model>()->GetMesh();
    const Mesh::IndexRange loops = mesh.Section(0);
    for (const Worn& worn : AllFaces())
        for (const float turn : {0.0f, 35.0f}) {
            const Mat4 row = Fitting::AccessoryOn(worn.gender, worn.face, ribbon.name).Matrix();
            const Vec3 toViewer{std::sin(Radians(turn)), 0, std::cos(Radians(turn))};
            float surface = 0, seen = 0;
            for (std::uint32_t i = loops.first; i + 2 < loops.first + loops.count; i += 3) {
                const Vec3 a = ApplyToPoint(row, mesh.vertices[mesh.indices[i]].position),
                           b = ApplyToPoint(row, mesh.vertices[mesh.indices[i + 1]].position),
                           c = ApplyToPoint(row, mesh.vertices[mesh.indices[i + 2]].position);
                const Vec3 area = glm::cross(b - a, c - a) * 0.5f;
                surface += glm::length(area);
                seen += std::abs(glm::dot(area, toViewer)) * 0.5f;
            }
            EXPECT_GT(seen, kFaceOn * surface)
                << "gender " << worn.gender << " face " << worn.face << " seen from " << turn << " degrees";
        }
}

TEST_F(MakerHeadsTest, SeenFromTheFrontTheCatEarBandShowsNoGapOverHerThinnestStyles) {
    // Her face 0 with the styles that lie closest over the crown: looking from in front across the top of the head,
    // between the ears, the band comes down to the hair or behind it, and no sky shows under it.
    const SceneObject& band = Template(kAccessoryPaths[6]);
    const std::vector<Vec3> bandPoints = OnFace(band, Fitting::AccessoryOn(kGirl, 0, band.name));
    const std::vector<std::uint32_t>& bandTriangles = band.Get<Model>()->GetMesh()->indices;
    constexpr float kStep = 0.0005f;
    for (const int number : {0, 1}) {
        const SceneObject& hair = Template(HairPath(kGirl, number));
        const std::vector<Vec3> hairPoints = OnFace(hair, Fitting::HairOn(kGirl, 0, number));
        for (const float x : {-0.015f, 0.0f, 0.015f}) {
            float bandBottom = 1, hairTop = -1;
            for (float y = 0.16f; y < 0.26f; y += kStep) {
                const Vec3 from{x, y, 1};
                if (RayHits(from, -kForward, bandPoints, bandTriangles)) bandBottom = std::min(bandBottom, y);
                if (RayHits(from, -kForward, hairPoints, hair.Get<Model>()->GetMesh()->indices)) hairTop = y;
            }
            ASSERT_LT(bandBottom, 1) << "no band over the crown at x " << x;
            EXPECT_LE(bandBottom, hairTop + 2 * kStep)
                << "hair " << number << " at x " << x << ": a gap of " << bandBottom - hairTop << " under the band";
        }
    }
}

TEST_F(MakerHeadsTest, FromAsideNoEndOfTheCatEarBandShowsBelowTheEars) {
    // Its ends go in under the hair beneath the ears' roots. Carried on past them, they stood out of the fuller styles
    // below the ears as dark tabs, seen from aside and from behind it: nothing of the band and the ears that shows
    // there comes further below the pink inside the ear than the ear's own foot.
    constexpr float kEarFoot = 0.0125f;
    const SceneObject& band = Template(kAccessoryPaths[6]);
    ASSERT_NE(band.name.find("CatEar"), std::string::npos);
    const Mesh& mesh = *band.Get<Model>()->GetMesh();
    const Mesh::IndexRange outer = mesh.Section(0), pink = mesh.Section(1);
    for (const Worn& worn : AllFaces()) {
        const Mat4 row = Fitting::AccessoryOn(worn.gender, worn.face, band.name).Matrix();
        float pinkFoot = 1;
        for (std::uint32_t i = pink.first; i < pink.first + pink.count; ++i) {
            const Vec3 at = ApplyToPoint(row, mesh.vertices[mesh.indices[i]].position);
            if (at.x > 0) pinkFoot = std::min(pinkFoot, at.y);
        }
        std::set<std::uint32_t> below;
        for (std::uint32_t i = outer.first; i < outer.first + outer.count; ++i)
            if (const Vec3 at = ApplyToPoint(row, mesh.vertices[mesh.indices[i]].position); at.x > 0 && at.y < pinkFoot)
                below.insert(mesh.indices[i]);
        for (int number = 0; number < HairCount(worn.gender); ++number) {
            const SceneObject& hair = Template(HairPath(worn.gender, number));
            const std::vector<Vec3> points = OnFace(hair, Fitting::HairOn(worn.gender, worn.face, number));
            float lowest = 0;
            for (const float turn : {70.0f, 90.0f, 110.0f}) {
                const Vec3 toViewer{std::sin(Radians(turn)), 0, std::cos(Radians(turn))};
                for (const std::uint32_t index : below) {
                    const Vec3 at = ApplyToPoint(row, mesh.vertices[index].position);
                    if (!RayHits(at + toViewer * 0.0008f, toViewer, points, hair.Get<Model>()->GetMesh()->indices))
                        lowest = std::max(lowest, pinkFoot - at.y);
                }
            }
            EXPECT_LT(lowest, kEarFoot) << "gender " << worn.gender << " face " << worn.face << " hair " << number
                                        << ": something shows " << lowest << " below the ear";
        }
    }
}

TEST_F(MakerHeadsTest, NoHairComesUpThroughTheStrawHatsBand) {
    // On every face, with every style of its gender. The straw is turned about the hat's axis, which runs from the
    // middle of its points up through the top of its crown, where every side of it meets; the band goes round the
    // crown above the brim. Hair at the band's height must stay inside it where it lies on that side of the crown, or
    // it shows through the band and the brim: the ties of tails worn high at the sides did, and the fuller styles of
    // the boy's larger face and of her second face, which wear the hat where the others do or only a little larger.
    const SceneObject& hat = Template(kAccessoryPaths[0]);
    const Mesh& mesh = *hat.Get<Model>()->GetMesh();
    const Mesh::IndexRange strawRange = mesh.Section(0), bandRange = mesh.Section(1);
    const std::set<std::uint32_t> straw(mesh.indices.begin() + strawRange.first,
                                        mesh.indices.begin() + strawRange.first + strawRange.count);
    const std::set<std::uint32_t> band(mesh.indices.begin() + bandRange.first,
                                       mesh.indices.begin() + bandRange.first + bandRange.count);
    for (const Worn& worn : AllFaces()) {
        const std::vector<Vec3> points = OnFace(hat, Fitting::AccessoryOn(worn.gender, worn.face, hat.name));
        Vec3 middle{};
        std::map<std::tuple<long, long, long>, int> meeting;
        for (const std::uint32_t index : straw) {
            middle += points[index] / static_cast<float>(straw.size());
            const Vec3 at = points[index] * 1e4f;
            ++meeting[{std::lround(at.x), std::lround(at.y), std::lround(at.z)}];
        }
        const auto& [crownTop, sides] = *std::ranges::max_element(meeting, {}, [](const auto& p) { return p.second; });
        const Vec3 axis =
            Normalized(Vec3{static_cast<float>(std::get<0>(crownTop)), static_cast<float>(std::get<1>(crownTop)),
                            static_cast<float>(std::get<2>(crownTop))} /
                           1e4f -
                       middle);
        const auto height = [&](const Vec3& at) { return glm::dot(at - middle, axis); };
        const auto radius = [&](const Vec3& at) { return glm::length(at - middle - axis * height(at)); };
        // Round the axis, from the front.
        const Vec3 across = Normalized(glm::cross(axis, kForward)), ahead = glm::cross(across, axis);
        const auto around = [&](const Vec3& at) {
            return std::atan2(glm::dot(at - middle, across), glm::dot(at - middle, ahead));
        };
        // The band's foot and top, and how far out it lies at each on the side of the crown nearest a point: the crown
        // is longer than it is broad, and narrows upward.
        float low = 1, high = -1;
        for (const std::uint32_t index : band) {
            low = std::min(low, height(points[index]));
            high = std::max(high, height(points[index]));
        }
        const auto radiusNear = [&](float level, float angle) {
            float nearest = 10, found = 0;
            for (const std::uint32_t index : band) {
                if (std::abs(height(points[index]) - level) >= 0.002f) continue;
                const float apart = std::abs(std::remainder(around(points[index]) - angle, 2 * kPi));
                if (apart < nearest) {
                    nearest = apart;
                    found = radius(points[index]);
                }
            }
            return found;
        };
        for (int number = 0; number < HairCount(worn.gender); ++number) {
            const SceneObject& hair = Template(HairPath(worn.gender, number));
            int through = 0;
            float most = 0;
            for (const Vec3& at : OnFace(hair, Fitting::HairOn(worn.gender, worn.face, number))) {
                const float h = height(at);
                if (h < low || h > high) continue;
                const float angle = around(at);
                const float out =
                    radius(at) - Lerp(radiusNear(low, angle), radiusNear(high, angle), (h - low) / (high - low));
                through += out > 0;
                most = std::max(most, out);
            }
            EXPECT_EQ(through, 0) << HairPath(worn.gender, number) << " on gender " << worn.gender << " face "
                                  << worn.face << ": " << through << " points come through the band, by up to " << most;
        }
    }
}

TEST_F(MakerHeadsTest, TheCatsEarsShowTheirPinkOverEveryStyleOnEveryFace) {
    // Seen from in front, the pink inside each ear shows over the hair of every style, a third of it at the least: the
    // spiked and fuller styles of the boy's larger face, which stand higher over his crown than the band, hid nearly
    // all of the one and buried the other.
    const SceneObject& band = Template(kAccessoryPaths[6]);
    ASSERT_NE(band.name.find("CatEar"), std::string::npos);
    const Mesh& mesh = *band.Get<Model>()->GetMesh();
    const Mesh::IndexRange range = mesh.Section(1);
    for (const Worn& worn : AllFaces()) {
        const Mat4 row = Fitting::AccessoryOn(worn.gender, worn.face, band.name).Matrix();
        // Points all over the pink, on each ear.
        std::vector<Vec3> pink[2];
        for (std::uint32_t t = range.first; t + 2 < range.first + range.count; t += 3) {
            const Vec3 a = ApplyToPoint(row, mesh.vertices[mesh.indices[t]].position),
                       b = ApplyToPoint(row, mesh.vertices[mesh.indices[t + 1]].position),
                       c = ApplyToPoint(row, mesh.vertices[mesh.indices[t + 2]].position);
            if (Normalized(glm::cross(b - a, c - a)).z < 0.2f) continue;
            for (int u = 1; u < 8; ++u)
                for (int v = 1; u + v < 8; ++v)
                    pink[a.x > 0].push_back(a + (b - a) * (u / 8.0f) + (c - a) * (v / 8.0f));
        }
        for (int number = 0; number < HairCount(worn.gender); ++number) {
            const SceneObject& hair = Template(HairPath(worn.gender, number));
            const std::vector<Vec3> points = OnFace(hair, Fitting::HairOn(worn.gender, worn.face, number));
            for (const std::vector<Vec3>& ear : pink) {
                ASSERT_GT(ear.size(), 20u);
                const int hidden = static_cast<int>(std::ranges::count_if(ear, [&](const Vec3& at) {
                    return RayHits(at + kForward * 0.0005f, kForward, points, hair.Get<Model>()->GetMesh()->indices);
                }));
                EXPECT_LE(hidden * 3, static_cast<int>(ear.size()) * 2)
                    << "gender " << worn.gender << " face " << worn.face << " hair " << number << ": " << hidden
                    << " of " << ear.size() << " points of an ear's pink are hidden";
            }
        }
    }
}

TEST_F(MakerHeadsTest, TheCatsEarsAreHollowedAndNotFlatCards) {
    // Each ear is a shell hollowed in front, and its pink lines the hollow: flat, it read as a card from every side.
    // How far the pink strays from the plane that fits it best tells the one from the other.
    const SceneObject& band = Template(kAccessoryPaths[6]);
    ASSERT_NE(band.name.find("CatEar"), std::string::npos);
    const Mesh& mesh = *band.Get<Model>()->GetMesh();
    const Mesh::IndexRange range = mesh.Section(1);
    std::vector<Vec3> pink[2];
    for (std::uint32_t i = range.first; i < range.first + range.count; ++i) {
        const Vec3 at = mesh.vertices[mesh.indices[i]].position;
        pink[at.x > 0].push_back(at);
    }
    for (const std::vector<Vec3>& ear : pink) {
        ASSERT_GT(ear.size(), 8u);
        Vec3 middle{0};
        for (const Vec3& at : ear) middle += at;
        middle /= static_cast<float>(ear.size());
        glm::mat3 spread(0);
        for (const Vec3& at : ear) spread += glm::outerProduct(at - middle, at - middle);
        // The way the points spread least, which is the way that the spread taken from its trace stretches most: found
        // by stretching a first guess over and over.
        const glm::mat3 turned = glm::mat3(spread[0][0] + spread[1][1] + spread[2][2]) - spread;
        Vec3 across{0.3f, 0.5f, 0.8f};
        for (int step = 0; step < 100; ++step) across = Normalized(turned * across);
        float strays = 0;
        for (const Vec3& at : ear) strays = std::max(strays, std::abs(glm::dot(at - middle, across)));
        EXPECT_GT(strays * Fitting::AccessoryOn(kGirl, 0, band.name).scale.x, 0.0015f) << "an ear's pink is flat";
    }
}

TEST_F(MakerHeadsTest, TheCatClipSitsOnEveryStyleOnEveryFaceAndShowsItsFace) {
    // The clip sits itself on the hair worn under it, and the larger face and the fuller styles stand further out:
    // whatever is worn under it, most of the cat's eyes, nose and cheeks must still be seen, not lost in the hair in
    // front of them; and its back lies in the hair, so that from aside no more of it stands out than a clip's depth,
    // rather than a block reaching out from the closer styles to stand proud of the fullest.
    constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};
    constexpr float kClipDepth = 0.02f;
    const SceneObject& clip = Template(kAccessoryPaths[2]);
    for (const Worn& worn : AllFaces()) {
        const Fitting::Pose row = Fitting::AccessoryOn(worn.gender, worn.face, clip.name);
        const Mat4 matrix = row.Matrix();
        const Vec3 middle = People::FaceShiftOf(BuildOf(worn.gender), worn.face)(kSkullMiddle);
        for (int number = 0; number < HairCount(worn.gender); ++number) {
            SCOPED_TRACE(testing::Message() << "gender " << worn.gender << " face " << worn.face << " hair " << number);
            const MeshPtr mesh = AccessoryOnHair(kAccessoryPaths[2], worn.gender, worn.face, number);
            // The cat's features are what is painted dark on its face.
            std::vector<std::pair<Vec3, Vec3>> features;
            for (const Vertex& vertex : mesh->vertices)
                if (vertex.color.g < 200)
                    features.emplace_back(ApplyToPoint(matrix, vertex.position),
                                          Normalized(glm::mat3(matrix) * vertex.normal));
            ASSERT_GT(features.size(), 10u);
            const SceneObject& hair = Template(HairPath(worn.gender, number));
            const std::vector<Vec3> points = OnFace(hair, Fitting::HairOn(worn.gender, worn.face, number));
            const std::vector<std::uint32_t>& triangles = hair.Get<Model>()->GetMesh()->indices;
            int hidden = 0;
            for (const auto& [at, facing] : features)
                hidden += RayHits(at + facing * 0.0005f, facing, points, triangles);
            EXPECT_LE(hidden * 4, static_cast<int>(features.size()))
                << hidden << " of " << features.size() << " hidden";
            // Out from the middle of the skull through its face, its front stands no further out than a clip's depth
            // past the hair under its face, seen that way.
            const std::vector<Vec3> placed = OnFace(*mesh, row);
            float front = 0, hairUnder = 0;
            for (const auto& [at, facing] : features) {
                const Vec3 out = Normalized(at - middle);
                front = std::max(front, FarthestAlong(middle, out, placed, mesh->indices));
                hairUnder = std::max(hairUnder, FarthestAlong(middle, out, points, triangles));
            }
            EXPECT_LT(front - hairUnder, kClipDepth) << "the clip stands out of the hair as a block";
        }
    }
}

TEST_F(MakerHeadsTest, EveryOrnamentStandsOutOfEveryStyleOnEveryFace) {
    // A ribbon, a clip or a flower sits a little into the hair at most: the middle of what it shows, its first part,
    // lies outside the hair of every style, seen from the middle of the skull, or the hair hides it from aside. The
    // straw hat goes over the hair, the cat's ears stand on a band over the crown, and the feather is laid along the
    // hair with its quill in it.
    constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};
    constexpr float kIntoTheHair = 0.006f;
    for (const std::string_view path : kAccessoryPaths) {
        if (path.find("Mugiwara") != path.npos || path.find("CatEar") != path.npos || path.find("_Hane") != path.npos)
            continue;
        const SceneObject& piece = Template(path);
        for (const Worn& worn : AllFaces()) {
            for (int number = 0; number < HairCount(worn.gender); ++number) {
                const std::vector<Vec3> shown = OnFace(*AccessoryOnHair(path, worn.gender, worn.face, number),
                                                       Fitting::AccessoryOn(worn.gender, worn.face, piece.name), 0);
                Vec3 middle{0};
                for (const Vec3& at : shown) middle += at;
                middle /= static_cast<float>(shown.size());
                const Vec3 out = Normalized(middle - kSkullMiddle);
                const SceneObject& hair = Template(HairPath(worn.gender, number));
                EXPECT_FALSE(RayHits(middle + out * kIntoTheHair, out,
                                     OnFace(hair, Fitting::HairOn(worn.gender, worn.face, number)),
                                     hair.Get<Model>()->GetMesh()->indices))
                    << path << " is in the hair of gender " << worn.gender << " face " << worn.face << " hair "
                    << number;
            }
        }
    }
}

TEST_F(MakerHeadsTest, NoSpikeOrLockLiesOverTheFeatherTheRoseTheRibbonOrTheMorningGlory) {
    // The feather's vane stands out of the hair over the side of the head, its quill in it: seen from that side most of
    // it shows over every style of every face, the boy's larger one among them, whose hair stands further out there
    // and buried a vane laid along it, and her second, whose fullest style did the same. His larger face, whose hair
    // stands further out there, wears the rose where his others do and hides as little of it as they do. The ribbon is
    // seen from the side it is worn on, where the spikes and the tuft of his larger face came up through its inner
    // loop, and where on her second face the twin plaits, widened there, buried its knot and tails; and so is the
    // morning glory, which his locks crossed.
    struct Case {
        std::size_t accessory;
        std::string_view word;
        int face;
        float hidden;     ///< The most of the points that face the viewer that may lie behind the hair.
        float turn = 0;   ///< Degrees round from the front toward +x, where the viewer stands.
        int section = 0;  ///< The part whose points are counted.
        int gender = kBoy;
    };
    const Case cases[] = {{5, "_Hane", 0, 0.4f, 70},
                          {5, "_Hane", 2, 0.4f, 70},
                          {5, "_Hane", 1, 0.4f, 70},
                          {5, "_Hane", 0, 0.4f, 70, 0, kGirl},
                          {5, "_Hane", 1, 0.4f, 70, 0, kGirl},
                          {3, "RoseBlue", 0, 0.1f},
                          {3, "RoseBlue", 2, 0.1f},
                          {3, "RoseBlue", 1, 0.1f},
                          // The ribbon's knot reaches down into the hair, and the foot of it lies in the fuller
                          // styles.
                          {1, "HirahiraBlue", 0, 0.12f, 35},
                          {1, "HirahiraBlue", 2, 0.12f, 35},
                          {1, "HirahiraBlue", 1, 0.12f, 35},
                          {1, "HirahiraBlue", 0, 0.12f, 35, 0, kGirl},
                          // The plaits widened on her second face still cover the deep knot a little.
                          {1, "HirahiraBlue", 1, 0.25f, 35, 0, kGirl},
                          // The morning glory's pale throat, in the middle of its open mouth.
                          {4, "Asagao", 0, 0.34f, -35, 1},
                          {4, "Asagao", 2, 0.34f, -35, 1},
                          {4, "Asagao", 1, 0.34f, -35, 1}};
    for (const Case& c : cases) {
        const std::string_view path = kAccessoryPaths[c.accessory];
        ASSERT_NE(path.find(c.word), path.npos);
        const SceneObject& piece = Template(path);
        const Mesh& mesh = *piece.Get<Model>()->GetMesh();
        const Mesh::IndexRange shown = mesh.Section(c.section);
        const Mat4 row = Fitting::AccessoryOn(c.gender, c.face, piece.name).Matrix();
        const Vec3 toViewer{std::sin(Radians(c.turn)), 0, std::cos(Radians(c.turn))};
        std::set<std::uint32_t> facing;
        for (std::uint32_t i = shown.first; i < shown.first + shown.count; ++i)
            if (glm::dot(glm::mat3(row) * mesh.vertices[mesh.indices[i]].normal, toViewer) > 0.2f)
                facing.insert(mesh.indices[i]);
        ASSERT_GT(facing.size(), c.section == 0 ? 20u : 5u);
        for (int number = 0; number < HairCount(c.gender); ++number) {
            const SceneObject& hair = Template(HairPath(c.gender, number));
            const std::vector<Vec3> points = OnFace(hair, Fitting::HairOn(c.gender, c.face, number));
            int behind = 0;
            for (const std::uint32_t i : facing)
                behind += RayHits(ApplyToPoint(row, mesh.vertices[i].position) + toViewer * 0.0008f, toViewer, points,
                                  hair.Get<Model>()->GetMesh()->indices);
            EXPECT_LE(static_cast<float>(behind), c.hidden * static_cast<float>(facing.size()))
                << c.word << " on gender " << c.gender << " face " << c.face << " hair " << number << ": " << behind
                << " of " << facing.size() << " behind the hair";
        }
    }
}

TEST_F(MakerHeadsTest, TheFeathersQuillGoesIntoEveryStyleAndItsVaneRisesFromItsClip) {
    // The feather's quill goes into the hair of every style of every face, so that it is held there and does not hover
    // over it, and its vane rises from the clip no further off the hair than a feather tucked in at an angle would: it
    // does not stand out from the head as a fin. The boy's close crop lies too near the skull to take a quill, and is
    // left out.
    constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};
    constexpr float kVaneOffTheHair = 0.045f;
    constexpr int kCloseCrop = 4;
    const SceneObject& feather = Template(kAccessoryPaths[5]);
    ASSERT_NE(feather.name.find("_Hane"), std::string::npos);
    for (const Worn& worn : AllFaces()) {
        const std::vector<Vec3> points = OnFace(feather, Fitting::AccessoryOn(worn.gender, worn.face, feather.name), 0);
        const People::FaceSpaceShift shift = People::FaceShiftOf(BuildOf(worn.gender), worn.face);
        const Vec3 middle = worn.gender == kGirl ? shift(kSkullMiddle) : kSkullMiddle;
        for (int number = 0; number < HairCount(worn.gender); ++number) {
            if (worn.gender == kBoy && number == kCloseCrop) continue;
            const SceneObject& hair = Template(HairPath(worn.gender, number));
            const std::vector<Vec3> strands = OnFace(hair, Fitting::HairOn(worn.gender, worn.face, number));
            const std::vector<std::uint32_t>& triangles = hair.Get<Model>()->GetMesh()->indices;
            const auto within = [&](const Vec3& at, float off) {
                const Vec3 out = Normalized(at - middle);
                return RayHits(at - out * off, out, strands, triangles);
            };
            const auto where = [&] {
                return testing::Message() << "gender " << worn.gender << " face " << worn.face << " hair " << number;
            };
            int under = 0, clear = 0;
            for (const Vec3& at : points) {
                under += within(at, 0);
                clear += !within(at, kVaneOffTheHair);
            }
            EXPECT_GT(under * 20, static_cast<int>(points.size())) << where() << ": the quill is not in it";
            EXPECT_EQ(clear, 0) << where() << ": " << clear << " of " << points.size() << " points stand out";
        }
    }
}

TEST_F(MakerHeadsTest, FromTheFrontTheFeatherShowsItsLengthAndIsNotAClump) {
    // Seen from in front, where it rises from its clip up the side of the head, the feather shows as a sweep of vane
    // taller than it is broad, and not as a tuft seen end-on.
    constexpr float kLongerThan = 1.2f;
    const SceneObject& feather = Template(kAccessoryPaths[5]);
    ASSERT_NE(feather.name.find("_Hane"), std::string::npos);
    for (const Worn& worn : AllFaces()) {
        Vec2 low{1, 1}, high{-1, -1};
        for (const Vec3& at : OnFace(feather, Fitting::AccessoryOn(worn.gender, worn.face, feather.name), 0)) {
            low = glm::min(low, Vec2(at));
            high = glm::max(high, Vec2(at));
        }
        const Vec2 size = high - low;
        EXPECT_GT(size.y, kLongerThan * size.x) << "gender " << worn.gender << " face " << worn.face;
    }
}

TEST_F(MakerHeadsTest, TheMorningGlorysThroatIsClosedAndItsLeafGrowsFromIt) {
    // Open at its foot, the pale throat showed the dark hair through a hole in its middle, and read as an eye; and a
    // leaf that does not meet the flower floats beside it.
    const SceneObject& flower = Template(kAccessoryPaths[4]);
    const Mesh& mesh = *flower.Get<Model>()->GetMesh();
    const auto corners = [&](int section) {
        const Mesh::IndexRange range = mesh.Section(section);
        return std::span(mesh.indices).subspan(range.first, range.count);
    };
    // Every edge of the throat is shared by two of its triangles, wherever its vertices are split.
    const auto key = [&](std::uint32_t index) {
        const Vec3 at = mesh.vertices[index].position * 1e5f;
        return std::tuple{std::lround(at.x), std::lround(at.y), std::lround(at.z)};
    };
    std::map<std::pair<decltype(key(0)), decltype(key(0))>, int> edges;
    const auto throat = corners(1);
    for (std::size_t t = 0; t + 2 < throat.size(); t += 3)
        for (int side = 0; side < 3; ++side) {
            auto a = key(throat[t + side]), b = key(throat[t + (side + 1) % 3]);
            if (a != b) ++edges[std::minmax(a, b)];
        }
    ASSERT_FALSE(edges.empty());
    EXPECT_EQ(std::ranges::count_if(edges, [](const auto& edge) { return edge.second != 2; }), 0)
        << "the throat has a hole";
    // How near the green comes to the petals: to points all over their triangles.
    std::vector<Vec3> petals;
    const auto trumpet = corners(0);
    for (std::size_t t = 0; t + 2 < trumpet.size(); t += 3) {
        const Vec3 a = mesh.vertices[trumpet[t]].position, b = mesh.vertices[trumpet[t + 1]].position,
                   c = mesh.vertices[trumpet[t + 2]].position;
        for (int u = 0; u <= 6; ++u)
            for (int v = 0; u + v <= 6; ++v) petals.push_back(a + (b - a) * (u / 6.0f) + (c - a) * (v / 6.0f));
    }
    float nearest = 1;
    for (const std::uint32_t leaf : corners(2))
        for (const Vec3& petal : petals)
            nearest = std::min(nearest, glm::distance(mesh.vertices[leaf].position, petal));
    EXPECT_LT(nearest * Fitting::AccessoryOn(kGirl, 0, flower.name).scale.x, 0.003f) << "the leaf floats apart";
    // Its mouth faces out between the front and the side it is worn on, so that from either it is seen open, and not
    // edge-on as a sliver: the throat's normals, all round it, add up to the way the mouth faces.
    for (const Worn& worn : AllFaces()) {
        const glm::mat3 turn(Fitting::AccessoryOn(worn.gender, worn.face, flower.name).Matrix());
        Vec3 facing{0};
        for (const std::uint32_t corner : throat) facing += mesh.vertices[corner].normal;
        facing = Normalized(turn * facing);
        for (const Vec3& toViewer : {Vec3{0, 0, 1}, Vec3{-1, 0, 0}})
            EXPECT_GT(glm::dot(facing, toViewer), 0.5f)
                << "gender " << worn.gender << " face " << worn.face << ": seen from " << toViewer.x << ", "
                << toViewer.z << ", the mouth faces " << facing.x << ", " << facing.y << ", " << facing.z;
    }
}

TEST_F(MakerHeadsTest, PiecesKeepToTheirTriangleBudgets) {
    for (int number = 1; number <= kGlassesCount; ++number)
        EXPECT_LT(Triangles(Template(GlassesPath(number))), kGlassesBudget) << number;
    for (const std::string_view path : kAccessoryPaths) EXPECT_LT(Triangles(Template(path)), kAccessoryBudget) << path;
    for (const Worn& worn : AllFaces()) {
        const SceneObject& face = Template(FacePath(worn.gender, worn.face));
        for (int hair = 0; hair < HairCount(worn.gender); ++hair)
            EXPECT_LE(Triangles(face) + Triangles(*face.FindChild("pupil")) +
                          Triangles(Template(HairPath(worn.gender, hair))),
                      kHeadBudget)
                << HairPath(worn.gender, hair) << " on face " << worn.face;
    }
}

TEST_F(MakerHeadsTest, EyeColoursOfValueTwoCannotWashTheIrisOut) {
    // The irises are painted under a value of 2, and darkly enough for it: no tone but the white highlights may be over
    // half, or doubling it would clip toward white.
    for (const Worn& worn : AllFaces()) {
        SCOPED_TRACE(FacePath(worn.gender, worn.face));
        const SceneObject& pupil = *Template(FacePath(worn.gender, worn.face)).FindChild("pupil");
        EXPECT_EQ(pupil.Get<Model>()->GetMaterial()->recolor->value, 2);
        int tones = 0;
        for (const Vertex& vertex : pupil.Get<Model>()->GetMesh()->vertices) {
            if (vertex.color == Pixel::From(kWhite)) continue;
            ++tones;
            EXPECT_LE(std::max({vertex.color.r, vertex.color.g, vertex.color.b}), 128);
        }
        EXPECT_GT(tones, 20);
    }
}

}  // namespace
}  // namespace kiramo::MakerHeads
