// Classroom small talk: two classmates side by side on their routes chat, or one says something to itself.
#include <string>

#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/math/random.h"
#include "platform/motion/head_aim.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The kinds that a boy says in his own way: the drawn kind, and the one he says instead.
constexpr std::pair<int, int> kBoysKinds[] = {{4, 3}, {29, 28}, {33, 32}, {46, 45}, {30, 28}};
/// Beyond the monologues, this many more numbers are drawn, each of which says nothing.
constexpr int kSilentDraws = 5;

/// Monologues that ask for something, by their number.
constexpr int kGoHomeEarly = 0, kLessonsDrag = 1, kStudyingFun = 2, kHungry = 3, kLunch = 7;
constexpr int kHungryEnough = 10;
constexpr float kCleverEnough = 20;
/// 08:40, when lessons begin; 15:00, when they end; 12:30, lunch.
constexpr float kLessonsBegin = 31200, kLessonsEnd = 54000, kLunchTime = 45000;

}  // namespace

// Maps a layer's name to its number; a name not in the table falls back to the default layer
// instead of failing.
int CharacterAI::LayerNamed(const std::string& name) {
    constexpr std::pair<std::string_view, int> kLayers[] = {
        {"Player", GameLayers::kPlayer}, {"Enemy", GameLayers::kEnemy}, {"Ignore Raycast", kIgnoreRaycastLayer}};
    for (const auto& [layer, number] : kLayers)
        if (layer == name) return number;
    return kDefaultLayer;
}

// Only sex 0 is remapped: a drawn 4 becomes 3, and both 29 and 30 become 28. Kinds not in the
// table stay as drawn.
int CharacterAI::ZatudanKindFor(int kind, int sex) {
    if (sex != 0) return kind;
    for (const auto& [drawn, said] : kBoysKinds)
        if (drawn == kind) return said;
    return kind;
}

// Says whether monologue n suits the moment. At 08:00, which is 28800, numbers 0, 1 and 2 are
// refused because lessons have not begun.
bool CharacterAI::HitorigotoAllowed(int n, int hungry, float intelligence, float gameTime) {
    // This is where the extra silent draws end, as they lie at or above the maximum.
    if (n < 0 || n >= ChatEvent::GetChatHitorigotoMax()) return false;
    if (n == kHungry && hungry < kHungryEnough) return false;
    if (n == kStudyingFun && intelligence < kCleverEnough) return false;
    if ((n == kGoHomeEarly || n == kLessonsDrag || n == kStudyingFun) && gameTime < kLessonsBegin) return false;
    if (n == kLessonsDrag && gameTime > kLessonsEnd) return false;
    if (n == kLunch && gameTime > kLunchTime) return false;
    return true;
}

// Returns the first classmate who fits, in the order the search found them, not the nearest one.
Ref<SceneObject> CharacterAI::SearchFriendMob(Transform& trm, float radius, const std::string& LayerName) {
    SceneObject& body = Object();
    const int ownLayer = body.Layer();
    // Keeps the body's own colliders out of the search; the layer is put back straight after.
    body.SetLayer(kIgnoreRaycastLayer);
    std::vector<Ref<Collider>> found =
        Physics::InSphere(trm.Position() + Vec3{0, kFriendHeight, 0}, radius, {.layers = {LayerNamed(LayerName)}});
    body.SetLayer(ownLayer);
    if (found.size() > kColliderBuffer) found.resize(kColliderBuffer);
    Colbuffer = std::move(found);

    if (!m_CharacterStatus) return {};
    const int myClass = m_CharacterStatus->ClassRoom;
    for (const Ref<Collider>& collider : Colbuffer) {
        if (!collider) continue;
        const Ref<PhysicsBody> owner = collider->Body();
        SceneObject& other = owner ? owner->Object() : collider->Object();
        if (&other == &body || other.tag == "Player") continue;
        const Ref<CharacterStatus> status = other.Get<CharacterStatus>();
        // A class of 0 or less means no class, so two characters without one do not count as
        // classmates.
        if (!status || status->ClassRoom <= 0 || status->ClassRoom != myClass) continue;
        const std::vector<std::int16_t>& likes = *m_CharacterStatus->Likability;
        // The ID is checked before it indexes the table. A liking of 0 is enough; only a negative
        // one rules the classmate out.
        if (status->ID < 0 || status->ID >= std::ssize(likes) || likes[status->ID] < 0) continue;
        const Ref<CharacterAI> brain = other.Get<CharacterAI>();
        // The other must be on a route too, just as ZatudanStart demands of the speaker.
        if (brain && brain->Patrol) return other;
    }
    return {};
}

// Tries for a chat with a classmate first and falls back to a monologue. Either path adds to
// ZatudanCnt, which keeps the next calls quiet.
void CharacterAI::ZatudanStart() {
    if (!Patrol) return;
    // The pause is counted in calls, not seconds: at 3, three calls pass in silence and the fourth
    // tries.
    if (*ZatudanCnt > 0) {
        --*ZatudanCnt;
        return;
    }
    // Only students chat, and only where the player may hear them.
    const Ref<SystemManager>& hub = SystemManager::Instance;
    // Leaving here adds no pause, so the next call checks again and talk can begin as soon as the
    // player is near.
    if (!hub || !m_CharacterStatus || StudentManager::GetClassroomFromID(m_CharacterStatus->ID) < 0 ||
        hub->GetDistancePlayer(GetTransform().Position()) > kZatudanHearing)
        return;

    // "Player" names the layer to search here; the object tagged "Player" is skipped inside the
    // search.
    if (const Ref<SceneObject> friendMob = SearchFriendMob(GetTransform(), kFriendRadius, "Player")) {
        *ZatudanCnt += kZatudanCooldown;
        const Ref<CharacterStatus> other = friendMob->Get<CharacterStatus>();
        if (m_LookAt && other) {
            m_LookAt->SetEnabled(true);
            m_LookAt->target = other->Headtrm;
        }
        // The classmate turns its head as well, so the two look at each other.
        if (const Ref<HeadAim> otherLook = friendMob->Get<HeadAim>()) {
            otherLook->SetEnabled(true);
            otherLook->target = m_CharacterStatus->Headtrm;
        }
        // The kind is drawn once and shared, so the answer belongs to the opening line; the
        // speaker's sex alone decides the remapping.
        const int kind = ZatudanKindFor(Random().Int(0, ChatEvent::GetChatZatudanMax()), m_CharacterStatus->Sex);
        if (m_chatEvent)
            m_chatEvent->Chat(ChatEvent::GetChatZatudan(kind, 0), kZatudanDistance, kZatudanStartSeconds,
                              kZatudanStartRaise);
        // Part 1 of the same kind, given its own delay so that it can follow the opening.
        if (const Ref<ChatEvent> answer = friendMob->Get<ChatEvent>())
            answer->Chat(ChatEvent::GetChatZatudan(kind, 1), kZatudanDistance, kZatudanAnswerSeconds);
        return;
    }
    *ZatudanCnt += kHitorigotoCooldown;
    // The pause has already been added, so a draw that says nothing still costs the full wait.
    const int n = Random().Int(0, ChatEvent::GetChatHitorigotoMax() + kSilentDraws);
    if (!HitorigotoAllowed(n, m_CharacterStatus->Hungry, m_CharacterStatus->Intelligence, hub->GameTime)) return;
    if (m_chatEvent) m_chatEvent->Chat(ChatEvent::GetChatHitorigoto(n), kZatudanDistance);
}

}  // namespace kiramo
