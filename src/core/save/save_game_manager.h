#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class CharacterStatus;
class Inventory;
class ItemPickup;
class ItemSub;
class SceneObject;

/// The town's save slot. It knows which slots are used, the slot's own settings, which playable characters are
/// unlocked, the records that changed since the last save and the weapons of each playable character. It saves when
/// asked (the HUD's and the menu's Save buttons) and loads as the town starts: the whole slot when the title chose
/// to go on with a saved game, the settings every time.
///
/// Per-slot keys end in the slot's suffix, such as "day_Slot0"; a character's record goes under "CharacterStatus",
/// its ID and the suffix. A key that is missing, or that holds a value of another type or length, leaves the value
/// as it was. A whole save is written at once or not at all: when it fails, the earlier save stays as it was and
/// the player is told.
class SaveGameManager : public Component {
public:
    static inline Ref<SaveGameManager> Instance;

    static constexpr int kSlots = 2;
    static constexpr int kUnlockableCharacters = 6;
    /// The playable characters that hold weapons: the entries of the hub's ChangeCharacter.
    static constexpr int kWeaponCharacters = 5;
    /// Characters with IDs below this are students or the made pair; at and above it, adults and the rest.
    static constexpr int kFirstAdultID = 100;

    using WeaponCounts = std::array<int, kWeaponCharacters>;  ///< -1 none, else the rounds (the katana 1).
    using WeaponSeen = std::array<bool, kWeaponCharacters>;

    int Slot = 0;  ///< The slot of every per-slot key; the scene sets it.
    std::array<bool, kSlots> Saved{};
    bool LoadFlag = false;  ///< Taken from the LoadGameManager as the town starts.
    /// Records to write at the next save. The characters own them; the list only names them.
    std::vector<Ref<CharacterStatus>> CStatusList;
    std::array<bool, kUnlockableCharacters> Unlock_Chara{true, true, false, false, false, false};

    // The slot's settings.
    bool FriendlyFire = true;
    bool EventNotice = true;
    bool CarInsult = true;
    bool WeaponColorChange = true;  ///< Off makes every weapon pink.
    bool ZZZVisible = false;        ///< Kept and shown on the settings panel only.
    bool MidnightFog = true;        ///< Not saved.
    bool SkipAI = false;            ///< Set as the town starts; not saved.
    /// The look pad's speeds, which a slot has until the player changes them.
    static constexpr float kDefaultCameraSpeedX = 0.14f, kDefaultCameraSpeedY = 0.1f;
    float CameraSpeedX = kDefaultCameraSpeedX;
    float CameraSpeedY = kDefaultCameraSpeedY;
    /// How many the player has knocked out in this run; not saved.
    int KillCnt = 0;

    // What each playable character holds, by its number in the hub's ChangeCharacter.
    WeaponCounts HasAssaultRifle{}, HasPistol{}, HasKatana{}, HasShotGun{}, HasSniperRifle{}, HasRocketLauncher{};
    WeaponSeen EquipAssaultRifle{}, EquipPistol{}, EquipKatana{}, EquipShotGun{}, EquipSniperRifle{},
        EquipRocketLauncher{};

    /// Where the load looks for the character of a saved ID. Students are found by class; the others by this table.
    struct SavedCharacter {
        enum class From { ChangeCharacter, Students, Teacher, MobOthers, Clerks, Polices };
        From from = From::ChangeCharacter;
        int index = 0;             ///< The entry of the list; for students, the class index 0 to 5.
        int entry = 0;             ///< For students, the entry of the class's list.
        const char* teacher = "";  ///< For a teacher, the roster's field.
        bool female = false;       ///< The record is copied onto a woman's body: its Sex is set to 1 first.
    };
    /// Nothing for an ID that no character has.
    static std::optional<SavedCharacter> WhereSaved(int id);

    // Saving.

    /// Saves over two frames: "saving" at once, everything in the next frame, then "saved" or a failure. With
    /// `TimeReturn` time runs again at the end, whether the save worked or not.
    void Save(bool TimeReturn);
    /// Lists a changed record for the next save: once for each ID, the newer body's where the older was destroyed.
    /// Never a record with ID -1.
    void AddWaitSaveStatus(CharacterStatus& cst);
    /// Writes the record and its items now. False for ID -1, or when the write failed.
    bool SaveStatus(const CharacterStatus& cstatus);
    /// The slot's settings, then the unlocked characters.
    bool SaveSystem();
    bool SaveUnlockChara();
    /// The hub's day count.
    bool SaveGameStatus();

    /// "_Slot" and the slot number.
    std::string SlotStr() const;
    /// "_Chara", the character's number, then the slot's suffix.
    std::string GetKeyOption(int Cnum) const;
    /// A weak machine: the one phone model known to struggle, or 2048 MB of memory or less.
    static bool isLowSpec();

    // Loading.

    /// The slot: the used flags, the playable characters, every listed record, the trophies and the day.
    void Load();
    /// The slot's settings; the keys that are missing leave them as they are.
    void LoadSystem();
    /// The saved record of `cID`, on no body. Nothing for ID -1, a record never saved, or a damaged one.
    std::unique_ptr<CharacterStatus> LoadStatus(int cID) const;
    /// The saved items of `cID`, each a hidden object of its own, without the damaged ones; none when nothing was
    /// saved.
    std::vector<Ref<ItemSub>> LoadStatusItems(int cID) const;
    /// The hub's day count; a count below 0 or beyond any play leaves it as it was.
    void LoadGameStatus();
    void LoadUnlockChara();

    // Weapons. `CharaNum` is a playable character's number, 0 to 4; any other number records and writes nothing.

    /// True while any playable character holds a gun; the katana does not count.
    bool CheckWeaponShop() const;
    /// Records what the inventory holds of each weapon: the rounds loaded and in reserve, or 1 for the katana.
    /// Counts are only raised here, never put back to none.
    void CheckHasWeapon(const Inventory& inv, int CharaNum);
    bool SaveHasWeapon(const Inventory& inv, int CharaNum);
    /// Takes the character's saved weapons into the record.
    void LoadHasWeapon(int CharaNum);
    void WeaponReflect(int CharaNum);
    /// WeaponReflect for the controlled character, a second from now.
    void WeaponReflectAfter(float f);
    /// Hides each weapon pickup that the character has none of, and gives the others its count.
    void HomeWeaponSet(std::span<const Ref<ItemPickup>> obj, int CharaNum);

    /// The hint that the weapon shop "ひまわり組" is at the harbour, while no one holds a gun.
    void MesWeaponHimawariInvoke();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Routine SaveRoutine(bool TimeReturn);
    /// Everything that one save writes, in its order; inside a transaction.
    void WriteSlot();
    /// The body of a saved ID in the town now, if there is one.
    Ref<SceneObject> FindSavedCharacter(int id) const;
    /// The roster's character at that place, or nobody while there is no roster.
    static Ref<SceneObject> FromRoster(const SavedCharacter& where);
    /// Copies the saved record and items onto the character.
    void ApplySavedRecord(CharacterStatus& character);
    void ShowSystemMessage(const std::string& key, float seconds) const;
    void List(CharacterStatus& cst);

    /// The ID of each entry of CStatusList, which an entry whose body has gone can no longer tell.
    std::vector<int> listedIDs_;
};

}  // namespace kiramo
