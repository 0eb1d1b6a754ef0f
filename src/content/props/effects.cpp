/*
 * Paints small cartoon pictures in code, wraps them in unlit materials and builds a switched-off
 * template object for each effect under a common parent. AddEffectTemplates is the way in: its
 * helpers ask Template for an inactive child, which is stored in the particle manager's slot, and
 * then hang emitters on it or, for the blush, a mesh. The marks' pictures are layered back to
 * front, a larger white shape first and the coloured one over it, with y running upward. One soft
 * puff picture is shared by fire, steam, smoke and the sphere burst, which differ in blend mode,
 * colour and motion.
 */
#include "content/props/effects.h"

#include <cmath>
#include <numbers>

#include "characters/effects/particle_manager.h"
#include "characters/status_companions.h"
#include "content/kits/mesh_builder.h"
#include "content/kits/painter.h"
#include "platform/render/emitter.h"
#include "platform/render/model.h"
#include "world/props/effect_props.h"

namespace kiramo::Props {

namespace {

// The side of the square canvas in pixels. The shapes below are written as plain pixel positions
// for 64, with 32 as the middle, so a change here means rescaling all of those numbers too.
constexpr int kPicture = 64;
/// From a head bone's origin to a hand's width over the crown of the tallest head.
constexpr Vec3 kOverTheHead{0, 0.32f, 0};
constexpr Color kOutline = Color::Hex(0xFFFFFF);
constexpr Color kInk = Color::Hex(0x4A3A48);

MaterialPtr Picture(TexturePtr texture, Material::Blend blend = Material::Blend::Transparent) {
    return Materials::Make(
        {.color = kWhite, .texture = std::move(texture), .shading = Material::Shading::Unlit, .blend = blend});
}

// Samples a heart curve that is 32 units wide and has its tip 17 units below the centre. Dividing
// by 34 puts the tip exactly half of `size` below `center`: with size 52 and a centre at y 30, the
// tip lands at y 4.
std::vector<Vec2> HeartOutline(const Vec2& center, float size) {
    std::vector<Vec2> outline;
    constexpr int kSteps = 48;
    for (int i = 0; i < kSteps; ++i) {
        // `i` stops at 47, one step short of a full turn, so the first point is not repeated at
        // the end of the polygon.
        const float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        // The sine is negative for half of the turn. A whole-numbered exponent keeps std::pow
        // defined there and keeps the sign, which draws the left half of the heart.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back(center + Vec2{x, y} * (size / 34));
    }
    return outline;
}

TexturePtr HeartPicture() {
    const Vec2 c{32, 30};
    // The white heart is larger by 10 in size, which leaves a rim of about 5 pixels round the pink
    // one. It must be drawn first or it would cover the pink.
    return Painter(kPicture, kPicture)
        .Polygon(HeartOutline(c, 62), kOutline)
        .Polygon(HeartOutline(c, 52), Ink::Radial({24, 40}, 34, Color::Hex(0xFF8FB1), Color::Hex(0xF2466E)))
        .Ellipse({22, 42}, {6, 4}, kWhite.WithAlpha(0.8f))
        .ToTexture(Texture::Edges::Clamp);
}

/// The cross of a popping vein: four bent corners round an empty middle.
TexturePtr AngerPicture() {
    Painter painter(kPicture, kPicture);
    const Color red = Color::Hex(0xE8433B);
    // `sign` mirrors one bent corner into the four quarters. All the white strokes go down before
    // any red one, so no corner's outline can paint over a neighbour's red.
    for (const Vec2& sign : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        const Vec2 c{32, 32};
        const std::vector<Vec2> corner{c + sign * Vec2{6, 24}, c + sign * Vec2{7, 8}, c + sign * Vec2{24, 6}};
        painter.Stroke(corner, 13, kOutline);
    }
    for (const Vec2& sign : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        const Vec2 c{32, 32};
        const std::vector<Vec2> corner{c + sign * Vec2{6, 24}, c + sign * Vec2{7, 8}, c + sign * Vec2{24, 6}};
        painter.Stroke(corner, 7, red);
    }
    return painter.ToTexture(Texture::Edges::Clamp);
}

/// A musical note: what a cheerful character hums.
TexturePtr FunPicture() {
    const Color note = Color::Hex(0xFFB627);
    // Head, stem and flag are all laid in white before any of them is laid in yellow. Painted part
    // by part, the stem's white, from x 28 to 40, would cut into the yellow head, which reaches x
    // 32.
    return Painter(kPicture, kPicture)
        .Ellipse({22, 16}, {14, 11}, kOutline)
        .Rectangle({{28, 14}, {40, 58}}, kOutline, 4)
        .Polygon({{34, 60}, {56, 48}, {56, 34}, {34, 44}}, kOutline)
        .Ellipse({22, 16}, {10, 7.5f}, note)
        .Rectangle({{30, 16}, {36, 55}}, note, 2)
        .Polygon({{34, 56}, {52, 46}, {52, 37}, {34, 46}}, note)
        .ToTexture(Texture::Edges::Clamp);
}

TexturePtr FacePicture(bool smile) {
    Painter painter(kPicture, kPicture);
    painter.Circle({32, 32}, 30, kOutline).Circle({32, 32}, 26, smile ? Color::Hex(0xFFD84D) : Color::Hex(0xFF7A4D));
    if (smile) {
        // A curve's middle point pulls it up or down. The eyes have theirs above the ends, which
        // gives happy closed arches, and the mouth has its own below them, which gives a smile;
        // the angry mouth further down is bent the other way.
        painter.Stroke(Painter::Curve({18, 38}, {22, 46}, {26, 38}), 4, kInk)
            .Stroke(Painter::Curve({38, 38}, {42, 46}, {46, 38}), 4, kInk)
            .Stroke(Painter::Curve({18, 24}, {32, 8}, {46, 24}), 5, kInk);
    } else {
        painter.Stroke({{16, 44}, {27, 38}}, 5, kInk)
            .Stroke({{48, 44}, {37, 38}}, 5, kInk)
            .Circle({23, 33}, 3.5f, kInk)
            .Circle({41, 33}, 3.5f, kInk)
            .Stroke(Painter::Curve({20, 16}, {32, 26}, {44, 16}), 5, kInk);
    }
    return painter.ToTexture(Texture::Edges::Clamp);
}

TexturePtr ArrowPicture(bool up) {
    const Color color = up ? Color::Hex(0x3CC46B) : Color::Hex(0x4A8CF0);
    // `grow` pushes the tip, the base and the sides outward by that many pixels. With 3, the tip
    // goes from y 60 to 63 and the base from 4 to 1, so both shapes still fit the canvas.
    auto shape = [&](float grow) {
        std::vector<Vec2> arrow{{32, 60 + grow},       {58 + grow, 32}, {42 + grow, 32}, {42 + grow, 4 - grow},
                                {22 - grow, 4 - grow}, {22 - grow, 32}, {6 - grow, 32}};
        // Mirrors the arrow about the middle of the canvas: the tip at 60 moves to 4. It is done
        // after growing, so the outline stays even in both directions.
        if (!up)
            for (Vec2& p : arrow) p.y = 64 - p.y;
        return arrow;
    };
    return Painter(kPicture, kPicture)
        .Polygon(shape(3), kOutline)
        .Polygon(shape(0), color)
        .ToTexture(Texture::Edges::Clamp);
}

TexturePtr ZPicture() {
    const Color blue = Color::Hex(0x6C8CE0);
    // A single unbroken line: the top bar, the diagonal down to the left, then the bottom bar.
    // Both strokes follow it, the wider white one first.
    const std::vector<Vec2> z{{14, 50}, {50, 50}, {14, 14}, {50, 14}};
    return Painter(kPicture, kPicture).Stroke(z, 14, kOutline).Stroke(z, 8, blue).ToTexture(Texture::Edges::Clamp);
}

/// A four-pointed twinkle.
TexturePtr SparklePicture(const Color& color) {
    return Painter(kPicture, kPicture)
        .Polygon({{32, 62}, {38, 38}, {62, 32}, {38, 26}, {32, 2}, {26, 26}, {2, 32}, {26, 38}}, color)
        .Circle({32, 32}, 7, kWhite)
        .ToTexture(Texture::Edges::Clamp);
}

/// A pink oval with three short strokes: the cartoon blush on one cheek.
TexturePtr BlushPicture() {
    const Color pink = Color::Hex(0xFF7A9C);
    // The canvas is half as high as it is wide, 64 by 32, to match the two-to-one quad that
    // CheekQuad makes. Another ratio would stretch the blush.
    Painter painter(kPicture, kPicture / 2);
    painter.Ellipse({32, 16}, {30, 14}, Ink::Radial({32, 16}, 30, pink.WithAlpha(0.75f), pink.WithAlpha(0)));
    for (const float x : {20.0f, 32.0f, 44.0f}) painter.Stroke({{x + 4, 24}, {x - 3, 9}}, 2.5f, Color::Hex(0xF05A7E));
    return painter.ToTexture(Texture::Edges::Clamp);
}

/// A softly edged dot, for steam, smoke and flame.
TexturePtr PuffPicture() {
    // The fade reaches zero alpha at radius 30, just where the circle ends, so no hard rim shows
    // when puffs overlap.
    return Painter(kPicture, kPicture)
        .Circle({32, 32}, 30, Ink::Radial({32, 32}, 30, kWhite, kWhite.WithAlpha(0)))
        .ToTexture(Texture::Edges::Clamp);
}

SceneObject& Template(SceneObject& parent, const char* name, Ref<SceneObject>& slot) {
    SceneObject& object = parent.AddChild(name);
    // Switched off before the caller hangs anything on it, so emitters and other components are
    // never added to a live template.
    object.SetActive(false);
    slot = object;
    return object;
}

/// A mark over the head: a few pictures at a time that rise a little and fade, for as long as it is shown.
void HeadMark(SceneObject& parent, const char* name, Ref<SceneObject>& slot, TexturePtr picture, float rate = 1.3f) {
    // The emitter sits on a raised child, not on the template itself, so whoever hangs the
    // template can put its origin right on the head bone.
    Emitter& mark = Template(parent, name, slot).AddChild("Mark", kOverTheHead).Add<Emitter>();
    // Particles stay in the emitter's own space, so marks already in the air move along with the
    // head.
    mark.inWorldSpace = false;
    mark.rate = rate;
    // Rate times lifetime stays within this cap: the arrows' 2.5 a second for at most 1.6 seconds
    // makes 4. A higher rate would need a higher cap to have its full effect.
    mark.maxParticles = 4;
    mark.speed = {0.08f, 0.12f};
    mark.spread = 20;
    mark.radius = 0.02f;
    mark.lifetime = {1.4f, 1.6f};
    mark.size = {0.13f, 0.15f};
    mark.sizeOverLife = {0.6f, 1, 1, 0.9f};
    // Starting and ending at zero alpha keeps the pictures from popping in and out.
    mark.colorOverLife = {kWhite.WithAlpha(0), kWhite, kWhite, kWhite.WithAlpha(0)};
    mark.material = Picture(std::move(picture));
}

/// One cheek's quad, for a face that looks along +z, turned out by `yaw` degrees and centred on `at`.
MeshBuilder CheekQuad(const Vec3& at, float yaw) {
    constexpr float kHalfWidth = 0.019f, kHalfHeight = 0.0095f;
    MeshBuilder quad;
    // Clockwise as seen from the front, the viewer's bottom left first.
    quad.AddFace({{kHalfWidth, -kHalfHeight, 0},
                  {kHalfWidth, kHalfHeight, 0},
                  {-kHalfWidth, kHalfHeight, 0},
                  {-kHalfWidth, -kHalfHeight, 0}});
    // Turned while still centred on the origin and only then moved; the other order would swing
    // the cheek round the head.
    quad.Turn({0, yaw, 0}).Move(at);
    return quad;
}

void AddBlush(SceneObject& parent, ParticleManager& manager) {
    SceneObject& blush = Template(parent, "Blush", manager.Blush);
    blush.Add<LoveFaceHot>();
    // A blush fades after a while, and never goes on to whoever the pool hands it to next.
    blush.Add<ParticleRemoverOnActiveFalse>();
    // In face space: beneath the eyes, just before the cheeks' surface.
    constexpr float kCheekX = 0.047f, kCheekY = 0.004f, kCheekZ = 0.094f, kCheekTurn = 28;
    MeshBuilder cheeks = CheekQuad({kCheekX, kCheekY, kCheekZ}, kCheekTurn);
    // The second cheek mirrors the first in both x and yaw, so each turns outward. Joined in one
    // mesh, the two share a single model and material.
    cheeks.Append(CheekQuad({-kCheekX, kCheekY, kCheekZ}, -kCheekTurn));
    Material material{.color = kWhite,
                      .texture = BlushPicture(),
                      .shading = Material::Shading::Unlit,
                      .blend = Material::Blend::Transparent,
                      .twoSided = true};
    // The child's name is the manager's own constant, so a rename there is followed here.
    blush.AddChild(std::string(ParticleManager::kBlushModel)).Add<Model>(cheeks.Build(), Materials::Make(material));
}

void AddSteam(SceneObject& parent, ParticleManager& manager, const TexturePtr& puff) {
    Emitter& steam = Template(parent, "Yuge", manager.Yuge).Add<Emitter>();
    // Six puffs a second that live 1.0 to 1.6 seconds make roughly six to ten in the air at once.
    steam.rate = 6;
    steam.radius = 0.03f;
    steam.speed = {0.08f, 0.16f};
    steam.spread = 10;
    steam.lifetime = {1.0f, 1.6f};
    steam.size = {0.04f, 0.07f};
    steam.sizeOverLife = {0.5f, 1.8f};
    steam.gravity = -0.03f;
    steam.colorOverLife = {kWhite.WithAlpha(0), kWhite.WithAlpha(0.55f), kWhite.WithAlpha(0)};
    steam.material = Picture(puff);
}

void AddFire(SceneObject& parent, ParticleManager& manager, const TexturePtr& puff) {
    Emitter& fire = Template(parent, "Fire", manager.Fire).Add<Emitter>();
    fire.rate = 30;
    fire.radius = 0.2f;
    fire.speed = {0.4f, 0.9f};
    fire.spread = 15;
    fire.lifetime = {0.4f, 0.8f};
    fire.size = {0.15f, 0.3f};
    fire.sizeOverLife = {1, 0.3f};
    fire.colorOverLife = {Color::Hex(0xFFE27A), Color::Hex(0xFF8A3D), Color::Hex(0xE8433B).WithAlpha(0)};
    // Additive blending lets overlapping flames brighten one another; the same puff blended
    // normally is steam.
    fire.material = Picture(puff, Material::Blend::Additive);
}

void AddCharm(SceneObject& parent, ParticleManager& manager) {
    SceneObject& rising = Template(parent, "EffectCharm", manager.EffectCharm);
    // It rises from below the feet: the sparkles trail up through the wearer to above the head.
    rising.Add<EffectAnime>();
    Emitter& charm = rising.Add<Emitter>();
    // Sparkles are born for 1.6 seconds only, about 22 at 14 a second. The last can live another
    // 1.6, so the whole effect needs up to 3.2 seconds to die away.
    charm.loop = false;
    charm.duration = 1.6f;
    charm.rate = 14;
    // The box has no height: the sparkles start on a flat square 0.4 wide and get their height
    // from their speed alone.
    charm.boxSize = {0.4f, 0, 0.4f};
    charm.speed = {0.6f, 1.0f};
    charm.spread = 8;
    charm.lifetime = {1.0f, 1.6f};
    charm.size = {0.08f, 0.13f};
    charm.spin = {-90, 90};
    charm.colorOverLife = {Color::Hex(0xFFE680), Color::Hex(0xFFC53D), Color::Hex(0xFFF2B3).WithAlpha(0)};
    charm.material = Picture(SparklePicture(kWhite), Material::Blend::Additive);
}

void AddBursts(SceneObject& parent, ParticleManager& manager, const TexturePtr& puff) {
    Emitter& spark = Template(parent, "AttackSpark", manager.AttackSpark).Add<Emitter>();
    spark.loop = false;
    // No steady stream: all the particles come from the single burst at time 0. The other one-shot
    // emitters here work the same way.
    spark.rate = 0;
    spark.bursts = {{0, 8}};
    spark.spread = 180;
    spark.speed = {1.5f, 3};
    spark.drag = 6;
    spark.lifetime = {0.2f, 0.35f};
    spark.size = {0.08f, 0.16f};
    spark.spin = {-180, 180};
    spark.colorOverLife = {Color::Hex(0xFFF6B0), Color::Hex(0xFFB627).WithAlpha(0)};
    spark.material = Picture(SparklePicture(kWhite), Material::Blend::Additive);

    Emitter& sphere = Template(parent, "SphereEffect", manager.SphereEffect).Add<Emitter>();
    sphere.loop = false;
    sphere.rate = 0;
    sphere.bursts = {{0, 24}};
    sphere.spread = 180;
    // The narrow range of speeds keeps the 24 puffs at nearly the same distance from the middle,
    // so they read as a swelling ball.
    sphere.speed = {1.2f, 1.6f};
    sphere.drag = 3;
    sphere.lifetime = {0.5f, 0.7f};
    sphere.size = {0.12f, 0.18f};
    sphere.colorOverLife = {Color::Hex(0xBFE9FF), Color::Hex(0x7FCBFF).WithAlpha(0)};
    sphere.material = Picture(puff, Material::Blend::Additive);

    SceneObject& smoke = Template(parent, "SparkSmoke1", manager.SparkSmoke1);
    Emitter& puffs = smoke.Add<Emitter>();
    puffs.loop = false;
    puffs.rate = 0;
    puffs.bursts = {{0, 5}};
    puffs.direction = {0, 0, 1};
    puffs.spread = 35;
    puffs.speed = {0.3f, 0.6f};
    puffs.drag = 2;
    puffs.lifetime = {0.5f, 0.9f};
    puffs.size = {0.06f, 0.12f};
    puffs.sizeOverLife = {0.6f, 1.6f};
    puffs.colorOverLife = {Color::Hex(0xD0D0D0).WithAlpha(0.7f), Color::Hex(0xB0B0B0).WithAlpha(0)};
    puffs.material = Picture(puff);
    // The sparks need an emitter of their own because they glow additively and last at most 0.2
    // seconds, while the smoke blends normally and lingers for up to 0.9. Both are thrown along
    // +z.
    Emitter& sparks = smoke.AddChild("Sparks").Add<Emitter>();
    sparks.loop = false;
    sparks.rate = 0;
    sparks.bursts = {{0, 4}};
    sparks.direction = {0, 0, 1};
    sparks.spread = 50;
    sparks.speed = {1, 2};
    sparks.lifetime = {0.1f, 0.2f};
    sparks.size = {0.03f, 0.05f};
    sparks.colorOverLife = {Color::Hex(0xFFF2A0), Color::Hex(0xFFB627).WithAlpha(0)};
    sparks.material = Picture(puff, Material::Blend::Additive);

    // Showers of water are not shown on anyone: the slot stays empty.
}

}  // namespace

MaterialPtr PuffMaterial() {
    // The picture is painted again on every call, so a caller with many uses should keep the
    // material it gets.
    return Picture(PuffPicture());
}

MaterialPtr FlameMaterial() {
    return Picture(PuffPicture(), Material::Blend::Additive);
}

void AddEffectTemplates(SceneObject& parent, ParticleManager& manager) {
    // Painted once and handed to the three helpers that use it. Each helper fills slots of its
    // own, so their order does not matter.
    const TexturePtr puff = PuffPicture();
    HeadMark(parent, "Heart", manager.Heart, HeartPicture());
    HeadMark(parent, "Anger", manager.Anger, AngerPicture(), 1.8f);
    HeadMark(parent, "Fun", manager.Fun, FunPicture());
    HeadMark(parent, "ArrowUp", manager.ArrowUp, ArrowPicture(true), 2.5f);
    HeadMark(parent, "ArrowDown", manager.ArrowDown, ArrowPicture(false), 2.5f);
    HeadMark(parent, "MarkFaceSmile", manager.MarkFaceSmile, FacePicture(true), 1.5f);
    HeadMark(parent, "MarkFaceAngry", manager.MarkFaceAngry, FacePicture(false), 1.5f);
    HeadMark(parent, "ZZZ", manager.ZZZ, ZPicture(), 1);
    AddFire(parent, manager, puff);
    AddBlush(parent, manager);
    AddSteam(parent, manager, puff);
    AddCharm(parent, manager);
    AddBursts(parent, manager, puff);
}

}  // namespace kiramo::Props
