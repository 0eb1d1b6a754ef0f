#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/student_manager/student_manager.h"
#include "content/props/prop.h"
#include "conversation/talk_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/ragdoll.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "support/town_people.h"

// Knocking people down and out by the player's punches while they sit, eat, wear their PE kit, follow the player or
// lie where nobody sees them, and finding everyone whole and about again afterwards. With KIRAMO_SHOTS set to a
// folder, the recoveries are written there as pictures to look at.
namespace kiramo {
namespace {

using MoveMode = CharacterAI::MoveMode;

/// What a body was doing when it was knocked, and what it should be doing once it is up.
struct Knocked {
    int id = 0;
    Ref<SitObject> seat;       ///< The seat it sat on, which must not stay taken.
    Ref<SceneObject> uniform;  ///< Its school-uniform body, when it was changed out of it.
    Ref<SceneObject> kit;      ///< The body it wore when knocked.
    bool atADesk = false;      ///< Come at from the side, clear of the desk.
    /// Whether a fist lands: it passes through someone sitting beside the player, so that one takes its blow.
    bool fistLands = true;
    Ref<Transform> home;  ///< Its home point, kept aside while the test needs it out and about.
};

struct State;

/// One state, knocked down (up again shortly) or out (up again the next morning).
struct Case {
    const State* state;
    bool out;
};

class KnockDownPlay : public testing::TestWithParam<Case> {
public:
    KnockDownPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {
        play.NewGame();
        play.Wait(9);  // All six classes come into town.
        for (int id = 1; id <= 16; ++id) uniforms.push_back(StudentManager::Instance->StudentOfID(id));
    }

    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    static int ActiveBodies(int id) {
        int count = 0;
        for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>(Search::IncludeInactive))
            count += status->ID == id && status->Object().IsActive();
        return count;
    }
    int PlayerID() const { return SystemManager::Instance->m_CharacterStatus->ID; }
    /// Opens the talk menu before `id` by its button, and asks along with "Come with me".
    void AskAlong(int id) {
        for (int tries = 0;
             tries < 5 && SystemManager::Instance->m_CharacterStatus->GiveChara.Get() != &ActiveBodyOf(id); ++tries) {
            play.Face(id);
            play.Wait(0.4f);
        }
        play.Tap("Talk");
        play.Tap("Come with me");
    }
    /// A picture of the body from a few steps off, beside the player.
    void ShotOf(int id, const std::string& name) {
        SceneObject& body = ActiveBodyOf(id);
        const Ref<RagdollGenerater> ragdoll = body.Get<RagdollGenerater>();
        // A body lying is where its hips are.
        const Vec3 at =
            ragdoll && ragdoll->isRagDoll && ragdoll->Hip_T ? ragdoll->Hip_T->Position() : body.transform.Position();
        // From the side the player is on, a few steps off, and looking a little past so that she does not stand in
        // the way.
        Vec3 back = Flat(Player().transform.Position() - at);
        back = LengthSquared(back) > 0.01f ? Normalized(back) : Flat(body.transform.Forward());
        const Vec3 from = at + back * 3.2f;
        play.Place({from.x, Player().transform.Position().y, from.z}, YawOf(-back) + 18);
        play.Wait(0.3f);
        ShotIfAsked(play, name);
    }
    /// The first of class 1-1 for whom `pick` holds.
    static int FirstOfClass(const std::function<bool(SceneObject&)>& pick) {
        for (int id = 1; id <= 16; ++id)
            if (const Ref<SceneObject> body = StudentManager::Instance->StudentOfID(id);
                body && body->IsActive() && pick(*body))
                return id;
        return 0;
    }

    /// Stands the player before the body, facing it, and punches once.
    void Punch(const Knocked& knocked) {
        SceneObject& body = ActiveBodyOf(knocked.id);
        const Ref<Sit> sit = body.Get<Sit>();
        const bool seated = sit && sit->IsActive();
        const Transform& them = body.transform;
        const Vec3 side = Normalized(Flat(knocked.atADesk ? them.Right() : them.Forward()));
        Vec3 at = them.Position() + side * 0.75f;
        if (seated) at.y -= Props::kSeatHeight;
        play.Place(at, glm::degrees(std::atan2(-side.x, -side.z)));
        play.Wait(0.1f);
        if (knocked.fistLands) {
            play.Tap("Fire");
        } else {
            constexpr float kPunchDamage = 34, kPunchForce = 8;
            body.Get<Health>()->Damage(kPunchDamage, body.transform.Position() + Vec3{0, 1, 0},
                                       Player().transform.Forward() * kPunchForce, 0, Player());
        }
        play.Wait(0.6f);
    }
    /// Out: a body nearly spent takes the last punch.
    void PunchOut(const Knocked& knocked) {
        ActiveBodyOf(knocked.id).Get<Health>()->SetHealth(1);
        Punch(knocked);
    }
    void Morning(int hours, int minutes) {
        ++SystemManager::Instance->day;
        play.SetClock(hours, minutes);
        play.Wait(30);
    }

    /// Up, moving of its own accord, whole and seen, with nothing left over from what it did before it fell: in
    /// its hands, only what it holds for what it does now, and nothing at all when it has run off.
    void ExpectUpAndAbout(const Knocked& knocked, bool emptyHanded) {
        SCOPED_TRACE(knocked.id);
        EXPECT_EQ(ActiveBodies(knocked.id), 1) << "one body, not two";
        // Looked at: off screen, a body is let rest.
        play.Face(knocked.id);
        play.Wait(0.1f);
        SceneObject& body = ActiveBodyOf(knocked.id);
        const CharacterAI& brain = *body.Get<CharacterAI>();
        const RagdollGenerater& ragdoll = *body.Get<RagdollGenerater>();
        EXPECT_GT(body.Get<Health>()->CurrentHealth(), 0);
        EXPECT_FALSE(ragdoll.isRagDoll);
        const Ragdoll& parts = *body.Get<Ragdoll>();
        EXPECT_FALSE(parts.IsLimp());
        for (const Ref<PhysicsBody>& part : parts.Parts())
            EXPECT_TRUE(!part || (part->IsKinematic() && !part->IsEnabled())) << part->Object().name << " hangs limp";
        EXPECT_NEAR(body.transform.Up().y, 1, 1e-3f) << "upright";
        ASSERT_TRUE(ragdoll.Hip_T);
        EXPECT_GT(ragdoll.Hip_T->Position().y - body.transform.Position().y, 0.4f) << "hips above the feet";
        EXPECT_TRUE(body.Get<AnimationPlayer>()->IsEnabled());
        EXPECT_TRUE(body.Get<CharacterMover>()->IsEnabled());
        EXPECT_TRUE(brain.IsEnabled());
        EXPECT_NE(brain.isMoveMode, MoveMode::Die);
        EXPECT_NE(brain.isMoveMode, MoveMode::Stop);
        EXPECT_TRUE(brain.Mesh && brain.Mesh->IsActive()) << "shown";
        EXPECT_TRUE(brain.Root && brain.Root->IsActive());
        for (const Ref<Model>& model : body.GetAllInChildren<Model>()) EXPECT_TRUE(model->IsEnabled());
        if (emptyHanded) {
            EXPECT_TRUE(brain.WillDestoryObj.empty()) << "nothing left from the task it fell from";
        }
        for (const Ref<Transform>& hand : {ragdoll.HandL_T, ragdoll.HandR_T}) {
            if (!hand) continue;
            for (const Ref<Model>& held : hand->Object().GetAllInChildren<Model>()) {
                if (!held->Object().IsActive()) continue;
                const bool forTheTask = std::ranges::any_of(
                    brain.WillDestoryObj, [&](const Ref<SceneObject>& prop) { return held->Object().IsWithin(*prop); });
                EXPECT_TRUE(forTheTask && !emptyHanded) << held->Object().name << " left in the hand";
            }
        }
        if (knocked.seat) {
            const bool taken = std::ranges::find(knocked.seat->Sitting, true) != knocked.seat->Sitting.end();
            EXPECT_TRUE(!taken || Sitter(*knocked.seat)) << "the seat is left taken by nobody";
        }
    }
    /// Whoever sits on the seat now.
    static bool Sitter(const SitObject& seat) {
        for (const Ref<Sit>& sit : FindAll<Sit>())
            if (sit->IsActive() && sit->m_SitObject.Get() == &seat) return true;
        return false;
    }

    Playthrough play;
    std::vector<Ref<SceneObject>> uniforms;  ///< Of class 1-1, by ID - 1, as the day began.
};

/// How each state is set up, what is done while the body lies, and what is checked beyond being up and about.
struct State {
    const char* name;
    std::function<Knocked(KnockDownPlay&)> setUp;
    std::function<void(KnockDownPlay&, const Knocked&, bool out)> whileDown = [](auto&, auto&, bool) {};
    std::function<void(KnockDownPlay&, const Knocked&, bool out)> after = [](auto&, auto&, bool) {};
};

const State kSeated{
    .name = "Seated",
    .setUp =
        [](KnockDownPlay& t) {
            t.play.SetClock(9, 0);
            t.play.Wait(20);
            const int id = KnockDownPlay::FirstOfClass([](SceneObject& body) {
                const Ref<Sit> sit = body.Get<Sit>();
                return sit && sit->IsActive() && sit->isSat && sit->m_SitObject;
            });
            EXPECT_NE(id, 0) << "someone sits in class";
            return Knocked{.id = id, .seat = ActiveBodyOf(id).Get<Sit>()->m_SitObject, .atADesk = true};
        },
};

const State kEating{
    .name = "Eating",
    .setUp =
        [](KnockDownPlay& t) {
            t.play.SetClock(12, 40);
            t.play.Wait(20);
            const int id = KnockDownPlay::FirstOfClass([](SceneObject& body) {
                const Ref<CharacterStatus> status = body.Get<CharacterStatus>();
                const Ref<Sit> sit = body.Get<Sit>();
                const CharacterAI& brain = *body.Get<CharacterAI>();
                return sit && sit->IsActive() && !brain.WillDestoryObj.empty() && status->HandRtrm &&
                       brain.WillDestoryObj.front()->IsWithin(status->HandRtrm->Object());
            });
            EXPECT_NE(id, 0) << "someone eats at a desk with food in hand";
            return Knocked{.id = id, .seat = ActiveBodyOf(id).Get<Sit>()->m_SitObject, .atADesk = true};
        },
};

const State kInKit{
    .name = "InKit",
    .setUp =
        [](KnockDownPlay& t) {
            t.play.SetClock(10, 45);  // Class 1-1 runs the track.
            t.play.Wait(25);
            StudentManager& roster = *StudentManager::Instance;
            const int id = KnockDownPlay::FirstOfClass([&](SceneObject& body) {
                const int own = body.Get<CharacterStatus>()->ID;
                return &body != t.uniforms[static_cast<std::size_t>(own - 1)].Get() && body.IsActive();
            });
            EXPECT_NE(id, 0) << "someone has changed into kit";
            return Knocked{
                .id = id, .uniform = t.uniforms[static_cast<std::size_t>(id - 1)], .kit = roster.StudentOfID(id)};
        },
    .after =
        [](KnockDownPlay& t, const Knocked& k, bool out) {
            StudentManager& roster = *StudentManager::Instance;
            if (!out) {
                EXPECT_EQ(roster.StudentOfID(k.id).Get(), k.kit.Get()) << "up again in the lesson, still in kit";
                EXPECT_TRUE(k.kit->IsActive());
                EXPECT_FALSE(k.uniform->IsActive());
                t.ShotOf(k.id, "knock-kit-up-in-kit");
                // The lesson over, into uniform again, once she has got over her fright.
                t.play.SetClock(12, 31);
                for (int i = 0; i < 12 && roster.StudentOfID(k.id).Get() != k.uniform.Get(); ++i) t.play.Wait(10);
            }
            EXPECT_EQ(roster.StudentOfID(k.id).Get(), k.uniform.Get()) << "back in uniform";
            EXPECT_TRUE(k.uniform->IsActive());
            EXPECT_FALSE(k.kit->IsActive()) << "the kit is put away";
            // And whole, for whoever wears it next.
            EXPECT_FALSE(k.kit->Get<RagdollGenerater>()->isRagDoll);
            EXPECT_FALSE(k.kit->Get<Ragdoll>()->IsLimp());
            EXPECT_GT(k.kit->Get<Health>()->CurrentHealth(), 0);
            t.ShotOf(k.id, std::string("knock-kit-") + (out ? "out" : "down") + "-in-uniform");
        },
};

/// Haruka Hashimoto, walking to school as the game starts.
constexpr int kFriend = 24;

const State kFollowing{
    .name = "Following",
    .setUp =
        [](KnockDownPlay& t) {
            SceneObject& her = ActiveBodyOf(kFriend);
            (*her.Get<CharacterStatus>()->Likability)[static_cast<std::size_t>(t.PlayerID())] = 12;
            t.AskAlong(kFriend);
            t.play.Stick({0, -1}, 2);
            t.play.Wait(3);
            EXPECT_EQ(her.Get<CharacterAI>()->isMoveMode, MoveMode::Defend) << "she follows";
            return Knocked{.id = kFriend};
        },
    .after =
        [](KnockDownPlay& t, const Knocked& k, bool out) {
            SceneObject& her = ActiveBodyOf(k.id);
            const CharacterAI& brain = *her.Get<CharacterAI>();
            t.play.Face(k.id);
            t.play.Wait(0.5f);
            t.play.Place(t.Player().transform.Position(), YawOf(t.Player().transform.Forward()) + 180);
            t.play.Stick({0, 1}, 3);
            t.play.Wait(3);
            const auto apart = [&] { return glm::distance(her.transform.Position(), t.Player().transform.Position()); };
            if (brain.DefendHuman || brain.isMoveMode == MoveMode::Defend) {
                EXPECT_EQ(brain.isMoveMode, MoveMode::Defend) << "following, if anything";
                EXPECT_EQ(brain.DefendCharacter.Get(), &t.Player());
                EXPECT_LT(apart(), 4) << "and keeping up";
            }
            if (!brain.DefendHuman) {
                // Or she has stopped following: the player no longer counts her among those beside her.
                EXPECT_NE(brain.isMoveMode, MoveMode::Defend);
                EXPECT_FALSE(brain.DefendCharacter);
                const auto& guards = *SystemManager::Instance->m_CharacterStatus->DefenderChara;
                EXPECT_TRUE(std::ranges::none_of(guards, [&](const auto& g) { return g.Get() == &her; }));
            }
            if (out) {
                // The next morning she wants none of the player; made up with, she comes along again.
                t.AskAlong(k.id);
                EXPECT_FALSE(brain.DefendHuman) << "she will not come with the one who knocked her out";
                (*her.Get<CharacterStatus>()->Likability)[static_cast<std::size_t>(t.PlayerID())] = 12;
                t.AskAlong(k.id);
                t.play.Stick({0, -1}, 2);
                t.play.Wait(3);
                EXPECT_EQ(brain.isMoveMode, MoveMode::Defend);
                EXPECT_LT(apart(), 4) << "following again";
                t.ShotOf(k.id, "knock-friend-following-again");
            }
        },
};

const State kOnABench{
    .name = "OnABench",
    .setUp =
        [](KnockDownPlay& t) {
            Knocked knocked = kFollowing.setUp(t);
            // On the quay the player sits down in the middle of a bench, and her friend takes a place beside.
            Ref<SitObject> bench;
            for (const Ref<SitObject>& seat : FindAll<SitObject>(Search::IncludeInactive))
                if (seat->Object().Path().find("Quay bench 2/Seat 2") != std::string::npos) bench = seat;
            EXPECT_TRUE(bench);
            if (!bench) return knocked;
            const Transform& at = bench->Object().transform;
            SceneObject& her = ActiveBodyOf(knocked.id);
            her.Get<CharacterMover>()->SetPosition(at.Position() + at.Forward() * 1.5f + at.Right() * 1.0f);
            t.play.Place(at.Position() + at.Forward() * 0.8f - Vec3{0, Props::kSeatHeight, 0}, YawOf(-at.Forward()));
            t.play.Wait(1);
            Sit& sit = *t.Player().Get<Sit>();
            sit.SetSitObject(*bench);
            EXPECT_TRUE(t.Player().Get<CharacterMover>()->TryStartAbility(sit));
            t.play.Wait(6);
            // The player gets up; seated, she waits while the player is near.
            t.play.Stick({1, 0}, 0.4f);
            t.play.Wait(0.5f);
            const Ref<Sit> herSit = her.Get<Sit>();
            EXPECT_TRUE(herSit->IsActive()) << "she sits on the bench";
            knocked.seat = herSit->m_SitObject;
            knocked.fistLands = false;
            return knocked;
        },
    .after = kFollowing.after,
};

/// A townswoman who stands still by the girl's home as the town opens.
constexpr int kPasserBy = 131;

const State kOffScreen{
    .name = "OffScreen",
    .setUp =
        [](KnockDownPlay& t) {
            SceneObject& her = ActiveBodyOf(kPasserBy);
            // Along the pavement, away from her door, and facing along it: a blow throws her down on it.
            her.Get<CharacterMover>()->SetPosition(her.transform.Position() + Vec3{-12, 0, 0});
            her.Get<CharacterMover>()->SetRotation(FromEuler(0, -90, 0));
            // Frightened, three times in four she would run in at her own door and stay in for the night, out of
            // the test's reach: without a home to run to, she runs to a refuge in the town.
            CharacterStatus& status = *her.Get<CharacterStatus>();
            Knocked knocked{.id = kPasserBy, .home = status.HomePoint};
            status.HomePoint = {};
            t.play.Wait(0.5f);
            return knocked;
        },
    .whileDown =
        [](KnockDownPlay& t, const Knocked& k, bool out) {
            SceneObject& her = ActiveBodyOf(k.id);
            const IsRendered& seen = *her.GetInChildren<IsRendered>();
            const Vec3 here = t.Player().transform.Position();
            // The player turns her back and walks off a few steps: the body lies unseen.
            const Vec3 away = -Normalized(Flat(t.Player().transform.Forward()));
            t.play.Place(here + away * 6.0f, YawOf(away));
            t.play.Wait(1);
            EXPECT_FALSE(seen._isRendered) << "out of sight";
            const Ref<RagdollGenerater> ragdoll = her.Get<RagdollGenerater>();
            if (!out) {
                // Up again where nobody sees her, she rests as anyone out of sight does.
                for (int i = 0; i < 10 && ragdoll->isRagDoll; ++i) t.play.Wait(0.5f);
                t.play.Wait(0.2f);
                ASSERT_FALSE(seen._isRendered);
                EXPECT_FALSE(her.Get<AnimationPlayer>()->IsEnabled()) << "not animated unseen";
                EXPECT_FALSE(her.Get<CharacterMover>()->IsEnabled());
                return;
            }
            // And walks far off, long enough for the body to be put away, then comes back to it.
            t.play.Wait(5);
            const Vec3 lying = ragdoll->Hip_T->Position();
            t.play.Place(here + Vec3{0, 0, 40}, 0);
            t.play.Wait(100);
            const CharacterAI& brain = *her.Get<CharacterAI>();
            EXPECT_FALSE(brain.Mesh->IsActiveSelf()) << "far off, the body is not drawn";
            t.play.Face(k.id);
            t.play.Wait(1.5f);
            EXPECT_TRUE(brain.Mesh->IsActive()) << "near again, it is";
            EXPECT_TRUE(brain.Root->IsActive());
            EXPECT_TRUE(ragdoll->isRagDoll) << "still lying";
            EXPECT_LT(glm::distance(ragdoll->Hip_T->Position(), lying), 0.1f) << "where and as she lay";
            t.ShotOf(k.id, "knock-offscreen-out-seen-lying");
        },
    .after =
        [](KnockDownPlay& t, const Knocked& k, bool out) {
            ActiveBodyOf(k.id).Get<CharacterStatus>()->HomePoint = k.home;
            t.ShotOf(k.id, std::string("knock-offscreen-") + (out ? "out" : "down") + "-seen-again");
            t.play.Wait(0.5f);
            EXPECT_TRUE(ActiveBodyOf(k.id).GetInChildren<IsRendered>()->_isRendered);
        },
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.state->name << (c.out ? " out" : " down");
}

TEST_P(KnockDownPlay, LeavesNobodyFrozenLimpOrInvisible) {
    const auto [state, out] = GetParam();
    const Knocked knocked = state->setUp(*this);
    ASSERT_NE(knocked.id, 0);
    SceneObject& body = ActiveBodyOf(knocked.id);
    const Ref<RagdollGenerater> ragdoll = body.Get<RagdollGenerater>();
    if (out)
        PunchOut(knocked);
    else
        Punch(knocked);
    ASSERT_TRUE(ragdoll->isRagDoll) << "the punch knocks " << knocked.id << " down";
    ASSERT_EQ(body.Get<Health>()->CurrentHealth() <= 0, out);
    state->whileDown(*this, knocked, out);
    if (out) {
        play.Wait(8);
        EXPECT_TRUE(ragdoll->isRagDoll) << "out, the body lies until the morning";
        Morning(8, 20);
    } else {
        play.Wait(CharacterHealth::kKnockDownSeconds + 3);
    }
    state->after(*this, knocked, out);
    ExpectUpAndAbout(knocked, !out);
}

INSTANTIATE_TEST_SUITE_P(EveryState, KnockDownPlay,
                         testing::Values(Case{&kSeated, false}, Case{&kSeated, true}, Case{&kEating, false},
                                         Case{&kEating, true}, Case{&kInKit, false}, Case{&kInKit, true},
                                         Case{&kOnABench, false}, Case{&kOnABench, true}, Case{&kFollowing, false},
                                         Case{&kFollowing, true}, Case{&kOffScreen, false}, Case{&kOffScreen, true}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.state->name) + (info.param.out ? "Out" : "Down");
                         });

}  // namespace
}  // namespace kiramo
