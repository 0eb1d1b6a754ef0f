// The maker's state, and the changes of gender, face, hair, glasses, accessory and clothing.
#include "charamake/chara_make_manager.h"

#include <algorithm>

#include "charamake/chara_make_canvas_manager.h"
#include "charamake/material_change_color_info.h"
#include "core/camera/camera_look_at_target_freeze.h"
#include "core/flow/canvas_system_massage_manager.h"
#include "core/flow/ui_components.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "platform/animation/animation_player.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/system/log.h"
#include "platform/system/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/pointers.h"
#include "platform/ui/text_field.h"

namespace kiramo {

// Keeps the maker's current design and changes it one option at a time for the gender in CharaNum.
// A change builds the chosen model on first use, stores it in an instance grid, hangs it on its
// parent, calls the matching fitting method and hides the piece it replaces. The number arrays say
// which grid entry is worn, so the old piece must be looked up before its number is overwritten.
// OnWake and OnFirstFrame set up flags and records before the first character is built. The
// screen, camera and colour controls are updated only where they exist.
const std::array<std::string_view, 19> CharaMakeManager::ClothStrBoy{"CharaMakeBoy/Boku(Make",
                                                                     "",
                                                                     "CharaMakeBoy/swim_otoko(Make",
                                                                     "CharaMakeBoy/enji_otoko (Make",
                                                                     "CharaMakeBoy/costume_dog(Make",
                                                                     "CharaMakeBoy/cosutume_cat(Make",
                                                                     "",
                                                                     "CharaMakeBoy/MobMan_Hakutyou2(Make",
                                                                     "",
                                                                     "",
                                                                     "",
                                                                     "",
                                                                     "",
                                                                     "",
                                                                     "",
                                                                     "",
                                                                     "",
                                                                     "",
                                                                     "CharaMakeBoy/Boku_BodyGakuran(Make"};
// The index is the clothing number, and an empty entry has no body. Entries 4 and 5 point into the
// boy's folder, which is what BorrowsModel detects. Paths are looked up as written, so the uneven
// spacing before the bracket is part of them.
const std::array<std::string_view, 17> CharaMakeManager::ClothStrGirl{"CharaMakeGirl/mirekaItokoBody(Make",
                                                                      "CharaMakeGirl/MobGirlGymCloth(Make",
                                                                      "CharaMakeGirl/Girl_SwimSchool(Make",
                                                                      "CharaMakeGirl/2_enji_f(Make",
                                                                      "CharaMakeBoy/costume_dog(Make",
                                                                      "CharaMakeBoy/cosutume_cat(Make",
                                                                      "",
                                                                      "CharaMakeGirl/MobGirl_Hakutyou(Make",
                                                                      "",
                                                                      "",
                                                                      "",
                                                                      "",
                                                                      "",
                                                                      "",
                                                                      "CharaMakeGirl/MobGirl_Weding2 (Make",
                                                                      "",
                                                                      "CharaMakeGirl/mirekaItokoSailor(Make"};

namespace {
constexpr int kBoy = 0, kGirl = 1;
constexpr const char* kFaceName = "face";
constexpr const char* kPupilName = "pupil";
/// The girl wears the boy's animal suits a size smaller.
constexpr float kGirlInAnimalSuit = 0.87f;
/// The girl's smock is modelled large: it stands raised and shrunk.
constexpr Vec3 kSmallSmockAt{0, 0.08f, 0};
constexpr float kSmallSmockScale = 0.84f;
/// Only a drag in the left third of the screen turns the body, at most this far in one frame.
constexpr float kMaxDrag = 10;
// A full drag of 10 turns the body by -40 degrees in one frame.
constexpr float kDegreesPerDrag = -4;
constexpr float kCameraSpeed = 5;
constexpr float kRefusalSeconds = 2;

bool Holds(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetLocal(SceneObject& object, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalRotation(rotation);
    object.transform.SetLocalScale(scale);
}
/// Under `parent`, at its origin, unturned and at scale 1.
void PutOn(SceneObject& object, const Ref<SceneObject>& parent) {
    // The local pose kept here is overwritten at once, so whatever pose the piece had on an
    // earlier parent does not carry over.
    object.SetParent(parent, Keep::LocalPose);
    SetLocal(object, {}, {}, Vec3{1});
}
void Detach(const Ref<SceneObject>& object) {
    if (object) object->SetParent({}, Keep::WorldPose);
}
Ref<CharaMakeCanvasManager> MakerScreen() {
    return CharaMakeCanvasManager::Instance;
}
void SetPressable(const Ref<Button>& button, bool pressable) {
    if (button) button->pressable = pressable;
}
void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}
}  // namespace

// Returns the grid entry itself, which is empty if that model was never built. Neither index is
// checked, so the gender and its number must already lie within the grid.
Ref<SceneObject>& CharaMakeManager::Worn(InstanceGrid& grid, const std::array<int, kGenders>& numbers, int gender) {
    return grid[static_cast<std::size_t>(gender)][static_cast<std::size_t>(numbers[static_cast<std::size_t>(gender)])];
}

Ref<SceneObject> CharaMakeManager::Copy(std::string_view path) {
    // An empty path is the ordinary mark for a number without clothing, so it is not logged; a
    // path that finds no template is.
    if (path.empty()) return {};
    const Ref<SceneObject> original = Templates::Find(path);
    if (!original) {
        DebugLogError("No template at " + std::string(path));
        return {};
    }
    return Clone(*original);
}

void CharaMakeManager::DebugLog(std::string_view message) {
    Log::Info(std::string(message));
}
void CharaMakeManager::DebugLogError(std::string_view message) {
    Log::Error(std::string(message));
}

// ---- Life ----------------------------------------------------------------------------------------------------------

void CharaMakeManager::OnWake() {
    Instance = Ref<CharaMakeManager>(*this);
    Clock::SetTimeScale(1);
    // The lists hold 19 and 17 paths against kClothings of 30, so the remaining entries stay empty
    // and Copy gives nothing for them.
    for (std::size_t n = 0; n < ClothStrBoy.size(); ++n) ClothStrs[kBoy][n] = ClothStrBoy[n];
    for (std::size_t n = 0; n < ClothStrGirl.size(); ++n) ClothStrs[kGirl][n] = ClothStrGirl[n];
    // Starts with everything locked and opens the listed numbers. With `fromTwenty`, a count of 30
    // and {0, 1} leave 0, 1 and 20 to 29 open and 2 to 19 locked.
    const auto locked = [](int count, std::initializer_list<int> open, bool fromTwenty) {
        std::vector<bool> flags(static_cast<std::size_t>(count), true);
        for (int n : open) flags[static_cast<std::size_t>(n)] = false;
        if (fromTwenty)
            for (int n = 20; n < count; ++n) flags[static_cast<std::size_t>(n)] = false;
        return flags;
    };
    LockClothingBoy = locked(kClothings, {0, 1}, true);
    LockClothingGirl = locked(kClothings, {0, 1}, true);
    LockHairBoy = locked(20, {0, 1}, false);
    LockHairGirl = locked(20, {0, 1}, false);
    LockGlasses = locked(20, {0}, false);
    LockHairAcce = locked(20, {0}, false);
    LockFaceBoy = std::vector<bool>(20, false);
    LockFaceGirl = std::vector<bool>(20, false);
    MateUVOffsetNum.assign(kPatternRows, std::vector<int>(kClothings, 0));
}

void CharaMakeManager::OnFirstFrame() {
    KeepAcrossScenes(Object());
    // The grids get their full size before any body is put on, because ChangeClothing indexes its
    // record directly. The -1 also tells it that a clothing has no recorded colour yet.
    ClothMateColorBoy.assign(kClothings, std::vector<int>(kMaterials, -1));
    ClothMateColorGirl = ClothMateColorBoy;
    HairMateColorBoy = ClothMateColorBoy;
    HairMateColorGirl = ClothMateColorBoy;
    GlassMateColor.assign(kSharedRows, std::vector<int>(kMaterials, -1));
    AcceMateColor = GlassMateColor;

    MakeBaseChara();
    // The beginning hair colours are only for a character without a stored design; after a
    // successful Load they would paint over the stored ones.
    if (!Load(CharaNum)) HairSetBeginColor();
    built_[static_cast<std::size_t>(CharaNum)] = true;
    if (const Ref<CharaMakeCanvasManager> canvas = MakerScreen()) {
        canvas->ShowCloth();
        canvas->ButtonRefresh("Cloth", CharaNum);
    }
    if (const Ref<InputManager> input = InputManager::Instance)
        if (input->inputField) input->inputField->SetText(Localize::Instance()->FindName(Cname[CharaNum]));
}

// The banner these would show and hide is not in this edition.
void CharaMakeManager::OnEnable() {}
void CharaMakeManager::OnDisable() {}

void CharaMakeManager::OnDestroy() {
    // A newer manager may already have taken over Instance in its own OnWake, and then it must
    // stay registered.
    if (Instance.Get() == this) Instance = {};
}

// Turns the worn body about its vertical axis while the pointer is dragged in the left third of
// the screen.
void CharaMakeManager::OnFrame() {
    const int g = Gender();
    // Until the shown gender's clothing 0 has been built there is nothing to turn.
    if (Clothing.empty() || !ClothingI[static_cast<std::size_t>(g)][0]) return;
    // A press on a control belongs to that control, so scrolling a list does not also spin the
    // character.
    if (Input::PointerHeld() && Ui::PointerOverControl()) return;
    // A drag of the mouse or a finger across the screen, in tens of pixels.
    float d = Input::DeviceAxis(Input::Device::PointerX);
    // The third is a whole number of pixels: on a screen 1000 wide the limit is 333, and a pointer
    // at 334 is ignored.
    if (Input::PointerPosition().x > static_cast<float>(static_cast<int>(Screen::Size().x) / 3)) return;
    // A jump of 25 counts as 10, so a sudden flick cannot throw the body round by more than 40
    // degrees.
    d = std::clamp(d, -kMaxDrag, kMaxDrag);
    if (d == 0 || !Input::PointerHeld()) return;
    const Ref<SceneObject> body = Worn(ClothingI, ClothNum, g);
    if (!body) return;
    const Vec3 euler = ToEuler(body->transform.Rotation());
    body->transform.SetRotation(FromEuler(euler.x, euler.y + d * kDegreesPerDrag, euler.z));
}

// ---- Gender --------------------------------------------------------------------------------------------------------

void CharaMakeManager::ChangeGender() {
    // Hidden while CharaNum still names the old gender; after the next line Worn would look in the
    // other row.
    Show(Worn(ClothingI, ClothNum, CharaNum), false);
    CharaNum = CharaNum == 1 ? 0 : 1;
    const int g = CharaNum;
    // Only the first switch to a gender builds and loads it. Later switches find the body in the
    // grid and just show it, so edits made earlier in the visit are kept.
    if (!Worn(ClothingI, ClothNum, g)) {
        MakeBaseChara();
        if (!Load(g)) HairSetBeginColor();
        built_[static_cast<std::size_t>(g)] = true;
    }
    Show(Worn(ClothingI, ClothNum, g), true);

    const Ref<CharaMakeCanvasManager> canvas = MakerScreen();
    if (canvas) {
        if (canvas->isActiveCanvasCloth())
            CameraTargetToBody();
        else
            CameraTargetToFace();
        if (canvas->isActiveCanvasHair()) EditingMaterialSetHair(true);
        if (canvas->isActiveCanvasCloth()) canvas->ShowCloth();
        if (canvas->isActiveCanvasHair()) canvas->ShowHair();
    }
    const Ref<SceneObject> face = Worn(FaceI, FaceNum, g);
    // Eye still points into the other gender's face, so it has to be looked up anew or eye colours
    // would go to the hidden character.
    Eye = face ? face->FindChild(kPupilName) : Ref<SceneObject>{};
    if (canvas) ClothColorWindowRedraw();
    if (const Ref<InputManager> input = InputManager::Instance)
        if (input->inputField) input->inputField->SetText(Localize::Instance()->FindName(Cname[g]));
    SetPressable(ButtonMate2, true);
}

// ---- Face ----------------------------------------------------------------------------------------------------------

void CharaMakeManager::ChangeFace(int fi) {
    const int g = Gender();
    const std::size_t gi = static_cast<std::size_t>(g);
    if (gi >= Face.size() || Face[gi].List.empty()) return;
    const int count = static_cast<int>(Face[gi].List.size());
    // With four faces and number 3 worn, the next is 4, which lies past the last and becomes 0
    // below.
    if (fi == -1) fi = FaceNum[gi] + 1;
    if (fi > count - 1 || fi < 0) fi = 0;

    const Ref<SceneObject> old = Worn(FaceI, FaceNum, g);
    // A reference into the grid, so the clone made below is stored there and reused the next time
    // this face is chosen.
    Ref<SceneObject>& face = FaceI[gi][static_cast<std::size_t>(fi)];
    if (!face) {
        face = Face[gi].List[static_cast<std::size_t>(fi)]
                   ? Ref<SceneObject>(Clone(*Face[gi].List[static_cast<std::size_t>(fi)]))
                   : Ref<SceneObject>{};
        // Nothing has been changed yet, so the old face simply stays on.
        if (!face) return;
        face->name = kFaceName;
    }
    face->SetActive(true);
    // The new face takes over the old one's parent, normally the head bone, and its position. The
    // parent has to be read before the old face is detached. When the same face is chosen again,
    // it stays where it hangs.
    if (old && old != face) {
        face->SetParent(old->Parent(), Keep::LocalPose);
        SetLocal(*face, old->transform.LocalPosition(), {}, Vec3{1});
        Detach(old);
        old->SetActive(false);
    }
    // The pieces still hang on the old face, which is now hidden, and would vanish with it.
    // Entries that were never built are skipped.
    for (const Ref<SceneObject>& part :
         {Worn(HairI, HairNum, g), Worn(HairAcceI, HairAcceNum, g), Worn(GlassesI, GlassesNum, g)})
        if (part) part->SetParent(face, Keep::LocalPose);
    Eye = face->FindChild(kPupilName);
    // Must come before the three calls below, which read FaceNum to find the poses for the new
    // face.
    FaceNum[gi] = fi;
    HairPosSet(HairNum[gi]);
    HairAccePosSet(HairAcceNum[gi]);
    GlassesPosSet(GlassesNum[gi]);
    if (MakerScreen() && ScrollViewColor) ScrollViewColor->SetActive(false);

    // The first two faces have fixed places of their own, which the clothing's row then adjusts.
    if (g == kBoy && (fi == 0 || fi == 1)) {
        face->transform.SetLocalPosition({0, -0.016f, 0});
    } else if (g == kGirl && fi == 1) {
        SetLocal(*face, {0, 0.027f, 0.0121f}, {}, Vec3{0.95f});
    } else if (g == kGirl && fi == 0) {
        SetLocal(*face, {-0.003f, 0.0431f, -0.005f}, {}, Vec3{1});
    }
    // Comes last because it replaces the scale set above, and the position too where the
    // clothing's fit has one.
    FacePosSet(ClothNum[gi]);
}

// ---- Hair, glasses, accessory --------------------------------------------------------------------------------------

void CharaMakeManager::ChangeHair(int hnum, bool rtn) {
    const int g = Gender();
    const std::size_t gi = static_cast<std::size_t>(g);
    if (hnum < 0 || hnum >= kInstances) return;
    // Without `rtn`, the worn hair goes through the whole method again, which hangs and places it
    // afresh.
    if (rtn && hnum == HairNum[gi]) return;
    Ref<SceneObject>& hair = HairI[gi][static_cast<std::size_t>(hnum)];
    if (!hair && gi < Hair.size() && hnum < static_cast<int>(Hair[gi].List.size()) &&
        Hair[gi].List[static_cast<std::size_t>(hnum)])
        hair = Clone(*Hair[gi].List[static_cast<std::size_t>(hnum)]);
    // A number with neither a built model nor a template leaves the worn hair untouched.
    if (!hair) return;
    const Ref<SceneObject> worn = Worn(HairI, HairNum, g);
    hair->SetActive(true);
    // The new hair goes where the worn one hangs. The first hair of a character has no predecessor
    // and goes on the face.
    const Ref<SceneObject> face = worn ? worn->Parent() : Worn(FaceI, FaceNum, g);
    PutOn(*hair, face);
    // When the worn hair is put on again, it is the same object, and hiding it would leave the
    // character bald.
    if (worn && worn != hair) {
        Detach(worn);
        worn->SetActive(false);
    }
    HairPosSet(hnum);
    HairNum[gi] = hnum;
    const Ref<MaterialChangeColorInfo> info = hair->Get<MaterialChangeColorInfo>();
    if (info && ButtonMate1 && !info->m_mate.empty()) ColorWindowRefresh(info.Get());
}

namespace {
bool HasTemplate(const std::vector<Ref<SceneObject>>& templates, int number) {
    return number >= 0 && number < static_cast<int>(templates.size()) && templates[static_cast<std::size_t>(number)];
}
}  // namespace

// Callers pass the grid, the numbers and the placing method of their kind of piece, so glasses and
// accessories share these steps. `place` receives the new number because `numbers` is only updated
// after it.
void CharaMakeManager::ChangeFacePiece(const std::vector<Ref<SceneObject>>& templates, InstanceGrid& instances,
                                       std::array<int, kGenders>& numbers, void (CharaMakeManager::*place)(int),
                                       int number) {
    const int g = Gender();
    const std::size_t gi = static_cast<std::size_t>(g);
    if (number == numbers[gi]) return;
    // Looked up before `numbers` changes, as afterwards Worn would give the new piece and the old
    // one would stay visible.
    const Ref<SceneObject> old = Worn(instances, numbers, g);
    const auto putAway = [&] {
        if (old) {
            Detach(old);
            old->SetActive(false);
        }
    };
    // Taking a piece off is recorded as 0 whatever number asked for it: with five templates, both
    // 7 and -1 end as 0.
    if (!HasTemplate(templates, number) || number >= kInstances) {
        putAway();
        numbers[gi] = 0;
        ShowColor(false);
        return;
    }
    Ref<SceneObject>& item = instances[gi][static_cast<std::size_t>(number)];
    if (!item) item = Clone(*templates[static_cast<std::size_t>(number)]);
    item->SetActive(true);
    // Hung on the face rather than the body, so it moves along when ChangeClothing gives the face
    // a new body.
    PutOn(*item, Worn(FaceI, FaceNum, g));
    if (old != item) putAway();
    (this->*place)(number);
    numbers[gi] = number;
    const Ref<MaterialChangeColorInfo> info = item->Get<MaterialChangeColorInfo>();
    if (info && ButtonMate1 && !info->m_mate.empty())
        ColorWindowRefresh(info.Get());
    else if (!info && ButtonMate1 && ScrollViewColor)
        ScrollViewColor->SetActive(false);
}

void CharaMakeManager::ChangeGlasses(int gnum) {
    ChangeFacePiece(Glasses, GlassesI, GlassesNum, &CharaMakeManager::GlassesPosSet, gnum);
}

void CharaMakeManager::ChangeHairAcce(int hanum) {
    ChangeFacePiece(HairAcce, HairAcceI, HairAcceNum, &CharaMakeManager::HairAccePosSet, hanum);
}

// ---- Clothing ------------------------------------------------------------------------------------------------------

void CharaMakeManager::ChangeClothing(int clnum, bool Refresh) {
    const int g = Gender();
    const std::size_t gi = static_cast<std::size_t>(g);
    if (clnum < 0 || clnum >= kClothings) return;
    // With `Refresh`, the worn clothing passes through all the steps again, which fits the face
    // and extras anew.
    if (clnum == ClothNum[gi] && !Refresh) return;
    Ref<SceneObject>& body = ClothingI[gi][static_cast<std::size_t>(clnum)];
    if (!body) {
        const std::string& path = ClothStrs[gi][static_cast<std::size_t>(clnum)];
        body = Copy(path);
        // A number without a model ends here, before anything is touched, so the worn body stays
        // on.
        if (!body) return;
        // Done once at building: the body is kept, and the code below leaves the scale of other
        // clothing than the smock alone.
        if (g == kGirl && IsAnimalSuit(body->name)) body->transform.SetLocalScale(Vec3{kGirlInAnimalSuit});
        // The other's model is the other's too: her colours must not repaint his suit, nor his hers.
        if (const Ref<MaterialChangeColorInfo> info = body->Get<MaterialChangeColorInfo>();
            info && BorrowsModel(g, path))
            info->TakeOwnMaterials();
    }
    // The body must already be in the grid, since this method looks it up there by number.
    CheckClothingMate(clnum);
    body->SetActive(true);
    const Ref<Skeleton> skeleton = body->Get<Skeleton>();
    const Ref<Transform> head = skeleton ? skeleton->Find(HeadBone) : Ref<Transform>{};
    // The face moves from the old body's head bone to the new one's, bringing hair, glasses and
    // accessory with it. Left behind, it would be hidden together with the old body. Turn and
    // scale are reset here, and FacePosSet then fits it to the new clothing.
    if (const Ref<SceneObject> face = Worn(FaceI, FaceNum, g); face && head) {
        face->SetParent(Ref<SceneObject>(head->Object()), Keep::LocalPose);
        face->transform.SetLocalRotation({});
        face->transform.SetLocalScale(Vec3{1});
    }
    // Undoes the hiding by a previous clothing; FacePosSet must follow, as it hides the hair again
    // if this clothing covers it.
    Show(Worn(HairI, HairNum, g), true);
    FacePosSet(clnum);
    ClothOptionPosSet(clnum);
    const Ref<SceneObject> old = Worn(ClothingI, ClothNum, g);
    // On a refresh, old and new are the same body, which must stay visible.
    if (old && old != body) old->SetActive(false);

    // Drops any turn left from dragging, so each clothing starts facing the same way.
    body->transform.SetRotation({});
    if (Holds(body->name, "2_enji")) {
        body->transform.SetPosition(kSmallSmockAt);
        body->transform.SetLocalScale(Vec3{kSmallSmockScale});
    } else {
        body->transform.SetPosition({});
    }
    // Set only now, because the lookup of the old body above depends on the previous number.
    ClothNum[gi] = clnum;
    CheckClothAbility(clnum);

    Grid& record = ClothRecord(g);
    const Ref<MaterialChangeColorInfo> info = body->Get<MaterialChangeColorInfo>();
    // A first material at -1 means no colour was recorded for this clothing, so the model's own
    // start colours are written down. A recorded choice is left as it is. If a model lists five
    // start colours, only the first three fit the record.
    if (record[static_cast<std::size_t>(clnum)][0] == -1 && info) {
        info->SetStartColor();
        for (std::size_t i = 0; i < info->StartColorNum.size() && i < kMaterials; ++i)
            record[static_cast<std::size_t>(clnum)][i] = info->StartColorNum[i];
    }
    ClothUVOffsetApply(g, *body);
}

void CharaMakeManager::CheckClothingMate(int clnum) {
    // Hidden first, so that the early returns leave no colour list open for clothing without
    // colours or with patterns.
    if (ScrollViewColor) ScrollViewColor->SetActive(false);
    const Ref<SceneObject> body = ClothingI[static_cast<std::size_t>(Gender())][static_cast<std::size_t>(clnum)];
    const Ref<MaterialChangeColorInfo> info =
        body ? body->Get<MaterialChangeColorInfo>() : Ref<MaterialChangeColorInfo>{};
    if (!info || info->m_mate.empty()) {
        ShowButton(ButtonMate1, false);
        ShowButton(ButtonMate2, false);
        return;
    }
    // The first material is the one edited at the start. Button 1 therefore cannot be pressed and
    // button 2 can, though both are shown only when there are two materials to choose between.
    EditingMate = info->m_mate.front();
    m_Mate = info->m_mate;
    const bool two = m_Mate.size() >= 2;
    ShowButton(ButtonMate1, two);
    ShowButton(ButtonMate2, two);
    SetPressable(ButtonMate1, false);
    SetPressable(ButtonMate2, true);
    if (ButtonUVOffset) {
        // Clothing with patterns offers the pattern button in place of the colour list.
        if (!info->Offsets.empty()) {
            ShowColor(false);
            ShowButton(ButtonUVOffset, true);
            return;
        }
        ShowButton(ButtonUVOffset, false);
    }
    if (ScrollViewColor) ScrollViewColor->SetActive(true);
}

void CharaMakeManager::CheckClothAbility(int clnum) {
    // The notes of the previous clothing are cleared first, so clothing that matches none of the
    // words shows no note.
    AbilitySetumeiReset();
    const Ref<CharaMakeCanvasManager> canvas = MakerScreen();
    if (!canvas) return;
    const Ref<SceneObject> body = ClothingI[static_cast<std::size_t>(Gender())][static_cast<std::size_t>(clnum)];
    if (!body) return;
    const std::string_view name = body->name;
    // The words are looked for anywhere in the body's name, with case counting. The tests are
    // independent, so one name can bring up several notes.
    if (Holds(name, "sentai")) Show(canvas->Setumei_AttackPower, true);
    if (Holds(name, "Hakutyo")) {
        Show(canvas->Setumei_SpecialAttack, true);
        Show(canvas->Setumei_NoWeapons, true);
    }
    if (Holds(name, "taxido")) Show(canvas->Setumei_PistolUp, true);
}

void CharaMakeManager::AbilitySetumeiReset() {
    const Ref<CharaMakeCanvasManager> canvas = MakerScreen();
    if (!canvas) return;
    for (const Ref<SceneObject>& note :
         {canvas->Setumei_SpecialAttack, canvas->Setumei_NoWeapons, canvas->Setumei_AttackPower,
          canvas->Setumei_JumpPower, canvas->Setumei_MoveSpeed, canvas->Setumei_PistolUp})
        Show(note, false);
}

namespace {
// Gives its answer as the return value, so a caller can refuse in one statement. The refusal holds
// even where there is no sound or message manager.
bool Refuse() {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe("buis");
    if (const Ref<CanvasSystemMassageManager> message = CanvasSystemMassageManager::Instance)
        message->Show("Can not equip", kRefusalSeconds);
    return false;
}
}  // namespace

bool CharaMakeManager::CanChangeHairCloth() {
    const Ref<SceneObject> body = Worn(ClothingI, ClothNum, Gender());
    // The test is on the body's name, so renaming a model changes what can be worn with it.
    if (body && Holds(body->name, "sentai")) return Refuse();
    return true;
}

bool CharaMakeManager::CanChangeGlassesCloth() {
    // Glasses follow the same rule as hair: whatever clothing refuses one refuses the other.
    return CanChangeHairCloth();
}

bool CharaMakeManager::CanChangeAcceCloth() {
    const Ref<SceneObject> body = Worn(ClothingI, ClothNum, Gender());
    // Also covers the smocks, since "2_enji" contains "enji"; hair and glasses can still be
    // changed on those.
    if (body && (Holds(body->name, "sentai") || Holds(body->name, "enji"))) return Refuse();
    return true;
}

void CharaMakeManager::SetName(std::string str) {
    const std::size_t g = static_cast<std::size_t>(Gender());
    if (g >= Cname.size()) return;
    // A field left empty, or holding only spaces, gives the character its own name back: no one goes nameless.
    if (str.find_first_not_of(" \t\u3000") == std::string::npos) {
        Cname[g] = kDefaultNames[g];
        CnameChange[g] = false;
        return;
    }
    Cname[g] = std::move(str);
    // Typing text identical to the default key still counts as a change; only a blank field clears
    // the flag.
    CnameChange[g] = true;
}

// ---- Camera --------------------------------------------------------------------------------------------------------

void CharaMakeManager::CameraTargetToFace() {
    CameraChangeLookatTarget(CameraTargetFace[static_cast<std::size_t>(Gender())], kCameraSpeed);
}

void CharaMakeManager::CameraTargetToBody() {
    CameraChangeLookatTarget(CameraTargetBody[static_cast<std::size_t>(Gender())], kCameraSpeed);
}

void CharaMakeManager::CameraChangeLookatTarget(Ref<Transform> tfm, float speed) {
    const Ref<SceneObject> camera = FindByTag("MainCamera");
    const Ref<CameraLookAtTargetFreeze> look =
        camera ? camera->Get<CameraLookAtTargetFreeze>() : Ref<CameraLookAtTargetFreeze>{};
    // A scene without the main camera, or whose camera lacks this component, is left alone.
    if (!look) return;
    look->target = std::move(tfm);
    look->speed = speed;
    // Switched on last, once the new target and speed are in place, so it does not set out with
    // the previous ones.
    look->SetEnabled(true);
}

bool CharaMakeManager::IsAnimalSuit(std::string_view name) {
    // "costume_dog" counts as a suit, while a name that begins with "_dog" does not, as the word
    // is then found at 0.
    for (std::string_view word : {"_dog", "_cat"})
        if (const std::size_t at = name.find(word); at != std::string_view::npos && at > 0) return true;
    return false;
}

// For the girl, "CharaMakeBoy/costume_dog(Make" gives true; the same path for the boy gives false.
// ChangeClothing then gives the copy materials of its own.
bool CharaMakeManager::BorrowsModel(int gender, std::string_view path) {
    return path.starts_with(gender == kGirl ? "CharaMakeBoy/" : "CharaMakeGirl/");
}

// Returned by reference, so ChangeClothing writes start colours straight into the kept record.
CharaMakeManager::Grid& CharaMakeManager::ClothRecord(int gender) {
    return gender == kBoy ? ClothMateColorBoy : ClothMateColorGirl;
}
CharaMakeManager::Grid& CharaMakeManager::HairRecord(int gender) {
    return gender == kBoy ? HairMateColorBoy : HairMateColorGirl;
}

}  // namespace kiramo
