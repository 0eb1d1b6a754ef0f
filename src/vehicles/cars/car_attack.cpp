/*
 * Turns a car's collisions into harm, noise and speech. OnFirstFrame gathers the car's parts, and
 * OnCollisionEnter does the work: it filters the contact, knocks a segway's rider off, lets
 * SpeakOnImpact make the sound and the lines, and passes the blow to Collide if Hurts agrees. A
 * knock too weak to hurt can therefore still be heard. SetAttacker and ChatOFF change who is
 * blamed and who speaks, and later contacts read what they left.
 */
#include "vehicles/cars/car_attack.h"

#include <cmath>

#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "core/save/save_game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "platform/audio/sound_source.h"
#include "platform/character/character_mover.h"
#include "platform/character/rideable_object.h"
#include "platform/math/random.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/patrol/ai_car_driver.h"
#include "vehicles/segway/segway_controller.h"
#include "vehicles/segway/segway_ride.h"

namespace kiramo {

namespace {
constexpr double kSoundGap = 0.5;
constexpr float kLineHearing = 8, kLineSeconds = 3;
constexpr float kScreamDelay = 1;
/// A patrol car driven by the computer hurts only from this speed (km/h) up.
constexpr float kPatrolLeastSpeed = 10;
constexpr float kSegwayFallSeconds = 5;
const Vec3 kSegwayKnock{0, 10, 0};

std::string Damage(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindDamage(key) : std::string(key);
}
std::string Chat(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindChat(key) : std::string(key);
}
}  // namespace

void CarAttack::OnWake() {
    DestructableS::OnWake();
    isAIPatocar = Object().name.find("Car(AI)") != std::string::npos;
    m_IsRender = Object().GetInChildren<IsRendered>(Search::IncludeInactive);
}

void CarAttack::OnFirstFrame() {
    if (!m_Originator) m_Originator = Object();
    m_VehicleController = Object().Get<CarController>();
    m_Rigidbody = Object().Get<PhysicsBody>();
    // The body's colliders hang below the car's own object.
    m_Colliders = Object().GetAllInChildren<Collider>(Search::IncludeInactive);
    m_RidableObject = Object().Get<RideableObject>();
    // Fetched for a rideable object only, so the movement test in Hurts passes over ordinary cars.
    if (m_RidableObject) m_RigidbodyCC = Object().Get<CharacterMover>();
}

// The two switches are independent: `m_on` decides whether contacts count, `col_on` whether the
// colliders are on. Before OnFirstFrame fills the list, only ON changes.
void CarAttack::AttackSwitch(bool m_on, bool col_on) {
    ON = m_on;
    for (const Ref<Collider>& collider : m_Colliders)
        if (collider) collider->SetEnabled(col_on);
}

void CarAttack::SetAttacker(Ref<SceneObject> gobj) {
    m_Originator = gobj;
    if (gobj) m_ChatEvent = gobj->Get<ChatEvent>();
}

void CarAttack::ChatOFF() {
    if (Passenger_ChatEvent) {
        // Only a scream lowers the bubble; one never lowered keeps its own height.
        if (passengerLowered_) Passenger_ChatEvent->ChatOffsetY = PassengerChatOffsetYBU;
        // A scream may still be waiting from an impact a moment ago; with no event left,
        // PassengerChat returns at once.
        Passenger_ChatEvent = nullptr;
    }
    passengerLowered_ = false;
    m_ChatEvent = nullptr;
}

void CarAttack::PassengerChat() {
    if (!Passenger_ChatEvent) return;
    // The height is saved only while the bubble is not down yet. Otherwise a second scream would
    // store -0.5 as the height to return to, and ChatOFF could not raise the bubble again.
    if (Passenger_ChatEvent->ChatOffsetY != kSeatedBubbleY) {
        PassengerChatOffsetYBU = Passenger_ChatEvent->ChatOffsetY;
        Passenger_ChatEvent->ChatOffsetY = kSeatedBubbleY;
        passengerLowered_ = true;
    }
    const Scream& scream = Random().Pick(kScreams);
    Passenger_ChatEvent->Chat(Damage(scream.line), kLineHearing, scream.seconds);
}

bool CarAttack::IsSeen() const {
    // A car without a render marker counts as seen, so its contacts are not dropped as off screen.
    return !m_IsRender || m_IsRender->_isRendered;
}

void CarAttack::OnCollisionEnter(const Contact& contact) {
    SceneObject& other = contact.OtherObject();
    const SaveGameManager* save = SaveGameManager::Instance ? &*SaveGameManager::Instance : nullptr;
    if (save && !save->FriendlyFire && other.tag == "Character 1") return;
    if (!AlwaysON && !IsSeen()) return;
    // A parked car that is struck or rammed in sight comes alive, to be pushed about.
    if (m_VehicleController && (other.tag == "Attack" || other.tag == "Car")) m_VehicleController->SetEnabled(true);
    // This test comes after the waking above, so a car whose attack is switched off can still be
    // brought to life by a blow.
    if (!IsEnabled() || !ON) return;
    if (!m_AttackLayer.Has(other.Layer())) return;

    if (other.tag == "Segway")
        if (const Ref<SegwayController> segway = other.Get<SegwayController>();
            segway && segway->IsEnabled() && segway->RidingCharacter) {
            // The ride is stopped first, then the rider goes limp, and the upward push comes last.
            // None of this waits for Hurts, so even a slow touch throws the rider.
            SceneObject& rider = *segway->RidingCharacter;
            if (const Ref<CharacterMover> mover = rider.Get<CharacterMover>())
                if (const Ref<SegwayRide> ride = rider.Get<SegwayRide>(); ride && ride->IsActive())
                    mover->TryStopAbility(*ride, true);
            if (const Ref<RagdollGenerater> ragdoll = rider.Get<RagdollGenerater>())
                ragdoll->RagdollON(kSegwayFallSeconds);
            if (const Ref<PhysicsBody> body = rider.Get<PhysicsBody>()) body->ApplyForce(kSegwayKnock, Push::Impulse);
        }

    SpeakOnImpact(contact);

    m_DamageAmount = glm::dot(contact.relativeVelocity, contact.relativeVelocity);
    // AlwaysON skips the on-screen test and Hurts, but ON, the attacked layers and the friendly
    // fire rule still apply.
    if (!AlwaysON && !Hurts(m_DamageAmount)) return;
    // front() on an empty vector is undefined, so a contact without points gets a default one.
    const ContactPoint first = contact.points.empty() ? ContactPoint{} : contact.points.front();
    Collide(m_Originator, other.transform, first.position, first.normal, false);
}

void CarAttack::SpeakOnImpact(const Contact& contact) {
    if (!m_DefaultImpactSound) return;
    // After a sound at 10.0 seconds, a knock at 10.5 is still silent and one at 10.6 is heard. The
    // spoken lines share this wait.
    if (Clock::Now() - FrameCnt <= kSoundGap) return;
    FrameCnt = Clock::Now();
    SceneObject& other = contact.OtherObject();
    float volume = 1;
    if (const Ref<SoundManager> sound = SoundManager::Instance()) volume = sound->volume.se;
    PlaySoundAt(m_DefaultImpactSound, other.transform.Position(), volume);
    if (!m_Originator) return;
    if (contact.other && contact.other->Object().tag == "Car" && m_ChatEvent) {
        std::string line;
        // The patrol car's lines take precedence. Insults go to any other driver who is not the
        // player, or to the player with CarInsult on; apologies are left for the rest.
        if (isAIPatocar)
            line = Damage(Random().Pick(kPatrolLines));
        else if ((SaveGameManager::Instance && SaveGameManager::Instance->CarInsult) || !isPlayer)
            line = Chat(Random().Pick(kInsults));
        else
            line = Damage(Random().Pick(kApologies));
        m_ChatEvent->Chat(line, kLineHearing, kLineSeconds);
    }
    CallLater("PassengerChat", kScreamDelay, [this] { PassengerChat(); });
}

bool CarAttack::Hurts(float amount) const {
    // The amount is a squared speed: 1.7 gives 2.89 and is let off, 1.8 gives 3.24 and goes on to
    // the tests below.
    if (amount < kLeastDamage) return false;
    // A patrol car's driver turns its wheels itself: the car's own controller only carries the body, its pedals
    // untouched, so that car is judged by its driver's speed alone. Taken by the player, its driver is off and the
    // player's pedals count, as in any car.
    const auto* computer = dynamic_cast<const AICarDriver*>(m_AICarDriver.Get());
    const AICarDriver* driver = computer && computer->IsEnabled() ? computer : nullptr;
    if (m_VehicleController) {
        if (m_Rigidbody && m_Rigidbody->IsKinematic()) return false;
        // The absolute value lets a reversing car hurt too: a throttle of -0.5 passes, while 0.1
        // still counts as coasting.
        if (!driver && std::abs(m_VehicleController->throttle) <= 0.1f) return false;
    }
    if (driver && driver->currentSpeed < kPatrolLeastSpeed) return false;
    if (m_RidableObject && m_RigidbodyCC && !m_RigidbodyCC->IsMoving()) return false;
    return true;
}

}  // namespace kiramo
