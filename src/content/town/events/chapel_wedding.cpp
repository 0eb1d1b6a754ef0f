#include <string>

#include <fmt/format.h>

#include "characters/controller/seats.h"
#include "content/kits/solids.h"
#include "content/kits/spots.h"
#include "content/props/prop.h"
#include "content/props/prop_maker.h"
#include "content/town/events/event_people.h"
#include "content/town/events/events.h"
#include "core/game_layers.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/events/chapel_event_manager.h"

namespace kiramo::TownParts {

namespace {
/// What a pew's seat takes up round a guest's spot, down to the floor, as a chair's does.
constexpr Vec3 kPewSeat{0.5f, Props::kSeatHeight, 0.45f};
/// The women guests' dresses, taken in turn: rose, lilac, mint and peach.
constexpr Color kDresses[] = {Color::Hex(0xF4A7B9), Color::Hex(0xC7B3E8), Color::Hex(0xA8DCC8), Color::Hex(0xF8C79A)};
/// The bell: how much it takes before it comes down, and what it weighs.
constexpr float kBellHealth = 120, kBellMass = 60;
const Color kBronze = Color::Hex(0xB7833A);

/// A seat on the pew at the guest's spot, and the guest's point on the floor under it, facing the altar.
Ref<SitObject> PewSeat(SceneObject& parent, const std::string& name, const Spot& spot, Ref<Transform>& point) {
    SceneObject& seat = parent.AddChild(name + " seat", spot.position, FromEuler(0, spot.yaw, 0));
    seat.SetLayer(GameLayers::kSit);
    seat.Add<Collider>(BoxShape{kPewSeat}, Vec3{0, -kPewSeat.y / 2, 0});
    SceneObject& under = seat.AddChild("SitPosition", {0, -Props::kSeatHeight, 0});
    SitObject& sit = seat.Add<SitObject>();
    sit.SitPosition = under.transform;
    point = under.transform;
    return sit;
}

/// A flared bronze bell with a thick lip and its clapper, its top at its origin.
MeshPtr BellMesh() {
    MeshBuilder bell = Solids::Lathe({{0, -0.78f},
                                      {0.44f, -0.78f},
                                      {0.45f, -0.72f},
                                      {0.38f, -0.64f},
                                      {0.3f, -0.4f},
                                      {0.26f, -0.12f},
                                      {0.18f, -0.02f},
                                      {0, 0}},
                                     12, 35);
    bell.Paint([](const Vec3& p) { return p.y < -0.62f ? kBronze.Shaded(0.78f) : kBronze; });
    bell.Append(Solids::Sphere(0.07f, 6, 4).Paint(Color::Hex(0x4A4A50)).Move({0, -0.84f, 0}));
    bell.Append(Props::Rod({0, -0.36f, 0}, {0, -0.8f, 0}, 0.015f, 4).Paint(Color::Hex(0x4A4A50)));
    return bell.Build();
}

/// The bell hanging in the garden's frame: held still by its body until its health is gone, ringing at every knock.
void HangBell(SceneObject& parent, const Spot& at) {
    SceneObject& bell = parent.AddChild("ChapelBell", at.position, FromEuler(0, at.yaw, 0));
    bell.Add<Model>(BellMesh(),
                    Materials::Named("Chapel/Bell", {.color = kWhite, .shading = Material::Shading::Figure}));
    bell.Add<Collider>(BoxShape{{0.84f, 0.8f, 0.84f}}, Vec3{0, -0.4f, 0});
    PhysicsBody& body = bell.Add<PhysicsBody>();
    body.mass = kBellMass;
    body.SetFrozen(Freeze::All);
    SoundSource& voice = bell.Add<SoundSource>();
    voice.spatial = true;
    voice.maxDistance = 60;
    voice.mixerChannel = SoundManager::kEffectsChannel;
    ChapelBellFallTriger& health = bell.Add<ChapelBellFallTriger>();
    health.maxHealth = kBellHealth;
    health.m_DamageSound = {"ChapelBell1", "ChapelBell2"};
    health.m_AudioSource = voice;
}
}  // namespace

void BuildChapelWedding(SceneObject& town, const Spots& spots) {
    const Spot bride = spots.At("Chapel/Bride");
    RegisterEventPeople(spots);

    SceneObject& object = town.AddChild("ChapelEventManager");
    ChapelEventManager& manager = object.Add<ChapelEventManager>();
    // The bride's place: nothing is seen of it; she comes out there.
    manager.Hanayome = object.AddChild("Hanayome", bride.position, FromEuler(0, bride.yaw, 0));
    manager.PosYome = bride.position;

    SceneObject& seats = object.AddChild("Pews");
    for (int i = 1; i <= ChapelEventManager::kMen; ++i) {
        const std::string name = fmt::format("Guest man {}", i);
        Ref<Transform> point;
        manager.SitObjMan.push_back(PewSeat(seats, name, spots.At("Chapel/" + name), point));
        manager.PosMan.push_back(point);
    }
    for (int j = 1; j <= ChapelEventManager::kWomen; ++j) {
        const std::string name = fmt::format("Guest woman {}", j);
        Ref<Transform> point;
        manager.SitObjWoman.push_back(PewSeat(seats, name, spots.At("Chapel/" + name), point));
        manager.PosWoman.push_back(point);
    }
    for (std::size_t k = 0; k < std::size(kDresses); ++k)
        manager.SanretuWomanMate.push_back(Materials::Named(
            fmt::format("Chapel/Guest dress {}", k + 1), {.color = kDresses[k], .shading = Material::Shading::Figure}));
    HangBell(town, spots.At("Chapel/Bell/Bell"));
}

}  // namespace kiramo::TownParts
