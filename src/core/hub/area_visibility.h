#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace kiramo {

/// Which of the town's areas are in view. Area triggers set these as the camera or the player comes and goes; they
/// hold for the whole run, across visits to the town.
struct AreaFlags {
    bool Visible_SusiyaNaka = false;
    bool Visible_YuenchiShowNaka = false;
    bool Visible_SchlTukueIsuSet3_2 = false;
    bool Visible_SchlTukueIsuSet3_1 = false;
    bool Visible_SchlTukueIsuSet2_2 = false;
    bool Visible_SchlTukueIsuSet2_1 = false;
    bool Visible_SchlTukueIsuSet1_2 = false;
    bool Visible_SchlTukueIsuSet1_1 = false;
    bool Visible_SchlTukueIsuSetLOD1 = false;
    /// Set whenever a classroom's desks come into view; nothing reads it.
    bool Visible_SchlTukueIsuSetLOD0Moto = false;
    bool Visible_YuenchiAtt = false;
    /// These three follow Visible_YuenchiAtt, a frame at a time.
    bool Visible_JetCoaster = false;
    bool Visible_FreeFallCage = false;
    bool Visible_CoffeeCupDodai = false;
    bool Visible_HomeMivoKagu = false;
    bool Visible_HomeBokuKagu = false;
    bool Visible_HomeChildrenKagu = false;
    bool Visible_YakuzaBiruKagu = false;
    bool Visible_SchlPoolCaustic = false;
    bool Visible_BeachWave = true;
    bool Visible_BeachCaustic = true;
    /// Set by the area "BeachWaveUnvisible".
    bool Flag_BeachFar = false;

    // Set by the player's own triggers.
    bool Visible_ConvenienceSyohinCollHit1 = false;
    bool Visible_ConvenienceSyohinCollHit2 = false;
    bool Visible_GymDoor = false;
    bool Visible_GymNaka = false;
    bool Visible_Housou1F = false;
    bool Visible_Koutyou1F = false;
    bool Visible_Syokuin1F = false;
    bool Visible_Hoken1F = false;
    bool Visible_Kateika2F = false;
    bool Visible_Rika2F = false;
    bool Visible_PC2F = false;
    bool Visible_Tosyo2F = false;
    bool Visible_Seitokai3F = false;
    bool Visible_Bijutu3F = false;
    bool Visible_Ongaku3F = false;
    bool Visible_SchlToire1F = false;
    bool Visible_SchlToire2F = false;
    bool Visible_SchlToire3F = false;
    /// The school's pillar halls, by their number.
    std::array<bool, 3> Visible_SchlTyurinCollHits{};
};

/// Shows and hides the furniture, interiors, rides and staff of the areas as their flags change. The hub owns one
/// and runs Apply once a frame; each object is touched only on the frame its flag changes, so what is out of view
/// costs nothing.
class AreaVisibility {
public:
    /// The run's flags.
    static AreaFlags& Flags();
    /// Sets the flag of the area named `AreaName` (exactly) to `bl`; other names change nothing. `num` is not used.
    static void VisibleArea(std::string_view AreaName, int num, bool bl);

    /// Squared distance from the player within which a shop's clerk stays although its area is out of view, so that
    /// no one vanishes in sight.
    static constexpr float kClerkStaysWithin = 800;

    /// Looks the objects below up by name in the scene, active or not. The fairground's staff are the children of
    /// "Human_YuenchiStaff".
    void FindObjects();

    /// Brings every object in line with its flag where the two differ. `cPos` is the controlled character's cached
    /// position, from which the clerks' distances are measured; `susiyaOpen` whether the sushi shop keeps its hours
    /// now, without which its clerk is not brought out.
    void Apply(const Vec3& cPos, bool susiyaOpen);

    std::array<Ref<SceneObject>, 6> Mesh_SchlTukueIsuSet;  ///< 1_1, 1_2, 2_1, 2_2, 3_1, 3_2.
    Ref<SceneObject> Mesh_SchlTukueIsuSetLOD1;
    Ref<SceneObject> Mesh_GymDoor;
    Ref<SceneObject> Mesh_GymNaka1FKaguSyomei;  ///< May be missing.
    Ref<SceneObject> SchlPoolCaustic;
    Ref<SceneObject> GaParentObj;  ///< The moths of the convenience store.
    Ref<SceneObject> ConvenienceOdenYuge;
    Ref<SceneObject> Human_Conveni1;  ///< May be missing.
    Ref<SceneObject> Mesh_HomeMivoKagu;
    Ref<SceneObject> Mesh_HomeBokuKagu;
    Ref<SceneObject> Mesh_HomeChildrenKagu;
    Ref<SceneObject> Mesh_SusiyaNaka;
    Ref<SceneObject> Mesh_SusiSet;
    Ref<SceneObject> Human_Susiya1;
    Ref<SceneObject> Mesh_JetCoaster;
    std::vector<Ref<SceneObject>> Human_YuenchiStaff;
    Ref<SceneObject> Mesh_FreeFallNoriba;
    Ref<SceneObject> Mesh_FreeFallCage;
    Ref<SceneObject> Mesh_CoffeeCupDodai;

    // What was last applied to each group: all shown, as the scene is built, so that the first Apply hides every
    // group whose area is out of view.
    std::array<bool, 6> Mesh_SchlTukueIsuSet_isActive{true, true, true, true, true, true};
    bool Mesh_SchlTukueIsuSetLOD1_isActive = true;
    bool Mesh_GymDoor_isActive = true;
    bool SchlPoolCaustic_isActive = true;
    bool GaVisible = true;
    bool ConvenienceOdenYuge_isActive = true;
    bool Mesh_HomeMivoKagu_isActive = true;
    bool Mesh_HomeBokuKagu_isActive = true;
    bool Mesh_HomeChildrenKagu_isActive = true;
    bool Mesh_SusiyaNaka_isActive = true;
    bool Mesh_JetCoaster_isActive = true;
    bool Mesh_FreeFallCage_isActive = true;
    bool Mesh_CoffeeCupDodai_isActive = true;

    /// The store's clerks have turned on an attacker: its clerk then stays whatever its area does.
    bool HumanConveniRunaway = false;
};

}  // namespace kiramo
