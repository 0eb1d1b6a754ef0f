#include "content/town/leisure/fairground_lights.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop.h"
#include "content/props/prop_maker.h"
#include "content/town/leisure/leisure_parts.h"
#include "platform/render/image.h"
#include "platform/render/lamp.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Leisure {

namespace {
using namespace Parts;

/// Over the ground's face, so that the two never share a plane; a path lies kPathRise over the lawn.
constexpr float kPoolLift = 0.05f;
constexpr float kPostPoolRadius = 5.5f, kPostPoolStrength = 0.55f;
constexpr float kBulbSpacing = 0.9f, kBulb = 0.06f;
/// How far a string sags in the middle, for each metre it spans, and at most.
constexpr float kSagPerMetre = 0.045f, kMostSag = 0.7f;
/// Metres beyond which the strings' bulbs are left out.
constexpr float kStringDrawDistance = 60;
/// One bulb in so many along a string sparkles.
constexpr int kSparkleEvery = 4;
const Color kLamplight = Color::Hex(0xFFC98A);
const Color kBulbColors[] = {Color::Hex(0xFFF4D6), Color::Hex(0xFFB3C8), Color::Hex(0xFFE27A), Color::Hex(0xA8E0FF)};

/// A round spot of white that fades from its middle to nothing at its rim.
TexturePtr PoolTexture() {
    constexpr int kSize = 64;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = glm::length(Vec2(x, y) / (kSize - 1.0f) * 2.0f - 1.0f);
            image.At(x, y) = Pixel::From(kWhite.WithAlpha(std::pow(Clamp01(1 - d), 1.6f)));
        }
    return std::make_shared<Texture>(std::move(image), Texture::Edges::Clamp);
}

/// The pools add their light to what lies under them, and only once the sky darkens: by day their colour is black.
MaterialPtr PoolMaterial() {
    if (MaterialPtr made = Materials::Find("Fairground/Light pools")) return made;
    return Materials::Named("Fairground/Light pools", {.color = kWhite,
                                                       .texture = PoolTexture(),
                                                       .shading = Material::Shading::Unlit,
                                                       .blend = Material::Blend::Additive,
                                                       .twoSided = true,
                                                       .nightGlow = kLamplight});
}
}  // namespace

void FairLights::Post(SceneObject& parent, const Vec3& foot, float height) {
    AddLampPost(parent, foot, height);
    Pool(foot, kPostPoolRadius, kPostPoolStrength);
}

void FairLights::Light(SceneObject& parent, const Vec3& at, float range, float radius) {
    Lamp& lamp = parent.AddChild("Light", at).Add<Lamp>();
    lamp.range = range;
    lamp.intensity = 1;
    lamp.haloRadius = 0.25f;
    lamp.afterDark = true;
    Pool({at.x, 0, at.z}, radius, 0.35f);
}

void FairLights::Pool(const Vec3& at, float radius, float strength) {
    const float y = at.y + kPoolLift;
    MeshBuilder pool;
    pool.AddFace({{at.x - radius, y, at.z - radius},
                  {at.x - radius, y, at.z + radius},
                  {at.x + radius, y, at.z + radius},
                  {at.x + radius, y, at.z - radius}});
    pools_.Append(pool.Paint(kBlack.WithAlpha(strength)));
}

void FairLights::String(const std::vector<Vec3>& points) {
    int n = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // A model for each span, so that the scenery's cells take them in and leave out those far off.
        MeshBuilder string;
        const Vec3 from = points[i], to = points[i + 1];
        const float span = glm::length(to - from), sag = std::min(kMostSag, span * kSagPerMetre);
        const int count = std::max(2, static_cast<int>(span / kBulbSpacing));
        const auto at = [&](int k) {
            const float t = static_cast<float>(k) / static_cast<float>(count);
            Vec3 p = glm::mix(from, to, t);
            p.y -= sag * 4 * t * (1 - t);
            return p;
        };
        for (int k = 0; k < count; ++k) {
            string.Append(Props::Rod(at(k), at(k + 1), 0.01f, 3).Paint(Palette::kMetal));
            if (k == 0) continue;
            const Vec3 bulb = at(k) - kUp * (kBulb + 0.02f);
            string.Append(Solids::Sphere(kBulb, 5, 3).Paint(kBulbColors[n % std::size(kBulbColors)]).Move(bulb));
            if (n++ % kSparkleEvery == 0) sparkles_.push_back(bulb);
        }
        strings_.push_back(std::move(string));
    }
}

void FairLights::Finish(SceneObject& parent) {
    SceneObject& pools = parent.AddChild("Light pools");
    pools.Add<Model>(pools_.Build(), PoolMaterial());
    int n = 0;
    for (const MeshBuilder& string : strings_) {
        // Tiny from further off, where their sparkles stand for them.
        SceneObject& object = parent.AddChild(fmt::format("Bulb string {:02}", ++n));
        object.Add<Model>(string.Build(), Props::BulbMaterial()).SetDrawDistance(kStringDrawDistance);
    }
    // The sparkles light nothing: only their halos show.
    SceneObject& sparkles = parent.AddChild("Bulb sparkles");
    for (const Vec3& at : sparkles_) {
        Lamp& sparkle = sparkles.AddChild("Sparkle", at).Add<Lamp>();
        sparkle.color = Color::Hex(0xFFD98A);
        sparkle.range = 0;
        sparkle.haloRadius = 0.3f;
        sparkle.afterDark = true;
    }
    pools_ = {};
    strings_.clear();
    sparkles_.clear();
}

}  // namespace kiramo::Leisure
