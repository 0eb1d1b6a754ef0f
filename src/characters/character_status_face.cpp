// The face of a character's record: its blend shapes, the expressions that fall back to the neutral face, and the
// look-at chain of head and eyes.
#include <string_view>

#include "characters/character_status.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_events.h"
#include "platform/character/weapons/melee_weapon.h"
#include "platform/motion/head_aim.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {

/// The face's shapes, by the names that a face model may give them. Where a model holds several, the last counts.
struct FaceKey {
    int CharacterStatus::*key;
    std::initializer_list<std::string_view> names;
};
// FindShapeKeys runs these rows against the face mesh, and a shape the mesh lacks leaves its field
// at -1. Names are compared exactly, case included.
const FaceKey kFaceKeys[] = {
    {&CharacterStatus::ShapeKey_EyeSmile, {"EyeSmile", "smile eyes", "smileeyes"}},
    {&CharacterStatus::ShapeKey_EyeClose, {"EyeClose"}},
    {&CharacterStatus::ShapeKey_EyeBigOpen, {"EyeBigOpen", "EyeOpen"}},
    {&CharacterStatus::ShapeKey_Eyeanger, {"Eyeanger"}},
    {&CharacterStatus::ShapeKey_MouthSmile, {"MouthSmile"}},
    {&CharacterStatus::ShapeKey_MouthOpen, {"MouthOpen"}},
    {&CharacterStatus::ShapeKey_MouthClose, {"MouthClose"}},
    {&CharacterStatus::ShapeKey_MouthAfraid, {"MouthAfraid"}},
    {&CharacterStatus::ShapeKey_MouthGrin, {"MouthGrin"}},
    {&CharacterStatus::ShapeKey_EyeBrowAnger, {"EyeBrowAnger"}},
    {&CharacterStatus::ShapeKey_EyeBrowDown, {"EyeBrowDown"}},
    {&CharacterStatus::ShapeKey_EyeBrowAfraid, {"EyeBrowAfraid"}},
    {&CharacterStatus::ShapeKey_EyeBrowAnger2, {"EyeBrowAnger2"}},
};
// These are looked up in the eye mesh, so the indices only make sense together with
// m_SkinnedMeshRendererEyes.
const FaceKey kEyeKeys[] = {
    {&CharacterStatus::ShapeKey_EyeSmall, {"EyeSmall"}},
    {&CharacterStatus::ShapeKey_EyeBig, {"EyeBig"}},
    {&CharacterStatus::ShapeKey_EyeSlim, {"EyeSlim"}},
    {&CharacterStatus::ShapeKey_EyeFat, {"EyeFat"}},
};

/// Each key with the field that keeps its first-frame weight.
struct Backup {
    int CharacterStatus::*key;
    float CharacterStatus::*weight;
};
// The rows pair each key with its weight by hand. A mismatched pair would save one shape's weight
// in another's field, and SetShapeReset would then restore the wrong value.
const Backup kFaceBackups[] = {
    {&CharacterStatus::ShapeKey_EyeSmile, &CharacterStatus::ShapeWeight_EyeSmileBU},
    {&CharacterStatus::ShapeKey_EyeClose, &CharacterStatus::ShapeWeight_EyeCloseBU},
    {&CharacterStatus::ShapeKey_EyeBigOpen, &CharacterStatus::ShapeWeight_EyeBigOpenBU},
    {&CharacterStatus::ShapeKey_Eyeanger, &CharacterStatus::ShapeWeight_EyeangerBU},
    {&CharacterStatus::ShapeKey_MouthSmile, &CharacterStatus::ShapeWeight_MouthSmileBU},
    {&CharacterStatus::ShapeKey_MouthOpen, &CharacterStatus::ShapeWeight_MouthOpenBU},
    {&CharacterStatus::ShapeKey_MouthClose, &CharacterStatus::ShapeWeight_MouthCloseBU},
    {&CharacterStatus::ShapeKey_MouthAfraid, &CharacterStatus::ShapeWeight_MouthAfraidBU},
    {&CharacterStatus::ShapeKey_MouthGrin, &CharacterStatus::ShapeWeight_MouthGrinBU},
    {&CharacterStatus::ShapeKey_EyeBrowAnger, &CharacterStatus::ShapeWeight_EyeBrowAngerBU},
    {&CharacterStatus::ShapeKey_EyeBrowDown, &CharacterStatus::ShapeWeight_EyeBrowDownBU},
    {&CharacterStatus::ShapeKey_EyeBrowAfraid, &CharacterStatus::ShapeWeight_EyeBrowAfraidBU},
    {&CharacterStatus::ShapeKey_EyeBrowAnger2, &CharacterStatus::ShapeWeight_EyeBrowAnger2BU},
    {&CharacterStatus::ShapeKey_EyeBrowFat, &CharacterStatus::ShapeWeight_EyeBrowFatBU},
};
const Backup kEyeBackups[] = {
    {&CharacterStatus::ShapeKey_EyeSmall, &CharacterStatus::ShapeWeight_EyeSmallBU},
    {&CharacterStatus::ShapeKey_EyeBig, &CharacterStatus::ShapeWeight_EyeBigBU},
    {&CharacterStatus::ShapeKey_EyeSlim, &CharacterStatus::ShapeWeight_EyeSlimBU},
    {&CharacterStatus::ShapeKey_EyeFat, &CharacterStatus::ShapeWeight_EyeFatBU},
};

/// The last shape of the mesh that has one of the names, or -1.
int LastShapeNamed(const Mesh& mesh, std::initializer_list<std::string_view> names) {
    int found = -1;
    // The loop goes on after a match, so the highest index wins whatever the order of the names:
    // for shapes EyeOpen, MouthOpen, EyeBigOpen the key ShapeKey_EyeBigOpen gets 2, and the
    // earlier match at 0 is dropped.
    for (int shape = 0; shape < static_cast<int>(mesh.shapes.size()); ++shape)
        for (std::string_view name : names)
            if (mesh.shapes[shape].name == name) found = shape;
    return found;
}

// A missing parent, a missing child and a child without a model all come back as an empty
// reference, so callers need only one test.
Ref<Model> ModelAt(const Ref<SceneObject>& parent, std::string_view path) {
    if (!parent) return {};
    const Ref<SceneObject> found = parent->FindChild(path);
    return found ? found->Get<Model>() : Ref<Model>{};
}

/// The path from the root of a body that has its own "root" to an eye node.
constexpr std::string_view kEyePath = "root/center/groove/upper body/upper body2/neck/head/";

/// How much of the look the head and eyes take, and with their switches on.
constexpr float kHeadWeight = 0.5f, kHeadWeightRotate = 0.7f;
constexpr float kEyeWeight = 0, kEyeWeightRotate = 0.05f;

}  // namespace

// Finding the face.

void CharacterStatus::GetShape() {
    // Gathers the models, shape indices and bones that the other methods work on, so it has to run
    // before BackUpShapes and the expressions. It can run again: fields behind an emptiness test
    // keep what they hold, while the indices are looked up afresh in the meshes it finds.
    SceneObject& body = Object();
    if (!m_Animator) m_Animator = body.Get<AnimationPlayer>();
    if (!m_Animator) return;
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    const Ref<SceneObject> mesh = body.FindChild("Mesh");
    if (mesh && Sex == 1)
        if (const Ref<Model> skirt = ModelAt(mesh, "Skirt")) {
            m_SkinnedMeshRendererSkirt = skirt;
            if (const MeshPtr& shapes = skirt->GetMesh()) {
                ShapeKey_SkirtL = LastShapeNamed(*shapes, {"SkirtLup"});
                ShapeKey_SkirtR = LastShapeNamed(*shapes, {"SkirtRup"});
            }
        }
    // A head transform that is already set is kept, yet headBone still comes from the skeleton,
    // and the searches under the head further down need it.
    const Ref<Transform> headBone = skeleton ? skeleton->Find(HeadBone) : Ref<Transform>{};
    if (!Headtrm) Headtrm = headBone;

    // The face is looked for under Mesh first, as "face" and then "kao", and under the head only
    // when neither is there. The test of face inside each loop makes the first hit stay.
    Ref<SceneObject> face;
    for (const auto& [from, path] : {std::pair{mesh, "face"}, std::pair{mesh, "kao"}})
        if (!face && from) face = from->FindChild(path);
    if (!face && headBone && Headtrm)
        for (const char* path : {"face", "MobManFace/face", "MobGirlFace/face"})
            if (!face) face = Headtrm->Object().FindChild(path);

    if (face) {
        HeadPos = face->transform.LocalPosition();
        m_SkinnedMeshRendererFace = face->Get<Model>();
        if (m_SkinnedMeshRendererFace && m_SkinnedMeshRendererFace->GetMesh()) {
            // This has to be set before the call, because FindShapeKeys dereferences m_MeshFace
            // without a check.
            m_MeshFace = m_SkinnedMeshRendererFace->GetMesh();
            FindShapeKeys();
        }
    }
    // A pupil model under Mesh replaces any eye model held so far. The two later places are tried
    // only while none is held, first below the face and then below the head.
    if (const Ref<Model> pupils = ModelAt(mesh, "pupil"))
        m_SkinnedMeshRendererEyes = pupils;
    else if (!m_SkinnedMeshRendererEyes && face)
        m_SkinnedMeshRendererEyes = ModelAt(face, "pupil");
    if (!m_SkinnedMeshRendererEyes && face && headBone)
        m_SkinnedMeshRendererEyes = ModelAt(Headtrm->Object(), "eyes/pupil");
    if (m_SkinnedMeshRendererEyes && m_SkinnedMeshRendererEyes->GetMesh()) {
        m_MeshEyes = m_SkinnedMeshRendererEyes->GetMesh();
        for (const FaceKey& entry : kEyeKeys) this->*entry.key = LastShapeNamed(*m_MeshEyes, entry.names);
    }
    // The face at rest keeps its mouth shut.
    SetWeight(m_SkinnedMeshRendererFace, ShapeKey_MouthClose, kShapeFull);

    // Inactive objects count too, so a weapon that is switched off at this moment is still found.
    m_MeleeWeapon = body.GetInChildren<MeleeWeapon>(Search::IncludeInactive);
    BuildLookAtChain(body, mesh);
    // The flag keeps a second run from adding a second listener, which would handle one death
    // twice. While HPMax is 0 none is added, and a later run can still do it.
    if (HPMax > 0 && !listensForDeath_) {
        Listen(body, CharacterEvents::kOnDeathDetails, *this,
               [this](Vec3 force, Vec3 position, Ref<SceneObject> attacker) {
                   HandleDeathNotification(force, position, attacker);
               });
        listensForDeath_ = true;
    }
}

void CharacterStatus::FindShapeKeys() {
    for (const FaceKey& entry : kFaceKeys) this->*entry.key = LastShapeNamed(*m_MeshFace, entry.names);
}

void CharacterStatus::BuildLookAtChain(SceneObject& body, const Ref<SceneObject>& mesh) {
    const Ref<HeadAim> aim = body.Get<HeadAim>();
    if (!aim) return;
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    const bool ownRoot = mesh && body.FindChild("root");
    // On a body with its own root the node under kEyePath is preferred. Where that is absent the
    // skeleton's bone stands in, and without a skeleton the result is empty.
    auto eyeNode = [&](std::string_view name, Bone bone) -> Ref<Transform> {
        if (ownRoot)
            if (const Ref<SceneObject> node = body.FindChild(std::string(kEyePath) + std::string(name)))
                return node->transform;
        return skeleton ? skeleton->Find(bone) : Ref<Transform>{};
    };
    if (!eyes) eyes = eyeNode("eyes", Bone::LeftEye);
    if (!eyeR) eyeR = eyeNode("eye_R_", Bone::RightEye);
    lookatIK = aim;
    // While eyes is empty the aim is given no bones here, though its weights are still set below.
    if (eyes) aim->SetBones(skeleton ? skeleton->Find(HeadBone) : Headtrm, {eyes, eyeR});
    aim->headWeight = LookAt_HeadRotate ? kHeadWeightRotate : kHeadWeight;
    // With the switch off the weight is 0, so the eyes take no part in the look and the head does
    // the turning, at 0.5 or 0.7.
    aim->eyesWeight = LookAt_EyeRotate ? kEyeWeightRotate : kEyeWeight;
}

// Needs the indices from GetShape, and has to run before an expression is set, or SetShapeReset
// would bring back the changed weights as the resting face. A key of -1 is skipped, which leaves
// its stored weight as it was.
void CharacterStatus::BackUpShapes() {
    if (!m_SkinnedMeshRendererFace) return;
    for (const Backup& entry : kFaceBackups)
        if (this->*entry.key != -1) this->*entry.weight = Weight(m_SkinnedMeshRendererFace, this->*entry.key);
    for (const Backup& entry : kEyeBackups)
        if (this->*entry.key != -1) this->*entry.weight = Weight(m_SkinnedMeshRendererEyes, this->*entry.key);
}

// Expressions.

void CharacterStatus::SetWeight(const Ref<Model>& model, int key, float weight) {
    // Drops the call for an empty model or an index outside 0 to ShapeCount() - 1, so the
    // expressions can pass on a key of -1 for a shape the mesh lacks.
    if (model && key >= 0 && key < model->ShapeCount()) model->SetShapeWeight(key, weight);
}

float CharacterStatus::Weight(const Ref<Model>& model, int key) {
    return model && key >= 0 && key < model->ShapeCount() ? model->ShapeWeight(key) : 0;
}

void CharacterStatus::ResetLater(float seconds) {
    // Zero or less sets no timer, and the expression then stays until something else changes it or
    // calls SetShapeReset.
    if (seconds > 0) CallLater("SetShapeReset", seconds, [this] { SetShapeReset(); });
}

void CharacterStatus::SetShapeSmile(float ResetTime) {
    if (!m_SkinnedMeshRendererFace) return;
    DebugLog(fmt::format("SetShapeSmile {} {}", ShapeKey_EyeSmile, Object().name));
    // The eye smile takes only what closing leaves of kShapeFull: fully closed eyes get a smile
    // weight of 0, half closed ones get half. Both at full would add up on the same eyes.
    const float closed = ShapeKey_EyeClose != -1 ? Weight(m_SkinnedMeshRendererFace, ShapeKey_EyeClose) : 0;
    SetWeight(m_SkinnedMeshRendererFace, ShapeKey_EyeSmile, kShapeFull - closed);
    SetWeight(m_SkinnedMeshRendererFace, ShapeKey_MouthSmile, kShapeFull);
    ResetLater(ResetTime);
}

void CharacterStatus::SetShapeMouthSmile(float ResetTime) {
    if (!m_SkinnedMeshRendererFace) return;
    DebugLog(fmt::format("SetShapeMouthSmile {} {}", ShapeKey_MouthSmile, Object().name));
    SetWeight(m_SkinnedMeshRendererFace, ShapeKey_MouthSmile, kShapeFull);
    ResetLater(ResetTime);
}

void CharacterStatus::SetShapeAnger(float ResetTime) {
    DebugLog(fmt::format("SetShapeAnger {} {}", ShapeKey_EyeBrowAnger, Object().name));
    SetWeight(m_SkinnedMeshRendererFace, ShapeKey_EyeBrowAnger, kShapeFull);
    ResetLater(ResetTime);
}

void CharacterStatus::SetShapeEyeSmall(float ResetTime) {
    DebugLog(fmt::format("SetShapeEyeSmall {} {}", ShapeKey_EyeSmall, Object().name));
    SetWeight(m_SkinnedMeshRendererEyes, ShapeKey_EyeSmall, kShapeFull);
    ResetLater(ResetTime);
}

void CharacterStatus::SetShapeEyeWhite(bool bl) {
    if (m_SkinnedMeshRendererEyes) m_SkinnedMeshRendererEyes->SetEnabled(bl);
}

void CharacterStatus::SetShapeEyeClose() {
    // Schedules no reset of its own, and a SetShapeSmile while the eyes are fully shut gives the
    // eye smile a weight of 0.
    SetWeight(m_SkinnedMeshRendererFace, ShapeKey_EyeClose, kShapeFull);
}

void CharacterStatus::SetShapeMouthOpen(float ResetTime) {
    SetWeight(m_SkinnedMeshRendererFace, ShapeKey_MouthClose, 0);
    SetWeight(m_SkinnedMeshRendererFace, ShapeKey_MouthOpen, 0);
    ResetLater(ResetTime);
}

void CharacterStatus::SetShapeReset() {
    if (!m_MeshFace || m_MeshFace->shapes.empty()) return;
    const Ref<Model>& face = m_SkinnedMeshRendererFace;
    SetWeight(face, ShapeKey_MouthClose, kShapeFull);
    if (m_SkinnedMeshRendererEyes) {
        m_SkinnedMeshRendererEyes->SetEnabled(true);
        // Index 0 is cleared whatever that shape is called. This comes before the restore of
        // ShapeKey_EyeSmall, which may be the same index and must have the last word.
        SetWeight(m_SkinnedMeshRendererEyes, 0, 0);
    }
    // Cleared ahead of the restores, so that a shape with a negative backup ends at 0, while one
    // with a backup of 20 goes to 0 and then to 20.
    SetWeight(face, ShapeKey_EyeSmile, 0);
    SetWeight(face, ShapeKey_MouthSmile, 0);
    SetWeight(face, ShapeKey_EyeBrowAnger, 0);
    // Back to the first frame's weights, where there were any.
    auto restore = [](const Ref<Model>& model, int key, float backup) {
        if (backup >= 0) SetWeight(model, key, backup);
    };
    restore(face, ShapeKey_EyeClose, ShapeWeight_EyeCloseBU);
    restore(face, ShapeKey_EyeBrowAnger, ShapeWeight_EyeBrowAngerBU);
    restore(face, ShapeKey_EyeSmile, ShapeWeight_EyeSmileBU);
    restore(face, ShapeKey_MouthSmile, ShapeWeight_MouthSmileBU);
    restore(m_SkinnedMeshRendererEyes, ShapeKey_EyeSmall, ShapeWeight_EyeSmallBU);
    KutiOpenFlag = false;
    Kutipaku = 0;
}

void CharacterStatus::SetShapeSkirtReset() {
    if (ShapeKey_SkirtL == -1) return;
    SetWeight(m_SkinnedMeshRendererSkirt, ShapeKey_SkirtL, 0);
    SetWeight(m_SkinnedMeshRendererSkirt, ShapeKey_SkirtR, 0);
}

}  // namespace kiramo
