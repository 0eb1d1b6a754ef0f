/*
 * Holds the trophies, grants them and moves the earned marks to and from a slot. MissionClear
 * drives the granting: it passes over what is earned, shows the toast, marks the entry, gives the
 * reward and saves last, so that the save has all of it. RewardOf is the one table of rewards,
 * read both there and in TrophyReward: stats go to the character, money to the hub.
 */
#include "core/trophies/trophy_manager.h"

#include <algorithm>

#include "characters/character_status.h"
#include "core/hub/system_manager.h"
#include "core/save/records.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize.h"
#include "core/trophies/canvas_trophy_message_manager.h"
#include "platform/storage/save_store.h"

namespace kiramo {

namespace {

constexpr float kToastSeconds = 3;

/// Found by chance or late in the game: the list says only " ? ? ? " for them until then.
constexpr Trophy::ID kSecretTrophies[] = {Trophy::ID::Event_UFO, Trophy::ID::Event_Momogumi, Trophy::ID::JetMivoRun,
                                          Trophy::ID::FindSenninRoku, Trophy::ID::SuiroGaikotu};

// Without a Localize the key itself is the text, so a toast still says something.
std::string FindWord(std::string_view key) {
    const Ref<Localize> localize = Localize::Instance();
    return localize ? localize->FindKey(key) : std::string(key);
}

}  // namespace

std::vector<Trophy> TrophyManager::StandardTrophies() {
    std::vector<Trophy> all;
    for (int id = 1; id <= Trophy::kCount; ++id) {
        const auto tID = static_cast<Trophy::ID>(id);
        // An entry's index is its ID minus 1: Event_UFO, 25, lands at index 24 and is marked
        // secret. Clear and Skip keep their default, false.
        all.push_back({.tID = tID, .Secret = std::ranges::find(kSecretTrophies, tID) != std::end(kSecretTrophies)});
    }
    return all;
}

TrophyManager::Reward TrophyManager::RewardOf(Trophy::ID tID) {
    using enum Trophy::ID;
    using Kind = Reward::Kind;
    // A trophy without a case, such as Suiro, gets kind None and amount 0, for which neither the
    // hub nor the character is called.
    switch (tID) {
        case Jugyou_Kateika_Ankou:
        case Jugyou_Kokugo:
        case Jugyou_PC:
        case Jugyou_Eigo: return {Kind::Intelligence, 1};
        case Jugyou_Taiiku_Marathon:
        case Jugyou_Taiiku_Ballet:
        case Jugyou_Taiiku_Swim: return {Kind::LegStrength, 5};
        case Event_Gaikotu: return {Kind::ArmStrength, 2};
        case Event_Yakuza:
        case Event_Zou: return {Kind::ArmStrength, 3};
        case Event_Ga: return {Kind::Money, 2000};
        case Event_LostPerson: return {Kind::Money, 3000};
        default: return {};
    }
}

std::string TrophyManager::ToastText(Trophy::ID tID) {
    // Only the closing bracket is added here, so an opening one has to come with the word found
    // for "Trophy ".
    return FindWord("Trophy ") + FindWord(Trophy::NameOf(tID)) + " ] " + FindWord("Complete!");
}

void TrophyManager::MissionClear(Trophy::ID tid) {
    for (Trophy& trophy : trophys) {
        // The test of Clear is what keeps a repeated call from giving the reward twice.
        if (trophy.tID != tid || trophy.Clear) continue;
        if (const Ref<CanvasTrophyMessageManager> toast = CanvasTrophyMessageManager::Instance())
            toast->Show(ToastText(tid), kToastSeconds);
        // Set before the save below, which writes the list as it stands.
        trophy.Clear = true;

        // Hub and character may both be absent: the trophy is still earned, but the part of the
        // reward that needs them is not given.
        const Ref<SystemManager> hub = SystemManager::Instance;
        const Ref<CharacterStatus> player =
            hub && hub->m_Character ? hub->m_Character->Get<CharacterStatus>() : Ref<CharacterStatus>{};
        if (player) TrophyReward(tid, *player);
        // Money needs the hub but no character: for Event_Ga, TrophyReward changes no stat and
        // 2000 is paid here.
        if (const Reward reward = RewardOf(tid); reward.kind == Reward::Kind::Money && hub)
            hub->MoneyAddPay(reward.amount, false);

        // Earned is kept at once, with what the reward did to the player.
        if (const Ref<SaveGameManager> slot = SaveGameManager::Instance) {
            // Both writes share one transaction, as the earned mark and the stats it raised belong
            // together.
            SaveStore::TransactionInBackground([&] {
                Save(slot->SlotStr());
                if (player) slot->SaveStatus(*player);
            }).IfNotWritten([] { Log::Error("The trophy could not be saved."); });
        }
    }
}

bool TrophyManager::MissionCheck(Trophy::ID tid) const {
    const auto found = std::ranges::find(trophys, tid, &Trophy::tID);
    return found != trophys.end() && found->Clear;
}

bool TrophyManager::Save(std::string_view slotStr) const {
    return SaveStore::Save(std::string(kSaveKey) + std::string(slotStr), trophys);
}

void TrophyManager::Load(std::string_view slotStr) {
    if (const auto stored = SaveStore::Load<std::vector<Trophy>>(std::string(kSaveKey) + std::string(slotStr)))
        ClearCopy(*stored);
    // Comes after the copy, so that it sees what the slot brought.
    if (const Ref<SystemManager> hub = SystemManager::Instance; hub && MissionCheck(Trophy::ID::Car230kmh))
        hub->TrophyCar230Clear = true;
}

void TrophyManager::ClearCopy(const std::vector<Trophy>& trp) {
    // With 46 entries here and 40 stored, the first 40 are set and the last 6 stay as they were.
    // Skip and Secret are not taken from the stored list.
    const std::size_t common = std::min(trp.size(), trophys.size());
    for (std::size_t i = 0; i < common; ++i) trophys[i].Clear = trp[i].Clear;
}

void TrophyManager::TrophyReward(Trophy::ID tID, CharacterStatus& player) {
    const Reward reward = RewardOf(tID);
    const auto amount = static_cast<float>(reward.amount);
    switch (reward.kind) {
        case Reward::Kind::Intelligence: player.AddIntelligence(amount, true); break;
        case Reward::Kind::ArmStrength: player.AddArmStrength(amount, true); break;
        case Reward::Kind::LegStrength: player.AddLegStrength(amount, true); break;
        case Reward::Kind::Money:
        case Reward::Kind::None: break;
    }
}

}  // namespace kiramo
