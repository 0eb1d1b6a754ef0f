/*
 * Builds a head under a head bone as a small tree of objects: the face, with the pupils and the
 * hair as its children, so that both follow the face's place and scale. BuildHead checks the look,
 * places the face, has FurnishFace put on the meshes, then places a hair object and hands it to
 * GrowHair. BuildAnimalFace makes the same face and pupils in fur colours, with a features mesh
 * where the hair would be.
 */
#include "content/people/head.h"

#include <stdexcept>
#include <utility>

#include "content/people/face.h"
#include "content/people/hair.h"
#include "content/people/hair_sway.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
/// The playable pair's irises are painted at a little over half their tone under a material that starts at value 2:
/// the maker's eye colours set the value to 1 for a deeper colour or 2 for a bright one. The deeper ones stay clearly
/// coloured and not near black, and the bright ones are never washed out to white.
constexpr float kPlayableIrisTone = 0.6f, kPlayableIrisValue = 2;

// The name and the recolor value both turn on `look.playable`, so the two values never meet under
// one material name.
MaterialPtr PupilMaterial(const HeadLook& look) {
    const bool female = IsFemale(look.build);
    const char* name = look.playable ? (female ? "Pupils of the playable girl" : "Pupils of the playable boy")
                                     : (female ? "Pupils of women and girls" : "Pupils of men and boys");
    const Material::Recolor recolor{.value = look.playable ? kPlayableIrisValue : 1};
    return Materials::Named(name, {.recolor = recolor, .shading = Material::Shading::Figure});
}

// Valid values run from 0 to count - 1: with a count of 3, 2 passes while 3 and -1 throw.
void Check(int value, int count, const char* what) {
    if (value < 0 || value >= count) throw std::out_of_range(what);
}
}  // namespace

// Face 1 of the boy and of the girl has a place of its own; any other pair takes the build's
// proportions. A boy's face 1 is scaled by 0.96, his face 0 by `headScale`.
FacePlace BaseFacePlace(Build build, int face) {
    if (build == Build::Boy && face == 1) return {{0, -0.022f, -0.016f}, 0.96f};
    if (build == Build::Girl && face == 1) return {{0, 0.015f, 0.034f}, 1.05f};
    const Proportions& proportions = ProportionsOf(build);
    return {proportions.face, proportions.headScale};
}

SceneObject& BuildHead(SceneObject& headBone, const HeadLook& look) {
    // Both checks come before the first AddChild, so a bad number throws with the bone still
    // untouched.
    Check(look.face, FaceCount(look.build), "no such face");
    Check(look.hair, HairStyleCount(look.build), "no such hair style");
    const FacePlace place = BaseFacePlace(look.build, look.face);
    SceneObject& face = headBone.AddChild("face", place.position);
    face.transform.SetLocalScale(Vec3{place.scale});
    FurnishFace(face, look);

    const Hair::Placement placement = Hair::PlacementOf(look.build, look.hair, look.face);
    SceneObject& hair = face.AddChild("hair", placement.position, FromEuler(0, placement.yaw, 0));
    hair.transform.SetLocalScale(placement.scale);
    GrowHair(hair, look);
    return face;
}

void FurnishFace(SceneObject& face, const HeadLook& look) {
    Check(look.face, FaceCount(look.build), "no such face");
    face.Add<Model>(BuildFaceMesh(look.build, look.face, look.skin, look.hairColor),
                    Materials::Named("Faces", {.shading = Material::Shading::Figure}));
    // Goes with the value that PupilMaterial picks by the same flag: 0.6 under 2, or 1 under 1.
    // Change one and the other must follow.
    const float tone = look.playable ? kPlayableIrisTone : 1;
    face.AddChild("pupil").Add<Model>(BuildPupilMesh(look.build, look.face, look.eyes, tone), PupilMaterial(look));
}

SceneObject& BuildAnimalFace(SceneObject& headBone, Build build, int face, const Color& fur, const Color& brows,
                             const Color& iris, MeshPtr features, const char* featuresName) {
    const FacePlace place = BaseFacePlace(build, face);
    SceneObject& object = headBone.AddChild("face", place.position);
    object.transform.SetLocalScale(Vec3{place.scale});
    const MaterialPtr faces = Materials::Named("Faces", {.shading = Material::Shading::Figure});
    object.Add<Model>(BuildFaceMesh(build, face, fur, brows), faces);
    object.AddChild("pupil").Add<Model>(
        BuildPupilMesh(build, face, iris),
        Materials::Named("Pupils of men and boys",
                         {.recolor = Material::Recolor{}, .shading = Material::Shading::Figure}));
    object.AddChild(featuresName).Add<Model>(std::move(features), faces);
    return object;
}

MaterialPtr GrowHair(SceneObject& hair, const HeadLook& look) {
    Check(look.hair, HairStyleCount(look.build), "no such hair style");
    // Placed for face 0 whatever `look.face` is: the hair object's own transform, which BuildHead
    // takes from the actual face, then carries the locks from where they sit on face 0 to that
    // face.
    const Mat4 toHair = glm::inverse(Hair::PlacementOf(look.build, look.hair, 0).Matrix());
    const HeadShape shape = HeadShape::Of(look.build);
    const Hair::Style style = Hair::StyleOf(look.build, look.hair);
    MaterialPtr hairMaterial = Materials::Make({.color = look.hairColor, .shading = Material::Shading::Figure});
    if (look.playable) {
        Hair::SwayingHair swaying = Hair::GrowSwaying(shape, style);
        swaying.mesh.Apply(toHair);
        // Only the mesh is in the hair's space by now, so `toHair` goes along for the rest of what
        // was grown.
        AddSwayingHair(hair, std::move(swaying), toHair, hairMaterial);
    } else {
        MeshBuilder locks = Hair::Grow(shape, style);
        locks.Apply(toHair);
        hair.Add<Model>(locks.Build(), hairMaterial);
    }
    return hairMaterial;
}

}  // namespace kiramo::People
