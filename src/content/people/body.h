#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/kits/mesh_builder.h"
#include "content/people/outfit.h"
#include "content/people/rig.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace kiramo {
class SceneObject;
class Skeleton;
class SkinnedModel;
}  // namespace kiramo

namespace kiramo::People {

struct Figure;

/// All that tells one body from another.
struct BodyLook {
    Build build = Build::Boy;
    std::string outfit = "school blazer, boys";  ///< A key of assets/People/outfits.tsv that fits the build.
    Color skin = Color::Hex(0xFFE0C8);
    /// Of the build's usual height: people of one build stand a little taller or shorter than one another.
    float height = 1;
};

/// No part of a body standing with its arms down lies farther than this from its middle, so that it fits its capsule
/// and passes through a door.
inline constexpr float kBodyRadius = 0.25f;  // Metres.
/// From the soles to the crown of the head that BuildHead gives the build.
float StandingHeight(Build build);

/// Builds a clothed body without a head: the object `name`, standing on its origin facing +z, with the rig and its
/// Skeleton (rig.h), and a child "Mesh" whose SkinnedModel is the whole body in one material. The head bone is left
/// for BuildHead; the neck rises into where the head will be. A BlobShadow sits on the hips. The object is scaled by
/// `height`. Throws when the outfit is not in the table or does not fit the build.
SceneObject& BuildBody(const BodyLook& look, std::string name);
/// The same on an object of the caller's, such as a template's.
void FurnishBody(SceneObject& body, const BodyLook& look);
/// How wide a body's BlobShadow is, as a share of its skeleton's size.
inline constexpr float kBodyShadowSize = 0.62f;
/// What every figure's body stands on: `body` scaled by `scale`, the build's rig, a child "Mesh" whose SkinnedModel is
/// `mesh` bound to that rig in the people's material, and a BlobShadow on the hips `shadowSize` of the skeleton's
/// size across. Hands back the skeleton.
const Skeleton& RigAndSkin(SceneObject& body, Build build, float scale, MeshPtr mesh,
                           float shadowSize = kBodyShadowSize);

/// A garment of an outfit, by the colour that the outfit gives it.
enum class Garment : std::uint8_t { Top, Shirt, Trim, Neck, Bottom, Socks, Shoes };
Color& ColorOf(Outfit& outfit, Garment garment);

/// A pattern printed on a garment: the garment's texture holds `patterns` of them stacked from the bottom up, each a
/// band `aspect` times as wide as it is high, which repeats round the garment; the material's texture offset chooses
/// one (its y is the band's number over `patterns`). Each band spans the garment from its lowest point to its highest.
struct Print {
    int patterns = 1;
    float aspect = 1;
};

/// A garment that a material of its own colours: it is drawn in tones of white, for the material's colour to tint,
/// or printed with the material's texture. Garments given one material share it.
struct Dye {
    Garment garment;
    MaterialPtr material;
    /// How far it stands off what it covers, as a loose costume does, in metres for a boy; the sleeves' and legs'
    /// ends step out by as much.
    float loose = 0;
    std::optional<Print> print;
};

/// A body made for one wearer rather than the town's crowds: its outfit need not be a row of the table, it may wear
/// pieces that the table's clothes lack, and some of its garments may be dyed.
struct MadeBodyLook {
    Build build = Build::Boy;
    Outfit outfit;
    Color skin = Color::Hex(0xFFE0C8);
    std::vector<Dye> dyes;
    /// Pieces worn over the body, such as a costume's hood, bound to its bones. They take their colours from the
    /// figure's outfit, which dyes them too.
    std::function<MeshBuilder(const Figure&)> pieces;
};

/// As FurnishBody, at the build's usual height, with a mesh in one section for each dye's material, in the
/// order of the dyes, then one for all else in the town's material. Three dyes at most.
void FurnishMadeBody(SceneObject& body, const MadeBodyLook& look);

/// Binds a body's mesh to the rig with the upper arms turned down as the mesh was modelled, then puts them back at
/// rest.
void BindToRig(SkinnedModel& model, const Skeleton& skeleton);

}  // namespace kiramo::People
