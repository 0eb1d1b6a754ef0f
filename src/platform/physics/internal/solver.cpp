#include "platform/physics/internal/solver.h"

#include "platform/physics/internal/bullet.h"
#include "platform/scene/clock.h"

namespace kiramo::Physics::detail {

namespace {
constexpr float kStep = Clock::kPhysicsStep;
constexpr int kMostIterations = 40;
/// The solver stops early once no correction is larger than this, in metres a second.
constexpr float kSolvedSpeed = 1e-4f;
/// The share of an overlap that is undone in one step.
constexpr float kEaseOutShare = 0.4f;
/// Left alone, so that what lies pressed together can come to rest.
constexpr float kAllowedOverlapMetres = 0.001f;
/// Slower impacts do not bounce, so that things come to rest.
constexpr float kLeastBounceSpeed = 1;

bool IsAwake(const Proxy& proxy) {
    return proxy.body && proxy.body->IsAwake();
}

float DeepestOverlapToUndo(const SolidPair& pair) {
    const auto speedOf = [](const Proxy& proxy) {
        return IsAwake(proxy) ? proxy.body->Body().maxDepenetrationSpeed : std::numeric_limits<float>::infinity();
    };
    return std::max(0.0f, std::min(speedOf(*pair.mover), speedOf(*pair.other))) * kStep / kEaseOutShare;
}

btContactSolverInfo Settings() {
    btContactSolverInfo settings;
    settings.m_timeStep = kStep;
    settings.m_numIterations = kMostIterations;
    settings.m_leastSquaresResidualThreshold = kSolvedSpeed * kSolvedSpeed;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_restitutionVelocityThreshold = kLeastBounceSpeed;
    // Every overlap is undone by moving the bodies rather than by speeding them up, so nothing is flung out.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = kEaseOutShare;
    return settings;
}

template <class Base, class T>
std::vector<Base*> PointersTo(std::deque<T>& all) {
    std::vector<Base*> pointers;
    for (T& each : all) pointers.push_back(&each);
    return pointers;
}
}  // namespace

void Solver::Solve(std::span<BodyState* const> awake, std::span<SolidPair* const> pairs, std::span<const Link> links) {
    if (awake.empty()) return;
    std::vector<btCollisionObject*> bodies;
    for (BodyState* body : awake) {
        body->Load();
        bodies.push_back(&body->Rigid());
    }
    for (SolidPair* pair : pairs)
        if (IsAwake(*pair->mover) || IsAwake(*pair->other)) AddTouches(*pair);
    for (const Link& link : links)
        if (link.own->IsAwake() || link.connected->IsAwake()) AddJoint(link);

    auto manifolds = PointersTo<btPersistentManifold>(manifolds_);
    auto joints = PointersTo<btTypedConstraint>(joints_);
    solver_.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                       static_cast<int>(manifolds.size()), joints.data(), static_cast<int>(joints.size()), Settings(),
                       nullptr, nullptr);

    for (BodyState* body : awake) body->StoreVelocity();
    for (const auto& [touch, point] : results_) touch->impulse = point->getAppliedImpulse();
    results_.clear();
    manifolds_.clear();
    joints_.clear();
    unmovedCount_ = 0;
}

btRigidBody& Solver::RigidOf(BodyState& body) {
    if (!body.IsAwake()) {
        body.Load();
        body.Rigid().setWorldArrayIndex(unmovedCount_++);  // By which the solver tells kinematic bodies apart.
    }
    return body.Rigid();
}

btRigidBody& Solver::RigidOf(const Proxy& side, const Proxy& facing) {
    if (IsAwake(side)) return side.body->Rigid();
    // What hangs below a travelling body is carried by its transform, and must not be dragged along as well.
    if (!side.body || !side.body->IsTravelling() || facing.body->Body().Object().IsWithin(side.body->Body().Object()))
        return scenery_;
    return RigidOf(*side.body);
}

void Solver::AddTouches(SolidPair& pair) {
    const btRigidBody &mover = RigidOf(*pair.mover, *pair.other), &other = RigidOf(*pair.other, *pair.mover);
    const Surface &own = pair.mover->collider->GetSurface(), &theirs = pair.other->collider->GetSurface();
    const float deepest = DeepestOverlapToUndo(pair);

    for (std::size_t i = 0; i < pair.touches.size(); ++i) {
        Touch& touch = pair.touches[i];
        const float overlap = std::clamp(-touch.distance - kAllowedOverlapMetres, 0.0f, deepest);
        btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(touch.normal), std::max(touch.distance, 0.0f) - overlap);
        point.m_positionWorldOnA = ToBullet(touch.point + touch.normal * touch.distance);
        point.m_positionWorldOnB = ToBullet(touch.point);
        point.m_combinedFriction = own.FrictionAgainst(theirs);
        point.m_combinedRestitution = own.BounceAgainst(theirs);
        point.m_appliedImpulse = touch.impulse;
        // A bounce would lose the speed that it takes to close the last gap.
        if (point.m_combinedRestitution > 0 && glm::dot(pair.relativeVelocity, touch.normal) > kLeastBounceSpeed)
            point.setDistance(-overlap);

        if (i % MANIFOLD_CACHE_SIZE == 0) manifolds_.emplace_back(&mover, &other, 0, kContactMargin, BT_LARGE_FLOAT);
        btPersistentManifold& manifold = manifolds_.back();
        results_.emplace_back(&touch, &manifold.getContactPoint(manifold.addManifoldPoint(point, true)));
    }
}

void Solver::AddJoint(const Link& link) {
    const Transform &own = link.own->Body().GetTransform(), &connected = link.connected->Body().GetTransform();
    std::optional<SwingTwistJoint::Rest>& rest = link.joint->rest_;
    if (!rest)
        rest = {connected.DirectionToLocal(own.Position() - connected.Position()),
                glm::conjugate(connected.Rotation()) * own.Rotation()};

    const Vec3 pivot = connected.Position() + connected.DirectionToWorld(rest->position);
    joints_.emplace_back(JointRows::End{RigidOf(*link.own), own.Position(), own.Rotation()},
                         JointRows::End{RigidOf(*link.connected), pivot, connected.Rotation() * rest->rotation},
                         link.joint->limits, link.own->Body().mass);
}

}  // namespace kiramo::Physics::detail
