#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/records.h"
#include "core/save/save_game_manager.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/internal/key_value_file.h"
#include "platform/storage/save_format.h"
#include "platform/storage/save_store.h"
#include "play/playthrough.h"
#include "play/temporary_folder.h"
#include "play/town_play.h"

// The game's own save, the menu's, killed part way and read back from damaged files. With KIRAMO_LONG set, as the
// long runs set it, they kill 200 saves and damage 500 files; by default a few of each.
namespace kiramo {
namespace {

bool LongRun() {
    return std::getenv("KIRAMO_LONG") != nullptr;
}

/// Under KIRAMO_SHARD="i/n" a run takes only every n-th round, from the i-th, so that n runs can share the work.
bool OwnRound(int round) {
    const char* shard = std::getenv("KIRAMO_SHARD");
    int index = 0, count = 1;
    if (shard && std::sscanf(shard, "%d/%d", &index, &count) == 2 && count > 0) return round % count == index;
    return true;
}

constexpr const char* kSaves = "saves.db";
constexpr const char* kPreferences = "preferences.db";
/// The student whose liking of the player each save stamps, so that a save cut in two would show.
constexpr int kStampedClass = 0, kStampedEntry = 4;
/// The roster brings in its six classes over the first seconds in the town.
constexpr float kEveryClassIn = 9;

template <class T>
std::optional<T> Read(KeyValueFile& file, const std::string& key) {
    const std::string* bytes = file.Find(key);
    return bytes ? SaveReader::Decode<T>(*bytes) : std::nullopt;
}

/// The kinds of damage, in turn: what a failing disk, a cut-off copy or a hand in the file could leave.
enum class Damage {
    Truncated,
    BitsFlipped,
    GarbageInside,
    AllGarbage,
    Grown,
    KeysMissing,       // The rest of the file sound.
    ValueBitsFlipped,  // Under a sound checksum, from here on: the store cannot tell.
    ValueResized,
    ValueOfAnotherType,
    ValueOutOfRange,
    PreferencesDamaged,
    Count
};
constexpr const char* kDamageNames[] = {
    "truncated",          "bits flipped",       "garbage inside", "all garbage",           "grown",
    "keys missing",       "value bits flipped", "value resized",  "value of another type", "value out of range",
    "preferences damaged"};
static_assert(std::size(kDamageNames) == static_cast<std::size_t>(Damage::Count));

std::string Garbage(RandomSource& random, int length) {
    std::string bytes(static_cast<std::size_t>(length), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Int(0, 256));
    return bytes;
}

/// A file's bytes damaged as a disk or a copy might: cut, flipped, overwritten, grown or replaced.
std::string DamageBytes(std::string bytes, Damage damage, RandomSource& random) {
    const int size = static_cast<int>(bytes.size());
    const auto at = [&] { return static_cast<std::size_t>(random.Int(0, size)); };
    switch (damage) {
        case Damage::Truncated: bytes.resize(static_cast<std::size_t>(random.Int(0, size))); break;
        case Damage::BitsFlipped:
            for (int flips = random.Int(1, 8); flips > 0; --flips)
                bytes[at()] ^= static_cast<char>(1 << random.Int(0, 8));
            break;
        case Damage::GarbageInside: {
            const std::size_t from = at();
            const std::string junk = Garbage(random, random.Int(1, 512));
            bytes.replace(from, std::min(junk.size(), bytes.size() - from), junk);
            break;
        }
        case Damage::AllGarbage: bytes = Garbage(random, random.Int(0, 2 * size)); break;
        default:
            bytes += random.Chance(0.5f) ? std::string(static_cast<std::size_t>(random.Int(1, 4096)), '\0')
                                         : Garbage(random, random.Int(1, 4096));
            break;
    }
    return bytes;
}

/// Where each value starts inside a stored value, and its tag: a value is a tag and a word, and a text's bytes follow.
std::vector<std::pair<std::size_t, SaveTag>> Heads(const std::string& bytes) {
    constexpr std::size_t kHead = 5;
    std::vector<std::pair<std::size_t, SaveTag>> heads;
    for (std::size_t at = 0; at + kHead <= bytes.size();) {
        const auto tag = static_cast<SaveTag>(bytes[at]);
        std::uint32_t word = 0;
        for (std::size_t i = 4; i > 0; --i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
        heads.emplace_back(at, tag);
        at += kHead + (tag == SaveTag::Text ? word : 0);
    }
    return heads;
}

void PutWord(std::string& bytes, std::size_t head, std::uint32_t word) {
    for (std::size_t i = 0; i < 4; ++i) bytes[head + 1 + i] = static_cast<char>(word >> 8 * i);
}

/// A stored value made wrong in a way its reader can see, or in one that it cannot: a number far out of range.
std::string DamageValue(std::string bytes, Damage damage, RandomSource& random) {
    switch (damage) {
        case Damage::ValueBitsFlipped:
            if (!bytes.empty())
                bytes[static_cast<std::size_t>(random.Int(0, static_cast<int>(bytes.size())))] ^=
                    static_cast<char>(1 << random.Int(0, 8));
            return bytes;
        case Damage::ValueResized:
            if (random.Chance(0.5f) && !bytes.empty())
                bytes.resize(static_cast<std::size_t>(random.Int(0, static_cast<int>(bytes.size()))));
            else
                bytes += Garbage(random, random.Int(1, 64));
            return bytes;
        case Damage::ValueOfAnotherType: {
            switch (random.Int(0, 6)) {
                case 0: return SaveWriter::Encode(random.Int(-1000, 1000));
                case 1: return SaveWriter::Encode(random.Float(-1e6f, 1e6f));
                case 2: return SaveWriter::Encode(true);
                case 3: return SaveWriter::Encode(Garbage(random, random.Int(0, 300)));
                case 4: return SaveWriter::Encode(std::vector<int>(static_cast<std::size_t>(random.Int(0, 400)), -1));
                default:
                    return SaveWriter::Encode(std::vector<bool>(static_cast<std::size_t>(random.Int(0, 400)), true));
            }
        }
        default: {
            constexpr std::int32_t kInts[] = {INT32_MIN, INT32_MAX, -1, -150, 150, 151, 1 << 20, 100000};
            constexpr float kFloats[] = {NAN, INFINITY, -INFINITY, -1e30f, 1e30f, -1, 0};
            constexpr std::int16_t kShorts[] = {INT16_MIN, INT16_MAX, -1};
            std::vector<std::pair<std::size_t, SaveTag>> numbers;
            for (const auto& head : Heads(bytes))
                if (head.second == SaveTag::Int || head.second == SaveTag::Enumeration ||
                    head.second == SaveTag::Float || head.second == SaveTag::Short)
                    numbers.push_back(head);
            for (int changes = random.Int(1, 4); changes > 0 && !numbers.empty(); --changes) {
                const auto [head, tag] = random.Pick(numbers);
                if (tag == SaveTag::Float)
                    PutWord(bytes, head, std::bit_cast<std::uint32_t>(random.Pick(kFloats)));
                else if (tag == SaveTag::Short)
                    PutWord(bytes, head, static_cast<std::uint32_t>(random.Pick(kShorts)));
                else
                    PutWord(bytes, head, static_cast<std::uint32_t>(random.Pick(kInts)));
            }
            return bytes;
        }
    }
}

class SaveAbuse : public testing::Test {
protected:
    SaveAbuse() : play({.dataFolder = folder.Path()}) {}

    std::filesystem::path File(const char* name) const { return folder.Path() / name; }

    static CharacterStatus& Player() { return *SystemManager::Instance->m_CharacterStatus; }
    static CharacterStatus& Student() {
        return *StudentManager::Instance->ClassStudents(kStampedClass).at(kStampedEntry)->Get<CharacterStatus>();
    }

    /// Marks the whole game with `stamp`: the day, the player's record and a student's record, which one save writes
    /// under three keys.
    static void Stamp(int stamp) {
        SystemManager::Instance->day = stamp;
        Player().Intelligence = static_cast<float>(stamp);
        (*Student().Likability).at(Player().ID) = static_cast<std::int16_t>(stamp);
        SaveGameManager::Instance->AddWaitSaveStatus(Student());
    }

    /// The stamp that the saved file holds, read as the next start would read it: -1 for none at all, -2 for keys
    /// that disagree, -3 for a file that the store had to set aside.
    int StampOnDisk(int playerID, int studentID) const {
        KeyValueFile file(File(kSaves));
        if (!SetAside().empty()) return -3;
        const std::optional<int> day = Read<int>(file, "day_Slot0");
        const auto player = Read<CharacterStatus>(file, fmt::format("CharacterStatus{}_Slot0", playerID));
        const auto student = Read<CharacterStatus>(file, fmt::format("CharacterStatus{}_Slot0", studentID));
        if (!day && !player && !student) return -1;
        if (!day || !player || !student || player->Intelligence != static_cast<float>(*day) ||
            (*student->Likability).at(playerID) != *day)
            return -2;
        return *day;
    }

    std::vector<std::filesystem::path> SetAside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
        return found;
    }

    TemporaryFolder folder;
    Playthrough play;
};

TEST_F(SaveAbuse, ASaveKilledPartWayLeavesTheLastWholeSave) {
    play.NewGame();
    play.Tap("Setting");
    const int playerID = Player().ID, studentID = Student().ID;
    // The disk is written on a thread of its own while the frames go on.
    const auto framesUntilOnDisk = [&](int stamp) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (StampOnDisk(playerID, studentID) != stamp && std::chrono::steady_clock::now() < deadline)
            play.RunFrames(1);
    };
    Stamp(1);
    play.Tap("SaveGame");
    framesUntilOnDisk(1);
    ASSERT_EQ(StampOnDisk(playerID, studentID), 1);

    // How long a save takes here, from the tap to its end, sets how long a child may save before it is killed.
    const auto began = std::chrono::steady_clock::now();
    Stamp(2);
    play.Tap("SaveGame");
    framesUntilOnDisk(2);
    const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    ASSERT_EQ(StampOnDisk(playerID, studentID), 2);
    // So that no write is on its way on a thread of its own when a child is forked, which would wait for it for ever.
    ASSERT_TRUE(SaveStore::Transaction([] {}));

    const int kills = LongRun() ? 200 : 8;
    RandomSource random(11);
    int newer = 0, inTheWrite = 0;
    int killed = 0;
    for (int round = 0; round < kills; ++round) {
        if (!OwnRound(round)) continue;
        ++killed;
        const int before = StampOnDisk(playerID, studentID);
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Saves again and again, each a newer stamp, until it is killed.
            try {
                if (write(started[1], "!", 1) != 1) _exit(3);
                for (int stamp = before + 1;; ++stamp) {
                    Stamp(stamp);
                    play.Tap("SaveGame");
                }
            } catch (...) {
            }
            _exit(2);
        }
        ASSERT_GT(child, 0);
        char word = 0;
        ASSERT_EQ(read(started[0], &word, 1), 1);
        close(started[0]);
        close(started[1]);
        usleep(static_cast<useconds_t>(random.Float(0.5f, 4) * static_cast<float>(cycle.count())));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the saving child stopped by itself";
        if (std::filesystem::exists(File(kSaves).string() + "-journal")) ++inTheWrite;

        const int after = StampOnDisk(playerID, studentID);
        ASSERT_GE(after, before) << "round " << round << " (-2: keys of two saves, -3: a damaged file)";
        if (after > before) ++newer;
    }
    std::cout << fmt::format("{} kills: {} while the file was being written, {} after a newer save was whole\n", killed,
                             inTheWrite, newer);
    EXPECT_GT(newer, 0) << "no child ever saved";

    // And the game itself takes the last whole save.
    const int last = StampOnDisk(playerID, studentID);
    play.Restart().LoadGame();
    EXPECT_EQ(SystemManager::Instance->day, last);
    EXPECT_EQ(Player().Intelligence, static_cast<float>(last));
    EXPECT_EQ((*Student().Likability).at(playerID), last);
}

/// A game saved through the maker, whose files are damaged and read back one way after another.
class DamagedSaves : public SaveAbuse {
protected:
    static constexpr int kSavedDay = 5;

    void SetUp() override {
        // Through the maker, so that the save holds the made pair's looks too.
        ASSERT_TRUE(TownPlay::ToTitle(play));
        play.Tap("Make Characters");
        ASSERT_TRUE(TownPlay::WaitFor(play, "CharaMake", "Start"));
        play.Tap("Next face");
        play.Tap("Start");
        ASSERT_TRUE(TownPlay::WaitFor(play, "townmain"));
        play.Wait(kEveryClassIn);
        play.Tap("Setting");
        Stamp(kSavedDay);
        play.Tap("SaveGame");
        play.Wait(0.5f);
        play.Quit();
        saves = *ReadFile(File(kSaves));
        preferences = *ReadFile(File(kPreferences));
        play.Restart();
        rows = KeyValueFile(File(kSaves)).Entries();
        play.Quit();
        for (const auto& [key, value] : rows) {
            keys.push_back(key);
            (key.starts_with("CharacterStatus") ? records : others).push_back(key);
        }
        ASSERT_GT(records.size(), 100u);
        for (const std::string& key : records) {
            if (key.starts_with("CharacterStatus_items")) continue;
            const std::optional<CharacterStatus> record = SaveReader::Decode<CharacterStatus>(rows.at(key));
            ASSERT_TRUE(record && IsSound(*record)) << key << ": play wrote what its own load takes for damage";
        }
        ASSERT_THAT(others, testing::IsSupersetOf({"day_Slot0", "SavedStatus_Slot0", "trophys_Slot0",
                                                   "_Chara0_Slot0FaceNum", "_Chara1_Slot0Cname"}));
    }

    /// A fresh data folder with the sound preferences and these saves.
    void WriteSaves(const KeyValueFile::Rows& saved) {
        StartAfresh();
        ASSERT_TRUE(KeyValueFile(File(kSaves)).Write(saved));
    }
    void StartAfresh() {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        ASSERT_TRUE(WriteFile(File(kPreferences), preferences));
    }

    /// Starts the game on the files as they are and goes into the town, by Continue when the title offers it, as a
    /// player would. Throws when the game faults or cannot go on; answers the day that the town counts.
    int PlayOn() {
        try {
            play.Restart();
            if (!TownPlay::ToTitle(play)) throw PlayError("the title did not come");
            play.Wait(0.5f);
            if (std::ranges::count(play.Controls(), std::string{"LoadGame"}) > 0)
                play.LoadGame();
            else
                play.NewGame();
            play.Wait(2);
            const Ref<SceneObject> player = SystemManager::Instance->m_Character;
            if (!player) throw PlayError("there is no player");
            const Vec3 at = player->transform.Position();
            if (!std::isfinite(at.x + at.y + at.z)) throw PlayError("the player stands nowhere");
            const int day = SystemManager::Instance->day;
            play.Quit();
            return day;
        } catch (const PlayError&) {
            try {
                play.Quit();
            } catch (const PlayError&) {
            }
            throw;
        }
    }

    std::string saves, preferences;
    KeyValueFile::Rows rows;
    /// The records of the characters, and the rest: the settings, the lists, the maker's choices.
    std::vector<std::string> keys, records, others;
};

TEST_F(DamagedSaves, ADamagedFileLoadsTheLastSaveOrTheDefaultsWithoutACrash) {
    const int cases = LongRun() ? 500 : 11;
    std::map<std::string, int> lastGood, defaults;
    int failures = 0, damaged = 0;
    for (int round = 0; round < cases && failures < 5; ++round) {
        if (!OwnRound(round)) continue;
        ++damaged;
        RandomSource random(static_cast<std::uint64_t>(round) + 1);
        const auto damage = static_cast<Damage>(round % static_cast<int>(Damage::Count));
        // Each key in turn, a record every other time.
        const int turn = round / static_cast<int>(Damage::Count);
        const std::vector<std::string>& family = turn % 2 == 0 ? others : records;
        const std::string key = family[static_cast<std::size_t>(turn / 2) % family.size()];
        const bool byteDamage = damage <= Damage::Grown || damage == Damage::PreferencesDamaged;
        if (damage == Damage::PreferencesDamaged) {
            StartAfresh();
            ASSERT_TRUE(WriteFile(File(kSaves), saves));
            const auto how = static_cast<Damage>(random.Int(0, static_cast<int>(Damage::Grown) + 1));
            ASSERT_TRUE(WriteFile(File(kPreferences), DamageBytes(preferences, how, random)));
        } else if (byteDamage) {
            StartAfresh();
            ASSERT_TRUE(WriteFile(File(kSaves), DamageBytes(saves, damage, random)));
        } else {
            KeyValueFile::Rows changed = rows;
            if (damage == Damage::KeysMissing)
                for (int missing = random.Int(1, 12); missing > 0; --missing) changed.erase(random.Pick(keys));
            else
                changed[key] = DamageValue(changed[key], damage, random);
            WriteSaves(changed);
        }

        try {
            const int day = PlayOn();
            if (byteDamage && day != kSavedDay && day != 0)
                throw PlayError(fmt::format("day {} is neither the saved one nor a new game's", day));
            (day == kSavedDay ? lastGood : defaults)[kDamageNames[static_cast<int>(damage)]]++;
        } catch (const std::exception& error) {
            ++failures;
            ADD_FAILURE() << "round " << round << ", " << kDamageNames[static_cast<int>(damage)]
                          << (byteDamage ? "" : ", key " + key) << ": " << error.what();
        }
    }
    std::cout << damaged << " damaged files:";
    for (const char* name : kDamageNames) std::cout << fmt::format(" {} {}+{}", name, lastGood[name], defaults[name]);
    std::cout << " (loaded the last save + started afresh)\n";
}

TEST_F(DamagedSaves, EveryNumberInTheSaveAtAnExtremeLoadsWithoutACrash) {
    // Each time every number of every value takes the same extreme, but a record's own ID, which would only have it
    // refused.
    struct Extreme {
        std::int32_t whole;
        float real;
        std::int16_t small;
    };
    const Extreme extremes[] = {{INT32_MAX, INFINITY, INT16_MAX},
                                {INT32_MIN, NAN, INT16_MIN},
                                {-1, -1, -1},
                                {1 << 20, 1e30f, 150},
                                {150, -INFINITY, -150},
                                {-150, -1e30f, 0}};
    const int sweeps = LongRun() ? static_cast<int>(std::size(extremes)) : 2;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        if (!OwnRound(sweep)) continue;
        const Extreme& extreme = extremes[sweep];
        KeyValueFile::Rows changed = rows;
        for (auto& [key, bytes] : changed) {
            const bool record = key.starts_with("CharacterStatus") && !key.starts_with("CharacterStatus_items");
            const auto heads = Heads(bytes);
            for (std::size_t i = 0; i < heads.size(); ++i) {
                const auto [head, tag] = heads[i];
                if (record && i == 1) continue;  // Its ID.
                if (tag == SaveTag::Int || tag == SaveTag::Enumeration)
                    PutWord(bytes, head, static_cast<std::uint32_t>(extreme.whole));
                else if (tag == SaveTag::Float)
                    PutWord(bytes, head, std::bit_cast<std::uint32_t>(extreme.real));
                else if (tag == SaveTag::Short)
                    PutWord(bytes, head, static_cast<std::uint32_t>(extreme.small));
            }
        }
        WriteSaves(changed);
        EXPECT_NO_THROW(PlayOn()) << "numbers at " << extreme.whole << ", " << extreme.real << ", " << extreme.small;
    }
}

}  // namespace
}  // namespace kiramo
