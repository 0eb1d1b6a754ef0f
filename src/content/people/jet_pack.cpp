#include "content/people/jet_pack.h"

#include <cmath>
#include <vector>

#include "content/kits/solids.h"
#include "platform/animation/skeleton.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/jet_pack/jet_pack_fire.h"
#include "vehicles/jet_pack/jet_pack_open_close.h"

namespace kiramo::People {

namespace {
// The pack's colours: bright tanks with a white band, a darker back plate, amber fins and grey nozzles.
constexpr Color kTank = Color::Hex(0x6EC6F0), kBand = Color::Hex(0xFFFFFF), kPlate = Color::Hex(0x4D6FA8),
                kFin = Color::Hex(0xF2C14E), kNozzle = Color::Hex(0x6A6F7A);
constexpr Color kFlameCore = Color::Hex(0xFFF6C8), kFlameEdge = Color::Hex(0xFF8A3D);

// In the standard body's metres, from the chest bone: the pack sits on the back, behind the chest's surface.
constexpr Vec3 kOnTheBack{0, 0.02f, -0.13f};
constexpr float kTankRadius = 0.05f, kTankApart = 0.065f, kTankTop = 0.12f, kTankBottom = -0.2f;
constexpr float kTankOut = -0.07f;  ///< How far behind the back plate the tanks' middles stand.
constexpr float kNozzleLength = 0.05f;
/// Open, the nozzles stand this much lower and the fins this much further out.
constexpr float kNozzleOut = 0.045f, kFinOut = 0.09f;
constexpr float kFinInner = kTankApart + kTankRadius - 0.005f, kFinThickness = 0.012f;
/// Where the flames hang, under the open nozzles.
constexpr float kFlameTop = kTankBottom - kNozzleLength - kNozzleOut;
constexpr float kFlameLength = 0.38f;

MaterialPtr PackLook() {
    return Materials::Named("JetPack/Pack", {.color = kWhite, .shading = Material::Shading::Figure});
}
MaterialPtr FlameLook() {
    return Materials::Named("JetPack/Flame", {.color = kWhite, .shading = Material::Shading::Unlit});
}

/// The pack, folded: its back plate against the back, two tanks, a nozzle under each and a fin along each tank's
/// outer side. The blend shape "Open" pushes the nozzles down and swings the fins out.
MeshBuilder Pack() {
    MeshBuilder pack = Solids::BevelledCuboid({0.2f, 0.3f, 0.025f}, 0.008f).Move({0, -0.04f, -0.012f}).Paint(kPlate);
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * kTankApart;
        pack.Append(Solids::Lathe({{0, kTankBottom},
                                   {kTankRadius * 0.8f, kTankBottom},
                                   {kTankRadius, kTankBottom + 0.03f},
                                   {kTankRadius, kTankTop - 0.04f},
                                   {kTankRadius * 0.6f, kTankTop},
                                   {0, kTankTop + 0.01f}},
                                  12)
                        .Move({x, 0, kTankOut})
                        .Paint(kTank));
        pack.Append(Solids::Cylinder(kTankRadius + 0.004f, 0.03f, 12).Move({x, -0.02f, kTankOut}).Paint(kBand));
        MeshBuilder nozzle =
            Solids::Lathe({{0.022f, -kNozzleLength}, {0.03f, -kNozzleLength + 0.01f}, {0.022f, 0}, {0, 0.005f}}, 10)
                .Move({x, kTankBottom, kTankOut})
                .Paint(kNozzle);
        nozzle.AddShape("Open", [](const Vertex&) { return Vec3{0, -kNozzleOut, 0}; });
        pack.Append(nozzle);
        MeshBuilder fin = Solids::BevelledCuboid({kFinThickness, 0.2f, 0.06f}, 0.004f)
                              .Move({side * (kFinInner + kFinThickness / 2), -0.06f, kTankOut})
                              .Paint(kFin);
        // Hinged at the tank: the outer face swings out and the fin tips down a little.
        fin.AddShape("Open", [side](const Vertex& vertex) {
            const float out = std::abs(vertex.position.x) - kFinInner;
            const float share = std::clamp(out / kFinThickness, 0.0f, 1.0f);
            return Vec3{side * kFinOut * share, -0.03f * share, 0};
        });
        pack.Append(fin);
    }
    return pack;
}

/// A flame hanging from its top, `kFlameLength` long down its local y: a pale core inside an orange tongue.
MeshBuilder Flame() {
    auto tongue = [](float radius, float length, const Color& color) {
        return Solids::Lathe({{0, -length},
                              {radius * 0.35f, -length * 0.8f},
                              {radius, -length * 0.35f},
                              {radius * 0.8f, -length * 0.05f},
                              {0, 0}},
                             10)
            .Paint(color);
    };
    MeshBuilder flame = tongue(0.036f, kFlameLength, kFlameEdge);
    flame.Append(tongue(0.024f, kFlameLength * 0.6f, kFlameCore).Move({0, -0.005f, 0}));
    return flame;
}
}  // namespace

void WearJetPack(SceneObject& body) {
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    const Ref<Transform> chest = skeleton ? skeleton->Find(Bone::Chest) : Ref<Transform>{};
    if (!chest) return;
    const float size = skeleton->Size();
    const Vec3 at = kOnTheBack * size;
    // The parts are wired to one another before any of them wakes: the flames keep their places as they wake.
    const Assembly assembly;

    SceneObject& packObject = chest->Object().AddChild("JetPack", at);
    SceneObject& shell = packObject.AddChild("Pack");
    shell.transform.SetLocalScale(Vec3{size});
    shell.Add<Model>(Pack().Build(), PackLook());
    packObject.transform.SetLocalScale(Vec3{0});
    JetPackOpenClose& open = packObject.Add<JetPackOpenClose>();
    open.SetEnabled(false);

    SceneObject& fireObject = chest->Object().AddChild("JetPackFire", at);
    fireObject.transform.SetLocalScale(Vec3{size});
    JetPackFire& fire = fireObject.Add<JetPackFire>();
    const MeshPtr flame = Flame().Build();
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& jet = fireObject.AddChild(side < 0 ? "JetL" : "JetR", {side * kTankApart, kFlameTop, kTankOut});
        jet.Add<Model>(flame, FlameLook()).SetCastsShadow(false);
        (side < 0 ? fire.jetL : fire.jetR) = jet.transform;
    }
    fire.m_JetPack = open;
    open.m_JetPackFire = fire;
    if (const Ref<Fly> fly = body.Get<Fly>()) fly->SetJetPack(fire, open);
}

}  // namespace kiramo::People
