/*
 * Feeds clip descriptions written as text to ParseClips and checks both of its outcomes. A good
 * text must give clips whose name, length, ending, tracks, travel and events match what was
 * written. A bad one must raise a std::runtime_error that says where the mistake is and what it
 * is. A last test takes bone names to their values and back, since rotate and move lines pick
 * their bone by name.
 */
#include "platform/animation/clip_reader.h"

#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::HasSubstr;

TEST(ClipReader, ReadsClipsWithTheirKeysEasingsTravelAndEvents) {
    const std::vector<NamedClip> clips = ParseClips("nod.txt", R"(# Two clips.
clip Nod 0.8 hold
rotate Head     0: 0 | 0.4: 20 0 0 linear | 0.8: 0 10 -5 held
move Hips       0: 0 -0.1 0

clip "Big Wave" 2 loop
travel  0: 0 0 0 linear | 2: 0 0 1
rotate LeftUpperArm 0: 0 0 -80
event 0 OnFootstep 0
event 1 SoundPlaySE "hit 1"
event 2 KissEnd
)");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "Nod");
    const Clip& nod = *clips[0].clip;
    EXPECT_FALSE(nod.Loops());
    EXPECT_FLOAT_EQ(nod.Seconds(), 0.8f);
    ASSERT_EQ(nod.Tracks().size(), 2u);
    EXPECT_EQ(nod.Tracks()[0].channel, (ClipChannel{Bone::Head, ClipChannel::Kind::Rotation}));
    EXPECT_EQ(nod.Tracks()[1].channel, (ClipChannel{Bone::Hips, ClipChannel::Kind::Position}));
    // A lone number is a turn about x; the linear key leads straight on to the next.
    EXPECT_THAT(nod.Tracks()[0].curve.At(0.6f), IsNear(Vec3{10, 5, -2.5f}));
    // A track with a single key holds that key's value at later times too.
    EXPECT_THAT(nod.Tracks()[1].curve.At(0.5f), IsNear(Vec3{0, -0.1f, 0}));

    const Clip& wave = *clips[1].clip;
    EXPECT_EQ(clips[1].name, "Big Wave");
    EXPECT_TRUE(wave.Loops());
    // The arguments count rounds of the clip, not seconds. The clip travels 1 along z in a round,
    // so one and a half rounds give 1.5, where 1.5 of its 2 seconds would give only 0.75.
    EXPECT_THAT(wave.TravelBetween(0, 1.5), IsNear(Vec3{0, 0, 1.5f}));
    ASSERT_EQ(wave.Cues().size(), 3u);
    // The three events cover the forms an argument takes: a bare number, quoted text that may hold
    // a space, and none, which equals a default Argument.
    EXPECT_EQ(wave.Cues()[0].argument, Clip::Argument(0));
    EXPECT_EQ(wave.Cues()[1].argument, Clip::Argument(std::string("hit 1")));
    EXPECT_EQ(wave.Cues()[2].event, "KissEnd");
    EXPECT_EQ(wave.Cues()[2].argument, Clip::Argument());
}

TEST(ClipReader, AMistakeNamesItsFileLineAndField) {
    struct Case {
        std::string_view text;
        std::string_view field;
        std::string_view problem;
    };
    // Each text has its mistake on its last line, because the loop below works out the expected
    // line number from that. A new case must keep to this.
    const Case kCases[] = {
        {"rotate Head 0: 0", "kind", "before any clip"},
        {"clip Nod 1 hold\nturn Head 0: 0", "kind", "\"turn\" is none of"},
        {"clip Nod 1", "clip", "clip NAME SECONDS"},
        {"clip Nod -1 hold", "seconds", "longer than 0"},
        {"clip Nod one hold", "seconds", "\"one\" is not a number"},
        {"clip Nod 1 forever", "ending", "neither loop nor hold"},
        {"clip Nod 1 hold\nclip Nod 2 hold", "name", "already a clip"},
        {"clip Nod 1 hold\nrotate Nose 0: 0", "bone", "\"Nose\" is not a bone"},
        {"clip Nod 1 hold\nrotate Head", "key 1", "at least one key"},
        {"clip Nod 1 hold\nrotate Head 0 0 0", "key 1", "not a time like"},
        {"clip Nod 1 hold\nrotate Head 0: 0 | 2: 0", "key 2", "outside the clip"},
        {"clip Nod 1 hold\nrotate Head 0.5: 0 | 0.5: 1", "key 2", "rising order"},
        {"clip Nod 1 hold\nrotate Head 0: 1 2", "key 1", "x y z, or x alone"},
        {"clip Nod 1 hold\nrotate Head 0: 1 bouncy", "key 1", "\"bouncy\" is none of"},
        {"clip Nod 1 hold\nrotate Head 0: 1 |", "key 2", "missing after |"},
        {"clip Nod 1 hold\nrotate Head 0: 1 eased 0.5: 2", "key 1", "keys are apart by |"},
        {"clip Nod 1 hold\nrotate Head 0: 0\nrotate Head 0: 1", "bone", "already has a rotate track"},
        {"clip Nod 1 hold\nevent 2 KissEnd", "seconds", "outside the clip"},
        {"clip Nod 1 hold\nevent 1", "event", "event SECONDS NAME"},
        {"clip \"Nod 1 hold", "clip", "quote is not closed"},
    };
    for (const auto& [text, field, problem] : kCases) {
        SCOPED_TRACE(text);
        const int line = static_cast<int>(std::ranges::count(text, '\n')) + 1;
        try {
            ParseClips("nod.txt", text);
            // Reached only if nothing was thrown. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "no mistake was found";
        } catch (const std::runtime_error& mistake) {
            EXPECT_THAT(mistake.what(), HasSubstr(fmt::format("nod.txt, line {}, field \"{}\": ", line, field)));
            EXPECT_THAT(mistake.what(), HasSubstr(problem));
        }
    }
}

TEST(Bones, NamesAndKindsGoBothWays) {
    for (int bone = 0; bone < kBoneCount; ++bone)
        EXPECT_EQ(BoneFromName(BoneName(static_cast<Bone>(bone))), static_cast<Bone>(bone));
    // The round trip above would also pass with names that were wrong but consistent, so one
    // spelling is pinned here, and the next check shows that case matters.
    EXPECT_EQ(BoneName(Bone::LeftUpperLeg), "LeftUpperLeg");
    EXPECT_FALSE(BoneFromName("leftupperleg"));
}

}  // namespace
}  // namespace kiramo
