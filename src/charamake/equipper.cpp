/*
 * Joins a piece of equipment to a body by matching bones by name. Equip keeps the body's bones,
 * and RebindBones points the mesh at them while collecting the bones that have no match.
 * TransplantUniqueBones then moves that collection into the body's skeleton, so it must run
 * second. OnDestroy uses the same collection to remove the moved bones.
 */
#include "charamake/equipper.h"

#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
/// The bone of this name among the body's bones, else among the equipment's own: the body's first.
Ref<Transform> Named(const std::string& name, const std::map<std::string, Ref<Transform>>& body,
                     const std::map<std::string, Ref<Transform>>& unique) {
    if (const auto found = body.find(name); found != body.end()) return found->second;
    if (const auto found = unique.find(name); found != unique.end()) return found->second;
    return {};
}
}  // namespace

void Equipper::OnWake() {
    if (!equipmentRenderer) equipmentRenderer = Object().GetInChildren<SkinnedModel>(Search::IncludeInactive);
}

// The root bone and the equipment's mesh must both exist, as they are used without a test.
void Equipper::Equip(Ref<Transform> root, std::map<std::string, Ref<Transform>> bones) {
    rootBone = std::move(root);
    bodyBones = std::move(bones);
    RebindBones();
    TransplantUniqueBones();
    // Done last: were the equipment already under the body, the search upwards for a matching bone
    // could climb on into the body's own skeleton.
    Object().SetParent(rootBone->Object(), Keep::LocalPose);
}

void Equipper::RebindBones() {
    SkinnedModel& renderer = *equipmentRenderer;
    std::vector<Ref<Transform>> bones = renderer.Bones();
    // Bones are replaced in place, null entries included, so the list still lines up with the bind
    // poses passed beside it.
    for (Ref<Transform>& bone : bones) {
        if (!bone) continue;
        const std::string& name = bone->Object().name;
        if (const auto body = bodyBones.find(name); body != bodyBones.end())
            bone = body->second;
        else
            equipmentUniqueBones[name] = bone;
    }
    renderer.SetBones(std::move(bones), renderer.BindPoses());
    // Without a namesake the root stays as it was.
    if (const Ref<Transform> oldRoot = renderer.RootBone())
        if (const Ref<Transform> root = Named(oldRoot->Object().name, bodyBones, equipmentUniqueBones))
            renderer.SetRootBone(root);
}

void Equipper::TransplantUniqueBones() {
    std::map<std::string, TransplantBone> records;
    for (const auto& [name, bone] : equipmentUniqueBones) records[name] = {.bone = bone, .Name = name};
    for (auto& [name, record] : records) {
        if (record.transplanted || !record.bone) continue;
        // For a Hem below a Skirt below a Spine that the body shares, the climb from Hem stops at
        // Spine. Skirt is then moved under the body's Spine, and Hem goes along below it.
        Ref<SceneObject> above = record.bone->Object();
        while (above && !bodyBones.contains(above->name)) above = above->Parent();
        if (!above) {
            Log::Error(record.Name + " : the body has no bone of the name of any bone above it; it stays as it is.");
            continue;
        }
        SceneObject& bodyBone = bodyBones.at(above->name)->Object();
        for (const Ref<SceneObject>& child : above->Children()) {
            if (!equipmentUniqueBones.contains(child->name)) continue;
            child->SetParent(bodyBone, Keep::LocalPose);
            // The bones below it go with it, hidden ones too, and need no move of their own.
            child->Walk(Search::IncludeInactive, [&records](const SceneObject& moved) {
                if (const auto found = records.find(moved.name); found != records.end())
                    found->second.transplanted = true;
                return true;
            });
        }
    }
}

void Equipper::OnDestroy() {
    // By now they live under the body, which would keep them.
    for (const auto& [name, bone] : equipmentUniqueBones)
        if (bone) Destroy(bone->Object());
}

}  // namespace kiramo
