#include "content/charamake/maker_heads.h"

#include <fmt/format.h>

#include "charamake/material_change_color_info.h"
#include "charamake/palette.h"
#include "content/charamake/pieces.h"
#include "content/people/head.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

namespace kiramo::MakerHeads {

namespace {
using People::Build;

/// The brows' shade, which the maker does not recolour: that of the first hair's start colour.
constexpr int kBrowCode = 21;
/// A warm, clear brown: the eye colours turn its hue about the greys, so the further it is from grey the further apart
/// the ten colours lie; a greyer or darker one would turn to greys and near-blacks that are hard to tell apart.
constexpr Color kIris = Color::Hex(0xB0581E);
/// Dark brown, black, chestnut and light brown, in turn from the first style on.
constexpr int kHairCodes[] = {21, 1, 22, 83};

Build BuildOf(int gender) {
    return gender == kBoy ? Build::Boy : Build::Girl;
}
const char* NameOf(int gender) {
    return gender == kBoy ? "Boy" : "Girl";
}

void FurnishFace(SceneObject& face, int gender, int number) {
    const People::HeadLook look{.build = BuildOf(gender),
                                .face = number,
                                .hairColor = MakerPalette::ColorOf(kBrowCode),
                                .eyes = kIris,
                                .playable = true};
    People::FurnishFace(face, look);
    SceneObject& pupil = *face.FindChild("pupil");
    pupil.Add<MaterialChangeColorInfo>().m_mate = {pupil.Get<Model>()->GetMaterial()};
}

void FurnishHair(SceneObject& hair, int gender, int number) {
    const int code = kHairCodes[number % std::size(kHairCodes)];
    const People::HeadLook look{
        .build = BuildOf(gender), .hair = number, .hairColor = MakerPalette::ColorOf(code), .playable = true};
    MaterialChangeColorInfo& info = hair.Add<MaterialChangeColorInfo>();
    info.m_mate = {People::GrowHair(hair, look)};
    info.StartColor = {MakerPalette::ColorOf(code)};
    info.StartColorNum = {code};
}
}  // namespace

int FaceCount(int gender) {
    return People::FaceCount(BuildOf(gender));
}

int HairCount(int gender) {
    return People::HairStyleCount(BuildOf(gender));
}

std::string FacePath(int gender, int face) {
    return fmt::format("CharaMakeFace/{} {}", NameOf(gender), face);
}

std::string HairPath(int gender, int hair) {
    return fmt::format("CharaMakeHair/{} {}", NameOf(gender), hair);
}

std::string GlassesPath(int number) {
    return fmt::format("CharaMakeGlasses/Glasses {}", number);
}

void RegisterMakerHeadTemplates() {
    for (const int gender : {kBoy, kGirl}) {
        for (int face = 0; face < FaceCount(gender); ++face)
            Templates::Register(FacePath(gender, face),
                                [gender, face](SceneObject& object) { FurnishFace(object, gender, face); });
        for (int hair = 0; hair < HairCount(gender); ++hair)
            Templates::Register(HairPath(gender, hair),
                                [gender, hair](SceneObject& object) { FurnishHair(object, gender, hair); });
    }
    for (int number = 1; number <= kGlassesCount; ++number)
        Templates::Register(GlassesPath(number),
                            [number](SceneObject& object) { MakerPieces::FurnishGlasses(object, number); });
    for (const std::string_view path : kAccessoryPaths)
        Templates::Register(std::string(path), [](SceneObject& object) { MakerPieces::FurnishAccessory(object); });
}

}  // namespace kiramo::MakerHeads
