/*
 * Writes the running game to a slot and brings it back on the first frame of the town. Saving runs
 * as a routine: it marks the slot, has WriteSlot gather everything inside one background
 * transaction, and undoes the mark if that fails. CStatusList, kept in step with listedIDs_, holds
 * the bodies whose records the next save writes; a load fills it again from the IDs in the slot.
 * Weapons go through the Has and Equip arrays, which stand between the inventories and the slot.
 * Settings take the defaults for a weak device first and the slot's values over them.
 */
#include "core/save/save_game_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_manager.h"
#include "conversation/items/pickups.h"
#include "conversation/weapons/material_manager.h"
#include "conversation/weapons/weapon_manager.h"
#include "core/flow/canvas_system_massage_manager.h"
#include "core/flow/load_game_manager.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "core/save/records.h"
#include "core/settings/setting_manager.h"
#include "core/settings/system_setting_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "core/utilities/global_data.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/character/item_pickup.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/save_store.h"
#include "platform/system/device.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {

constexpr float kSavingSeconds = 10;
constexpr float kSavedSeconds = 1;
/// Long enough to read, since nothing else tells the player that the game was not saved.
constexpr float kSaveFailedSeconds = 4;
constexpr float kLowSpecDisplayDistance = 100;
constexpr int kLowSpecMemoryMegabytes = 2048;
constexpr const char* kLowSpecModel = "SHARP SH-01H";
/// The first playable characters; the save always writes their records.
constexpr int kAlwaysSavedCharacters = 4;
// With kClasses this fixes the student IDs at 1 to 96, 6 times 16. Changing it would make
// WhereSaved read the IDs of existing slots as other students.
constexpr int kStudentsPerClass = 16;
/// After the town opens, when the player without a gun is told where to get one.
constexpr float kWeaponHintSeconds = 1;
constexpr int kClasses = 6;
/// More days than anyone plays: at 96 minutes a day, well over a century.
constexpr int kMostDays = 1'000'000;

/// A weapon as the slot knows it: the part of the item kind's name that tells it, its key, where it is recorded, and
/// its kind and rounds in the weapon catalogue.
struct WeaponKind {
    const char* namePart;
    // The front part of the storage key; GetKeyOption adds the rest, as in HasPistol_Chara0_Slot1.
    // A changed key would no longer find what existing slots hold.
    const char* key;
    // One count for each weapon character: -1 for a kind that was not recorded, 0 for a gun
    // without rounds, otherwise the rounds loaded and in reserve together, or 1 for a blade.
    SaveGameManager::WeaponCounts SaveGameManager::*has;
    SaveGameManager::WeaponSeen SaveGameManager::*equip;
    bool countsOne;  ///< A blade is held or not; it has no rounds.
    ItemKind WeaponManager::*weapon;
    ItemKind WeaponManager::*rounds;  ///< Null for a blade.
};

/// In the order in which a load hands them back.
constexpr WeaponKind kWeaponKinds[] = {
    {"Pistol", "HasPistol", &SaveGameManager::HasPistol, &SaveGameManager::EquipPistol, false, &WeaponManager::Pistol,
     &WeaponManager::PistolBullet},
    {"AssaultRifle", "HasAssaultRifle", &SaveGameManager::HasAssaultRifle, &SaveGameManager::EquipAssaultRifle, false,
     &WeaponManager::AssaultRifle, &WeaponManager::AssaultRifleBullet},
    {"Shotgun", "HasShotGun", &SaveGameManager::HasShotGun, &SaveGameManager::EquipShotGun, false,
     &WeaponManager::Shotgun, &WeaponManager::ShotgunBullet},
    {"SniperRifle", "HasSniperRifle", &SaveGameManager::HasSniperRifle, &SaveGameManager::EquipSniperRifle, false,
     &WeaponManager::SniperRifle, &WeaponManager::SniperRifleBullet},
    {"RocketLauncher", "HasRocketLauncher", &SaveGameManager::HasRocketLauncher, &SaveGameManager::EquipRocketLauncher,
     false, &WeaponManager::RocketLauncher, &WeaponManager::RocketLauncherBullet},
    {"Katana", "HasKatana", &SaveGameManager::HasKatana, &SaveGameManager::EquipKatana, true, &WeaponManager::Katana,
     nullptr},
};

/// The characters with IDs from 100 up whose records a slot may hold.
struct SavedAdult {
    int id;
    // Where to look for the body. The first number picks a place in a list, except for teachers,
    // who are found by the name given; the last value, where it is set, marks a woman and makes
    // Load set Sex to 1.
    SaveGameManager::SavedCharacter where;
};
using From = SaveGameManager::SavedCharacter::From;
constexpr SavedAdult kSavedAdults[] = {
    {100, {From::ChangeCharacter, 2}},
    {101, {From::MobOthers, 3}},
    {111, {From::Teacher, 0, 0, "Teacher_Kyoto"}},
    {112, {From::Teacher, 0, 0, "Teacher_Kokugo"}},
    {113, {From::Teacher, 0, 0, "Teacher_Eigo", true}},
    {114, {From::Teacher, 0, 0, "Teacher_Sugaku", true}},
    {115, {From::Teacher, 0, 0, "Teacher_Rika"}},
    {116, {From::Teacher, 0, 0, "Teacher_Kateika"}},
    {118, {From::Teacher, 0, 0, "Teacher_PC"}},
    {119, {From::Teacher, 0, 0, "Teacher_Ongaku", true}},
    {120, {From::Teacher, 0, 0, "Teacher_TaiikuMan1"}},
    {122, {From::Teacher, 0, 0, "Teacher_TaiikuWoMan1"}},
    {124, {From::Teacher, 0, 0, "Teacher_Kokugo2"}},
    {128, {From::Clerks, 2}},
    {130, {From::MobOthers, 0}},
    {131, {From::MobOthers, 1, 0, "", true}},
    {134, {From::Clerks, 1}},
    {135, {From::Polices, 0}},
    {136, {From::Polices, 1}},
    {138, {From::Clerks, 3}},
    {141, {From::Clerks, 7}},
    {142, {From::Clerks, 9}},
    {143, {From::Clerks, 6}},
    {144, {From::ChangeCharacter, 4}},
    {145, {From::Clerks, 2}},
    {146, {From::Clerks, 0}},
    {147, {From::Clerks, 1}},
    {148, {From::Clerks, 5}},
    {149, {From::Clerks, 8}},
};

std::string FindWord(std::string_view key) {
    const Ref<Localize> localize = Localize::Instance();
    return localize ? localize->FindKey(key) : std::string(key);
}

// Stands before the uses of a character number as an index into the Has and Equip arrays; callers
// leave quietly when it fails.
bool IsWeaponCharacter(int CharaNum) {
    return CharaNum >= 0 && CharaNum < SaveGameManager::kWeaponCharacters;
}

/// Hands a saved weapon back with `count` rounds loaded and in reserve together. A body that already carries some
/// is only made up to the count: a weapon given back twice, as after a load and again a second later, must not bring
/// its rounds twice, and what the body carries beyond the record is not taken away. A gun new to the body takes its
/// rounds first, so that it comes loaded.
void GiveWeapon(Inventory& inventory, const ItemKind& weapon, const ItemKind* rounds, int count) {
    if (weapon.name.empty()) return;
    const bool withRounds = rounds && !rounds->name.empty();
    if (!inventory.Has(weapon.name)) {
        if (withRounds) inventory.Add(*rounds, count - inventory.Count(rounds->name), false);
        inventory.Add(weapon, 1, false);
    }
    if (!withRounds) return;
    // Counted again after the gun was added, since adding it may have moved rounds from the
    // reserve into it. With a count of 30, a body holding 5 in reserve and 7 loaded gets 18 more,
    // and one holding 40 gets none.
    const int held = inventory.Reserve(weapon.name) + inventory.Loaded(weapon.name);
    if (held < count) inventory.Add(*rounds, count - held, false);
}

/// Every gun in the hands of the player, lying about and placed, in its own colours or pink.
void ApplyWeaponColours(bool own) {
    const Ref<MaterialManager> materials = MaterialManager::Instance;
    if (!materials) return;
    if (own)
        materials->ResetWeaponColor();
    else
        materials->SetWeaponPink();
}

Ref<CharacterStatus> StatusOf(const Ref<SceneObject>& character) {
    return character ? character->Get<CharacterStatus>() : Ref<CharacterStatus>{};
}

}  // namespace

// Tells where the body for an ID is to be found, or nothing when the ID is not one that slots
// hold. ID 1 is class 0, entry 0; ID 17 gives 16 / 16 = 1 and 16 % 16 = 0, the first entry of the
// second class; ID 96 gives class 5, entry 15. Anything from 97 up has to be in kSavedAdults.
std::optional<SaveGameManager::SavedCharacter> SaveGameManager::WhereSaved(int id) {
    if (id >= 1 && id <= kClasses * kStudentsPerClass)
        return SavedCharacter{From::Students, (id - 1) / kStudentsPerClass, (id - 1) % kStudentsPerClass};
    const auto found = std::ranges::find(kSavedAdults, id, &SavedAdult::id);
    if (found == std::end(kSavedAdults)) return std::nullopt;
    return found->where;
}

// Saving.

void SaveGameManager::Save(bool TimeReturn) {
    // Only starts the work and returns; the slot is complete some frames later, when the routine
    // shows its result.
    StartRoutine("Save", SaveRoutine(TimeReturn));
}

Routine SaveGameManager::SaveRoutine(bool TimeReturn) {
    ShowSystemMessage("セーブ中", kSavingSeconds);
    co_await NextFrame();  // Also while time stands still.
    // Kept so that a failed write can restore it: a slot that was empty before must not look
    // filled afterwards.
    const bool wasSaved = Saved[Slot];
    // Set before the write, because WriteSlot stores the Saved flags as part of the same
    // transaction.
    Saved[Slot] = true;
    // The disk is written meanwhile; the frames go on.
    const SaveStore::Writing writing = SaveStore::TransactionInBackground([this] { WriteSlot(); });
    while (!writing.Done()) co_await NextFrame();
    if (writing.Written()) {
        ShowSystemMessage("セーブ完了", kSavedSeconds);
    } else {
        Saved[Slot] = wasSaved;
        Log::Error("The game could not be saved.");
        ShowSystemMessage("Could not save.", kSaveFailedSeconds);
    }
    // Reached after success and failure alike, so a caller that stopped the clock for saving gets
    // it back either way.
    if (TimeReturn) Clock::SetTimeScale(1);
}

// Gathers everything for the slot. Apart from SaveStatus, the answers of the steps are not looked
// at here; SaveRoutine goes by whether the transaction as a whole was written.
void SaveGameManager::WriteSlot() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (hub)
        for (int i = 0; i < kAlwaysSavedCharacters; ++i)
            if (const Ref<CharacterStatus> status = StatusOf(hub->ChangeCharacter[i])) AddWaitSaveStatus(*status);

    std::vector<int> savedIDs;
    for (const Ref<CharacterStatus>& status : CStatusList) {
        if (!status) continue;  // Its body went after it was listed; the newer body's record is listed instead.
        // Only IDs whose record and items were both accepted are listed, since Load works from
        // this list and looks for a body for the IDs on it.
        if (SaveStatus(*status)) savedIDs.push_back(status->ID);
    }
    // This key carries no slot, unlike the one below: the flags of all slots are kept together.
    SaveStore::Save(GlobalData::ES_key_Saved, Saved);
    SaveStore::Save("SavedStatus" + SlotStr(), savedIDs);

    if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->Save(SlotStr());
    // Only the character being played has its weapons recounted; the keys of the others keep what
    // was last written for them.
    if (hub && hub->m_Character)
        if (const Ref<Inventory> inventory = hub->m_Character->Get<Inventory>())
            SaveHasWeapon(*inventory, hub->GetPlayerNum());
    SaveSystem();
    SaveGameStatus();
    if (const Ref<MoneyActiveManager> moneys = MoneyActiveManager::Instance) moneys->Save();
    if (const Ref<PickupItemActiveManager> pickups = PickupItemActiveManager::Instance) pickups->Save();
}

// Lists a character for the next save, once. ID -1 means no ID and is refused. The IDs are kept
// beside the references because a reference empties when its body goes, and the ID is then the
// only way to find its entry.
void SaveGameManager::AddWaitSaveStatus(CharacterStatus& cst) {
    if (cst.ID == -1) return;
    const auto listed = std::ranges::find(listedIDs_, cst.ID);
    if (listed != listedIDs_.end()) {
        const auto at = listed - listedIDs_.begin();
        if (CStatusList[at]) return;
        // The body it was listed with has gone, and this is its new one.
        CStatusList.erase(CStatusList.begin() + at);
        // Both lists lose the same place; otherwise every later ID would stand beside the wrong
        // body.
        listedIDs_.erase(listed);
    }
    List(cst);
}

void SaveGameManager::List(CharacterStatus& cst) {
    CStatusList.push_back(cst);
    listedIDs_.push_back(cst.ID);
}

// Writes two entries, the record and the carried items; for ID 7 in slot 1 they are
// CharacterStatus7_Slot1 and CharacterStatus_items7_Slot1. Returns true only if both were taken.
bool SaveGameManager::SaveStatus(const CharacterStatus& cstatus) {
    if (cstatus.ID == -1) {
        Log::Info("ID=-1 キーの判別ができなくなるからセーブしません");
        return false;
    }
    const std::string id = std::to_string(cstatus.ID);
    std::vector<ItemSub> items;
    for (const Ref<ItemSub>& item : *cstatus.items)
        if (item) items.push_back(*item);
    const bool written = SaveStore::Save("CharacterStatus" + id + SlotStr(), cstatus) &&
                         SaveStore::Save("CharacterStatus_items" + id + SlotStr(), items);
    Log::Info(fmt::format("SaveStatus ID={} name={} items={}", cstatus.ID, cstatus.Name, items.size()));
    return written;
}

bool SaveGameManager::SaveSystem() {
    bool written = true;
    if (SystemManager::Instance) {
        const SystemManager& hub = *SystemManager::Instance;
        const std::string slot = SlotStr();
        // Stops at the first write that fails. A missing roster counts as success, so the settings
        // after it are still written.
        written = SaveStore::Save("DisplayDistance" + slot, *SystemManager::DisplayDistance) &&
                  (!StudentManager::Instance ||
                   SaveStore::Save("NumberOfStudents" + slot,
                                   static_cast<int>(StudentManager::Instance->NumberOfStudents))) &&
                  SaveStore::Save("Tpad_LookJoyStickON" + slot, hub.Tpad_LookJoyStickON) &&
                  SaveStore::Save("CameraSpeedX" + slot, CameraSpeedX) &&
                  SaveStore::Save("CameraSpeedY" + slot, CameraSpeedY) &&
                  SaveStore::Save("FriendlyFire" + slot, FriendlyFire) &&
                  SaveStore::Save("EventNotice" + slot, EventNotice) &&
                  SaveStore::Save("WeaponColorChange" + slot, WeaponColorChange) &&
                  SaveStore::Save("ZZZVisible" + slot, ZZZVisible) && SaveStore::Save("CarInsult" + slot, CarInsult);
    }
    // The unlocked characters are written whatever became of the settings, because the call stands
    // to the left of the &&; turned round, a failed setting would keep them from being saved.
    return SaveUnlockChara() && written;
}

bool SaveGameManager::SaveUnlockChara() {
    return SaveStore::Save("Unlock_Chara" + SlotStr(), Unlock_Chara);
}

bool SaveGameManager::SaveGameStatus() {
    if (!SystemManager::Instance) return true;
    return SaveStore::Save("day" + SlotStr(), SystemManager::Instance->day);
}

std::string SaveGameManager::SlotStr() const {
    return "_Slot" + std::to_string(Slot);
}

std::string SaveGameManager::GetKeyOption(int Cnum) const {
    return "_Chara" + std::to_string(Cnum) + SlotStr();
}

bool SaveGameManager::isLowSpec() {
    return Device().model == kLowSpecModel || Device().memoryMegabytes <= kLowSpecMemoryMegabytes;
}

void SaveGameManager::ShowSystemMessage(const std::string& key, float seconds) const {
    if (CanvasSystemMassageManager::Instance) CanvasSystemMassageManager::Instance->Show(FindWord(key), seconds);
}

// Loading.

void SaveGameManager::OnWake() {
    Instance = this;
    // The -1 has to be in place before a load: a key that the slot lacks leaves it there, and
    // WeaponReflect and HomeWeaponSet take it as a weapon not owned.
    for (const WeaponKind& kind : kWeaponKinds) {
        (this->*kind.has).fill(-1);
        (this->*kind.equip).fill(false);
    }
}

// The order matters: the title's choice of look stick comes first, so that LoadSystem can replace
// it with the slot's. LoadSystem runs without a load as well, since it also sets the defaults for
// a weak device.
void SaveGameManager::OnFirstFrame() {
    // The look stick chosen on the title before the very first game.
    if (const Ref<SettingManager> settings = SettingManager::Instance;
        settings && settings->JoystickSetFlag && settings->JoystickON && SystemManager::Instance) {
        SystemManager::Instance->Tpad_LookJoySickONOFF(true);
        // The panel's switch follows, as it does when a slot's look stick is loaded.
        if (SystemSettingManager::Instance) SystemSettingManager::Instance->SetLookJoyStick(true);
    }
    if (const Ref<LoadGameManager> loadGame = LoadGameManager::Instance()) LoadFlag = loadGame->LoadFlag;
    if (LoadFlag) Load();
    LoadSystem();
    CallLater("MesWeaponHimawariInvoke", kWeaponHintSeconds, [this] { MesWeaponHimawariInvoke(); });
    SkipAI = true;
}

void SaveGameManager::OnDestroy() {
    // A newer manager may have taken the place already, and must not be cleared by the older one
    // going.
    if (Instance.Get() == this) Instance = {};
}

// Works in two passes: first the playable characters, each asked by its own ID, then the bodies
// named in the slot's list. Both go through ApplySavedRecord; only those of the second pass are
// put on CStatusList here, so that the next save writes them again.
void SaveGameManager::Load() {
    Log::Info("セーブデータロード");
    SaveStore::LoadInto(GlobalData::ES_key_Saved, Saved);

    const Ref<SystemManager> hub = SystemManager::Instance;
    if (hub)
        for (const Ref<SceneObject>& character : hub->ChangeCharacter) {
            const Ref<CharacterStatus> status = StatusOf(character);
            if (!status) continue;
            ApplySavedRecord(*status);
            // The shield's ceiling is raised before the shield is filled to it: a SieldMax of 150
            // gives 150 for both. At 100 or below, the body's Health is left as it is.
            if (status->SieldMax > 100)
                if (const Ref<Health> health = character->Get<Health>()) {
                    health->maxShield = static_cast<float>(status->SieldMax);
                    health->SetShield(static_cast<float>(status->SieldMax));
                }
        }

    std::vector<int> savedIDs;
    SaveStore::LoadInto("SavedStatus" + SlotStr(), savedIDs);
    const auto madeID = [&](int i) {
        const Ref<CharacterStatus> status = hub ? StatusOf(hub->ChangeCharacter[i]) : Ref<CharacterStatus>{};
        return status ? status->ID : -1;
    };
    for (std::size_t i = 0; i < savedIDs.size(); ++i) {
        const int id = savedIDs[i];
        Log::Info(fmt::format("0 SavedStatus[{}]={}", i, id));
        // The first two playable characters can carry a student's ID. Their records were applied
        // above; without this, the student of the same number in the roster would receive the
        // record as well.
        if (id < kFirstAdultID && (id == madeID(0) || id == madeID(1))) continue;
        const Ref<SceneObject> character = FindSavedCharacter(id);
        const Ref<CharacterStatus> status = StatusOf(character);
        if (!status) {
            Log::Info("SaveGameManager Load Status該当がありません");
            continue;
        }
        Log::Info(fmt::format("SavedStatus[{}]={} {}", i, id, character->name));
        // Set before the record is applied, so it also holds when that record proves missing or
        // damaged.
        if (const std::optional<SavedCharacter> where = WhereSaved(id); where && where->female) status->Sex = 1;
        ApplySavedRecord(*status);
        List(*status);
    }

    if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->Load(SlotStr());
    LoadGameStatus();
}

// Answers with an empty reference when the ID is unknown, when the hub or the roster is absent, or
// when a roster list is shorter than the place asked for; Load skips such an ID.
Ref<SceneObject> SaveGameManager::FindSavedCharacter(int id) const {
    const std::optional<SavedCharacter> where = WhereSaved(id);
    if (!where) return {};
    switch (where->from) {
        case From::ChangeCharacter:
            return SystemManager::Instance ? SystemManager::Instance->ChangeCharacter[where->index]
                                           : Ref<SceneObject>{};
        case From::Students:
        case From::Teacher:
        case From::MobOthers:
        case From::Clerks:
        case From::Polices: return FromRoster(*where);
    }
    return {};
}

Ref<SceneObject> SaveGameManager::FromRoster(const SavedCharacter& where) {
    const Ref<StudentManager> roster = StudentManager::Instance;
    if (!roster) return {};
    const auto at = [&](const std::vector<Ref<SceneObject>>& list) {
        return where.index >= 0 && static_cast<std::size_t>(where.index) < list.size()
                   ? list[static_cast<std::size_t>(where.index)]
                   : Ref<SceneObject>{};
    };
    switch (where.from) {
        case From::Students: {
            const StudentManager::ClassList& list = roster->ClassStudents(where.index);
            return static_cast<std::size_t>(where.entry) < list.size() ? list[static_cast<std::size_t>(where.entry)]
                                                                       : Ref<SceneObject>{};
        }
        case From::Teacher: {
            // Teachers stand in fields of their own and not in a list, so the name from
            // kSavedAdults picks the field. A name that is missing here finds nobody.
            const std::pair<std::string_view, Ref<SceneObject> StudentManager::*> posts[] = {
                {"Teacher_Kyoto", &StudentManager::Teacher_Kyoto},
                {"Teacher_Kokugo", &StudentManager::Teacher_Kokugo},
                {"Teacher_Eigo", &StudentManager::Teacher_Eigo},
                {"Teacher_Sugaku", &StudentManager::Teacher_Sugaku},
                {"Teacher_Rika", &StudentManager::Teacher_Rika},
                {"Teacher_Kateika", &StudentManager::Teacher_Kateika},
                {"Teacher_PC", &StudentManager::Teacher_PC},
                {"Teacher_Ongaku", &StudentManager::Teacher_Ongaku},
                {"Teacher_TaiikuMan1", &StudentManager::Teacher_TaiikuMan1},
                {"Teacher_TaiikuWoMan1", &StudentManager::Teacher_TaiikuWoMan1},
                {"Teacher_Kokugo2", &StudentManager::Teacher_Kokugo2},
            };
            for (const auto& [post, field] : posts)
                if (post == where.teacher) return (*roster).*field;
            return {};
        }
        case From::MobOthers: return at(roster->MobOthers);
        case From::Clerks: return at(roster->Clerks);
        case From::Polices: return at(roster->Polices);
        case From::ChangeCharacter: break;
    }
    return {};
}

// Applies the record and the items apart from each other: without a sound record the body keeps
// its status, but its carried items are replaced as a whole either way, so applying twice does not
// double them.
void SaveGameManager::ApplySavedRecord(CharacterStatus& character) {
    if (const std::unique_ptr<CharacterStatus> saved = LoadStatus(character.ID))
        character.DeepCopy(*saved, false, true);
    if (character.ID == -1) return;
    *character.items = LoadStatusItems(character.ID);
}

// Gives null in three cases, which the caller treats alike: no ID, no record in the slot, or a
// record that IsSound turns down.
std::unique_ptr<CharacterStatus> SaveGameManager::LoadStatus(int cID) const {
    if (cID == -1) {
        Log::Info("ID=-1 はセーブしてません");
        return nullptr;
    }
    std::optional<CharacterStatus> saved =
        SaveStore::Load<CharacterStatus>("CharacterStatus" + std::to_string(cID) + SlotStr());
    if (!saved) return nullptr;
    if (!IsSound(*saved)) {
        Log::Error(fmt::format("The saved record of character {} is damaged: the character stays as it is.", cID));
        return nullptr;
    }
    return std::make_unique<CharacterStatus>(std::move(*saved));
}

std::vector<Ref<ItemSub>> SaveGameManager::LoadStatusItems(int cID) const {
    std::vector<ItemSub> saved;
    SaveStore::LoadInto("CharacterStatus_items" + std::to_string(cID) + SlotStr(), saved);
    std::vector<Ref<ItemSub>> items;
    const Ref<ItemManager> catalogue = ItemManager::Instance;
    for (const ItemSub& record : saved) {
        if (!IsSound(record)) {
            Log::Error(fmt::format("A saved item of character {} is damaged, and is left out.", cID));
            continue;
        }
        // Carried items are hidden objects of their own, as when they were taken: a fresh copy of the catalogue's
        // item of that name, or a bare record of what was saved when the catalogue has none.
        const Assembly assembly;
        if (const Ref<ItemSub> known = catalogue ? catalogue->Template(record.Name) : Ref<ItemSub>{}) {
            SceneObject& copy = Clone(known->Object());
            copy.SetActive(false);
            items.push_back(copy.Get<ItemSub>());
            continue;
        }
        SceneObject& object = SceneObject::Create(record.Name);
        object.SetActive(false);
        ItemSub& item = object.Add<ItemSub>();
        item.Name = record.Name;
        item.Amount = record.Amount;
        item.Recovery = record.Recovery;
        item.type = record.type;
        item.value = record.value;
        items.push_back(item);
    }
    return items;
}

void SaveGameManager::LoadGameStatus() {
    if (!SystemManager::Instance) return;
    // Days passed, which play counts up from 0 by one a night: a count outside that is a damaged file, and would
    // overflow as the town counts on from it.
    int day = 0;
    // Read into a local first, so the hub's count changes only when the value was found and lies
    // in range.
    if (SaveStore::LoadInto("day" + SlotStr(), day) && day >= 0 && day <= kMostDays) SystemManager::Instance->day = day;
}

void SaveGameManager::LoadSystem() {
    if (SystemManager::Instance) {
        SystemManager& hub = *SystemManager::Instance;
        const std::string slot = SlotStr();
        // A default only: it is set before the slot is read, so a distance the player saved wins
        // over it.
        if (isLowSpec()) *SystemManager::DisplayDistance = kLowSpecDisplayDistance;
        SaveStore::LoadInto("DisplayDistance" + slot, *SystemManager::DisplayDistance);
        if (const Ref<StudentManager> roster = StudentManager::Instance) {
            if (isLowSpec()) roster->NumberOfStudents = StudentManager::HowMany::VeryLittle;
            // Read as a plain int and checked before the cast, so a number that names no level
            // never reaches the roster.
            int level = static_cast<int>(roster->NumberOfStudents);
            if (SaveStore::LoadInto("NumberOfStudents" + slot, level) && level >= 0 && level < StudentManager::kLevels)
                roster->NumberOfStudents = static_cast<StudentManager::HowMany>(level);
        }
        if (const Ref<Camera> camera = Camera::Main()) camera->farClip = *SystemManager::DisplayDistance;
        if (SystemSettingManager::Instance) SystemSettingManager::Instance->SetFarClip(*SystemManager::DisplayDistance);
        if (SaveStore::LoadInto("Tpad_LookJoyStickON" + slot, hub.Tpad_LookJoyStickON)) {
            hub.Tpad_LookActive(true);
            // Before the speeds: the switch, once on the panel, brings its look control's own speeds with it.
            if (SystemSettingManager::Instance)
                SystemSettingManager::Instance->SetLookJoyStick(hub.Tpad_LookJoyStickON);
        }
        SaveStore::LoadInto("CameraSpeedX" + slot, CameraSpeedX);
        if (SaveStore::LoadInto("CameraSpeedY" + slot, CameraSpeedY)) hub.CameraSpeedSet(CameraSpeedX, CameraSpeedY);
        SaveStore::LoadInto("FriendlyFire" + slot, FriendlyFire);
        SaveStore::LoadInto("EventNotice" + slot, EventNotice);
        SaveStore::LoadInto("WeaponColorChange" + slot, WeaponColorChange);
        Log::Info(fmt::format("Load WeaponColorChange={}", WeaponColorChange));
        WeaponColorChange = true;  // Every weapon shows its own colours here, whatever the slot says.
        SaveStore::LoadInto("CarInsult" + slot, CarInsult);
        if (CanvasGameSettingManager::Instance) CanvasGameSettingManager::Instance->SetCarInsult(CarInsult);
    }
    LoadUnlockChara();
}

void SaveGameManager::LoadUnlockChara() {
    SaveStore::LoadInto("Unlock_Chara" + SlotStr(), Unlock_Chara);
}

// Weapons.

bool SaveGameManager::CheckWeaponShop() const {
    for (const WeaponKind& kind : kWeaponKinds) {
        if (kind.countsOne) continue;
        // A gun with 0 rounds counts as owned, and one character owning one gun is enough; the
        // line above has already passed over the blades.
        if (std::ranges::any_of(this->*kind.has, [](int count) { return count >= 0; })) return true;
    }
    return false;
}

// Copies what the body carries into the Has and Equip arrays. Kinds it does not carry keep their
// earlier entries, so this never takes a weapon off the record. A gun with 24 rounds in reserve
// and 6 loaded is recorded as 30.
void SaveGameManager::CheckHasWeapon(const Inventory& inv, int CharaNum) {
    if (!IsWeaponCharacter(CharaNum)) return;
    for (const Inventory::Entry& entry : inv.Entries()) {
        // Only the weapons: their rounds are named after them and would count again.
        if (!entry.kind.IsWeapon()) continue;
        for (const WeaponKind& kind : kWeaponKinds) {
            if (entry.kind.name.find(kind.namePart) == std::string::npos) continue;
            (this->*kind.equip)[CharaNum] = true;
            (this->*kind.has)[CharaNum] = kind.countsOne ? 1 : inv.Reserve(entry.kind.name) + entry.loaded;
        }
    }
}

// Recounts first, then writes a key for each weapon kind, including the -1 of those not owned. The
// write stands to the left of the &&, so one failed key does not stop the others.
bool SaveGameManager::SaveHasWeapon(const Inventory& inv, int CharaNum) {
    if (!IsWeaponCharacter(CharaNum)) return true;
    CheckHasWeapon(inv, CharaNum);
    bool written = true;
    for (const WeaponKind& kind : kWeaponKinds)
        written = SaveStore::Save(kind.key + GetKeyOption(CharaNum), (this->*kind.has)[CharaNum]) && written;
    Log::Info(fmt::format("SaveHasWeapon HasAssaultRifle={}", HasAssaultRifle[CharaNum]));
    return written;
}

void SaveGameManager::LoadHasWeapon(int CharaNum) {
    if (!IsWeaponCharacter(CharaNum)) return;
    for (const WeaponKind& kind : kWeaponKinds)
        SaveStore::LoadInto(kind.key + GetKeyOption(CharaNum), (this->*kind.has)[CharaNum]);
    WeaponReflect(CharaNum);
}

// Gives the character's body the weapons on its record, taken from the catalogue. Without a hub,
// body or inventory nothing changes, and the record waits for a later call.
void SaveGameManager::WeaponReflect(int CharaNum) {
    if (!IsWeaponCharacter(CharaNum) || !SystemManager::Instance) return;
    const Ref<SceneObject> character = SystemManager::Instance->ChangeCharacter[CharaNum];
    Log::Info(fmt::format("WeaponReflect HasRocketLauncher[{}]{} name={}", CharaNum, HasRocketLauncher[CharaNum],
                          character ? character->name : ""));
    if (!character) return;
    const Ref<Inventory> inventory = character->Get<Inventory>();
    if (!inventory) return;
    if (const Ref<WeaponManager> catalogue = WeaponManager::Instance)
        for (const WeaponKind& kind : kWeaponKinds) {
            const int count = (this->*kind.has)[CharaNum];
            if (count < 0) continue;
            GiveWeapon(*inventory, (*catalogue).*kind.weapon, kind.rounds ? &((*catalogue).*kind.rounds) : nullptr,
                       count);
        }
    // Taken again from the body, which may have held more than the record: with 20 recorded and 35
    // carried, nothing is added and 35 is stored in the array.
    CheckHasWeapon(*inventory, CharaNum);
    ApplyWeaponColours(WeaponColorChange);
}

// The argument has no effect: the wait is one second. The player is looked up when the wait ends,
// so after a change of character in between the new one is armed.
void SaveGameManager::WeaponReflectAfter(float /*f*/) {
    CallLater("WeaponReflectInvoke", 1, [this] {
        if (SystemManager::Instance) WeaponReflect(SystemManager::Instance->GetPlayerNum());
    });
}

// Matches the pickups passed in to the record of one character, going by the first entry of each:
// a kind not owned is hidden, and an owned gun is given its recorded rounds. An owned blade is
// left as it is.
void SaveGameManager::HomeWeaponSet(std::span<const Ref<ItemPickup>> obj, int CharaNum) {
    if (!IsWeaponCharacter(CharaNum)) return;
    for (const Ref<ItemPickup>& pickup : obj) {
        if (!pickup || pickup->entries.empty()) continue;
        const std::string& name = pickup->entries.front().kind.name;
        for (const WeaponKind& kind : kWeaponKinds) {
            if (name.find(kind.namePart) == std::string::npos) continue;
            const int count = (this->*kind.has)[CharaNum];
            if (count < 0)
                pickup->Object().SetActive(false);
            else if (!kind.countsOne)
                pickup->SetAmount(count);
            break;
        }
    }
}

// Shows the hint only when the roster's WeaponShopCheck answers false and the played character has
// an inventory; hub and roster must both exist.
void SaveGameManager::MesWeaponHimawariInvoke() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    const Ref<StudentManager> roster = StudentManager::Instance;
    if (!hub || !roster || roster->WeaponShopCheck() || !hub->m_Character || !hub->m_Character->Get<Inventory>())
        return;
    hub->MessageAdd(FindWord("武器が必要なら【ひまわり組】に行こう！  [MENU]→[場所移動]"));
    hub->MessageTimePlus(3);
}

}  // namespace kiramo
