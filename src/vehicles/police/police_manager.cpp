/*
 * Sets the police on an attacker, either by turning the roster's officers on them or by a
 * reinforcement step. A step sends out the idle patrol cars, then gets downed officers up or, when
 * it revived none, starts a routine that clones a new pair. Officers brought this way collect in
 * PoliceObjs, where later steps look for bodies to revive and from which ClearPolice drops distant
 * ones. The set-up of revived and cloned officers reads the shared Attacker, so a step stores it
 * before it touches either. PoliceCnt limits the steps and PolicePoolCnt the pairs; a report at
 * the police box refills only PoliceCnt.
 */
#include "vehicles/police/police_manager.h"

#include <algorithm>

#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/student_manager/student_manager.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/character/respawner.h"
#include "platform/math/shapes.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_mesh_damage.h"
#include "platform/vehicle/steering_agent.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/patrol/ai_car_driver.h"

namespace kiramo {

namespace {
/// Officers within this squared distance of the player answer a call from near.
constexpr float kNearSquared = 200;
/// Brought officers that lie down farther than this squared distance from the player are cleared away.
constexpr float kClearSquared = 800;
constexpr float kLineHearing = 20, kLineSeconds = 15;
/// Seconds between the policeman of a pair and the policewoman.
constexpr float kPairGap = 1.5f;
/// Seconds that a downed officer has lain before a reinforcement step can get it up.
constexpr float kRevivableRagdollSeconds = 5;
// One for each officers' point: the first one revived takes the man's, the second the woman's.
constexpr int kMostRevivedPerStep = 2;
/// Where the police box's points are used rather than the town's.
constexpr Rect kPoliceBoxDistrict{{59.3f, -191}, {115, -117}};

/// Of the object itself; one without health counts as alive.
float HealthOf(const SceneObject& object) {
    const Ref<Health> health = object.Get<Health>();
    return health ? health->CurrentHealth() : 1;
}
// The key is itself the readable sentence, so without a Localize the officer still has something
// to say.
std::string Line(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindChat(key) : std::string(key);
}
std::string Word(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindKey(key) : std::string(key);
}
void Announce(std::string_view key) {
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->MessageAdd(Word(key));
}
// A list too short for the index gives an empty point rather than an error, so whoever uses a
// point has to check it first.
Ref<Transform> PointAt(const std::vector<Ref<Transform>>& points, std::size_t index) {
    return index < points.size() ? points[index] : Ref<Transform>{};
}
// The rectangle lies on the ground, so its y values hold world z. Edges do not count: for the
// police box, x = 59.3 is outside and x = 60 with z = -150 is inside.
bool StrictlyInside(const Rect& box, float x, float z) {
    return x > box.min.x && x < box.max.x && z > box.min.y && z < box.max.y;
}
}  // namespace

void PoliceManager::OnWake() {
    Instance = this;
}

void PoliceManager::OnDestroy() {
    // Cleared only while it still points here: another manager that has woken since then keeps its
    // place.
    if (Instance.Get() == this) Instance = {};
}

bool PoliceManager::KeikanChase(bool Near, Ref<SceneObject> attacker) {
    const Ref<StudentManager> roster = StudentManager::Instance;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!roster) return false;
    bool joined = false;
    for (const Ref<SceneObject>& officer : roster->Polices) {
        if (!officer || HealthOf(*officer) <= 0) continue;
        // The distance is squared, so 200 means about 14.1 units. Without a hub it cannot be
        // measured, and with Near set nobody joins; without Near the hub is not needed.
        if (Near && (!hub || hub->GetDistancePlayer(officer->transform.Position()) >= kNearSquared)) continue;
        ChangeChaseMode(*officer, attacker);
        joined = true;
    }
    return joined;
}

void PoliceManager::ChangeChaseMode(SceneObject& obj, Ref<SceneObject> attacker) {
    const Ref<CharacterAI> brain = obj.Get<CharacterAI>();
    if (!brain || HealthOf(obj) <= 0) return;
    brain->AttackerAdd(attacker);
    brain->ChangeMoveMode(CharacterAI::MoveMode::Attack);
    if (const Ref<ChatEvent> speech = obj.Get<ChatEvent>()) {
        // Stored as the greeting as well as spoken now, so whatever reads the greeting later finds
        // the chase line instead of the earlier one.
        speech->str_Aisatu = Line(kOfficerLine);
        speech->Chat(speech->str_Aisatu, kLineHearing, kLineSeconds);
    }
}

PoliceManager::Points PoliceManager::ChoosePoints() const {
    const Ref<SystemManager> hub = SystemManager::Instance;
    using Place = Places::PlaceID;
    const Place place = hub ? hub->m_CharaPlace : Place::None;
    const bool atSchool = place == Place::SchoolIn || place == Place::SchoolGym || place == Place::SchoolGround;
    // The defaults are the town's: cars from SpawnPoint, officers from the school's set. Each
    // branch below replaces only what differs, so at school just the cars change, while the police
    // box replaces both.
    const std::vector<Ref<Transform>>* cars = &SpawnPoint;
    const std::vector<Ref<Transform>>* officers = &SpawnPointSchool;
    if (atSchool) {
        cars = &SpawnPointSchool;
    } else if (hub && StrictlyInside(kPoliceBoxDistrict, hub->Mx, hub->Mz)) {
        cars = officers = &SpawnPointKoban;
    }
    return {PointAt(*cars, 0), PointAt(*cars, 1), PointAt(*officers, 2), PointAt(*officers, 3)};
}

void PoliceManager::PoliceDie(Ref<SceneObject> attacker) {
    const Points points = ChoosePoints();
    // The count drops before the test, so a full count of 4 gives three steps (3, 2, 1) and the
    // fourth call does nothing. It goes on falling below zero until ResetPoliceMaxCnt.
    if (--PoliceCnt <= 0) return;
    // Has to come before any revival or new pair, since SetOnAttacker takes the target from this
    // field and not from an argument.
    Attacker = attacker;
    PatoCarMake(attacker, points.car1, points.car2);

    int revived = 0;
    for (const Ref<SceneObject>& officer : PoliceObjs) {
        if (revived == kMostRevivedPerStep) break;
        if (!officer) continue;
        const Ref<RagdollGenerater> ragdoll = officer->Get<RagdollGenerater>();
        // Leaves alone officers without a ragdoll and those that went down less than five seconds
        // ago, so a body is not pulled up in the middle of its fall.
        if (!ragdoll || ragdoll->RagdollCount < kRevivableRagdollSeconds) continue;
        const Ref<Transform> point = revived == 0 ? points.man : points.woman;
        if (!point) continue;
        Revive(*officer, *point);
        ++revived;
    }
    bool pairStarted = false;
    // The pool count rises only in steps that revived nobody, and it does so before the points are
    // checked, so a step that lacks a point uses up a turn too. With PoolMax at 3, the counts 1
    // and 2 bring a pair and 3 does not.
    if (revived == 0 && ++PolicePoolCnt < PoolMax && points.man && points.woman) {
        StartRoutine("StartPoliceMake", StartPoliceMake(points.man, points.woman));
        pairStarted = true;
    }
    // Patrol cars alone are not announced; the message needs an officer revived or a pair on its
    // way.
    if (revived > 0 || pairStarted) Announce(kReinforcementsMessage);
}

void PoliceManager::Revive(SceneObject& officer, const Transform& point) {
    if (const Ref<Respawner> respawner = officer.Get<Respawner>())
        respawner->Respawn(point.Position(), point.Rotation());
    if (const Ref<CharacterAI> brain = officer.Get<CharacterAI>()) brain->SetEnabled(true);
    SetOnAttacker(officer);
    ChatSet(officer);
}

void PoliceManager::SetOnAttacker(SceneObject& officer) {
    const Ref<CharacterAI> brain = officer.Get<CharacterAI>();
    if (!brain) return;
    brain->ChangeMoveMode(CharacterAI::MoveMode::Attack);
    brain->AttackerAdd(Attacker);
    // Set here but not in ChangeChaseMode, so officers of the roster who join through KeikanChase
    // keep the value they had.
    brain->ShootableWeaponFlag = true;
}

bool PoliceManager::PatoCarMake(Ref<SceneObject> attacker, Ref<Transform> trm1, Ref<Transform> trm2) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    int sent = 0;
    for (const Ref<SceneObject>& car : PatoCars) {
        // Cars already out are passed over, so a further step neither moves them nor gives them
        // the new attacker.
        if (!car || car->IsActiveSelf()) continue;
        // Counts cars sent, not places in the list: if the first car is already out, the second
        // one starts at trm1. A car with no point keeps its pose but is still sent.
        const Ref<Transform> point = sent == 0 ? trm1 : sent == 1 ? trm2 : Ref<Transform>{};
        if (point) car->transform.SetPose(point->Position(), point->Rotation());
        if (const Ref<SteeringAgent> agent = car->Get<SteeringAgent>())
            agent->target = attacker ? Ref<Transform>(attacker->transform) : Ref<Transform>{};
        car->SetActive(true);
        if (hub) hub->BattleCntAdd(car, true);
        if (const Ref<Health> health = car->Get<Health>(); health && health->CurrentHealth() <= 0) RepairPatoCar(*car);
        ++sent;
    }
    return sent > 0;
}

void PoliceManager::RepairPatoCar(SceneObject& cobj) {
    if (const Ref<CarMeshDamage> damage = cobj.Get<CarMeshDamage>()) damage->Repair();
    if (const Ref<Health> health = cobj.Get<Health>()) health->Heal(health->maxHealth);
    if (const Ref<PhysicsBody> body = cobj.Get<PhysicsBody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->ResetInertia();
        body->SetKinematic(false);
    }
    // Looks up one kind of component and enables it if the car has it, so a car lacking some of
    // the parts below is still repaired.
    const auto switchOn = [&]<class Part>() {
        if (const Ref<Part> part = cobj.Get<Part>()) part->SetEnabled(true);
    };
    switchOn.operator()<CarController>();
    switchOn.operator()<SteeringAgent>();
    switchOn.operator()<AICarDriver>();
    switchOn.operator()<PoliceAgent>();
    switchOn.operator()<CarAttack>();
}

// The points are taken by value because the routine outlives the call that starts it: references
// to the caller's variables could dangle once the wait is over.
Routine PoliceManager::StartPoliceMake(Ref<Transform> PoliceManTrm, Ref<Transform> PoliceWomanTrm) {
    if (PoliceManTrm) PoliceManMake(*PoliceManTrm);
    co_await Seconds(kPairGap);
    if (PoliceWomanTrm) PoliceWomanMake(*PoliceWomanTrm);
}

void PoliceManager::MakeOfficer(const Ref<SceneObject>& kind, const Transform& trm, bool man) {
    if (!kind) return;
    // The template is on only while it is being copied, then goes off again so that it does not
    // take part in the scene itself.
    kind->SetActive(true);
    SceneObject& officer = Clone(*kind, trm.Position(), Quat{}, PoliceParent);
    kind->SetActive(false);
    // The woman of a pair is made 1.5 seconds after the man, so if another step has run in between
    // she goes after that step's attacker.
    SetOnAttacker(officer);
    // A brought policeman that falls is not got up by the morning's wake-up: the next reinforcement does it.
    if (man)
        if (const Ref<CharacterAI> brain = officer.Get<CharacterAI>()) brain->WakeupON = false;
    ChatSet(officer);
    PoliceObjs.emplace_back(officer);
}

void PoliceManager::ChatSet(SceneObject& obj) {
    if (const Ref<ChatEvent> speech = obj.Get<ChatEvent>()) speech->str_Aisatu = Line(kOfficerLine);
}

void PoliceManager::ClearPolice() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    std::erase_if(PoliceObjs, [&](const Ref<SceneObject>& officer) {
        if (!officer) return true;
        if (HealthOf(*officer) > 0) return false;
        // Squared again: 800 is about 28.3 units. A body nearer than that, or at exactly that
        // distance, stays and can still be revived; without a hub none is cleared.
        if (!hub || hub->GetDistancePlayer(officer->transform.Position()) <= kClearSquared) return false;
        Destroy(*officer);
        return true;
    });
}

void PoliceRunawayKobanTrigger::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger()) return;
    // A character may be made of several colliders, so the tag and the brain are looked for on the
    // object of the physics body, and on the collider's own object only when there is no body.
    SceneObject& body = other.Body() ? other.Body()->Object() : other.Object();
    if (body.tag != "Character 1") return;
    const Ref<CharacterAI> brain = body.Get<CharacterAI>();
    if (!brain || brain->isMoveMode != CharacterAI::MoveMode::Runaway) return;
    if (Clock::Now() - cnttime <= kReportGap) return;
    const Ref<SceneObject> attacker = brain->GetAttacker();
    if (!attacker || attacker->tag != "Player") return;
    const Ref<PoliceManager> police = PoliceManager::Instance;
    if (!police) return;
    // Refilled before the step below, which takes one off at once: a count of 0 becomes 4, then 3,
    // and the reinforcements come.
    police->ResetPoliceMaxCnt();
    if (police->KeikanChase(true, attacker))
        Announce(PoliceManager::kReportedMessage);
    else
        police->PoliceDie(attacker);
    // Reached only by a report that was passed on, so a refused entry does not start the three
    // seconds anew.
    cnttime = Clock::Now();
}

}  // namespace kiramo
