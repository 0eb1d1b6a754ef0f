// The maker's colours and patterns: painting what is worn from the palette, and the records of what was chosen.
#include <algorithm>

#include "charamake/chara_make_canvas_manager.h"
#include "charamake/chara_make_manager.h"
#include "charamake/material_change_color_info.h"
#include "charamake/palette.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"

namespace kiramo {

namespace {
/// The eye colours: a hue in degrees, and a saturation and value of 1 or 2.
struct EyePreset {
    float hue, saturation, value;
};
// ChangeEyeMate reads this table at emnum - 1, so option 7 is the row {227, 2, 2}. Its range check
// of 1 to 10 matches these ten rows, and the two have to change together.
constexpr EyePreset kEyePresets[] = {
    {162, 1, 1}, {200, 1, 1}, {270, 1, 1}, {0, 1, 1}, {82, 1, 1},
    {162, 1, 2}, {227, 2, 2}, {270, 1, 2}, {0, 1, 2}, {82, 1, 2},
};

// Gives an empty reference both for an absent object and for one without the component, so callers
// need a single test.
Ref<MaterialChangeColorInfo> InfoOf(const Ref<SceneObject>& object) {
    return object ? object->Get<MaterialChangeColorInfo>() : Ref<MaterialChangeColorInfo>{};
}
void ShowButton(const Ref<Button>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}
void SetPressable(const Ref<Button>& button, bool pressable) {
    if (button) button->pressable = pressable;
}
/// Every material of ours has a main colour: the recolourable ones are what "_Color" is about.
void Paint(const MaterialPtr& material, int code) {
    // kNone stands for no recorded choice, so the material keeps the colour it already has.
    if (material && code != MakerPalette::kNone) material->color = MakerPalette::ColorOf(code);
}
// Neither index is checked here: callers pass the row through InGrid first, and keep the column to
// 0 or 1 or below kMaterials.
int& Cell(CharaMakeManager::Grid& grid, int row, int column) {
    return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
bool InGrid(const CharaMakeManager::Grid& grid, int row) {
    return row >= 0 && row < static_cast<int>(grid.size());
}
}  // namespace

Color CharaMakeManager::GetChangeColor(int i) {
    return MakerPalette::ColorOf(i);
}

Color CharaMakeManager::ColorTrim(int rr, int gg, int bb) {
    // Scales 0 to 255 down to 0 to 1 with full alpha: (255, 51, 0) gives (1, 0.2, 0, 1). Numbers
    // outside that range are not clamped.
    return {static_cast<float>(rr) / 255, static_cast<float>(gg) / 255, static_cast<float>(bb) / 255, 1};
}

// Paints the material being edited and writes the palette code into the record of the piece it
// belongs to. With Type::None the open option list tells which piece that is; a type given by the
// caller is used as it is.
void CharaMakeManager::ChangeColor(int i, Type type) {
    if (i == MakerPalette::kNone) return;
    const Color color = GetChangeColor(i);
    const Ref<CharaMakeCanvasManager> canvas = CharaMakeCanvasManager::Instance;
    if (type == Type::None && canvas) {
        if (canvas->isActiveCanvasCloth())
            type = Type::Cloth;
        else if (canvas->isActiveCanvasHair())
            type = Type::Hair;
        else if (canvas->isActiveCanvasAcce())
            type = Type::HairAcce;
        else if (canvas->isActiveCanvasGlasses())
            type = Type::Glasses;
    }
    // Painting comes before the canvas test, so without a canvas the colour still shows on the
    // material but no record changes.
    if (EditingMate) EditingMate->color = color;
    if (!canvas) return;

    const int g = Gender();
    const std::size_t gi = static_cast<std::size_t>(g);
    switch (type) {
        case Type::Cloth: {
            // ChangeEditingMaterial makes the button of the material being edited unpressable, so
            // a pressable ButtonMate1 means the second material is in hand. Its code goes to
            // column 1; the first material's goes to column 0.
            const bool second = m_Mate.size() >= 2 && ButtonMate1 && ButtonMate1->pressable;
            Grid& record = ClothRecord(g);
            if (InGrid(record, ClothNum[gi])) Cell(record, ClothNum[gi], second ? 1 : 0) = i;
            break;
        }
        case Type::Hair: {
            // Kept per gender apart from the per-hair record, and written even when the hair
            // number has no row in the grid.
            HairColor[gi] = i;
            Grid& record = HairRecord(g);
            if (InGrid(record, HairNum[gi])) Cell(record, HairNum[gi], 0) = i;
            break;
        }
        case Type::Glasses:
            if (InGrid(GlassMateColor, GlassesNum[gi])) Cell(GlassMateColor, GlassesNum[gi], 0) = i;
            break;
        case Type::HairAcce:
            if (InGrid(AcceMateColor, HairAcceNum[gi])) Cell(AcceMateColor, HairAcceNum[gi], 0) = i;
            break;
        // Neither has a record here: the paint above is all that happens.
        case Type::Face:
        case Type::None: break;
    }
}

// Chooses which material of m_Mate the palette paints. A number outside the list changes nothing,
// and the buttons follow only for the first two materials.
void CharaMakeManager::ChangeEditingMaterial(int mnum) {
    if (mnum < 0 || mnum >= static_cast<int>(m_Mate.size())) return;
    EditingMate = m_Mate[static_cast<std::size_t>(mnum)];
    if (mnum == 0) {
        // The unpressable button marks the material in hand. ChangeColor reads this state to
        // choose the column it records in, so it has to change together with EditingMate.
        SetPressable(ButtonMate1, false);
        SetPressable(ButtonMate2, true);
    } else if (mnum == 1) {
        SetPressable(ButtonMate1, true);
        SetPressable(ButtonMate2, false);
    }
}

void CharaMakeManager::ShowColor(bool bl) {
    if (!ScrollViewColor) return;
    ScrollViewColor->SetActive(bl);
    // Hiding the palette takes the two material buttons with it, but showing it does not bring
    // them back: they depend on how many materials the piece has, which ColorWindowRefresh and the
    // EditingMaterialSet methods settle.
    if (!bl) {
        ShowButton(ButtonMate1, false);
        ShowButton(ButtonMate2, false);
    }
}

void CharaMakeManager::ShowEyeMate(bool bl) {
    if (ScrollViewEyeMate) ScrollViewEyeMate->SetActive(bl);
}

// Points the colour controls at one piece: its first material becomes the one to paint and its
// whole list goes to m_Mate, where ChangeEditingMaterial picks by index. A null mInfo closes the
// palette instead.
void CharaMakeManager::ColorWindowRefresh(const MaterialChangeColorInfo* mInfo) {
    if (!mInfo || !ButtonMate1) {
        if (ButtonMate1 && ScrollViewColor) ScrollViewColor->SetActive(false);
        return;
    }
    if (mInfo->m_mate.empty()) return;
    EditingMate = mInfo->m_mate.front();
    m_Mate = mInfo->m_mate;
    // The buttons are offered only when there is a choice. As editing starts on the first
    // material, ButtonMate1 starts unpressable, which makes ChangeColor record in column 0.
    const bool two = m_Mate.size() >= 2;
    ShowButton(ButtonMate1, two);
    ShowButton(ButtonMate2, two);
    if (two) {
        SetPressable(ButtonMate1, false);
        SetPressable(ButtonMate2, true);
    }
    if (ScrollViewColor) ScrollViewColor->SetActive(true);
}

// The worn hair's first material is taken for editing whatever bl says; bl decides only whether
// the controls are shown. With bl true, a hair of one material opens the palette without the two
// buttons.
void CharaMakeManager::EditingMaterialSetHair(bool bl) {
    const Ref<MaterialChangeColorInfo> info = InfoOf(Worn(HairI, HairNum, Gender()));
    if (!info || info->m_mate.empty()) return;
    EditingMate = info->m_mate.front();
    m_Mate = info->m_mate;
    if (info->m_mate.size() >= 2 && bl && ButtonMate1) {
        ShowButton(ButtonMate1, true);
        SetPressable(ButtonMate1, false);
        ShowButton(ButtonMate2, true);
        SetPressable(ButtonMate2, true);
    } else if (ButtonMate1) {
        ShowButton(ButtonMate1, false);
        ShowButton(ButtonMate2, false);
    }
    if (bl && ButtonMate1 && ScrollViewColor) ScrollViewColor->SetActive(true);
}

// Takes the eye's materials for editing and sets the material buttons, but leaves the palette as
// it is, open or closed.
void CharaMakeManager::EditingMaterialSetEye() {
    const Ref<MaterialChangeColorInfo> info = InfoOf(Eye);
    if (!info || info->m_mate.empty()) return;
    EditingMate = info->m_mate.front();
    m_Mate = info->m_mate;
    if (!ButtonMate1) return;
    const bool two = info->m_mate.size() >= 2;
    ShowButton(ButtonMate1, two);
    ShowButton(ButtonMate2, two);
    if (two) SetPressable(ButtonMate1, false);
}

void CharaMakeManager::CheckPieceMate(InstanceGrid& instances, const std::array<int, kGenders>& numbers) {
    const int g = Gender();
    // Number 0 closes the palette without looking up an instance; for other numbers
    // ColorWindowRefresh closes it too when the piece has no colour info.
    if (numbers[static_cast<std::size_t>(g)] == 0) {
        if (ScrollViewColor) ScrollViewColor->SetActive(false);
        return;
    }
    ColorWindowRefresh(InfoOf(Worn(instances, numbers, g)).Get());
}

void CharaMakeManager::CheckGlassesMate() {
    CheckPieceMate(GlassesI, GlassesNum);
}

void CharaMakeManager::CheckAcceMate() {
    CheckPieceMate(HairAcceI, HairAcceNum);
}

// Redraws the controls for the clothing worn. A clothing with offsets is changed by pattern, not
// by palette, so it gets ButtonUVOffset in place of the colour window.
void CharaMakeManager::ClothColorWindowRedraw() {
    const Ref<CharaMakeCanvasManager> canvas = CharaMakeCanvasManager::Instance;
    if (!canvas || !canvas->isActiveCanvasCloth()) {
        AbilitySetumeiReset();
        return;
    }
    const int clothing = ClothNum[static_cast<std::size_t>(Gender())];
    CheckClothingMate(clothing);
    CheckClothAbility(clothing);
    const Ref<MaterialChangeColorInfo> info = InfoOf(Worn(ClothingI, ClothNum, Gender()));
    if (info && !info->Offsets.empty()) {
        // Has to follow CheckClothingMate, so that the palette ends up hidden whatever that call
        // did with it.
        ShowColor(false);
        ShowButton(ButtonUVOffset, true);
    } else {
        ShowButton(ButtonUVOffset, false);
    }
}

// Fills the worn hair's record with the hair's own starting colours the first time it is needed. A
// code already in column 0 stops the whole fill, so a colour the player chose is not overwritten.
void CharaMakeManager::HairSetBeginColor() {
    const int g = Gender();
    Grid& record = HairRecord(g);
    const int hair = HairNum[static_cast<std::size_t>(g)];
    const Ref<MaterialChangeColorInfo> info = InfoOf(Worn(HairI, HairNum, g));
    if (!InGrid(record, hair) || Cell(record, hair, 0) != MakerPalette::kNone || !info) return;
    // SetStartColor runs before StartColorNum is read below.
    info->SetStartColor();
    for (std::size_t i = 0; i < info->StartColorNum.size() && i < kMaterials; ++i)
        Cell(record, hair, static_cast<int>(i)) = info->StartColorNum[i];
}

// Paints a clothing body from the record. clnum picks the instance, clamped so that -1 means the
// first slot, while the colours come from the row of the clothing worn by that gender. Clothings
// with offsets are skipped, as they carry patterns.
void CharaMakeManager::ClothColorSet(int clnum, int cnum) {
    if (cnum != 0 && cnum != 1) return;
    const Ref<SceneObject> body =
        ClothingI[static_cast<std::size_t>(cnum)][static_cast<std::size_t>(std::clamp(clnum, 0, kInstances - 1))];
    const Ref<MaterialChangeColorInfo> info = InfoOf(body);
    if (!info || info->m_mate.empty() || !info->Offsets.empty()) return;
    Grid& record = ClothRecord(cnum);
    const int row = ClothNum[static_cast<std::size_t>(cnum)];
    if (!InGrid(record, row)) return;
    for (std::size_t i = 0; i < info->m_mate.size() && i < kMaterials; ++i)
        Paint(info->m_mate[i], Cell(record, row, static_cast<int>(i)));
}

void CharaMakeManager::ChangeMaterialUVOffset() {
    ClothUVOffsetSet(Gender(), ClothNum[static_cast<std::size_t>(Gender())]);
}

// Moves the clothing on to its next pattern and shows it on each of its materials.
void CharaMakeManager::ClothUVOffsetSet(int cnum, int clnum) {
    if (cnum < 0 || cnum >= kGenders || clnum < 0 || clnum >= kClothings) return;
    const Ref<MaterialChangeColorInfo> info =
        InfoOf(ClothingI[static_cast<std::size_t>(cnum)][static_cast<std::size_t>(clnum)]);
    if (!info || info->m_mate.empty() || info->Offsets.empty()) return;
    // A reference, so the step and the wrap are both stored. With three offsets, a stored 2
    // becomes 3, which is past the last index 2, and goes back to 0.
    int& pattern = Cell(MateUVOffsetNum, cnum, clnum);
    ++pattern;
    if (pattern > static_cast<int>(info->Offsets.size()) - 1 || pattern < 0) pattern = 0;
    for (const MaterialPtr& material : info->m_mate)
        if (material) material->textureOffset = info->Offsets[static_cast<std::size_t>(pattern)];
}

// Shows the stored pattern on the given body without advancing or rewriting it, unlike
// ClothUVOffsetSet.
void CharaMakeManager::ClothUVOffsetApply(int cnum, const SceneObject& ClothObj) {
    if (cnum < 0 || cnum >= kPatternRows) return;
    const Ref<MaterialChangeColorInfo> info = ClothObj.Get<MaterialChangeColorInfo>();
    if (!info || info->m_mate.empty() || info->Offsets.empty()) return;
    // Pattern rows can go past the genders: such a row takes the clothing number of the last
    // gender but keeps its own row in MateUVOffsetNum.
    const int clothing = ClothNum[static_cast<std::size_t>(std::min(cnum, kGenders - 1))];
    int pattern = clothing >= 0 && clothing < kClothings ? Cell(MateUVOffsetNum, cnum, clothing) : 0;
    // A stored pattern past this clothing's last is its first.
    if (pattern < 0 || pattern >= static_cast<int>(info->Offsets.size())) pattern = 0;
    for (const MaterialPtr& material : info->m_mate)
        if (material) material->textureOffset = info->Offsets[static_cast<std::size_t>(pattern)];
}

// With SetMate the eye's material is first taken for editing; without it the preset goes to
// whatever EditingMate already is, provided that material has a recolor. emnum 6 reads index 5,
// {162, 1, 2}.
void CharaMakeManager::ChangeEyeMate(int emnum, bool SetMate) {
    if (SetMate) EditingMaterialSetEye();
    if (emnum >= 1 && emnum <= 10 && EditingMate && EditingMate->recolor) {
        const EyePreset& preset = kEyePresets[emnum - 1];
        EditingMate->recolor = Material::Recolor{preset.hue, preset.saturation, preset.value};
    }
    // Recorded even when no preset was applied, including numbers outside 1 to 10.
    EyeColorNum[static_cast<std::size_t>(Gender())] = emnum;
}

}  // namespace kiramo
