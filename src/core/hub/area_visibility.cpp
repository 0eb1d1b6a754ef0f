/*
 * Turns area triggers into shown and hidden objects in two stages. VisibleArea, like anyone who
 * writes through Flags, only sets booleans in one shared set; Apply later compares them with the
 * mirrors of what it last applied and touches the scene where they differ. FindObjects has to run
 * before the first Apply: Follow moves a mirror on even when its objects are null, so a group
 * found later would stay as it is until its flag changed again. The shop clerks follow the same
 * flags under extra conditions.
 */
#include "core/hub/area_visibility.h"

#include <initializer_list>
#include <utility>

#include "characters/desk_objects/desk_obj_manager.h"
#include "platform/scene/find.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
// One set for the run rather than one for each AreaVisibility. The mirrors belong to the instance,
// so a new one starts from its own defaults and catches up with these flags.
PerRun<AreaFlags> flags;

/// The areas that the camera's triggers name, and the flag each sets.
constexpr std::pair<std::string_view, bool AreaFlags::*> kAreaNames[] = {
    {"SusiyaNaka", &AreaFlags::Visible_SusiyaNaka},
    {"YuenchiShowNaka", &AreaFlags::Visible_YuenchiShowNaka},
    {"SchlTukueIsuSet3_2", &AreaFlags::Visible_SchlTukueIsuSet3_2},
    {"SchlTukueIsuSet3_1", &AreaFlags::Visible_SchlTukueIsuSet3_1},
    {"SchlTukueIsuSet2_2", &AreaFlags::Visible_SchlTukueIsuSet2_2},
    {"SchlTukueIsuSet2_1", &AreaFlags::Visible_SchlTukueIsuSet2_1},
    {"SchlTukueIsuSet1_2", &AreaFlags::Visible_SchlTukueIsuSet1_2},
    {"SchlTukueIsuSet1_1", &AreaFlags::Visible_SchlTukueIsuSet1_1},
    {"SchlTukueIsuSetLOD1", &AreaFlags::Visible_SchlTukueIsuSetLOD1},
    {"YuenchiAtt", &AreaFlags::Visible_YuenchiAtt},
    {"HomeMivoKagu", &AreaFlags::Visible_HomeMivoKagu},
    {"HomeBokuKagu", &AreaFlags::Visible_HomeBokuKagu},
    {"HomeChildrenKagu", &AreaFlags::Visible_HomeChildrenKagu},
    {"YakuzaBiruKagu", &AreaFlags::Visible_YakuzaBiruKagu},
    {"BeachWaveUnvisible", &AreaFlags::Flag_BeachFar},
    {"SchlPoolCaustic", &AreaFlags::Visible_SchlPoolCaustic},
};

/// The classrooms in the order in which their desks are applied, with the index of each in Mesh_SchlTukueIsuSet.
constexpr std::pair<bool AreaFlags::*, int> kDeskSets[] = {
    {&AreaFlags::Visible_SchlTukueIsuSet3_2, 5}, {&AreaFlags::Visible_SchlTukueIsuSet3_1, 4},
    {&AreaFlags::Visible_SchlTukueIsuSet2_2, 3}, {&AreaFlags::Visible_SchlTukueIsuSet2_1, 2},
    {&AreaFlags::Visible_SchlTukueIsuSet1_2, 1}, {&AreaFlags::Visible_SchlTukueIsuSet1_1, 0},
};
// In the order of Mesh_SchlTukueIsuSet, which is the reverse of kDeskSets; the index in each pair
// there links the two.
constexpr const char* kDeskSetNames[] = {"Mesh_SchlTukueIsuSet1_1", "Mesh_SchlTukueIsuSet1_2",
                                         "Mesh_SchlTukueIsuSet2_1", "Mesh_SchlTukueIsuSet2_2",
                                         "Mesh_SchlTukueIsuSet3_1", "Mesh_SchlTukueIsuSet3_2"};

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

/// Switches the objects to `flag` when the mirror says they are otherwise, and answers whether it did.
bool Follow(bool flag, bool& mirror, std::initializer_list<Ref<SceneObject>> objects) {
    // The answer lets a caller add work for the frame of the change alone, such as moving a prop
    // or switching staff.
    if (mirror == flag) return false;
    for (const Ref<SceneObject>& object : objects) SetActive(object, flag);
    mirror = flag;
    return true;
}

// Left squared to compare with kClerkStaysWithin without a root: a limit of 800 is a distance of
// about 28.3, so 20 away gives 400 and is near, 30 away gives 900 and is far.
float SquaredDistance(const SceneObject& object, const Vec3& from) {
    const Vec3 offset = object.transform.Position() - from;
    return glm::dot(offset, offset);
}

// Inactive objects are included because a group may be hidden when it is looked up.
Ref<SceneObject> Named(std::string_view name) {
    return FindByName(name, Search::IncludeInactive);
}
}  // namespace

AreaFlags& AreaVisibility::Flags() {
    return *flags;
}

void AreaVisibility::VisibleArea(std::string_view AreaName, int /*num*/, bool bl) {
    // An area without an entry in kAreaNames needs one before its trigger has any effect here.
    // Apply does not use Visible_YuenchiShowNaka, Visible_YakuzaBiruKagu or Flag_BeachFar, so
    // setting those shows and hides nothing in this class.
    for (const auto& [name, flag] : kAreaNames)
        if (name == AreaName) (*flags).*flag = bl;
}

void AreaVisibility::FindObjects() {
    for (std::size_t i = 0; i < Mesh_SchlTukueIsuSet.size(); ++i) Mesh_SchlTukueIsuSet[i] = Named(kDeskSetNames[i]);
    Mesh_SchlTukueIsuSetLOD1 = Named("Mesh_SchlTukueIsuSetLOD1");
    Mesh_GymDoor = Named("Mesh_GymDoor");
    Mesh_GymNaka1FKaguSyomei = Named("Mesh_GymNaka1FKaguSyomei");
    SchlPoolCaustic = Named("SchlPoolCaustic");
    GaParentObj = Named("GaParentObj");
    ConvenienceOdenYuge = Named("ConvenienceOdenYuge");
    Human_Conveni1 = Named("Human_Conveni1");
    Mesh_HomeMivoKagu = Named("Mesh_HomeMivoKagu");
    Mesh_HomeBokuKagu = Named("Mesh_HomeBokuKagu");
    Mesh_HomeChildrenKagu = Named("Mesh_HomeChildrenKagu");
    Mesh_SusiyaNaka = Named("Mesh_SusiyaNaka");
    Mesh_SusiSet = Named("Mesh_SusiSet");
    Human_Susiya1 = Named("Human_Susiya1");
    Mesh_JetCoaster = Named("Mesh_JetCoaster");
    // Emptied first, so that a second lookup does not list the same staff twice; if the parent is
    // not found, the list stays empty.
    Human_YuenchiStaff.clear();
    if (const Ref<SceneObject> staff = Named("Human_YuenchiStaff"))
        for (const Ref<SceneObject>& member : staff->Children()) Human_YuenchiStaff.push_back(member);
    Mesh_FreeFallNoriba = Named("Mesh_FreeFallNoriba");
    Mesh_FreeFallCage = Named("Mesh_FreeFallCage");
    Mesh_CoffeeCupDodai = Named("Mesh_CoffeeCupDodai");
}

void AreaVisibility::Apply(const Vec3& cPos, bool susiyaOpen) {
    AreaFlags& f = *flags;

    for (const auto& [flag, index] : kDeskSets) {
        const auto i = static_cast<std::size_t>(index);
        // Follow has to stand first because it does the switching: with the flag tested first,
        // desks that go out of view would not be hidden.
        if (Follow(f.*flag, Mesh_SchlTukueIsuSet_isActive[i], {Mesh_SchlTukueIsuSet[i]}) && f.*flag)
            f.Visible_SchlTukueIsuSetLOD0Moto = true;
    }
    Follow(f.Visible_SchlTukueIsuSetLOD1, Mesh_SchlTukueIsuSetLOD1_isActive, {Mesh_SchlTukueIsuSetLOD1});
    Follow(f.Visible_GymDoor, Mesh_GymDoor_isActive, {Mesh_GymDoor, Mesh_GymNaka1FKaguSyomei});
    Follow(f.Visible_SchlPoolCaustic, SchlPoolCaustic_isActive, {SchlPoolCaustic});

    // The moths come out while the player is in either part of the store.
    const bool inStore = f.Visible_ConvenienceSyohinCollHit1 || f.Visible_ConvenienceSyohinCollHit2;
    if (GaVisible != inStore && GaParentObj) {
        GaParentObj->SetActive(inStore);
        // Read back from the object rather than copied from the flag, so the mirror tells what
        // state the object really took.
        GaVisible = GaParentObj->IsActiveSelf();
    }
    // Without the clerk the whole block is skipped and its mirror stays put, so the change is
    // still pending if the clerk is there on a later call.
    if (Human_Conveni1 && ConvenienceOdenYuge_isActive != f.Visible_ConvenienceSyohinCollHit2) {
        const bool shown = f.Visible_ConvenienceSyohinCollHit2;
        SetActive(ConvenienceOdenYuge, shown);
        if (shown)
            Human_Conveni1->SetActive(true);
        else if (SquaredDistance(*Human_Conveni1, cPos) > kClerkStaysWithin && !HumanConveniRunaway)
            Human_Conveni1->SetActive(false);
        // The mirror moves on even if the clerk was left standing, so the distance is judged once,
        // on the frame the area goes out of view.
        ConvenienceOdenYuge_isActive = shown;
    }

    Follow(f.Visible_HomeMivoKagu, Mesh_HomeMivoKagu_isActive, {Mesh_HomeMivoKagu});
    // The spare dumbbell goes back to the boy's room whenever his furniture comes or goes.
    if (Follow(f.Visible_HomeBokuKagu, Mesh_HomeBokuKagu_isActive, {Mesh_HomeBokuKagu}))
        if (const Ref<DeskObjManager> desk = FindFirst<DeskObjManager>()) desk->WarpDanbelBoku();
    Follow(f.Visible_HomeChildrenKagu, Mesh_HomeChildrenKagu_isActive, {Mesh_HomeChildrenKagu});

    // Follow comes before the clerk in the condition, so the shop's interior is switched even when
    // there is no clerk.
    if (Follow(f.Visible_SusiyaNaka, Mesh_SusiyaNaka_isActive, {Mesh_SusiyaNaka, Mesh_SusiSet}) && Human_Susiya1) {
        if (f.Visible_SusiyaNaka) {
            // The opening hours are read only on the frame the area comes into view; if the shop
            // is shut then, the clerk is left as it was.
            if (susiyaOpen) Human_Susiya1->SetActive(true);
        } else if (SquaredDistance(*Human_Susiya1, cPos) >= kClerkStaysWithin) {
            Human_Susiya1->SetActive(false);
        }
    }

    // Overwritten on every call, so a value set elsewhere does not last; Visible_YuenchiAtt is the
    // one to set.
    f.Visible_JetCoaster = f.Visible_FreeFallCage = f.Visible_CoffeeCupDodai = f.Visible_YuenchiAtt;
    // The staff share the coaster's mirror and are switched on the same frame. They need a loop of
    // their own because their number is known only once the scene has been searched.
    if (Follow(f.Visible_JetCoaster, Mesh_JetCoaster_isActive, {Mesh_JetCoaster}))
        for (const Ref<SceneObject>& member : Human_YuenchiStaff) SetActive(member, f.Visible_JetCoaster);
    Follow(f.Visible_FreeFallCage, Mesh_FreeFallCage_isActive, {Mesh_FreeFallNoriba, Mesh_FreeFallCage});
    Follow(f.Visible_CoffeeCupDodai, Mesh_CoffeeCupDodai_isActive, {Mesh_CoffeeCupDodai});
}

}  // namespace kiramo
