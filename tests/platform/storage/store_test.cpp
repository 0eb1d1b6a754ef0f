/*
 * Saves values, interferes with the disk, the process or the file, and checks what can be read
 * back. For the failures, SaveDay puts one number under sixty keys in a single transaction and
 * SavedDay reads them all, so a save that got through only in part shows up as a mixture. Restart
 * drops what is held in memory, so later reads come from the file.
 */
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/math/random.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "support/fixtures.h"
#include "support/full_disk.h"

namespace kiramo {

namespace {
enum class Flavour { Plain, Melon };

struct Snack {
    std::string name;
    Flavour flavour = Flavour::Plain;
    Vec3 shelf;
    std::vector<std::int16_t> ratings;

    bool operator==(const Snack&) const = default;
};

/// Reads fewer fields than a Snack has.
struct Crumb {
    std::string name;
};
}  // namespace

// Stands outside the unnamed namespace because a specialisation has to be declared in a namespace
// that encloses its template. Write and Read must name the fields in the same order.
template <>
struct SaveAdapter<Snack> {
    static void Write(const Snack& snack, SaveWriter& writer) {
        writer.Write(snack.name, snack.flavour, snack.shelf, snack.ratings);
    }
    static void Read(SaveReader& reader, Snack& snack) {
        reader.Read(snack.name, snack.flavour, snack.shelf, snack.ratings);
    }
};

template <>
struct SaveAdapter<Crumb> {
    static void Read(SaveReader& reader, Crumb& crumb) { reader.Read(crumb.name); }
};

namespace {

using SaveStore::Load;
using SaveStore::Save;

// Text beyond ASCII with a quote and a piece of SQL, which must come back as plain data, and
// numbers below zero.
const Snack kMelonBread{"メロンパン'); DROP TABLE entries;", Flavour::Melon, {1, -2.5f, 3}, {-999, 999}};
constexpr int kKeysInASave = 60;

// True only if the whole transaction was written. The round brackets matter: std::vector(100, day)
// holds a hundred copies of day, while braces would give the two elements 100 and day.
bool SaveDay(int day) {
    return SaveStore::Transaction([day] {
        for (int key = 0; key < kKeysInASave; ++key) Save(std::to_string(key), std::vector(100, day));
    });
}

/// The day that every key agrees on: -1 when there is none at all, -2 for a mixture.
int SavedDay() {
    // Compares optionals, so a key that is missing while others exist makes a mixture too.
    const auto first = Load<std::vector<int>>("0");
    for (int key = 1; key < kKeysInASave; ++key)
        if (Load<std::vector<int>>(std::to_string(key)) != first) return -2;
    return first ? first->at(0) : -1;
}

using Storage = EngineTest;

TEST_F(Storage, EveryKindOfValueSurvivesARestart) {
    using Grid = std::array<std::array<int, 3>, 2>;
    const Grid grid{{{1, 2, 3}, {-4, 5, INT_MIN}}};
    Save("speed", 0.14f);
    Save("name", "");
    Save("flags", std::vector{true, false, true});
    Save("grid", grid);
    Save("snacks", std::vector{kMelonBread, Snack{}});
    Preferences::SetInt("money", -5);
    Preferences::SetText("locks", "1|0");
    Restart();

    EXPECT_EQ(Load<float>("speed"), 0.14f);
    EXPECT_EQ(Load<std::string>("name"), "");
    // Saved as a vector and read as an array: the two fit as long as the length agrees.
    EXPECT_EQ((Load<std::array<bool, 3>>("flags")), (std::array{true, false, true}));
    EXPECT_EQ(Load<Grid>("grid"), grid);
    EXPECT_EQ(Load<std::vector<Snack>>("snacks"), (std::vector{kMelonBread, Snack{}}));
    EXPECT_EQ(Preferences::GetInt("money", 5000), -5);
    EXPECT_EQ(Preferences::GetText("locks"), "1|0");
}

TEST_F(Storage, AValueOfAnotherTypeOrLengthReadsAsMissing) {
    Save("day", 3);
    Save("flags", std::array{true, true, true});
    Save("snack", kMelonBread);
    Preferences::SetText("money", "lots");

    EXPECT_FALSE(Load<float>("day") || Load<bool>("day") || Load<Flavour>("day") || Load<int>("no such key"));
    EXPECT_FALSE(Load<std::vector<int>>("flags"));
    // The name alone could be read, but the fields left over must make the load fail.
    EXPECT_FALSE(Load<Crumb>("snack"));
    std::array<bool, 2> flags{};
    EXPECT_FALSE(SaveStore::LoadInto("flags", flags));
    EXPECT_EQ(flags, (std::array{false, false}));
    EXPECT_EQ(Preferences::GetInt("money", 5000), 5000);

    const std::string bytes = SaveWriter::Encode(kMelonBread);
    // A cut must be noticed wherever it falls, from nothing at all to one byte short.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(SaveReader::Decode<Snack>(bytes.substr(0, length))) << "cut at " << length;
}

TEST_F(Storage, AFailedOrAbandonedSaveLeavesTheEarlierOne) {
    ASSERT_TRUE(SaveDay(1));
    bool saved = true, moneyWritten = true;
    {
        const FullDisk full;
        // The single Save is tried only after SaveDay has failed, and either one getting through
        // would make this true.
        saved = SaveDay(2) || Save("single", 1);
        moneyWritten = Preferences::SetInt("money", 10);
    }
    EXPECT_FALSE(saved || moneyWritten);
    EXPECT_EQ(SavedDay(), 1);
    EXPECT_EQ(Preferences::GetInt("money"), 10) << "a preference holds for the run all the same";

    const auto abandoned = [] {
        // The inner transaction succeeds and can be read back, but it is part of the outer one and
        // is undone with it by the fault.
        EXPECT_TRUE(SaveDay(3));
        EXPECT_EQ(SavedDay(), 3);
        throw std::runtime_error("a fault");
    };
    EXPECT_THROW((void)SaveStore::Transaction(abandoned), std::runtime_error);
    // The disk has room again. The money did not get written above, so it has to reach the file by
    // the restart below.
    EXPECT_TRUE(Preferences::SetInt("other", 1));
    Restart();
    EXPECT_EQ(SavedDay(), 1);
    EXPECT_EQ(Preferences::GetInt("money"), 10);
}

TEST_F(Storage, WithoutADataFolderTheGameRunsAndSavesFail) {
    ASSERT_TRUE(WriteFile(folder.Path() / "file", ""));
    // A folder cannot be made beneath an ordinary file.
    settings.dataFolder = folder.Path() / "file" / "kiramo";
    Restart();
    EXPECT_FALSE(SaveDay(1));
    EXPECT_EQ(SavedDay(), -1);
}

TEST_F(Storage, ASaveKilledPartWayIsTheOldOneOrTheNew) {
    ASSERT_TRUE(SaveDay(0));
    for (int round = 0; round < 12; ++round) {
        const int before = SavedDay();
        Restart();  // The child must open the file itself.
        const pid_t child = fork();
        // The child saves without end and does not return into the test; only the kill stops it.
        if (child == 0)
            for (int day = before + 1;; ++day) SaveDay(day);
        // From 3 ms in the first round to 21.7 ms in the last, so the kill falls at different
        // points of a save.
        usleep(3000 + 1700 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Rules out -1 and -2 as well, since the first round starts from day 0.
        ASSERT_GE(SavedDay(), before);
    }
}

TEST_F(Storage, ADamagedFileIsSetAsideWholeAndSavingWorksAgain) {
    ASSERT_TRUE(SaveDay(7));
    const std::filesystem::path file = folder.Path() / "saves.db";
    const std::string sound = *ReadFile(file);
    RandomSource random(1);
    int setAside = 0;
    for (int round = 0; round < 40; ++round) {
        std::string damaged = sound;
        const int at = random.Int(1, static_cast<int>(sound.size()));
        // Round 0 replaces the content, the other multiples of three cut it short, and the rest
        // flip a single bit.
        if (round == 0)
            damaged = "not a database at all";
        else if (round % 3 == 0)
            damaged.resize(at);
        else
            damaged[at] ^= 0x10;
        // Closes the store's file, which is opened again at the next use, so the damage is in
        // place when it is read.
        Restart();
        ASSERT_TRUE(WriteFile(file, damaged));

        const int day = SavedDay();
        // Damage that does not touch the days may pass and read as 7. Otherwise the save must read
        // as absent, not as a mixture, and the damaged file must be kept byte for byte under the
        // next number.
        if (day != 7) {
            ASSERT_EQ(day, -1) << "round " << round;
            EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++setAside)), damaged);
        }
        EXPECT_TRUE(SaveDay(8));
    }
    EXPECT_GT(setAside, 20);
}

TEST_F(Storage, ASaveInWhichAHandlerFaultedIsNotWritten) {
    struct Saver : Component {};
    Saver& saver = SceneObject::Create("saver").Add<Saver>();
    EXPECT_FALSE(SaveStore::Transaction([&] {
        Save("day", 2);
        // Guarded catches the exception, so the transaction's function returns normally and yet
        // nothing may be written.
        saver.Guarded("saving", [] { throw std::runtime_error("half way"); });
    }));
    EXPECT_FALSE(SaveStore::Has("day"));
    TakeFaults();
}

TEST_F(Storage, AWriteWaitingForTheDiskReadsAsSavedAndAFailedOneIsForgottenAndSaidSo) {
    ASSERT_TRUE(SaveDay(1));
    const auto saveDay = [](int day) {
        return SaveStore::TransactionInBackground([day] {
            for (int key = 0; key < kKeysInASave; ++key) Save(std::to_string(key), std::vector(100, day));
        });
    };
    // Another game holding the file keeps the write waiting, while the game goes on.
    const int other = open((folder.Path() / "saves.db").c_str(), O_RDWR);
    const struct flock everything { .l_type = F_WRLCK };
    ASSERT_EQ(fcntl(other, F_OFD_SETLK, &everything), 0);
    const SaveStore::Writing waiting = saveDay(2);
    RunFrames(3);
    EXPECT_FALSE(waiting.Done());
    // The write is still waiting, but reads already give its value.
    EXPECT_EQ(SavedDay(), 2);
    close(other);
    EXPECT_TRUE(waiting.Written());
    Restart();
    EXPECT_EQ(SavedDay(), 2);

    int saidSo = 0;
    {
        const FullDisk full;
        const SaveStore::Writing failing = saveDay(3);
        failing.IfNotWritten([&] { ++saidSo; });
        EXPECT_FALSE(failing.Written());
    }
    // The handler is called once, and reads go back to the day that is on the disk.
    EXPECT_EQ(saidSo, 1);
    EXPECT_EQ(SavedDay(), 2);
    // A second write waits for the first, which the frames finish.
    saveDay(4).IfNotWritten([&] { ++saidSo; });
    const SaveStore::Writing last = saveDay(5);
    while (!last.Done()) RunFrames(1);
    EXPECT_TRUE(last.Written());
    // Unchanged, because day 4 was written and its handler had nothing to say.
    EXPECT_EQ(saidSo, 1);
    Restart();
    EXPECT_EQ(SavedDay(), 5);
}

TEST_F(Storage, AFileThatAnotherGameHeldIsReadOnceItIsFree) {
    ASSERT_TRUE(SaveDay(4));
    Restart();
    // A lock on the open file, and not on the process, stands in the way of this process too.
    const int other = open((folder.Path() / "saves.db").c_str(), O_RDWR);
    const struct flock everything { .l_type = F_WRLCK };
    ASSERT_EQ(fcntl(other, F_OFD_SETLK, &everything), 0);
    // While the file is held, the key reads as missing. That must not be remembered, nor the file
    // taken for a damaged one, or day 4 would be lost below.
    EXPECT_FALSE(SaveStore::Has("0"));
    close(other);
    EXPECT_EQ(SavedDay(), 4);
    EXPECT_TRUE(SaveDay(5));
}

}  // namespace
}  // namespace kiramo
