// The change of clothes: a character moves from one body onto another, with its record, brain, timetable and face.
#include <string>

#include "characters/chairs/chair_manager.h"
#include "characters/character_base_manager/character_base_manager.h"
#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"
#include "conversation/chat_event.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/animation/animation_player.h"
#include "platform/math/random.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr const char* kFaceName = "face";
constexpr const char* kCopyMark = "Clone";

/// The face's parts are drawn near or far, and room by room, with the body they are on now: beyond the distance at
/// which that body draws its far level (which holds a head) they give way to it, and on a body without one (an
/// outfit's, which has no head of its own) they are drawn at every distance.
void DrawFaceWithBody(SceneObject& face, SceneObject& body) {
    const Ref<SceneObject> mesh = body.FindChild("Mesh");
    const Ref<Model> main = mesh ? mesh->Get<Model>() : Ref<Model>{};
    const float farBeyond = main && main->FarMesh() ? main->FarBeyond() : 0;
    const bool zoned = main && main->IsZoned();
    for (const Ref<Model>& part : face.GetAllInChildren<Model>(Search::IncludeInactive)) {
        part->SetFarLevel({}, farBeyond);
        part->SetAnchor(body.transform);
        part->SetZoned(zoned);
    }
}

Ref<Transform> HeadOf(const SceneObject& body, Bone bone) {
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    return skeleton ? skeleton->Find(bone) : Ref<Transform>{};
}

/// The character's brain, status and timetable come over onto the new body. Going out, the new body runs the old
/// one's very entries; coming back, the body keeps its own and takes over how far the day has gone.
void CopyCharacter(CharacterStatus& from, CharacterAI& fromBrain, CharacterAI_Time* fromTime, CharacterStatus& to,
                   CharacterAI* toBrain, CharacterAI_Time* toTime, bool changeBack) {
    to.DeepCopy(from, true, false);
    if (toBrain) toBrain->DeepCopy(fromBrain);
    if (toTime && fromTime) {
        if (changeBack)
            toTime->CopyCompleted(fromTime->nextMove);
        else
            toTime->nextMove = fromTime->nextMove;
        toTime->NowState = fromTime->NowState;
    }
    const Ref<ChatEvent> fromSpeech = from.Object().Get<ChatEvent>(), toSpeech = to.Object().Get<ChatEvent>();
    if (fromSpeech && toSpeech) toSpeech->DeepCopy(*fromSpeech);
}
}  // namespace

bool CharacterBaseManager::ChangeCloth(SceneObject& gobj, Cloth cloth, Ref<SceneObject> RestoreObj) {
    // 1. The character as it is, woken if it was off.
    const Ref<CharacterStatus> status = gobj.Get<CharacterStatus>();
    const Ref<CharacterAI> brain = gobj.Get<CharacterAI>();
    if (!status || !brain) return false;
    const Ref<CharacterAI_Time> time = gobj.Get<CharacterAI_Time>();
    if (!gobj.IsActiveSelf()) gobj.SetActive(true);
    if (brain->Root && !brain->Root->IsActiveSelf()) brain->Root->SetActive(true);
    if (const Ref<AnimationPlayer> animator = gobj.Get<AnimationPlayer>()) animator->SetEnabled(true);

    // 2-3. The head and the face on it.
    const Ref<Transform> head = HeadOf(gobj, HeadBone);
    if (!head) {
        DebugLogError("Headtrm==null gobj.name=" + gobj.name);
        return false;
    }
    const Ref<SceneObject> face = head->Object().FindChild(kFaceName);
    if (!face) {
        gobj.SetActive(false);
        return false;
    }

    // 4-5. The body to move onto.
    const int seat = ChairManager::GetID(status->ID);
    const bool changeBack = static_cast<bool>(RestoreObj);
    const Ref<SceneObject> body = changeBack ? RestoreObj : NewBody(cloth, status->Sex, seat);
    if (!body) return false;

    // 6. Whoever wears the pooled body now changes back first.
    if (body->IsActiveSelf() && !changeBack)
        if (const Ref<CharacterAI> wearer = body->Get<CharacterAI>()) wearer->ResetCloth();

    // 7-8. Its record, timetable and brain, filled from the character's.
    const Ref<CharacterStatus> newStatus = body->Get<CharacterStatus>();
    if (!newStatus) return false;
    const Ref<CharacterAI_Time> newTime = body->Get<CharacterAI_Time>();
    const Ref<CharacterAI> newBrain = body->Get<CharacterAI>();
    CopyCharacter(*status, *brain, time.Get(), *newStatus, newBrain.Get(), newTime.Get(), changeBack);
    body->SetActive(true);
    const Ref<Transform> newHead = HeadOf(*body, HeadBone);
    if (!newHead) DebugLogError("m_HeadBone == null");

    // 9. Where the character stood.
    const Vec3 position = gobj.transform.Position();
    body->transform.SetPose(position, gobj.transform.Rotation());

    // 10. The face, and the hair on it, go over.
    face->SetParent(newHead ? Ref<SceneObject>(newHead->Object()) : Ref<SceneObject>{}, Keep::LocalPose);
    // A wearer of neither sex takes the girls' column; where that is fixed, the face keeps the place it had.
    const std::optional<Vec3> fixed = FaceOffset(cloth, status->Sex);
    if (!fixed)
        face->transform.SetLocalPosition(newStatus->HeadPos);
    else if (status->Sex == 0 || status->Sex == 1)
        face->transform.SetLocalPosition(*fixed);
    face->transform.SetLocalRotation(Quat{});
    DrawFaceWithBody(*face, *body);

    // 11-12. The old body is put away, or done with if it was a copy.
    gobj.SetActive(false);
    if (gobj.name.find(kCopyMark) != std::string::npos) Destroy(gobj);

    // 13. The new body takes over where the old one stood.
    body->SetActive(true);
    newStatus->SetPosH(position);
    if (!changeBack && newBrain) newBrain->isClothChanged = true;

    // 14. The roster names the body the student lives on now.
    PointRoster(newStatus->ID, body);
    return true;
}

void CharacterBaseManager::PointRoster(int id, const Ref<SceneObject>& body) {
    const Ref<StudentManager> roster = StudentManager::Instance;
    const int classIndex = StudentManager::ClassIndexOf(StudentManager::GetClassroomFromID(id));
    if (!roster || classIndex < 0) return;
    StudentManager::ClassList& list = roster->ClassStudents(classIndex);
    if (list.empty()) return;
    int slot = id - 1 - classIndex * StudentManager::kStudentsPerClass;
    if (slot >= static_cast<int>(list.size())) slot = Random().Int(0, static_cast<int>(list.size()));
    list[static_cast<std::size_t>(slot)] = body;
}

}  // namespace kiramo
