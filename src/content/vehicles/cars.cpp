#include "content/vehicles/cars.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "characters/controller/seats.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop.h"
#include "content/sounds/car_sounds.h"
#include "core/game_layers.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/emitter.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_engine_audio.h"
#include "platform/vehicle/car_input.h"
#include "platform/vehicle/car_mesh_damage.h"
#include "platform/vehicle/car_tyre_effects.h"
#include "vehicles/cars/vehicle_tire_effects.h"

namespace kiramo::Vehicles {

namespace {
constexpr Color kTyre = Color::Hex(0x3A3D46), kDark = Color::Hex(0x4A5060), kSeam = Color::Hex(0x6E7482),
                kHeadLens = Color::Hex(0xFFF6D8), kTailLens = Color::Hex(0xC23A4E), kSeat = Color::Hex(0x5B6478),
                kPlate = Color::Hex(0xFAFAF5), kHeadGlow = Color::Hex(0xFFF3C4), kTailGlow = Color::Hex(0xB0283C),
                kBrakeGlow = Color::Hex(0xFF3048), kDust = Color::Hex(0xD9D1C3), kBumper = Color::Hex(0xA9B0BC),
                kPlateFigures = Color::Hex(0x2F7A4F);
constexpr float kGravity = 9.81f;
constexpr int kGlassSection = 1;

MaterialPtr BodyMaterial() {
    return Materials::Named("Car/Body", {.shading = Material::Shading::Figure});
}
MaterialPtr GlassMaterial() {
    return Materials::Named("Car/Glass",
                            {.color = Color::Hex(0x8FBFE3).WithAlpha(0.5f), .blend = Material::Blend::Transparent});
}
MaterialPtr GlowMaterial() {
    return Materials::Named("Car/Lamp", {.shading = Material::Shading::Unlit});
}

/// A bar of square section from one point to another.
MeshBuilder Beam(const Vec3& from, const Vec3& to, float thickness) {
    const Vec3 along = to - from;
    return Solids::Cuboid({thickness, thickness, glm::length(along)})
        .Apply(Compose((from + to) * 0.5f, Facing(Normalized(along), kUp)));
}

template <class Slice>
float Interpolated(const std::vector<Slice>& slices, float z, float Slice::*field) {
    if (z <= slices.front().z) return slices.front().*field;
    for (std::size_t i = 1; i < slices.size(); ++i)
        if (z <= slices[i].z)
            return Lerp(slices[i - 1].*field, slices[i].*field, Fraction(slices[i - 1].z, slices[i].z, z));
    return slices.back().*field;
}

/// Round the slice, as a rounded box a little narrower below than at its shoulders.
std::vector<Vec3> BodyRing(const Station& s) {
    const float h = s.top - s.bottom, w = s.halfWidth;
    const Vec2 right[] = {{0.82f * w, s.bottom},     {0.97f * w, s.bottom + 0.08f * h}, {w, s.bottom + 0.3f * h},
                          {w, s.bottom + 0.72f * h}, {0.97f * w, s.top - 0.07f * h},    {0.86f * w, s.top}};
    std::vector<Vec3> ring{{0, s.bottom, s.z}};
    for (const Vec2& p : right) ring.emplace_back(p.x, p.y, s.z);
    ring.emplace_back(0, s.top, s.z);
    for (auto p = std::rbegin(right); p != std::rend(right); ++p) ring.emplace_back(-p->x, p->y, s.z);
    return ring;
}

struct Cabin {
    const CarDesign& design;
    float highest = 0;

    explicit Cabin(const CarDesign& d) : design(d) {
        for (const CabinStation& s : d.cabin) highest = std::max(highest, s.roof);
    }
    float RoofAt(float z) const { return Interpolated(design.cabin, z, &CabinStation::roof); }
    /// How far out the glass is at a height: at the belt line the cabin is widest, under the roof narrowest.
    float HalfWidthAt(float height) const {
        return Lerp(design.cabinHalfWidth, design.roofHalfWidth, Fraction(design.beltHeight, highest, height));
    }
    std::vector<Vec3> Ring(const CabinStation& s) const {
        const float bottom = design.beltHeight - 0.02f, top = std::max(s.roof, design.beltHeight + 0.01f);
        const float low = design.cabinHalfWidth, high = HalfWidthAt(top);
        const Vec2 right[] = {
            {low, bottom}, {Lerp(low, high, 0.5f), (bottom + top) / 2}, {high, top - 0.02f}, {high - 0.04f, top}};
        std::vector<Vec3> ring{{0, bottom, s.z}};
        for (const Vec2& p : right) ring.emplace_back(p.x, p.y, s.z);
        ring.emplace_back(0, top, s.z);
        for (auto p = std::rbegin(right); p != std::rend(right); ++p) ring.emplace_back(-p->x, p->y, s.z);
        return ring;
    }
};

/// The painted shell, its glass, and the pillars, roof and trim on them: what dents.
MeshBuilder BodyMesh(const CarDesign& d) {
    std::vector<std::vector<Vec3>> rings;
    for (const Station& s : d.body) rings.push_back(BodyRing(s));
    MeshBuilder body = Solids::Loft(rings, Solids::Ends::Capped, 55).Paint(d.paint);

    const Cabin cabin(d);
    std::vector<std::vector<Vec3>> glassRings;
    for (const CabinStation& s : d.cabin) glassRings.push_back(cabin.Ring(s));
    body.Append(Solids::Loft(glassRings, Solids::Ends::Capped, 40).Paint(kWhite).SetSection(kGlassSection));

    const float tail = d.body.front().z, nose = d.body.back().z;
    const float widest = std::ranges::max(d.body, {}, &Station::halfWidth).halfWidth;
    for (const float side : {-1.0f, 1.0f}) {
        // The frame round the side windows, along the roof's edge from the tailgate to the windscreen.
        for (std::size_t i = 1; i < d.cabin.size(); ++i) {
            const auto edge = [&](const CabinStation& s) {
                const float top = std::max(s.roof, d.beltHeight);
                return Vec3{side * (cabin.HalfWidthAt(top) + 0.004f), top - 0.01f, s.z};
            };
            body.Append(Beam(edge(d.cabin[i - 1]), edge(d.cabin[i]), 0.05f).Paint(d.paint));
        }
        for (const float z : d.pillars) {
            const float top = cabin.RoofAt(z);
            body.Append(Beam({side * (d.cabinHalfWidth + 0.006f), d.beltHeight - 0.02f, z},
                             {side * (cabin.HalfWidthAt(top) + 0.006f), top, z - 0.05f}, 0.07f)
                            .Paint(d.paint));
        }
        // Seams between the doors, handles, and a mirror on each door by the windscreen.
        for (const float z : d.doorEdges) {
            const float w = Interpolated(d.body, z, &Station::halfWidth) + 0.003f;
            const float bottom = Interpolated(d.body, z, &Station::bottom) + 0.06f;
            body.Append(Solids::Cuboid({0.01f, d.beltHeight - bottom - 0.02f, 0.012f})
                            .Move({side * w, (d.beltHeight + bottom) / 2, z})
                            .Paint(kSeam));
            body.Append(
                Solids::Cuboid({0.03f, 0.035f, 0.13f}).Move({side * w, d.beltHeight - 0.1f, z - 0.14f}).Paint(d.trim));
        }
        const float mirrorZ = d.cabin.back().z - 0.16f;
        body.Append(Solids::BevelledCuboid({0.12f, 0.1f, 0.08f}, 0.025f)
                        .Move({side * (d.cabinHalfWidth + 0.1f), d.beltHeight + 0.07f, mirrorZ})
                        .Paint(d.paint));
        body.Append(Beam({side * d.cabinHalfWidth, d.beltHeight + 0.02f, mirrorZ},
                         {side * (d.cabinHalfWidth + 0.06f), d.beltHeight + 0.06f, mirrorZ}, 0.025f)
                        .Paint(kDark));

        // Lenses: the lamps that glow sit just in front of them.
        body.Append(Solids::Sphere(0.1f, 10, 6)
                        .Scale({1.35f, 0.75f, 0.4f})
                        .Move({side * (widest - 0.24f), d.headLampHeight, nose - 0.02f})
                        .Paint(kHeadLens));
        body.Append(Solids::BevelledCuboid({0.16f, 0.2f, 0.04f}, 0.015f)
                        .Move({side * (widest - 0.13f), d.tailLampHeight, tail + 0.02f})
                        .Paint(kTailLens));
    }
    if (!d.cabin.empty()) {
        // The roof panel, laid over the top of the glass where it is highest.
        float from = d.cabin.back().z, to = d.cabin.front().z;
        for (const CabinStation& s : d.cabin)
            if (s.roof > cabin.highest - 0.1f) from = std::min(from, s.z), to = std::max(to, s.z);
        body.Append(
            Solids::BevelledCuboid({2 * cabin.HalfWidthAt(cabin.highest) + 0.02f, 0.035f, to - from + 0.1f}, 0.015f)
                .Move({0, cabin.highest + 0.002f, (from + to) / 2})
                .Paint(d.paint));
    }

    // Dark wells inside the wheel arches, so that one does not see through them over the tyres.
    for (const float z : {-d.wheelBase / 2, d.wheelBase / 2}) {
        const float archTop =
            std::min(Interpolated(d.body, z, &Station::bottom) + 0.02f, Interpolated(d.body, z, &Station::top) - 0.04f);
        const float inside = d.track / 2 - d.wheelWidth / 2 - 0.04f;
        for (const float side : {-1.0f, 1.0f})
            body.Append(Solids::Cuboid({0.04f, archTop - 0.22f, 0.9f})
                            .Move({side * inside, (archTop + 0.22f) / 2, z})
                            .Paint(kDark));
    }

    // Bumpers and grille, a dark band between the tail lamps, and a little spoiler over the tailgate.
    const float bumperWidth = 2 * widest * 0.97f;
    for (const float z : {nose - 0.01f, tail + 0.01f})
        body.Append(Solids::BevelledCuboid({bumperWidth, 0.16f, 0.16f}, 0.05f).Move({0, 0.42f, z}).Paint(kBumper));
    body.Append(Solids::BevelledCuboid({0.56f, 0.11f, 0.05f}, 0.02f)
                    .Move({0, d.headLampHeight - 0.12f, nose - 0.02f})
                    .Paint(kDark));
    body.Append(Solids::BevelledCuboid({2 * (widest - 0.22f), 0.1f, 0.03f}, 0.01f)
                    .Move({0, d.tailLampHeight, tail + 0.005f})
                    .Paint(kDark));
    if (d.cabin.size() > 2) {
        const CabinStation& top = d.cabin[2];
        body.Append(Solids::BevelledCuboid({2 * cabin.HalfWidthAt(top.roof) - 0.04f, 0.04f, 0.22f}, 0.015f)
                        .Turn({-8, 0, 0})
                        .Move({0, top.roof + 0.03f, top.z - 0.06f})
                        .Paint(d.paint));
    }
    // Number plates, white with green figures, on the front bumper and on the tailgate.
    for (const auto& [height, z, out] : {std::tuple{0.43f, nose + 0.08f, 1.0f}, {0.6f, tail - 0.01f, -1.0f}}) {
        body.Append(Solids::Cuboid({0.34f, 0.11f, 0.015f}).Move({0, height, z}).Paint(kPlate));
        for (const float x : {-0.09f, 0.0f, 0.09f})
            body.Append(Solids::Cuboid({0.06f, 0.05f, 0.004f})
                            .Move({x, height - 0.01f, z + out * 0.009f})
                            .Paint(kPlateFigures));
    }
    return body;
}

/// Seats, dashboard and steering wheel, seen through the glass. The wheel is on the right, before the driver.
MeshBuilder InteriorMesh(const CarDesign& d) {
    MeshBuilder inside;
    const Vec3 seat = d.driverSeat;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 at{side * seat.x, seat.y, seat.z};
        inside.Append(Solids::BevelledCuboid({0.46f, 0.12f, 0.46f}, 0.04f).Move(at - Vec3{0, 0.06f, 0}).Paint(kSeat));
        // A low back without a headrest, so that whoever sits there shows through the rear window from the view
        // behind the car, head and shoulders.
        inside.Append(Solids::BevelledCuboid({0.44f, 0.42f, 0.1f}, 0.04f)
                          .Turn({-12, 0, 0})
                          .Move(at + Vec3{0, 0.23f, -0.26f})
                          .Paint(kSeat));
    }
    const float dashZ = d.cabin.back().z - 0.3f;
    inside.Append(Solids::BevelledCuboid({2 * d.cabinHalfWidth - 0.06f, 0.2f, 0.3f}, 0.05f)
                      .Move({0, d.beltHeight - 0.06f, dashZ})
                      .Paint(kDark));
    std::vector<Vec2> rim;
    for (int i = 0; i <= 5; ++i) {
        const float a = static_cast<float>(i) / 5 * 2 * kPi;
        rim.push_back({0.16f + 0.022f * std::cos(a), 0.022f * std::sin(a)});
    }
    inside.Append(
        Solids::Lathe(rim, 12, 180).Turn({-60, 0, 0}).Move({seat.x, d.beltHeight + 0.06f, dashZ - 0.2f}).Paint(kDark));
    return inside;
}

/// A tyre round a white wheel with five spokes, the wheel on the +x face: a right-hand wheel. Its axle is x.
MeshBuilder WheelMesh(const CarDesign& d, bool left) {
    const float r = d.wheelRadius, w = d.wheelWidth;
    MeshBuilder wheel = Solids::Cylinder(r, w, 16).Move({0, -w / 2, 0}).Turn({0, 0, -90}).Paint(kTyre);
    wheel.Append(Solids::Cylinder(0.62f * r, 0.02f, 10).Turn({0, 0, -90}).Move({w / 2 - 0.01f, 0, 0}).Paint(d.trim));
    for (int spoke = 0; spoke < 5; ++spoke)
        wheel.Append(Solids::Cuboid({0.012f, 0.42f * r, 0.045f})
                         .Move({w / 2 + 0.014f, 0.32f * r, 0})
                         .Turn({72.0f * static_cast<float>(spoke), 0, 0})
                         .Paint(kSeam));
    wheel.Append(Solids::Cylinder(0.14f * r, 0.03f, 6).Turn({0, 0, -90}).Move({w / 2, 0, 0}).Paint(kDark));
    if (left) wheel.Scale({-1, 1, 1});
    return wheel;
}

/// Glowing covers over the lenses, one pair for each lamp.
MeshBuilder Glow(const Vec3& size, float x, float y, float z, const Color& color) {
    MeshBuilder glow;
    for (const float side : {-1.0f, 1.0f}) glow.Append(Solids::Cuboid(size).Move({side * x, y, z}).Paint(color));
    return glow;
}

Ref<SceneObject> AddLamps(SceneObject& car, const CarDesign& d) {
    const float tail = d.body.front().z, nose = d.body.back().z;
    const float widest = std::ranges::max(d.body, {}, &Station::halfWidth).halfWidth;
    SceneObject& lamps = car.AddChild("Lamps");

    SceneObject& head = lamps.AddChild("HeadLamp");
    head.Add<Model>(Glow({0.26f, 0.14f, 0.03f}, widest - 0.24f, d.headLampHeight, nose + 0.02f, kHeadGlow).Build(),
                    GlowMaterial());
    SceneObject& beam = head.AddChild("Beam", {0, d.headLampHeight, nose + 0.1f}, FromEuler(8, 0, 0));
    Lamp& light = beam.Add<Lamp>();
    light.color = kHeadGlow;
    light.range = 22;
    light.coneAngle = 60;
    light.intensity = 1.4f;
    head.SetActive(false);

    SceneObject& tailLamp = lamps.AddChild("TailLamp");
    tailLamp.Add<Model>(Glow({0.14f, 0.18f, 0.02f}, widest - 0.13f, d.tailLampHeight, tail - 0.005f, kTailGlow).Build(),
                        GlowMaterial());
    SceneObject& brakeLamp = lamps.AddChild("BrakeLamp");
    brakeLamp.Add<Model>(
        Glow({0.15f, 0.19f, 0.025f}, widest - 0.13f, d.tailLampHeight, tail - 0.01f, kBrakeGlow).Build(),
        GlowMaterial());
    Lamp& red = brakeLamp.AddChild("Glow", {0, d.tailLampHeight, tail - 0.3f}).Add<Lamp>();
    red.color = kBrakeGlow;
    red.range = 4;
    brakeLamp.SetActive(false);

    CarTyreEffects& effects = *car.Get<CarTyreEffects>();
    effects.headLamp = head;
    effects.tailLamp = tailLamp;
    effects.brakeLamp = brakeLamp;
    return lamps;
}

Emitter& AddDust(SceneObject& car, std::string name) {
    Emitter& dust = car.AddChild(std::move(name)).Add<Emitter>();
    dust.playOnEnable = false;
    dust.rate = 24;
    dust.radius = 0.15f;
    dust.direction = kUp;
    dust.spread = 60;
    dust.speed = {0.3f, 1.2f};
    dust.lifetime = {0.5f, 0.9f};
    dust.size = {0.35f, 0.6f};
    dust.sizeOverLife = {0.6f, 1.8f};
    dust.colorOverLife = {kDust.WithAlpha(0.55f), kDust.WithAlpha(0)};
    dust.gravity = -0.4f;
    dust.drag = 1.5f;
    return dust;
}

/// The body's colliders under "Body", and the trigger that a driver walks into by the right-hand door.
void AddColliders(SceneObject& body, const CarDesign& d) {
    const float tail = d.body.front().z, nose = d.body.back().z;
    const float widest = std::ranges::max(d.body, {}, &Station::halfWidth).halfWidth;
    const float bottom = d.wheelRadius + 0.02f;
    SceneObject& lower = body.AddChild("Lower", {0, (bottom + d.beltHeight) / 2, (tail + nose) / 2});
    lower.Add<Collider>(BoxShape{{2 * widest, d.beltHeight - bottom, nose - tail - 0.04f}});
    const Cabin cabin(d);
    const float cabinFrom = d.cabin.front().z + 0.1f, cabinTo = d.cabin.back().z - 0.25f;
    SceneObject& top = body.AddChild("Cabin", {0, (d.beltHeight + cabin.highest) / 2, (cabinFrom + cabinTo) / 2});
    top.Add<Collider>(BoxShape{{2 * d.roofHalfWidth + 0.1f, cabin.highest - d.beltHeight, cabinTo - cabinFrom}});
    SceneObject& door = body.AddChild("Door", {widest + 0.35f, 0.9f, d.driverSeat.z + 0.15f});
    Collider& doorway = door.Add<Collider>(BoxShape{{0.8f, 1.4f, 1.3f}});
    doorway.SetTrigger(true);
    // It is for those who get in, and for the repair shop and the water: the road and the walls that a car drives by
    // are nothing to it.
    doorway.SetIgnoresScenery(true);
    door.SetLayer(GameLayers::kVehicle);
    for (SceneObject* part : {&lower, &top, &door}) part->tag = "Car";
}

void AddWheels(SceneObject& car, const CarDesign& d, CarController& controller, CarTyreEffects& effects) {
    // Where the wheel hangs when the car stands still on level ground, carrying its share of the car.
    const float sag = d.mass * kGravity / 4 / d.spring;
    const float mountHeight = d.wheelRadius + std::max(0.0f, d.suspensionTravel - sag);
    const MeshPtr right = WheelMesh(d, false).Build(), left = WheelMesh(d, true).Build();
    struct Corner {
        const char* name;
        float side;
        bool front;
    };
    for (const Corner& corner :
         {Corner{"FL", -1, true}, Corner{"FR", 1, true}, Corner{"RL", -1, false}, Corner{"RR", 1, false}}) {
        const std::string name = corner.name;
        const float z = (corner.front ? 0.5f : -0.5f) * d.wheelBase;
        SceneObject& mount = car.AddChild("Wheel " + name, {corner.side * d.track / 2, mountHeight, z});
        CarWheel& wheel = mount.Add<CarWheel>();
        wheel.radius = d.wheelRadius;
        wheel.suspensionDistance = d.suspensionTravel;
        wheel.spring = d.spring;
        wheel.damper = d.damper;
        wheel.grip = d.grip;
        wheel.rollInfluence = d.rollInfluence;
        SceneObject& tyre = car.AddChild("Tyre " + name, {corner.side * d.track / 2, d.wheelRadius, z});
        tyre.Add<Model>(corner.side < 0 ? left : right, BodyMaterial());
        wheel.model = tyre.transform;
        controller.wheels.push_back(
            {.wheel = wheel, .motor = corner.front != d.rearWheelDrive, .steers = corner.front});
        effects.dust.push_back(AddDust(car, "Dust " + name));
    }
}
}  // namespace

CarDesign CompactCar(const Color& paint, std::string name) {
    CarDesign d{.name = std::move(name), .paint = paint};
    const float rear = -d.wheelBase / 2, front = d.wheelBase / 2;
    // A wheel arch: the underside climbs over the tyre and comes down behind it.
    const auto arch = [](float at, std::vector<Station>& into, float top, float w) {
        for (const auto& [dz, bottom] : {std::pair{-0.42f, 0.3f},
                                         {-0.33f, 0.5f},
                                         {-0.19f, 0.64f},
                                         {0.0f, 0.68f},
                                         {0.19f, 0.64f},
                                         {0.33f, 0.5f},
                                         {0.42f, 0.3f}})
            into.push_back({at + dz, bottom, top, w});
    };
    d.body = {{-1.8f, 0.38f, 0.9f, 0.7f}, {-1.74f, 0.3f, 0.97f, 0.78f}};
    arch(rear, d.body, 0.97f, 0.8f);
    d.body.push_back({0, 0.3f, 0.97f, 0.8f});
    d.body.push_back({0.7f, 0.3f, 0.96f, 0.8f});
    arch(front, d.body, 0, 0.8f);
    // The bonnet falls from the windscreen to the nose.
    for (Station& s : d.body)
        if (s.z > front - 0.5f) s.top = Lerp(0.96f, 0.84f, Fraction(front - 0.5f, front + 0.55f, s.z));
    d.body.push_back({1.72f, 0.3f, 0.84f, 0.78f});
    d.body.push_back({1.8f, 0.38f, 0.76f, 0.7f});
    // Tall enough over a low seat for a grown man's hair to clear the roof: the town's drivers are grown-ups.
    d.cabin = {{-1.68f, 0.98f}, {-1.6f, 1.46f}, {-1.46f, 1.58f}, {-0.1f, 1.61f}, {0.15f, 1.52f}, {0.8f, 0.98f}};
    d.driverSeat = {0.36f, 0.56f, -0.2f};
    d.pillars = {-1.18f, -0.42f};
    d.doorEdges = {0.74f, -0.42f, -1.2f};
    return d;
}

CarDesign SportsCar(const Color& paint, std::string name) {
    CarDesign d = CompactCar(paint, std::move(name));
    // Lower and longer in the nose, with a short, sloping cabin.
    for (Station& s : d.body) {
        s.top -= s.z > 0.5f ? 0.13f : 0.17f;
        s.halfWidth += 0.04f;
    }
    d.beltHeight = 0.79f;
    // The roof clears the driver's hair, low in her seat, by a few centimetres: lower, and the top of her head would
    // stand out through it and leave only a flat dark block of hair to be seen through the rear window.
    d.cabin = {{-1.62f, 0.81f}, {-1.1f, 1.17f}, {-0.65f, 1.3f}, {-0.15f, 1.3f}, {0.3f, 1.14f}, {1.02f, 0.81f}};
    d.cabinHalfWidth = 0.76f;
    d.roofHalfWidth = 0.58f;
    d.pillars = {-0.75f};
    d.doorEdges = {0.85f, -0.75f};
    d.headLampHeight = 0.5f;
    d.tailLampHeight = 0.64f;
    // Low, but high enough that the driver, leaning back, sees over the wheel.
    d.driverSeat = {0.38f, 0.44f, -0.3f};
    d.track = 1.5f;
    d.wheelRadius = 0.32f;
    d.wheelWidth = 0.24f;
    d.suspensionTravel = 0.16f;
    d.spring = 48000;
    d.damper = 4200;
    d.grip = 2.4f;
    d.rollInfluence = 0.1f;
    d.rearWheelDrive = true;
    d.mass = 1200;
    d.topSpeed = 72;  // 259 km/h.
    d.enginePower = 260000;
    d.maxDriveForce = 14000;
    d.brakeForce = 26000;
    d.airDrag = 0.36f;
    d.downforce = 0.7f;
    d.centerOfMassHeight = 0.3f;
    return d;
}

namespace {
/// The compact's body, drawn out (or in) along its length by `factor`, with its wheels kept in their arches.
CarDesign Stretched(CarDesign d, float factor) {
    for (Station& s : d.body) s.z *= factor;
    for (CabinStation& s : d.cabin) s.z *= factor;
    for (float& z : d.pillars) z *= factor;
    for (float& z : d.doorEdges) z *= factor;
    d.wheelBase *= factor;
    d.driverSeat.z *= factor;
    return d;
}
}  // namespace

CarDesign Sedan(const Color& paint, std::string name) {
    CarDesign d = Stretched(CompactCar(paint, std::move(name)), 1.28f);
    // The roof ends over the back seat and a boot lid runs on to the tail.
    d.cabin = {{-1.5f, 0.98f}, {-1.12f, 1.5f}, {-0.9f, 1.59f}, {0.2f, 1.59f}, {0.45f, 1.5f}, {1.15f, 0.98f}};
    d.pillars = {-0.45f};
    d.doorEdges = {0.98f, -0.45f, -1.4f};
    d.driverSeat = {0.36f, 0.54f, -0.1f};
    d.mass = 1300;
    d.topSpeed = 45;
    d.enginePower = 95000;
    return d;
}

CarDesign KeiTruck(const Color& paint, std::string name) {
    CarDesign d = Stretched(CompactCar(paint, std::move(name)), 0.95f);
    // A flat front: the cab stands upright over the front wheels, the bed's floor at the belt line behind it.
    for (Station& s : d.body) s.top = std::max(s.top, 0.9f);
    d.body.back().top = 0.92f;
    d.cabin = {{0.05f, 0.98f}, {0.1f, 1.74f}, {0.22f, 1.8f}, {1.38f, 1.8f}, {1.56f, 1.62f}, {1.68f, 0.98f}};
    d.pillars = {};
    d.doorEdges = {1.6f, 0.1f};
    d.cabinHalfWidth = 0.76f;
    d.roofHalfWidth = 0.68f;
    d.driverSeat = {0.34f, 0.78f, 0.72f};
    d.mass = 800;
    d.topSpeed = 33;
    d.enginePower = 45000;
    return d;
}

CarDesign MiniVan(const Color& paint, std::string name) {
    CarDesign d = Stretched(CompactCar(paint, std::move(name)), 1.16f);
    d.cabin = {{-1.98f, 0.98f}, {-1.94f, 1.82f}, {-1.78f, 1.92f}, {0.35f, 1.92f}, {0.75f, 1.6f}, {1.12f, 0.98f}};
    d.pillars = {-1.2f, -0.2f};
    d.doorEdges = {0.92f, -0.2f, -1.3f};
    d.cabinHalfWidth = 0.78f;
    d.roofHalfWidth = 0.7f;
    d.driverSeat = {0.38f, 0.74f, 0.05f};
    d.mass = 1500;
    d.topSpeed = 38;
    d.enginePower = 90000;
    d.centerOfMassHeight = 0.4f;
    return d;
}

namespace {
/// From the passenger's seat to where the passenger stands on getting out, beside the left door.
constexpr float kPassengerStepOut = 1.1f;

/// The two front seats as one seat object of two places, the driver's always taken: a friend who rides along gets
/// in beside the driver at once, sits still and goes with the car, passing through its body, and gets out by the
/// left door. It lives on the car itself, so that the car's colliders let the passenger be.
void AddPassengerSeat(SceneObject& car, SceneObject& driverPoint, SceneObject& passengerPoint) {
    Assembly assembly;
    SitObject& seat = car.Add<SitObject>();
    seat.SitPosition = passengerPoint.transform;
    seat.SitPoints = {driverPoint.transform, passengerPoint.transform};
    seat.HowManyChair = 2;
    seat.DrivePassengerSeatPose = true;
    seat.MoveInstant = true;
    seat.IsKinematicON = true;
    seat.ColliderON = false;
    seat.ParentSet_SitPosition = true;
    seat.FallON = false;
    const Vec3 at = passengerPoint.transform.LocalPosition();
    seat.StandPosition = car.AddChild("PassengerDoor", {at.x - kPassengerStepOut, 0, at.z}).transform;
}
}  // namespace

void BuildCar(SceneObject& car, const CarDesign& d) {
    car.tag = "Car";
    PhysicsBody& body = car.Add<PhysicsBody>();
    body.mass = d.mass;
    body.angularDrag = 0.6f;
    body.smoothed = true;

    CarInput& input = car.Add<CarInput>();
    input.SetEnabled(false);
    CarController& controller = car.Add<CarController>();
    controller.topSpeed = d.topSpeed;
    controller.enginePower = d.enginePower;
    controller.maxDriveForce = d.maxDriveForce;
    controller.brakeForce = d.brakeForce;
    controller.airDrag = d.airDrag;
    controller.downforce = d.downforce;
    controller.centerOfMass = {0, d.centerOfMassHeight, 0};

    SoundSource& engine = car.Add<SoundSource>();
    engine.sound = Sounds::Find(CarSounds::kEngine);
    engine.loop = true;
    engine.spatial = true;
    engine.mixerChannel = SoundManager::kEffectsChannel;
    engine.minDistance = 4;
    engine.maxDistance = 45;
    CarEngineAudio& audio = car.Add<CarEngineAudio>();
    audio.source = engine;
    audio.SetEnabled(false);

    VehicleTireEffects& effects = car.Add<VehicleTireEffects>();
    SoundSource& skid = car.AddChild("Tyres").Add<SoundSource>();
    skid.sound = Sounds::Find(CarSounds::kSkid);
    skid.spatial = true;
    skid.mixerChannel = SoundManager::kEffectsChannel;
    effects.skidSound = skid;

    SceneObject& shell = car.AddChild("Body");
    Model& shellModel = shell.Add<Model>(BodyMesh(d).Build(), std::vector{BodyMaterial(), GlassMaterial()});
    shell.AddChild("Inside").Add<Model>(InteriorMesh(d).Build(), BodyMaterial());
    AddColliders(shell, d);
    car.Add<CarMeshDamage>().models = {shellModel};

    AddWheels(car, d, controller, effects);
    AddLamps(car, d);

    // The seated body's origin stands below the cushion, as a chair's seat stands above the floor.
    const Vec3 driver = d.driverSeat - Vec3{0, Props::kSeatHeight, 0};
    SceneObject& driverPoint = car.AddChild("SitPosR", driver);
    SceneObject& passengerPoint = car.AddChild("SitPosL", {-driver.x, driver.y, driver.z});
    controller.passengerSeat = passengerPoint;
    AddPassengerSeat(car, driverPoint, passengerPoint);
}

SceneObject& MakeCar(const CarDesign& design, const Vec3& position, float yaw) {
    SceneObject& car = SceneObject::Create(design.name, position, FromEuler(0, yaw, 0));
    BuildCar(car, design);
    return car;
}

}  // namespace kiramo::Vehicles
