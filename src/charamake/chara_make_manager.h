#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace kiramo {

class Button;
class SceneObject;
class MaterialChangeColorInfo;

/// The character maker: the design of the two playable characters, the boy (gender 0) and the girl (gender 1), and
/// every change the player makes to it. It lives in the maker's scene, with its screens, and in the loading scene
/// that builds the saved pair without showing them; from its first frame on it outlives scene changes, rides into the
/// town and there builds each made character's playable body when that character's stand-in asks for it, destroying
/// itself after the second.
///
/// Each option's model is made from its template the first time it is chosen and then kept, hidden while another is
/// worn: a clothing body stands at the origin, the face hangs on its head bone, and the hair, glasses and accessory
/// hang on the face, so that hiding a body hides everything on it.
class CharaMakeManager : public Component {
public:
    static inline Ref<CharaMakeManager> Instance;

    /// Per-gender choice arrays have this many entries, and instance grids this many rows; 0 and 1 are used.
    static constexpr int kGenders = 6;
    /// Numbers per gender in every instance grid.
    static constexpr int kInstances = 50;
    static constexpr int kClothings = 30;
    static constexpr int kHeads = 10;  ///< Detached heads, by gender.
    /// Rows of the shared glasses and accessory colour records.
    static constexpr int kSharedRows = 20;
    static constexpr int kMaterials = 3;
    static constexpr int kPatternRows = 10;

    /// A list of templates: one gender's faces or hair styles.
    struct ValueList {
        std::vector<Ref<SceneObject>> List;
        ValueList() = default;
        explicit ValueList(std::vector<Ref<SceneObject>> list) : List(std::move(list)) {}
    };

    /// What a colour goes to.
    enum class Type { None, Cloth, Face, Hair, Glasses, HairAcce };
    /// The notes on what a costume does in play.
    enum class Setumei { SpecialAttack, NoWeapons, AttackPower, JumpPower, MoveSpeed, LifeUp };

    using Grid = std::vector<std::vector<int>>;
    using InstanceGrid = std::array<std::array<Ref<SceneObject>, kInstances>, kGenders>;

    // ---- The design -----------------------------------------------------------------------------------------------

    /// The unlock-by-video dialog that the option buttons open for a locked option.
    Ref<SceneObject> CanvasPlayMovieUnlock;
    /// The names the pair start with, as keys of the name table.
    static constexpr std::array<const char*, 2> kDefaultNames{"星禾", "岚朵"};
    /// Each gender's name: a key of the name table until the player types one.
    std::array<std::string, 2> Cname{kDefaultNames[0], kDefaultNames[1]};
    std::array<bool, 2> CnameChange{};
    int Slot = 0;  ///< The save slot of the maker's records.

    /// The clothing bodies' template paths by gender and number; empty where there is none.
    std::array<std::array<std::string, kClothings>, 2> ClothStrs{};
    static const std::array<std::string_view, 19> ClothStrBoy;
    static const std::array<std::string_view, 17> ClothStrGirl;

    std::vector<ValueList> Hair, Face;  ///< By gender.
    /// Only whether it is set matters: without it the body cannot be turned by dragging.
    std::vector<ValueList> Clothing;
    std::vector<Ref<SceneObject>> HairAcce, Glasses;  ///< Shared by both genders; entry 0 is none.
    InstanceGrid HairI, FaceI, ClothingI, HairAcceI, GlassesI;
    /// The worn clothing's own extras: something on the head, a mask, something on the body.
    std::array<Ref<SceneObject>, 3> ClothOption{};
    /// Each gender's head, detached from its maker body to ride into the town.
    std::array<Ref<SceneObject>, kHeads> FaceTPC{};
    /// The worn face's child "pupil", whose material takes the eye colour.
    Ref<SceneObject> Eye;

    // The unlock flags: true is locked.
    std::vector<bool> LockHairGirl, LockHairBoy, LockClothingGirl, LockFaceGirl, LockFaceBoy, LockClothingBoy,
        LockHairAcce, LockGlasses;

    // The colour and pattern records: palette codes, -1 where no colour was chosen.
    Grid ClothMateColorBoy, ClothMateColorGirl;  ///< [clothing][material]
    Grid HairMateColorBoy, HairMateColorGirl;    ///< [hair][material]
    Grid GlassMateColor, AcceMateColor;          ///< [number][material], shared by both genders.
    Grid MateUVOffsetNum;                        ///< [gender][clothing]: the pattern worn.

    int CharaNum = 1;  ///< The gender shown and edited.
    std::array<int, kGenders> ClothNum{}, FaceNum{}, HairNum{}, HairColor{}, GlassesNum{}, HairAcceNum{}, AcceNum{},
        EyeColorNum{};
    /// Where a face goes on a body that no fitting row knows.
    Vec3 HeadPos{0, -0.03f, -0.007f};

    // The colour being edited, and the colour controls of the maker's screen (none in the loading scene).
    std::vector<MaterialPtr> m_Mate;
    MaterialPtr EditingMate;
    Ref<SceneObject> ScrollViewColor, ScrollViewEyeMate;
    Ref<Button> ButtonUVOffset, ButtonMate1, ButtonMate2;

    Bone HeadBone = Bone::Head;
    /// Where the camera looks while a face list, or the clothing list, is shown; by gender.
    std::array<Ref<Transform>, 2> CameraTargetFace{}, CameraTargetBody{};

    // The made heads' places on their bodies, kept when they are detached.
    std::array<Vec3, kHeads> FaceTPCPos{}, FaceTPCScale{};
    std::array<Quat, kHeads> FaceTPCQ{};
    Ref<Transform> Headtrm;  ///< The head bone of the shown gender's body.
    int StartCharaNum = 0;   ///< The gender shown when the heads were detached.
    int MakeTPCDestroyCnt = 0;
    int MakeTPCDestroyMax = 2;
    /// The first one or two recolourable materials of each gender's worn clothing, for its playable body.
    std::vector<MaterialPtr> ClothMateBoy, ClothMateGirl;

    // ---- Options ---------------------------------------------------------------------------------------------------

    void ChangeGender();
    /// -1 for the next face; past the last comes the first.
    void ChangeFace(int fi);
    /// With `rtn`, choosing the hair already worn changes nothing.
    void ChangeHair(int hnum, bool rtn);
    /// A number without a template takes the glasses off.
    void ChangeGlasses(int gnum);
    void ChangeHairAcce(int hanum);
    /// Puts on clothing body `clnum` and moves the head onto it; without `Refresh`, the clothing worn changes nothing.
    void ChangeClothing(int clnum, bool Refresh);
    void CheckClothingMate(int clnum);
    void CheckClothAbility(int clnum);
    void AbilitySetumeiReset();
    /// False, with a buzz and a message, where the clothing worn will not take the change.
    bool CanChangeHairCloth();
    bool CanChangeGlassesCloth();
    bool CanChangeAcceCloth();
    /// The name as typed; an empty one gives the default back.
    void SetName(std::string str);
    /// A body of an animal suit: "_dog" or "_cat" anywhere after the first character of its name.
    static bool IsAnimalSuit(std::string_view name);
    void CameraTargetToFace();
    void CameraTargetToBody();
    void CameraChangeLookatTarget(Ref<Transform> tfm, float speed);
    void SetAllBeginColor() { HairSetBeginColor(); }

    // ---- Colours and patterns
    // ----------------------------------------------------------------------------------------

    static Color GetChangeColor(int i);
    static Color ColorTrim(int rr, int gg, int bb);
    /// Paints the material being edited and, in the maker, records the code for what the shown list is about.
    void ChangeColor(int i, Type type);
    void ChangeEditingMaterial(int mnum);
    void ShowColor(bool bl);
    void ShowEyeMate(bool bl);
    void ColorWindowRefresh(const MaterialChangeColorInfo* mInfo);
    void EditingMaterialSetHair(bool bl);
    void EditingMaterialSetEye();
    void CheckGlassesMate();
    void CheckAcceMate();
    void ClothColorWindowRedraw();
    void HairSetBeginColor();
    void ClothColorSet(int clnum, int cnum);
    void ChangeMaterialUVOffset();
    void ClothUVOffsetSet(int cnum, int clnum);
    void ClothUVOffsetApply(int cnum, const SceneObject& ClothObj);
    void ChangeEyeMate(int emnum, bool SetMate);

    // ---- Records and unlocks
    // -----------------------------------------------------------------------------------------

    /// Writes gender `cnum`'s design, then the unlock flags. A gender not shown in this visit is first built and
    /// loaded, so that its stored design is written back as it was rather than overwritten by the defaults.
    void Save(int cnum);
    /// Puts on gender `cnum`'s stored design, whose base body has just been built; false when none is stored.
    bool Load(int cnum);
    std::string GetKeyOption(int cnum) const;
    std::string SlotStr() const;
    void SaveUnlock() const;
    void LoadUnLock();
    void LoadUnLock_Back();
    static std::string BoolArrayToString(const std::vector<bool>& flags);
    static std::vector<bool> StringToBoolArray(std::string_view text);
    bool GetisLockCloth(int n) const;
    bool GetisLockHair(int n) const;
    bool GetisLockGlasses(int n) const;
    bool GetisLockAcce(int n) const;
    void UnlockCloth(int n);
    void UnlockHair(int n);
    void UnlockGlasses(int n);
    void UnlockAcce(int n);

    // ---- Bodies ----------------------------------------------------------------------------------------------------

    void MakeBaseChara();
    void GetCharaHeadTrm();
    /// Detaches both made heads to ride into the town, with what their playable bodies need.
    void MakeTPC_Ready();
    /// In the town: builds gender `cnum`'s playable body with its made head on.
    void MakeTPC(int cnum);

    // ---- Fitting ---------------------------------------------------------------------------------------------------

    void FacePosSet(int clnum);
    void HairPosSet(int hnum);
    void GlassesPosSet(int gnum);
    void HairAccePosSet(int hanum);
    void ClothOptionPosSet(int clnum);

    static void DebugLog(std::string_view message);
    static void DebugLogError(std::string_view message);

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int Gender() const { return CharaNum; }
    Ref<SceneObject>& Worn(InstanceGrid& grid, const std::array<int, kGenders>& numbers, int gender);
    /// Glasses and accessories alike: wears `number`, or takes the piece off for a number without a template.
    void ChangeFacePiece(const std::vector<Ref<SceneObject>>& templates, InstanceGrid& instances,
                         std::array<int, kGenders>& numbers, void (CharaMakeManager::*place)(int), int number);
    /// Glasses and accessories alike: the colour controls for the worn piece, none for number zero.
    void CheckPieceMate(InstanceGrid& instances, const std::array<int, kGenders>& numbers);
    /// A copy of the template at `path`; none where it cannot be loaded.
    static Ref<SceneObject> Copy(std::string_view path);
    Grid& ClothRecord(int gender);
    /// Whether `path` is a model of the other gender's folder, which both of the pair may then wear at once.
    static bool BorrowsModel(int gender, std::string_view path);
    Grid& HairRecord(int gender);
    /// Which of the records' shared grids have been read from the store in this visit.
    bool sharedRecordsRead_ = false;
    /// Which genders have been shown, and so built and loaded, in this visit.
    std::array<bool, 2> built_{};
};

}  // namespace kiramo
