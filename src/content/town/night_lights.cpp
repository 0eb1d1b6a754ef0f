#include <fmt/format.h>

#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "platform/render/lamp.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// The most homes of each kind that the streets can have; those that are not built are skipped.
constexpr int kMostHouses = 60, kMostApartments = 12;

constexpr float kPorchHeight = 2.5f;
/// The shrine's paper lanterns, hung in two rows along the approach from the offering box.
constexpr int kLanternsPerRow = 6;
constexpr float kLanternSpacing = 4, kLanternHeight = 2.4f, kLanternRowApart = 2.6f;

SceneObject& AddLight(SceneObject& parent, const std::string& name, const Vec3& at, const Color& color, float range,
                      float halo) {
    SceneObject& object = parent.AddChild(name, at);
    Lamp& lamp = object.Add<Lamp>();
    lamp.color = color;
    lamp.range = range;
    lamp.intensity = 0.8f;
    lamp.haloRadius = halo;
    // Switched on and off as a whole by the hub, so it shines whenever it is on.
    object.SetActive(false);
    return object;
}

/// A warm lamp over the door of every home that has one.
void AddPorchLights(SceneObject& parent, const Spots& spots, SystemManager& hub) {
    const auto porch = [&](const std::string& door, const std::string& name) {
        if (!spots.Has(door)) return;
        const Spot& at = spots.At(door);
        hub.Lights_Night.push_back(
            AddLight(parent, name, at.position + kUp * kPorchHeight, Color::Hex(0xFFD9A0), 5, 0.12f));
    };
    for (int house = 1; house <= kMostHouses; ++house)
        porch(fmt::format("Homes/House {:02}/Door", house), fmt::format("Porch light house {:02}", house));
    for (int apartment = 1; apartment <= kMostApartments; ++apartment)
        porch(fmt::format("Homes/Apart {}/Door", apartment), fmt::format("Porch light apart {}", apartment));
    for (const char* home : {"Boy's home", "Girl's home", "Children's home"})
        porch(fmt::format("{}/Door", home), fmt::format("Porch light {}", home));
}

/// The bulbs and lamps on the big wheel, which turn with it: the hub lights them at dusk.
void BindWheelLights(SceneObject& townRoot, SystemManager& hub) {
    Ref<SceneObject> found;
    townRoot.Walk(Search::IncludeInactive, [&](SceneObject& object) {
        if (object.name == "YuenchiKanranLight") found = object;
        return !found;
    });
    if (!found) return;
    found->SetActive(false);
    hub.YuenchiKanranLight = found;
}

/// Paper lanterns along the shrine's approach, lit late at night.
void AddShrineLanterns(SceneObject& parent, const Spots& spots, SystemManager& hub) {
    if (!spots.Has("Shrine/Pray")) return;
    const Spot& pray = spots.At("Shrine/Pray");
    // The approach runs back from where one prays, away from the hall.
    const Vec3 back = -pray.Forward();
    const Vec3 across{back.z, 0, -back.x};
    for (int i = 0; i < kLanternsPerRow; ++i)
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 at = pray.position + back * (3 + kLanternSpacing * static_cast<float>(i)) +
                            across * (side * kLanternRowApart) + kUp * kLanternHeight;
            hub.Lights_Midnight.push_back(AddLight(parent,
                                                   fmt::format("Shrine lantern {:02}", hub.Lights_Midnight.size() + 1),
                                                   at, Color::Hex(0xFF8A4A), 5, 0.2f));
        }
}
}  // namespace

void BuildNightLights(SceneObject& townRoot, SystemManager& hub) {
    const Ref<TownSpots> town = townRoot.Get<TownSpots>();
    if (!town) return;
    SceneObject& lights = townRoot.AddChild("Night lights");
    BindWheelLights(townRoot, hub);
    AddPorchLights(lights, town->spots, hub);
    AddShrineLanterns(lights, town->spots, hub);
}

}  // namespace kiramo::TownParts
