// Puts each worn part where the fitting tables say.
#include "charamake/chara_make_manager.h"
#include "charamake/fitted_to_face.h"
#include "charamake/fitting.h"
#include "charamake/material_change_color_info.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
// Poses the worn face, hair, glasses, accessory and clothing extras by asking Fitting for a place
// and writing it to the part's local transform, so a part stays relative to whatever it hangs on.
// The methods work on the shown gender. All but FacePosSet look up poses by the face recorded in
// FaceNum, so that must be up to date before they run. A part that has not been built is skipped.
void Place(SceneObject& part, const Fitting::Pose& pose) {
    part.transform.SetLocalPosition(pose.position);
    part.transform.SetLocalRotation(FromEuler(pose.euler));
    part.transform.SetLocalScale(pose.scale);
}
void Place(const Ref<SceneObject>& part, const Fitting::Placing& placing) {
    if (!part) return;
    part->transform.SetLocalPosition(placing.position);
    if (placing.scale) part->transform.SetLocalScale(*placing.scale);
}
}  // namespace

// The clothing number is a parameter because ChangeClothing calls this before it updates ClothNum.
void CharaMakeManager::FacePosSet(int clnum) {
    const int g = Gender();
    const std::size_t gi = static_cast<std::size_t>(g);
    const Ref<SceneObject> face = Worn(FaceI, FaceNum, g);
    if (!face || clnum < 0 || clnum >= kInstances) return;
    const Ref<SceneObject> body = ClothingI[gi][static_cast<std::size_t>(clnum)];
    const Fitting::FaceFit fit =
        Fitting::FaceOn(g, FaceNum[gi], clnum, body ? std::string_view(body->name) : "", HeadPos);
    face->transform.SetLocalScale(fit.scale);
    // Without a position in the fit, the face keeps the one it already had, such as the fixed
    // place ChangeFace gives it.
    if (fit.position) face->transform.SetLocalPosition(*fit.position);
    // This only ever hides the hair; ChangeClothing shows it again before calling here.
    if (fit.hidesHair)
        if (const Ref<SceneObject> hair = Worn(HairI, HairNum, g)) hair->SetActive(false);
    if (fit.headAccessory && body)
        if (const Ref<MaterialChangeColorInfo> info = body->Get<MaterialChangeColorInfo>())
            Place(info->HairAcce, *fit.headAccessory);
}

void CharaMakeManager::HairPosSet(int hnum) {
    const int g = Gender();
    if (hnum < 0 || hnum >= kInstances) return;
    if (const Ref<SceneObject> hair = HairI[static_cast<std::size_t>(g)][static_cast<std::size_t>(hnum)])
        Place(*hair, Fitting::HairOn(g, FaceNum[static_cast<std::size_t>(g)], hnum));
}

void CharaMakeManager::GlassesPosSet(int gnum) {
    const int g = Gender();
    if (gnum < 0 || gnum >= static_cast<int>(Glasses.size()) || !Glasses[static_cast<std::size_t>(gnum)]) return;
    const int face = FaceNum[static_cast<std::size_t>(g)];
    if (const Ref<SceneObject> glasses = GlassesI[static_cast<std::size_t>(g)][static_cast<std::size_t>(gnum)]) {
        Place(*glasses, Fitting::GlassesOn(g, face, gnum));
        if (const Ref<FittedToFace> fitted = glasses->Get<FittedToFace>()) fitted->FitTo(g, face);
    }
}

void CharaMakeManager::HairAccePosSet(int hanum) {
    const int g = Gender();
    // Zero means no accessory, so it is turned away here, while hair number 0 is a style like the
    // others.
    if (hanum <= 0 || hanum >= kInstances) return;
    if (const Ref<SceneObject> accessory = HairAcceI[static_cast<std::size_t>(g)][static_cast<std::size_t>(hanum)])
        Place(*accessory, Fitting::AccessoryOn(g, FaceNum[static_cast<std::size_t>(g)], accessory->name));
}

void CharaMakeManager::ClothOptionPosSet(int clnum) {
    // Emptied before the checks, so an early return cannot leave extras of the previous clothing
    // behind.
    ClothOption = {};
    const int g = Gender();
    if (clnum < 0 || clnum >= kInstances) return;
    const Ref<SceneObject> body = ClothingI[static_cast<std::size_t>(g)][static_cast<std::size_t>(clnum)];
    const Ref<MaterialChangeColorInfo> info =
        body ? body->Get<MaterialChangeColorInfo>() : Ref<MaterialChangeColorInfo>{};
    if (!info) return;
    // The order matters: index 0 is for the head, 1 the mask, 2 the body. Only the first two are
    // placed below.
    ClothOption = {info->HairAcce, info->Mask, info->BodyAcce};
    const Fitting::ClothOptionFit fit = Fitting::ClothOptionOn(g, FaceNum[static_cast<std::size_t>(g)], body->name);
    if (fit.headAccessory) Place(ClothOption[0], *fit.headAccessory);
    if (fit.mask) Place(ClothOption[1], *fit.mask);
}

}  // namespace kiramo
