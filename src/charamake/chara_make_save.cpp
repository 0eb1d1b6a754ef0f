// The maker's records: each made character's design in the save slot, and which options are unlocked, kept apart from
// any slot.
#include <charconv>

#include <fmt/format.h>

#include "charamake/chara_make_canvas_manager.h"
#include "charamake/chara_make_manager.h"
#include "charamake/material_change_color_info.h"
#include "charamake/palette.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"

namespace kiramo {

namespace {
// These numbers also index the per-gender arrays and appear in the storage keys, so changing them
// would detach the designs already stored.
constexpr int kBoy = 0, kGirl = 1;
using Numbers = std::array<int, CharaMakeManager::kGenders>;

/// The unlock flags, by their preference keys, in the order they are written.
struct LockSet {
    // A pointer to the member, not to a vector, so the table can be constant and is applied to a
    // manager with this->*flags.
    std::vector<bool> CharaMakeManager::*flags;
    const char* key;
};
// SaveUnlock and LoadUnLock both walk this table, which keeps the keys written and the keys read
// the same.
constexpr LockSet kLockSets[] = {
    {&CharaMakeManager::LockClothingBoy, "key_clothBoys"}, {&CharaMakeManager::LockClothingGirl, "key_clothGirls"},
    {&CharaMakeManager::LockHairBoy, "key_LockHairBoy"},   {&CharaMakeManager::LockHairGirl, "key_LockHairGirl"},
    {&CharaMakeManager::LockGlasses, "key_LockGlasses"},   {&CharaMakeManager::LockHairAcce, "key_LockHairAcce"},
};

/// A stored grid of the wrong shape is as good as none.
std::optional<CharaMakeManager::Grid> LoadGrid(const std::string& key, std::size_t rows, std::size_t columns) {
    std::optional<CharaMakeManager::Grid> grid = SaveStore::Load<CharaMakeManager::Grid>(key);
    if (!grid || grid->size() != rows) return std::nullopt;
    // Each row is measured, since Load later indexes the colour records by row and column without
    // checking the columns again.
    for (const std::vector<int>& row : *grid)
        if (row.size() != columns) return std::nullopt;
    return grid;
}

// A number counts only if it is within the list and its entry is not null; the test for negatives
// must come before the cast to an unsigned index.
bool HasTemplate(const std::vector<Ref<SceneObject>>& templates, int number) {
    return number >= 0 && number < static_cast<int>(templates.size()) && templates[static_cast<std::size_t>(number)];
}

/// The first material of a worn piece, painted with its recorded code.
void PaintFirst(const Ref<SceneObject>& piece, int code) {
    // A code of kNone means that no colour was recorded, and the piece keeps the colour of its
    // model.
    if (!piece || code == MakerPalette::kNone) return;
    const Ref<MaterialChangeColorInfo> info = piece->Get<MaterialChangeColorInfo>();
    if (info && !info->m_mate.empty() && info->m_mate.front())
        info->m_mate.front()->color = MakerPalette::ColorOf(code);
}

// A number outside the list counts as not locked: with three flags, 3 and -1 both give false.
bool IsLocked(const std::vector<bool>& flags, int n) {
    return n >= 0 && n < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(n)];
}
void Open(std::vector<bool>& flags, int n) {
    if (n >= 0 && n < static_cast<int>(flags.size())) flags[static_cast<std::size_t>(n)] = false;
}
}  // namespace

std::string CharaMakeManager::SlotStr() const {
    return "_Slot" + std::to_string(Slot);
}

// Character 1 in slot 2 gives "_Chara1_Slot2", and the name of each value is appended to that.
std::string CharaMakeManager::GetKeyOption(int cnum) const {
    return "_Chara" + std::to_string(cnum) + SlotStr();
}

// Stores the design under the character's own keys in one transaction, then the unlock flags,
// which are written even if the transaction failed.
void CharaMakeManager::Save(int cnum) {
    // A gender not shown in this visit is built and loaded first: writing the maker's defaults for it would lose the
    // design that was stored.
    if ((cnum == kBoy || cnum == kGirl) && !built_[static_cast<std::size_t>(cnum)]) {
        // MakeBaseChara takes no gender, so CharaNum is switched for the build. CharaNum and Eye
        // are both put back below, or the visit would go on with the wrong character.
        const int shown = CharaNum;
        const Ref<SceneObject> eye = Eye;
        CharaNum = cnum;
        MakeBaseChara();
        // Load returns false when no design is stored, and only then is the hair given its
        // beginning colour.
        if (!Load(cnum)) HairSetBeginColor();
        built_[static_cast<std::size_t>(cnum)] = true;
        // The body just built belongs to the character not on show, so it is hidden.
        if (const Ref<SceneObject> body = Worn(ClothingI, ClothNum, cnum); body && cnum != shown)
            body->SetActive(false);
        CharaNum = shown;
        Eye = eye;
    }

    const std::string prefix = GetKeyOption(cnum);
    const bool saved = SaveStore::Transaction([&] {
        const auto save = [&](std::string_view name, const auto& value) {
            SaveStore::Save(prefix + std::string(name), value);
        };
        // The arrays go in whole, with both genders' entries. The other gender's entry may be out
        // of date under this key, which does no harm because Load picks only the entry of its own
        // character.
        save("FaceNum", FaceNum);
        save("ClothNum", ClothNum);
        save("HairNum", HairNum);
        save("HairColor", HairColor);
        save("GlassesNum", GlassesNum);
        save("HairAcceNum", HairAcceNum);
        save("AcceNum", AcceNum);
        save("EyeColorNum", EyeColorNum);
        // Both genders use the same value name, as the prefix already tells them apart; Load
        // relies on this to read either one with a single key.
        if (cnum == kBoy) save("ClothMateColor", ClothMateColorBoy);
        if (cnum == kGirl) save("ClothMateColor", ClothMateColorGirl);
        save("AcceMateColor", AcceMateColor);
        save("GlassMateColor", GlassMateColor);
        if (cnum == kBoy) save("HairMateColor", HairMateColorBoy);
        if (cnum == kGirl) save("HairMateColor", HairMateColorGirl);
        save("MateUVOffsetNum", MateUVOffsetNum);
        // Names are stored one by one, and the test keeps any other character number from indexing
        // past the two entries.
        if (cnum == kBoy || cnum == kGirl) {
            save("Cname", Cname[static_cast<std::size_t>(cnum)]);
            save("CnameChange", CnameChange[static_cast<std::size_t>(cnum)]);
        }
    });
    if (!saved) DebugLogError(fmt::format("The design of character {} could not be saved", cnum));
    SaveUnlock();
}

// Restores a stored design and puts it on the model. The records are filled first, because the
// steps that change the model afterwards take their colours from them. Returns false, with nothing
// changed, for an unknown character or one without a stored design.
bool CharaMakeManager::Load(int cnum) {
    if (cnum != kBoy && cnum != kGirl) return false;
    const std::size_t g = static_cast<std::size_t>(cnum);
    const std::string prefix = GetKeyOption(cnum);
    const auto key = [&](std::string_view name) { return prefix + std::string(name); };
    const std::optional<Numbers> face = SaveStore::Load<Numbers>(key("FaceNum"));
    // The face number serves as the mark that a design exists; each other value may be missing and
    // is then handled by itself.
    if (!face) return false;
    const std::optional<Numbers> cloth = SaveStore::Load<Numbers>(key("ClothNum"));
    const std::optional<Numbers> hair = SaveStore::Load<Numbers>(key("HairNum"));
    const std::optional<Numbers> glasses = SaveStore::Load<Numbers>(key("GlassesNum"));
    const std::optional<Numbers> acce = SaveStore::Load<Numbers>(key("HairAcceNum"));

    // Only this gender's entries: the other's may have been changed in this visit since it was saved.
    if (const auto stored = SaveStore::Load<Numbers>(key("HairColor"))) HairColor[g] = (*stored)[g];
    if (const auto stored = SaveStore::Load<Numbers>(key("EyeColorNum"))) EyeColorNum[g] = (*stored)[g];
    Grid& clothRecord = ClothRecord(cnum);
    Grid& hairRecord = HairRecord(cnum);
    // A grid that is missing or of another shape leaves the record in memory as it is.
    if (auto stored = LoadGrid(key("ClothMateColor"), kClothings, kMaterials)) clothRecord = std::move(*stored);
    if (auto stored = LoadGrid(key("HairMateColor"), kClothings, kMaterials)) hairRecord = std::move(*stored);
    // Only the girl's record brings the pattern offsets back. Here the clothings are the columns,
    // while in the colour grids they are the rows.
    if (cnum == kGirl)
        if (auto stored = LoadGrid(key("MateUVOffsetNum"), kPatternRows, kClothings))
            MateUVOffsetNum = std::move(*stored);
    // The shared records are read once a visit: later they hold what was chosen since.
    if (!sharedRecordsRead_) {
        if (auto stored = LoadGrid(key("AcceMateColor"), kSharedRows, kMaterials)) AcceMateColor = std::move(*stored);
        if (auto stored = LoadGrid(key("GlassMateColor"), kSharedRows, kMaterials)) GlassMateColor = std::move(*stored);
        // Set even if neither grid was found, so a later Load in the same visit does not look
        // again.
        sharedRecordsRead_ = true;
    }
    SaveStore::LoadInto(key("Cname"), Cname[g]);
    if (const auto changed = SaveStore::Load<bool>(key("CnameChange"))) CnameChange[g] = *changed;

    // Numbers without a model to show are the first of their list.
    const auto modelled = [](const std::vector<ValueList>& lists, std::size_t gender, int number) {
        // With twelve models in the list, a stored 15 becomes 0, and so does a number whose model
        // is null.
        return gender < lists.size() && HasTemplate(lists[gender].List, number) ? number : 0;
    };
    if (hair) {
        const int wanted = modelled(Hair, g, (*hair)[g]);
        ChangeHair(wanted, true);
        EditingMaterialSetHair(false);
        // Only the upper bound needs testing, as the number chosen above is never negative. The
        // colour is that of the first material, and it is set after the hair has been changed, on
        // the new hair.
        if (wanted < static_cast<int>(hairRecord.size()))
            if (const int code = hairRecord[static_cast<std::size_t>(wanted)][0];
                code != MakerPalette::kNone && EditingMate)
                EditingMate->color = GetChangeColor(code);
    } else {
        EditingMaterialSetHair(false);
    }

    const auto wear = [&](const std::optional<Numbers>& numbers, const std::vector<Ref<SceneObject>>& templates,
                          void (CharaMakeManager::*change)(int), const InstanceGrid& instances,
                          const std::array<int, kGenders>& worn, const Grid& colours) {
        // EditingMate may still point to a material from the step before, so it is cleared before
        // the next piece is changed.
        EditingMate = {};
        if (!numbers) {
            (this->*change)(0);
            return;
        }
        // The number also picks a row of the colour record, so it must have a model and lie below
        // kSharedRows; otherwise it falls back to 0.
        const int number = HasTemplate(templates, (*numbers)[g]) && (*numbers)[g] < kSharedRows ? (*numbers)[g] : 0;
        (this->*change)(number);
        // Number 0 is left unpainted. The worn number is held by reference and so is read after
        // the change, when it names the new piece.
        if (number != 0)
            PaintFirst(instances[g][static_cast<std::size_t>(worn[g])], colours[static_cast<std::size_t>(number)][0]);
    };
    wear(glasses, Glasses, &CharaMakeManager::ChangeGlasses, GlassesI, GlassesNum, GlassMateColor);
    wear(acce, HairAcce, &CharaMakeManager::ChangeHairAcce, HairAcceI, HairAcceNum, AcceMateColor);

    ChangeEyeMate(EyeColorNum[g], true);
    // FaceNum still holds the face now on the model, because the stored number was kept in a
    // local; an unchanged face needs no call.
    if (const int wantedFace = modelled(Face, g, (*face)[g]); wantedFace != FaceNum[g]) ChangeFace(wantedFace);

    if (cloth) {
        int n = (*cloth)[g];
        // Clothing is looked up by name, not in a list of models, so a number out of range,
        // without a name or without a template becomes 0.
        if (n < 0 || n >= kClothings || ClothStrs[g][static_cast<std::size_t>(n)].empty() ||
            !Templates::Find(ClothStrs[g][static_cast<std::size_t>(n)]))
            n = 0;
        // The clothing is changed before its colours and pattern offsets are applied, since these
        // belong to the body found under the new number.
        ChangeClothing(n, false);
        CheckClothingMate(n);
        CheckClothAbility(n);
        ClothColorSet(n, cnum);
        if (const Ref<SceneObject> body = ClothingI[g][static_cast<std::size_t>(n)]) ClothUVOffsetApply(cnum, *body);
    }
    // Reached only when a design was found; the early returns leave the flags untouched.
    LoadUnLock();
    return true;
}

// ---- Unlocks
// ---------------------------------------------------------------------------------------------------------

std::string CharaMakeManager::BoolArrayToString(const std::vector<bool>& flags) {
    // The flags true, false, true become "1|0|1"; an empty list becomes an empty text.
    std::string text;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        text += flags[i] ? '1' : '0';
        if (i + 1 < flags.size()) text += '|';
    }
    return text;
}

// The reverse of BoolArrayToString. One bad piece voids the whole text: "1|0|1" gives three flags,
// but "1||0", "1|" and an empty text give none.
std::vector<bool> CharaMakeManager::StringToBoolArray(std::string_view text) {
    std::vector<bool> flags;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // Without a further bar the count is npos, which takes the rest of the text. A bar at the
        // very end leaves start equal to the length, which substr still accepts.
        const std::string_view piece = text.substr(start, bar == std::string_view::npos ? bar : bar - start);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The end must be reached too, or "1x" would pass as 1.
        if (error != std::errc{} || end != piece.data() + piece.size()) return {};
        // Any number other than 1 reads as open.
        flags.push_back(value == 1);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return flags;
}

void CharaMakeManager::SaveUnlock() const {
    for (const LockSet& set : kLockSets) Preferences::SetText(set.key, BoolArrayToString(this->*set.flags));
}

void CharaMakeManager::LoadUnLock() {
    for (const LockSet& set : kLockSets) {
        // A set never written keeps the flags that the manager already has.
        if (!Preferences::Has(set.key)) continue;
        const std::string text = Preferences::GetText(set.key);
        // A malformed text comes back as an empty list, so the length test below also rejects it
        // for any set that has flags.
        std::vector<bool> flags = StringToBoolArray(text);
        // A text of another length than the set is not one that this game wrote: the flags stay.
        if (text.empty() || flags.size() != (this->*set.flags).size()) continue;
        this->*set.flags = std::move(flags);
    }
}

// Reads the flags from the save store as lists, under other keys than LoadUnLock uses, and
// likewise keeps the present flags when the length differs.
void CharaMakeManager::LoadUnLock_Back() {
    const std::pair<std::vector<bool> CharaMakeManager::*, const char*> sets[] = {
        {&CharaMakeManager::LockHairGirl, "LockHairGirl"},
        {&CharaMakeManager::LockHairBoy, "LockHairBoy"},
        {&CharaMakeManager::LockClothingBoy, "LockClothingBoy"},
        {&CharaMakeManager::LockClothingGirl, "LockClothingGirl"},
        {&CharaMakeManager::LockHairAcce, "LockHairAcce"},
        {&CharaMakeManager::LockGlasses, "LockGlasses"},
    };
    for (const auto& [flags, key] : sets)
        if (auto stored = SaveStore::Load<std::vector<bool>>(key); stored && stored->size() == (this->*flags).size())
            this->*flags = std::move(*stored);
}

bool CharaMakeManager::GetisLockCloth(int n) const {
    return IsLocked(CharaNum == kBoy ? LockClothingBoy : LockClothingGirl, n);
}
bool CharaMakeManager::GetisLockHair(int n) const {
    return IsLocked(CharaNum == kBoy ? LockHairBoy : LockHairGirl, n);
}
// Glasses and hair accessories have one list for both genders, so CharaNum plays no part.
bool CharaMakeManager::GetisLockGlasses(int n) const {
    return IsLocked(LockGlasses, n);
}
bool CharaMakeManager::GetisLockAcce(int n) const {
    return IsLocked(LockHairAcce, n);
}

namespace {
void RefreshMarks(std::string_view list, int gender) {
    // The canvas may not exist, and then there are no marks to refresh.
    if (const Ref<CharaMakeCanvasManager> canvas = CharaMakeCanvasManager::Instance)
        canvas->BUttonAdsMarkRefresh(list, gender);
}
}  // namespace

// The flag is cleared before the refresh and the save, so both work from the new state. Saving
// here keeps the unlock even if the design is never saved.
void CharaMakeManager::UnlockCloth(int n) {
    if (CharaNum == kBoy) Open(LockClothingBoy, n);
    if (CharaNum == kGirl) Open(LockClothingGirl, n);
    RefreshMarks("Cloth", CharaNum);
    SaveUnlock();
}

void CharaMakeManager::UnlockHair(int n) {
    if (CharaNum == kBoy) Open(LockHairBoy, n);
    if (CharaNum == kGirl) Open(LockHairGirl, n);
    RefreshMarks("Hair", CharaNum);
    SaveUnlock();
}

// The list is shared, so the gender only goes along to the refresh.
void CharaMakeManager::UnlockGlasses(int n) {
    Open(LockGlasses, n);
    RefreshMarks("Glasses", CharaNum);
    SaveUnlock();
}

void CharaMakeManager::UnlockAcce(int n) {
    Open(LockHairAcce, n);
    RefreshMarks("Acce", CharaNum);
    SaveUnlock();
}

}  // namespace kiramo
