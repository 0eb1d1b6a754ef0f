#pragma once

#include <string>

#include "content/people/rig.h"
#include "platform/math/color.h"

namespace kiramo {
class SceneObject;
class Skeleton;
class SkinnedModel;
}  // namespace kiramo

namespace kiramo::People {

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

/// Binds a body's mesh to the rig with the upper arms turned down as the mesh was modelled, then puts them back at
/// rest.
void BindToRig(SkinnedModel& model, const Skeleton& skeleton);

}  // namespace kiramo::People
