// The made characters' bodies: the base body each design starts from in the maker, and, in the town, the playable
// body that the made head is put on.
#include <string>

#include "characters/character_status.h"
#include "charamake/chara_make_manager.h"
#include "charamake/chara_make_tpc_manager.h"
#include "charamake/material_change_color_info.h"
#include "core/hub/system_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr int kBoy = 0, kGirl = 1;
// ChangeClothTrigger looks for a child of this name under the head when it restores a made body,
// so the two names must agree.
constexpr const char* kFaceName = "face";
constexpr const char* kPupilName = "pupil";

Ref<Transform> HeadOf(const SceneObject& body, Bone bone) {
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    return skeleton ? skeleton->Find(bone) : Ref<Transform>{};
}

/// Every "Make" of a maker path made "Player": the playable body of the same clothing.
std::string PlayablePath(std::string path) {
    // The search goes on behind the inserted word, so replaced text is not read again:
    // "MakeA/MakeB" becomes "PlayerA/PlayerB".
    constexpr std::string_view kMaker = "Make", kPlayer = "Player";
    for (std::size_t at = path.find(kMaker); at != std::string::npos; at = path.find(kMaker, at + kPlayer.size()))
        path.replace(at, kMaker.size(), kPlayer);
    return path;
}

/// The first one or two recolourable materials of a worn clothing body.
void CollectClothMaterials(const Ref<SceneObject>& body, std::vector<MaterialPtr>& into) {
    // Adds to the end of the list without clearing it; a caller that wants one body's materials
    // alone has to pass an empty list.
    const Ref<MaterialChangeColorInfo> info =
        body ? body->Get<MaterialChangeColorInfo>() : Ref<MaterialChangeColorInfo>{};
    if (!info || info->m_mate.empty()) return;
    into.push_back(info->m_mate[0]);
    if (info->m_mate.size() >= 2) into.push_back(info->m_mate[1]);
}
}  // namespace

// Builds from the body outwards: the head bone carries the face and the face carries the hair, so
// a missing link ends the work there. Worn hands back a reference to the slot, so what is made
// here is stored at once, and a piece already worn is reused.
void CharaMakeManager::MakeBaseChara() {
    const int g = Gender();
    const std::size_t gi = static_cast<std::size_t>(g);
    Ref<SceneObject>& body = Worn(ClothingI, ClothNum, g);
    if (!body) {
        body = Copy(ClothStrs[gi][0]);
        if (!body) return;
        body->transform.SetPose({}, {});
        body->SetActive(true);
    }
    // Headtrm has to be read again here, since the face is hung on the head of the body just found
    // or made.
    GetCharaHeadTrm();
    if (!Headtrm) return;
    Ref<SceneObject>& face = Worn(FaceI, FaceNum, g);
    if (!face && gi < Face.size() && !Face[gi].List.empty() && Face[gi].List[0]) {
        face = Clone(*Face[gi].List[0]);
        face->name = kFaceName;
    }
    if (!face) return;
    face->SetParent(Ref<SceneObject>(Headtrm->Object()), Keep::LocalPose);
    Ref<SceneObject>& hair = Worn(HairI, HairNum, g);
    if (!hair && gi < Hair.size() && !Hair[gi].List.empty() && Hair[gi].List[0]) hair = Clone(*Hair[gi].List[0]);
    if (hair) hair->SetParent(face, Keep::LocalPose);
    // The position setters run after the parents are set and take the current clothing and hair
    // numbers, as the places are relative to the head.
    FacePosSet(ClothNum[gi]);
    HairPosSet(HairNum[gi]);
    face->SetActive(true);
    if (hair) hair->SetActive(true);
    Eye = face->FindChild(kPupilName);
}

// Switches the body and its animation on before looking up the head bone. Headtrm ends up empty if
// the body has no skeleton.
void CharaMakeManager::GetCharaHeadTrm() {
    const Ref<SceneObject> body = Worn(ClothingI, ClothNum, Gender());
    if (!body) return;
    if (!body->IsActiveSelf()) body->SetActive(true);
    if (const Ref<AnimationPlayer> animator = body->Get<AnimationPlayer>()) animator->SetEnabled(true);
    Headtrm = HeadOf(*body, HeadBone);
}

// Readies the made heads for the town: each is taken off its maker body, with its pose noted, and
// kept across the scene change for MakeTPC to put on a playable body. The clothing materials are
// collected in the same pass.
void CharaMakeManager::MakeTPC_Ready() {
    // Noted first, because building a missing boy below sets CharaNum to the boy.
    StartCharaNum = CharaNum;
    if (!Worn(FaceI, FaceNum, kBoy)) {
        CharaNum = kBoy;
        MakeBaseChara();
        if (const Ref<SceneObject> body = Worn(ClothingI, ClothNum, kBoy)) body->SetActive(false);
    }
    const auto detach = [&](int g) {
        const Ref<SceneObject> head = Worn(FaceI, FaceNum, g);
        if (!head) return;
        const std::size_t gi = static_cast<std::size_t>(g);
        FaceTPC[gi] = head;
        // The local pose must be read before the head loses its parent; afterwards the values
        // would no longer be relative to the head bone.
        FaceTPCPos[gi] = head->transform.LocalPosition();
        FaceTPCQ[gi] = head->transform.LocalRotation();
        FaceTPCScale[gi] = head->transform.LocalScale();
        head->SetParent({}, Keep::WorldPose);
        KeepAcrossScenes(*head);
    };
    detach(kBoy);
    // The boy's head stays in sight if he was the one being edited; otherwise it is hidden until
    // MakeTPC switches it on.
    if (StartCharaNum != kBoy && FaceTPC[kBoy]) FaceTPC[kBoy]->SetActive(false);
    CollectClothMaterials(Worn(ClothingI, ClothNum, kBoy), ClothMateBoy);
    CollectClothMaterials(Worn(ClothingI, ClothNum, kGirl), ClothMateGirl);
    detach(kGirl);
}

void CharaMakeManager::MakeTPC(int cnum) {
    // Counted even when no body can be made, so a failure does not keep the manager from reaching
    // its last call.
    ++MakeTPCDestroyCnt;
    const bool known = cnum == kBoy || cnum == kGirl;
    // An unknown number falls back to the boy's index just to keep it in range; no body is made
    // for it.
    const std::size_t g = static_cast<std::size_t>(known ? cnum : kBoy);
    Ref<SceneObject> body;
    if (known) body = Copy(PlayablePath(ClothStrs[g][static_cast<std::size_t>(ClothNum[g])]));
    if (body) {
        const Ref<SystemManager> hub = SystemManager::Instance;
        const Ref<SceneObject> standIn =
            hub && cnum < static_cast<int>(hub->ChangeCharacter.size()) ? hub->ChangeCharacter[g] : Ref<SceneObject>{};
        const Ref<CharacterStatus> from = standIn ? standIn->Get<CharacterStatus>() : Ref<CharacterStatus>{};
        if (const Ref<CharacterStatus> to = body->Get<CharacterStatus>(); from && to) to->DeepCopy(*from, false, false);
        KeepAcrossScenes(*body);
        body->SetActive(true);

        const Ref<Transform> head = HeadOf(*body, HeadBone);
        if (const Ref<SceneObject> face = FaceTPC[g]; face && head) {
            face->SetActive(true);
            face->SetParent(Ref<SceneObject>(head->Object()), Keep::LocalPose);
            // Puts back the pose noted in the maker, so the face sits on the new head bone as it
            // did on the old one.
            face->transform.SetLocalPosition(FaceTPCPos[g]);
            face->transform.SetLocalRotation(FaceTPCQ[g]);
            face->transform.SetLocalScale(FaceTPCScale[g]);
        }
        // A model the other may wear too gets colours of its own; the rest share their maker body's materials.
        std::vector<MaterialPtr> materials = cnum == kGirl ? ClothMateGirl : ClothMateBoy;
        if (const Ref<MaterialChangeColorInfo> info = body->Get<MaterialChangeColorInfo>();
            info && BorrowsModel(cnum, ClothStrs[g][static_cast<std::size_t>(ClothNum[g])])) {
            // Own materials must be taken before they are collected, or the colours below would go
            // onto the shared ones. The list is a copy, so clearing it leaves the maker's list
            // whole.
            info->TakeOwnMaterials();
            materials.clear();
            CollectClothMaterials(body, materials);
        }
        const Grid& record = ClothRecord(cnum);
        const int row = ClothNum[g];
        // A code of -1 leaves that material's colour alone: with the codes 3 and -1, the first
        // material is recoloured and the second is not.
        for (std::size_t i = 0; i < materials.size() && i < kMaterials; ++i)
            if (const int code = record[static_cast<std::size_t>(row)][i]; code != -1 && materials[i])
                materials[i]->color = GetChangeColor(code);
        ClothUVOffsetApply(cnum, *body);
        if (const Ref<CharaMakeTPCManager> holder = CharaMakeTPCManager::Instance) holder->Characters[g] = body;
    } else {
        DebugLogError("No playable body for character " + std::to_string(cnum));
    }
    // Comes last, since the work above still reads the manager's fields.
    if (MakeTPCDestroyCnt == MakeTPCDestroyMax) Destroy(Ref<SceneObject>(Object()));
}

}  // namespace kiramo
