/*
 * Draws small scenes and checks the colours of chosen pixels. A test sets up cubes, lamps and
 * settings, then Shoot runs the engine and stores a picture, which At reads at a point in the
 * world and AtPixel at a pixel; Middle takes a new shot by itself. A change shows from the next
 * shot on, so the order of changes, shots and readings matters. Many tests first take the colour
 * of the lit or dark floor and judge later ones against it.
 */
#include "content/kits/painter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/atmosphere.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/emitter.h"
#include "platform/render/lamp.h"
#include "platform/render/polyline.h"
#include "platform/render/static_group.h"
#include "platform/render/sun.h"
#include "platform/scene/scenes.h"
#include "scenery.h"

namespace kiramo {
namespace {

using Blend = Material::Blend;
using testing::Not;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Color kNightSun = Color::Hex(0x555F68), kNightTint = Color::Hex(0x1C1C31);

auto Is(const Color& color, float tolerance = 0.03f) {
    return IsNear(Vec3{color.r, color.g, color.b}, tolerance);
}

// Without shading a material comes out in its own colour, so the expected mixes can be worked out
// by hand.
MaterialPtr Unlit(const Color& color, Blend blend = Blend::Opaque) {
    return Materials::Make({.color = color, .shading = Material::Shading::Unlit, .blend = blend});
}

/// A camera at the origin that looks north at a black background.
class Pictures : public DrawingTest {
protected:
    Pictures() { camera.background = Camera::Background::Color; }

    void Shoot() {
        RunFrames();
        picture = engine->Capture();
    }
    Vec3 AtPixel(int x, int y) const {
        const Color color = picture.At(x, y).ToColor();
        return {color.r, color.g, color.b};
    }
    /// The colour, in the last picture, of where a point in the world is.
    Vec3 At(const Vec3& point) const {
        // Projects with the camera as it stands now, so after moving it a new shot is needed
        // first. The point must be in view, and the pixel shows whatever is nearest along the same
        // ray.
        const Vec3 onScreen = camera.WorldToScreen(point);
        return AtPixel(static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
    }
    Vec3 Middle() {
        Shoot();
        return AtPixel(picture.Width() / 2, picture.Height() / 2);
    }
    /// A white floor at height 0, seen from above and from the south.
    void LookAtFloor() {
        AddCube({0, -0.5f, 0}, {}, {60, 1, 60}).Object().Add<Collider>(BoxShape{{60, 1, 60}});
        // From 10 up and 10 south, tilted down by 45 degrees, the camera looks straight at the
        // origin, so Middle() reads the floor at (0, 0, 0).
        camera.GetTransform().SetPose({0, 10, -10}, FromEuler(45, 0, 0));
    }
    /// The floor at night, unlit; its colour in the middle.
    Vec3 LookAtFloorAtNight() {
        LookAtFloor();
        sun.color = kNightSun;
        air.skyTint = kNightTint;
        return Middle();
    }
    Lamp& AddLamp(const Vec3& at, bool indoors) {
        Lamp& lamp = SceneObject::Create("Lamp", at).Add<Lamp>();
        lamp.range = 8;
        lamp.indoors = indoors;
        return lamp;
    }

    Camera& camera = AddCamera();
    // Stands before `air`, which is added to this same object. The sun shines down at 45 degrees
    // along +x, so a thing at height h throws its shadow h further that way.
    Sun& sun = SceneObject::Create("Sun", {}, FromEuler(45, 90, 0)).Add<Sun>();
    Atmosphere& air = sun.Object().Add<Atmosphere>();
    Image picture;
};

TEST_F(Pictures, ThingsAreWhereTheCameraSaysAndTheNearerHidesTheFarther) {
    AddCube({3, 2, 8}, Unlit(kRed));
    AddCube({0, 0, 20}, Unlit(kGreen), {30, 15, 1});
    AddCube({-3, -2, 30}, Unlit(kBlue));
    Shoot();
    EXPECT_THAT(At({3, 2, 8}), Is(kRed));
    EXPECT_THAT(At({-3, -2, 30}), Is(kGreen));
    EXPECT_THAT(AtPixel(5, 5), Is(kBlack));
}

TEST_F(Pictures, ABallHasTwoTonesWithATintedShade) {
    SceneObject::Create("Ball", {0, 0, 4}).Add<Model>(Solids::Sphere(1, 24, 16).Build());
    // The sun now shines level along +x and lights the left side of the ball. Two points on each
    // side must match, as flat tones do.
    sun.GetTransform().SetEuler({0, 90, 0});
    Shoot();
    for (const float x : {-0.8f, -0.25f}) EXPECT_THAT(At({x, 0, 3.4f}), Is(kWhite, 0.17f));
    const Vec3 shade = At({0.1f, 0, 3});
    EXPECT_THAT(At({0.7f, 0, 3.4f}), IsNear(shade, 0.06f));
    EXPECT_LT(shade.r, 0.8f);
    EXPECT_GT(shade.b, shade.r + 0.08f);
}

TEST_F(Pictures, EachPropertyOfAMaterialShows) {
    // The lower left quarter is red, the lower right green and the upper half clear. The point
    // read below is a quarter in from the lower left corner of the face, so an offset of 0.5
    // sideways reads green, and one of 0.5 upwards reads the clear part, where CutOut lets the
    // blue background through.
    const TexturePtr halves =
        Painter(64, 64).Rectangle({{0, 0}, {32, 32}}, kRed).Rectangle({{32, 0}, {64, 32}}, kGreen).ToTexture();
    const std::tuple<const char*, Material, Color> cases[] = {
        {"texture", {.texture = halves}, kRed},
        {"offset", {.texture = halves, .textureOffset{0.5f, 0}}, kGreen},
        {"cut out", {.texture = halves, .textureOffset{0, 0.5f}, .blend = Blend::CutOut}, kBlue},
        {"hue", {.color = kRed, .recolor{{.hue = 120}}}, kGreen},
        {"saturation", {.color{0.9f, 0, 0}, .recolor{{.saturation = 0}}}, {0.3f, 0.3f, 0.3f}},
        {"value", {.color{0.4f, 0.2f, 0}, .recolor{{.value = 2}}}, {0.8f, 0.4f, 0}},
        {"transparent", {.color = kRed.WithAlpha(0.25f), .blend = Blend::Transparent}, {0.25f, 0, 0.75f}},
        {"additive", {.color = kRed.WithAlpha(0.5f), .blend = Blend::Additive}, {0.5f, 0, 1}},
    };
    camera.backgroundColor = kBlue;
    const MaterialPtr shared = Materials::Make({});
    AddCube({0, 0, 3}, shared);
    for (const auto& [what, material, expected] : cases) {
        *shared = material;
        // Has to follow the copy, which overwrites the shading too. The cube holds the same
        // material, so it shows the change without being given it again.
        shared->shading = Material::Shading::Unlit;
        Shoot();
        EXPECT_THAT(At({-0.25f, -0.25f, 2.5f}), Is(expected)) << what;
    }
}

TEST_F(Pictures, ANamedMaterialKeepsItsChangesAcrossScenesAndASwapTouchesOneModel) {
    KeepAcrossScenes(camera.Object());
    Scenes::Register("Room", [] {
        // On the second load the name is already known, so the material comes back with the green
        // it was given and the red is not used.
        const MaterialPtr cloth = Materials::Named("Cloth", *Unlit(kRed));
        Clone(AddCube({-2, 0, 5}, cloth).Object(), {2, 0, 5}, {}).Get<Model>()->SetMaterial(Unlit(kBlue));
    });
    Scenes::Load("Room");
    RunFrames();
    Materials::Find("Cloth")->color = kGreen;
    Scenes::Load("Room");
    Shoot();
    EXPECT_THAT(At({-2, 0, 5}), Is(kGreen));
    EXPECT_THAT(At({2, 0, 5}), Is(kBlue));
}

TEST_F(Pictures, TransparentThingsAreSortedAndBacksShowOnlyWhenTwoSided) {
    // Added from near to far, so blending in the order of adding would be wrong. Sorted, half red
    // over half green gives 0.5 red and 0.5 * 0.5 = 0.25 green.
    AddCube({0, 0, 3}, Unlit(kRed.WithAlpha(0.5f), Blend::Transparent));
    AddCube({0, 0, 6}, Unlit(kGreen.WithAlpha(0.5f), Blend::Transparent));
    // The camera is inside this cube and sees the backs of its faces. Once they are drawn, blue
    // comes through both layers at 0.5 * 0.5 = 0.25.
    const MaterialPtr around = AddCube({}, Unlit(kBlue), Vec3{40}).GetMaterial();
    EXPECT_THAT(Middle(), Is({0.5f, 0.25f, 0}));
    around->twoSided = true;
    EXPECT_THAT(Middle(), Is({0.5f, 0.25f, 0.25f}));
}

TEST_F(Pictures, MergingChangesNothingThatIsSeenEvenOfMirroredModels) {
    SceneObject& group = SceneObject::Create("Group", {1, 0, 6}, FromEuler(0, 30, 0));  // All in one cell.
    const MeshPtr mesh =
        Solids::Sphere(0.6f).Move({0.5f, 1, 0}).SetSection(1).Append(Solids::Cuboid(Vec3{1}).Paint(kRed)).Build();
    const std::vector materials{MaterialPtr{}, Materials::Make({.color = kGreen})};
    group.AddChild("Plain", {2, 0, 0}).Add<Model>(mesh, materials);
    // A negative scale turns the winding of the triangles round, so merging has to make up for it
    // or the model would show its inside.
    group.AddChild("Mirrored", {0.3f, -1, -1}).Add<Model>(mesh, materials).GetTransform().SetLocalScale({-1, 2, 1});
    Shoot();
    const Image apart = picture;
    group.Add<StaticGroup>();
    Shoot();

    // One call for each of the two materials, which shows that the models were merged.
    ASSERT_EQ(Graphics::FrameStats().drawCalls, 2);
    int different = 0;
    for (int i = 0; i < apart.Width() * apart.Height(); ++i)
        different += std::abs(apart.Data()[i].r + apart.Data()[i].g - picture.Data()[i].r - picture.Data()[i].g) > 4;
    EXPECT_LT(different, 50);
}

TEST_F(Pictures, WhatHasBeenDrawnLeavesItsPixelsAndVerticesToTheDriverAndLooksTheSameAfter) {
    const TexturePtr sent = Painter(8, 4, kRed).ToTexture();
    const auto kept = std::make_shared<Texture>(Image(8, 4, kGreen));
    // Has to come before the first shot, as drawing is what drops the pixels of the other texture.
    kept->KeepPicture();
    SceneObject& group = SceneObject::Create("Group", {1.5f, 0, 6});  // All in one cell.
    group.AddChild("Sent", {-1, 0, 0}).Add<Model>(Solids::Cuboid(Vec3{1}).Build(), Unlit(kWhite));
    group.AddChild("Kept", {1, 0, 0}).Add<Model>(Solids::Cuboid(Vec3{1}).Build(), Unlit(kWhite));
    group.FindChild("Sent")->Get<Model>()->GetMaterial()->texture = sent;
    group.FindChild("Kept")->Get<Model>()->GetMaterial()->texture = kept;
    group.Add<StaticGroup>();
    Shoot();
    const Image first = picture;
    EXPECT_THAT(At({0.5f, 0, 5.5f}), Is(kRed));
    EXPECT_THAT(At({2.5f, 0, 5.5f}), Is(kGreen));

    EXPECT_EQ(sent->Picture().Width(), 0);
    EXPECT_EQ(sent->Width(), 8);
    EXPECT_EQ(sent->Height(), 4);
    EXPECT_EQ(kept->Picture(), Image(8, 4, kGreen));
    const StaticGroup::Batch& batch = group.Get<StaticGroup>()->Batches().at(0);
    EXPECT_TRUE(batch.mesh->vertices.empty() && batch.mesh->indices.empty());
    EXPECT_EQ(batch.mesh->vertices.capacity() + batch.mesh->indices.capacity(), 0u) << "their memory is freed too";
    EXPECT_EQ(batch.mesh->SectionCount(), 2) << "one for each material";

    // The merged vertices and the red pixels are no longer in memory, so an equal picture has to
    // come from the driver's copies.
    Shoot();
    EXPECT_EQ(picture, first);
    const auto edited = std::make_shared<Texture>(Image(2, 2, kBlue));
    AddCube({0, 2, 6}, Unlit(kWhite)).GetMaterial()->texture = edited;
    Shoot();
    EXPECT_THROW(edited->Edit(), std::logic_error) << "its pixels are gone";
}

/// The most that any channel of any pixel differs by, in 255ths; past 255 where the sizes differ.
int WorstDifference(const Image& a, const Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return 256;
    int worst = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Pixel p = a.At(x, y), q = b.At(x, y);
            worst =
                std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        }
    return worst;
}

TEST_F(Pictures, APictureOfTwoColoursAndTheirMixesDrawsAsPaintedAndComesBackWhole) {
    // A board and a half-covering wash over part of it, as a sign's text is laid on its board; and one of three
    // colours.
    Painter board(64, 64, kBlue);
    // Half red over blue gives (0.5, 0, 0.5), so a pixel can be told by its share between two
    // colours. The other picture has solid blue, green and red, which no such share can tell, and
    // gets no tones.
    board.Rectangle({{32, 0}, {64, 64}}, kRed.WithAlpha(0.5f));
    const Image painted = board.Picture();
    const TexturePtr twoTones = board.ToTexture();
    const TexturePtr threeColors =
        Painter(64, 64, kBlue).Rectangle({{32, 0}, {64, 64}}, kGreen).Rectangle({{32, 32}, {64, 64}}, kRed).ToTexture();
    EXPECT_EQ(twoTones->Tones().shares.size(), 64u * 64) << "it waits for the driver as one share a pixel";
    EXPECT_EQ(twoTones->Width(), 64);
    EXPECT_TRUE(threeColors->Tones().IsEmpty());
    const MaterialPtr material = Unlit(kWhite);
    AddCube({0, 0, 3}, material);
    const std::tuple<TexturePtr, Vec3, Color> cases[] = {
        {twoTones, {-0.25f, -0.25f, 2.5f}, kBlue},   {twoTones, {0.25f, -0.25f, 2.5f}, {0.5f, 0, 0.5f}},
        {threeColors, {-0.25f, 0.25f, 2.5f}, kBlue}, {threeColors, {0.25f, -0.25f, 2.5f}, kGreen},
        {threeColors, {0.25f, 0.25f, 2.5f}, kRed},
    };
    for (const auto& [texture, point, expected] : cases) {
        material->texture = texture;
        Shoot();
        EXPECT_THAT(At(point), Is(expected)) << (texture == twoTones ? "two tones" : "three colours");
    }

    EXPECT_EQ(twoTones->Picture().Width(), 0);
    // The test still holds the texture when the run ends, so its pixels have to come back from the
    // driver. After being kept as shares, a channel may be off by 1.
    Restart();
    EXPECT_LE(WorstDifference(twoTones->Picture(), painted), 1)
        << "a texture that outlives its run has its own pixels back, not the shares it was kept as";
    EXPECT_LE(WorstDifference(Texture(painted).Picture(), painted), 1) << "read before it is drawn";
}

TEST_F(Pictures, APictureThatHasGoneToTheDriverCanStillBePaintedOverAndGrownAndComesBackWhole) {
    // As the screen's atlas is: in colours, without mipmaps; and one kept as two tones, which comes back in colours.
    const auto page = std::make_shared<Texture>(Image(2, 2, kRed), Texture::Edges::Clamp, Texture::Mipmaps::No);
    Painter board(64, 64, kBlue);
    board.Rectangle({{32, 0}, {64, 64}}, kRed.WithAlpha(0.5f));
    const auto toned = std::make_shared<Texture>(board.Picture());
    ASSERT_FALSE(toned->Tones().IsEmpty());
    const MaterialPtr material = Unlit(kWhite);
    AddCube({0, 0, 3}, material);
    const Vec3 lowLeft{-0.25f, -0.25f, 2.5f}, lowRight{0.25f, -0.25f, 2.5f}, highLeft{-0.25f, 0.25f, 2.5f},
        highRight{0.25f, 0.25f, 2.5f};

    material->texture = page;
    Shoot();
    page->PaintOver({1, 0}, Image(1, 2, kGreen));
    Shoot();
    EXPECT_THAT(At(lowLeft), Is(kRed));
    EXPECT_THAT(At(lowRight), Is(kGreen));
    // The old rows stay at the bottom. Of four rows the lower two are still red and green and the
    // upper two become blue, so the old picture now fills the lower half of the face.
    page->GrowTo({2, 4});
    page->PaintOver({0, 2}, Image(2, 2, kBlue));
    Shoot();
    EXPECT_THAT(At(lowLeft), Is(kRed));
    EXPECT_THAT(At(lowRight), Is(kGreen));
    EXPECT_THAT(At(highLeft), Is(kBlue));
    EXPECT_THAT(At(highRight), Is(kBlue));
    EXPECT_EQ(page->Picture().Width(), 0) << "the driver holds the only copy";

    material->texture = toned;
    Shoot();
    // Covers the upper left quarter; the mix at the lower right must survive the change from tones
    // to colours.
    toned->PaintOver({0, 32}, Image(32, 32, kGreen));
    Shoot();
    EXPECT_THAT(At(lowLeft), Is(kBlue));
    EXPECT_THAT(At(lowRight), Is({0.5f, 0, 0.5f}));
    EXPECT_THAT(At(highLeft), Is(kGreen));

    page->PaintOver({1, 3}, Image(1, 1, kWhite));  // Waits for the next drawing, which never comes in this run.
    // What comes back has to include the white pixel that was still waiting, at (1, 3).
    Restart();
    Image whole(2, 4, kBlue);
    whole.At(0, 0) = whole.At(0, 1) = Pixel::From(kRed);
    whole.At(1, 0) = whole.At(1, 1) = Pixel::From(kGreen);
    whole.At(1, 3) = Pixel::From(kWhite);
    EXPECT_EQ(page->Picture(), whole);
    Image repainted = board.Picture();
    repainted.Paste({0, 32}, Image(32, 32, kGreen));
    EXPECT_LE(WorstDifference(toned->Picture(), repainted), 1);
}

TEST_F(Pictures, ABuildingsInsidesShowOnlyWhileTheCameraIsInsideItMergedOrNot) {
    // Reaches from z = -2 to z = 10, so the camera is inside at the origin and half a unit outside
    // at z = -2.5.
    const Box building = Box::Around({0, 0, 4}, Vec3{6, 4, 12});
    Model& loose = AddCube({-1, 0, 6}, Unlit(kRed));
    SceneObject& group = SceneObject::Create("Group");
    group.Add<StaticGroup>();
    Model& merged = group.AddChild("Desk", {1, 0, 6}).Add<Model>(Solids::Cuboid(Vec3{1}).Build(), Unlit(kGreen));
    for (Model* inside : {&loose, &merged}) inside->ShowOnlyFrom(building);
    Shoot();
    EXPECT_THAT(At({-1, 0, 6}), Is(kRed));
    EXPECT_THAT(At({1, 0, 6}), Is(kGreen));
    // From the doorstep outside, looking in at the same things: nothing of them is drawn.
    camera.GetTransform().SetPosition({0, 0, -2.5f});
    Shoot();
    EXPECT_THAT(At({-1, 0, 6}), Is(kBlack));
    EXPECT_THAT(At({1, 0, 6}), Is(kBlack));
    EXPECT_EQ(Graphics::FrameStats().triangles, 0);
}

TEST_F(Pictures, BonesAndBlendShapesMoveOneModelsVertices) {
    SkinnedModel& body = AddSkinnedCube({0, 0, 8}, Unlit(kRed));
    const auto rise = [](const Vertex&) { return Vec3{0, 4, 0}; };
    // Equal shares make half each, so a bone moved by 6 carries the vertices by 3. The clone has
    // bones of its own and stays at (0, 0, 8).
    const auto halfAndHalf = [](const Vec3&) { return std::vector<MeshBuilder::BoneShare>{{0, 1}, {1, 1}}; };
    body.SetMesh(Solids::Cuboid(Vec3{1}).Bind(halfAndHalf).AddShape("Rise", rise).Build());
    Clone(body.Object());
    body.Bones()[1]->Move({6, 0, 0});
    Shoot();
    EXPECT_THAT(At({3, 0, 8}), Is(kRed));

    // Half of a rise of 4 lifts the body by 2, while the clone stays down.
    body.SetShapeWeight(body.FindShape("Rise"), 50);
    Shoot();
    EXPECT_THAT(At({3, 0, 8}), Is(kBlack));
    EXPECT_THAT(At({3, 2, 8}), Is(kRed));
    EXPECT_THAT(At({0, 0, 8}), Is(kRed));
    const MeshPtr shaped = body.ShapedMesh();
    // Setting the weight it already has must not build a new mesh, so the same pointer comes back.
    body.SetShapeWeight(0, 50);
    EXPECT_EQ(body.ShapedMesh(), shaped);

    // The driver draws a shape with the indices and skin of the mesh at rest, also of one never drawn at rest.
    SkinnedModel& risen = AddSkinnedCube({-3, 0, 8}, Unlit(kGreen));
    risen.SetMesh(Solids::Cuboid(Vec3{0.8f}).Bind(halfAndHalf).AddShape("Rise", rise).Build());
    risen.SetShapeWeight(0, 50);
    risen.Bones()[1]->Move({0, 0, -6});
    Shoot();
    EXPECT_THAT(At({-3, 2, 5}), Is(kGreen));
    EXPECT_THAT(At({-3, 0, 5}), Is(kBlack));
    EXPECT_THAT(At({3, 2, 8}), Is(kRed));
}

TEST_F(Pictures, TheSkyGoesFromBlueThroughSunsetToNightAndFarThingsMeltIntoIt) {
    camera.background = Camera::Background::Sky;
    camera.farClip = 100;
    const Vec3 day = Middle();
    EXPECT_GT(day.b, 0.9f);
    EXPECT_GT(day.b, day.r);
    air.skyTint = Color::Hex(0x7F3C46);
    const Vec3 sunset = Middle();
    EXPECT_GT(sunset.r, sunset.b + 0.3f);

    // The front is at 99.85 with a far clip of 100, where the blue must have given way to the
    // sky's colour.
    Model& wall = AddCube({0, 0, 99.9f}, Unlit(kBlue), {4, 4, 0.1f});
    EXPECT_THAT(Middle(), IsNear(sunset, 0.03f));
    EXPECT_EQ(Graphics::FrameStats().drawCalls, 1);
    wall.SetEnabled(false);
    air.skyTint = kNightTint;
    EXPECT_LT(Middle().g, 0.35f);
}

TEST_F(Pictures, FogIsLinearAndASceneStillLoadingBringsNone) {
    AddCube({0, 0, 18}, Unlit(kRed));
    // This fog ends at 1 and would swallow the cube, so a cube that stays red shows that the held
    // scene has no say yet.
    Scenes::Register("Foggy", [] { SceneObject::Create("Air").Add<Atmosphere>().fog = {.on = true, .end = 1}; });
    Scenes::LoadInBackground("Foggy")->held = true;
    RunFrames(3);
    EXPECT_THAT(Middle(), Is(kRed));
    // The near face is at 18 - 0.5 = 17.5, a quarter of the way to 70, so a quarter of the colour
    // is fog.
    air.fog = {.on = true, .color = kBlue, .end = 70};
    EXPECT_THAT(Middle(), Is({0.75f, 0, 0.25f}));
}

TEST_F(Pictures, AtNightWindowsGlowAndLampsLightTheirRangeOrCone) {
    LookAtFloor();
    AddCube({-8, 0, 5}, Materials::Make({.color = kBlue, .nightGlow = kRed}));
    Shoot();
    EXPECT_LT(At({-8, 0.5f, 5}).r, 0.05f);

    sun.color = kNightSun;
    air.skyTint = kNightTint;
    const Vec3 dark = Middle();
    EXPECT_LT(dark.r, 0.45f);
    EXPECT_THAT(At({-8, 0.5f, 5}), Is(kRed));

    // These far lamps are added first, so the near one has to be picked out from among them.
    for (int far = 0; far < 20; ++far) SceneObject::Create("Far", {far, 3, 40}).Add<Lamp>();
    Lamp& lamp = SceneObject::Create("Lamp", {0, 3, 0}, FromEuler(90, 0, 0)).Add<Lamp>();
    // From 3 up, the floor 3 to the side is about 4.2 away and lit; 8 to the side is about 8.5
    // away, past the range.
    lamp.range = 8;
    const Vec3 lit = Middle();
    EXPECT_GT(lit.r, std::max(0.8f, lit.b + 0.2f));
    EXPECT_GT(At({3, 0, 0}).r, dark.r + 0.2f);
    EXPECT_THAT(At({8, 0, 0}), IsNear(dark, 0.02f));
    // 30 degrees to each side cover 3 * tan(30), about 1.7, on the floor: straight below stays lit
    // and 3 to the side falls outside.
    lamp.coneAngle = 60;
    EXPECT_THAT(Middle(), IsNear(lit, 0.02f));
    EXPECT_THAT(At({3, 0, 0}), IsNear(dark, 0.02f));
}

TEST_F(Pictures, ALampOverAFloorLightsNothingInTheStoreyBeneath) {
    LookAtFloor();
    sun.color = kNightSun;
    air.skyTint = kNightTint;
    const Vec3 dark = Middle();
    AddCube({3, 1.5f, 0}, {}, Vec3{1});  // A box that stands up through the floor over the ground.
    Lamp& lamp = SceneObject::Create("Lamp", {0, 3, 0}).Add<Lamp>();
    lamp.range = 8;
    // The light stops 2 below the lamp, at height 1, so the ground stays dark while the top of the
    // box, at 2, is lit. With 4 it reaches down to -1 and takes in the ground.
    lamp.floorBelow = 2;
    EXPECT_THAT(Middle(), IsNear(dark, 0.02f));
    EXPECT_GT(At({3, 2, 0}).r, dark.r + 0.2f);
    lamp.floorBelow = 4;
    EXPECT_GT(Middle().r, dark.r + 0.2f);
}

TEST_F(Pictures, ALampIndoorsLightsTheInsideAndThePeopleButNotTheStreetBeyondTheWalls) {
    const Vec3 dark = LookAtFloorAtNight();
    AddCube({3, 0.5f, 0}, Materials::Make({.color = kWhite, .shading = Material::Shading::Interior}));
    AddCube({-3, 0.5f, 0}, Materials::Make({.color = kWhite, .shading = Material::Shading::Figure}));
    // The floor is in range too, but has neither Interior nor Figure shading, so a lamp indoors
    // leaves it dark.
    Lamp& lamp = AddLamp({0, 3, 0}, true);
    EXPECT_THAT(Middle(), IsNear(dark, 0.02f));
    EXPECT_GT(At({3, 1, 0}).r, dark.r + 0.2f);
    EXPECT_GT(At({-3, 1, 0}).r, dark.r + 0.2f);
    lamp.indoors = false;
    EXPECT_GT(Middle().r, dark.r + 0.2f);
}

TEST_F(Pictures, AcrossABigFloorUnderLampsOutdoorsAndInEachSpotIsLitOnlyByTheOutdoorLampsThatReachIt) {
    const Vec3 dark = LookAtFloorAtNight();
    AddLamp({-6, 3, 0}, false);
    AddLamp({-6, 3, 14}, false);
    AddLamp({6, 3, 0}, true);
    // With lamps 3 up and a range of 8, (1.5, 0, 0) is about 8.1 from the first and 5.4 from the
    // one indoors. (-6, 0, 7) is about 7.6 from both outdoor lamps, where their light has all but
    // faded.
    Shoot();
    EXPECT_GT(At({-6, 0, 0}).r, dark.r + 0.2f);
    EXPECT_GT(At({-6, 0, 14}).r, dark.r + 0.2f);
    // Reached by the lamp indoors alone, though the first lamp reaches close by.
    EXPECT_THAT(At({1.5f, 0, 0}), IsNear(dark, 0.02f));
    EXPECT_THAT(At({6, 0, 0}), IsNear(dark, 0.02f));
    EXPECT_THAT(At({-6, 0, 7}), IsNear(dark, 0.02f));
}

TEST_F(Pictures, ByDayARoomsLampLightsTheShadeAndAStreetLampIsOff) {
    LookAtFloor();
    sun.GetTransform().SetEuler({-10, 90, 0});  // Low and from below the floor's edge: the floor is in the shade.
    const Vec3 shade = Middle();
    Lamp& lamp = SceneObject::Create("Lamp", {0, 3, 0}).Add<Lamp>();
    lamp.range = 8;
    lamp.haloRadius = 1;
    EXPECT_GT(Middle().r, shade.r + 0.1f);
    lamp.afterDark = true;
    EXPECT_THAT(Middle(), IsNear(shade, 0.01f));
    // The ray through the lamp goes on to the shaded floor behind it, so a halo would stand out
    // against that.
    EXPECT_THAT(At({0, 3, 0}), IsNear(shade, 0.01f));  // Nor does its halo show.

    sun.color = kNightSun;
    air.skyTint = kNightTint;
    EXPECT_GT(Middle().r, shade.r + 0.1f);
}

TEST_F(Pictures, SunShadowsFallFromOutOfViewLeaveNoStripesAndStandStill) {
    LookAtFloor();
    // Coming down at 45 degrees along +x, the shadow from (-20, 20) lands at the origin, in the
    // middle of the picture, though the cube itself is outside it.
    const Model& caster = AddCube({-20, 20, 0}, {}, Vec3{2});
    const Vec3 lit = Middle();
    sun.castsShadows = true;
    EXPECT_LT(Middle().r, lit.r - 0.15f);
    EXPECT_FALSE(caster.IsShown());
    // The shadow covers z from -1 to 1, so this whole row is lit, and a dark spot would be the
    // floor wrongly shading itself.
    for (float x = -6; x < 6; x += 0.01f) ASSERT_THAT(At({x, 0, -3}), IsNear(lit, 0.01f));

    // Zoomed in on an edge, with the camera moved by less than the map's grain each time.
    camera.fieldOfView = 4;
    std::vector<float> darkness;
    for (int step = 0; step < 4; ++step) {
        // From 10 up and z = -9 the camera looks at z = 1, right at the shadow's edge.
        camera.GetTransform().SetPosition({0, 10, -9 + step * 0.009f});
        Shoot();
        darkness.push_back(0);
        // Adds up the darkness across a strip 0.4 wide around the edge. If the sum stays within
        // 0.001 from shot to shot, the edge has not crawled with the camera.
        for (float z = 0.8f; z < 1.2f; z += 0.002f) darkness.back() += (lit.r - At({0, 0, z}).r) * 0.002f;
    }
    EXPECT_GT(darkness[0], 0.02f);
    EXPECT_THAT(darkness, testing::Each(testing::FloatNear(darkness[0], 0.001f)));
}

TEST_F(Pictures, TheShadowOfStillSceneryGoesWithItWhenItIsMovedOrSwitchedOff) {
    LookAtFloor();
    const Vec3 lit = Middle();
    SceneObject& group = SceneObject::Create("Scenery");
    group.Add<StaticGroup>();
    // It is 2 high with its right side at x = -1, so the shadow reaches x = 1 and covers the
    // origin.
    SceneObject& wall = AddCube({-2, 1, 0}, {}, Vec3{2}).Object();
    wall.SetParent(group);
    sun.castsShadows = true;
    Shoot();
    EXPECT_LT(At({0, 0, 0}).r, lit.r - 0.15f);

    wall.transform.Move({0, 0, 4});
    Shoot();
    EXPECT_THAT(At({0, 0, 0}), IsNear(lit, 0.01f));
    EXPECT_LT(At({0, 0, 4}).r, lit.r - 0.15f);

    wall.SetActive(false);
    Shoot();
    EXPECT_THAT(At({0, 0, 4}), IsNear(lit, 0.01f));
}

TEST_F(Pictures, AModelThatStandsStillHasItsShadowKeptAndOneThatMovesHasItDrawnAfreshWhereItIs) {
    LookAtFloor();
    const Vec3 lit = Middle();
    sun.castsShadows = true;
    Model& still = AddCube({-2, 1, 0}, {}, Vec3{2});
    Model& restless = AddCube({-2, 1, 8}, {}, Vec3{2});
    // The floor is a cube too, so dividing by a cube's triangles gives the number of models drawn
    // into the shadow map in the last frame.
    const auto drawnAfresh = [] { return Graphics::FrameStats().shadowTriangles / kCubeTriangles; };
    Shoot();
    EXPECT_EQ(drawnAfresh(), 3) << "the floor and both cubes, just placed";
    for (int frame = 0; frame < 45; ++frame) {
        // Swings by 0.01 to and fro, so it moves at each shot but stays close enough for its
        // shadow to be read at z = 8.
        restless.GetTransform().Move({0, 0, frame % 2 ? 0.01f : -0.01f});
        Shoot();
    }
    EXPECT_EQ(drawnAfresh(), 1) << "only the cube that moves each frame";
    EXPECT_LT(At({0, 0, 0}).r, lit.r - 0.15f) << "the kept shadow";
    EXPECT_LT(At({0, 0, 8}).r, lit.r - 0.15f);

    still.GetTransform().Move({0, 0, 4});
    Shoot();
    // The cube just moved, and the restless one, which moved up to the shot before.
    EXPECT_EQ(drawnAfresh(), 2);
    EXPECT_THAT(At({0, 0, 0}), IsNear(lit, 0.01f)) << "no shadow left behind";
    EXPECT_LT(At({0, 0, 4}).r, lit.r - 0.15f);
    RunSeconds(1.5f);
    Shoot();
    EXPECT_EQ(drawnAfresh(), 0) << "all kept, the other cube too now that it rests";
    EXPECT_LT(At({0, 0, 4}).r, lit.r - 0.15f) << "kept again where it now stands";

    still.Object().SetActive(false);
    Shoot();
    EXPECT_THAT(At({0, 0, 4}), IsNear(lit, 0.01f));
}

TEST_F(Pictures, ABlobShadowFallsOnTheGroundAndNotOnItsOwnBodyWhateverItsScale) {
    LookAtFloor();
    const Vec3 lit = Middle();
    SceneObject& body = SceneObject::Create("Car", {4, 0, 0}, FromEuler(0, 90, 0));
    body.Add<PhysicsBody>().SetKinematic(true);
    // Lies between the blob and the ground, so the shadow has to pass the car's own collider to
    // reach the floor.
    body.Add<Collider>(BoxShape{}, Vec3{0, 0.7f, 0});
    SceneObject& blob = body.AddChild("Blob", {0, 1.6f, 0}, FromEuler(90, 0, 0));
    // A scale of zero must not shrink the shadow, whose `size` alone counts. With the car turned
    // by 90 degrees the length of 4 runs along x, from 2 to 6, and the width of 1 leaves z = 1
    // lit.
    blob.transform.SetLocalScale({});
    blob.Add<BlobShadow>().size = {1, 4};
    Shoot();
    EXPECT_LT(At({5, 0, 0}).r, lit.r - 0.2f);
    EXPECT_THAT(At({4, 0, 1}), IsNear(lit, 0.01f));
}

TEST_F(Pictures, LinesAndLocalParticlesGoWithTheirObjectAndWorldParticlesStay) {
    SceneObject& object = SceneObject::Create("Effect", {0, 0, 8});
    Polyline& line = object.Add<Polyline>();
    line.points = {{0, 1, 0}, {0, 3, 0}};
    line.inWorldSpace = false;
    line.startColor = line.endColor = kBlue;
    for (const bool inWorld : {true, false}) {
        Emitter& emitter = object.Add<Emitter>();
        emitter.rate = 0;
        emitter.bursts = {{0, 1}};
        emitter.speed = {0};
        emitter.inWorldSpace = inWorld;
        emitter.colorOverLife = {inWorld ? kRed : kGreen};
    }
    // Lets both particles out before the object moves. They have no speed, so the one in world
    // space stays at x = 0 and the local one goes along to 3.
    RunFrames();
    object.transform.Move({3, 0, 0});
    Shoot();
    EXPECT_THAT(At({0, 0, 8}), Is(kRed));
    EXPECT_THAT(At({3, 0, 8}), Is(kGreen));
    EXPECT_THAT(At({3, 2, 8}), Is(kBlue));
}

TEST_F(Pictures, CamerasDrawInOrderEachWithItsOwnViewportLayersAndLens) {
    constexpr int kMarkLayer = 12;
    camera.layers = LayerSet::AllBut({kMarkLayer});
    camera.order = -1;
    AddCube({0, 0, 5}, Unlit(kRed)).Object().SetLayer(kMarkLayer);
    Camera& radar = AddCamera({0, 100, 0}, {90, 0, 0});
    // 20 units fill the viewport's 144 pixels of height, so the cube, 5 north of the centre, shows
    // 36 pixels above it, at 72 + 36 = 108. The main camera leaves out the cube's layer and shows
    // black in the middle.
    radar.orthographicHeight = 20;
    radar.viewport = {{0, 0}, {0.25f, 0.25f}};
    radar.backgroundColor = kGreen;
    EXPECT_THAT(Middle(), Is(kBlack));
    EXPECT_THAT(AtPixel(128, 72), Is(kGreen));
    EXPECT_THAT(AtPixel(128, 108), Is(kRed));

    radar.background = Camera::Background::Keep;
    camera.backgroundColor = kBlue;
    Shoot();
    EXPECT_THAT(AtPixel(128, 72), Is(kBlue));
    EXPECT_THAT(AtPixel(128, 108), Is(kRed));
    // The main camera now draws after the radar, so its background covers the radar's picture.
    camera.order = 1;
    Shoot();
    EXPECT_THAT(AtPixel(128, 108), Is(kBlue));
}

TEST_F(Pictures, TheSettingsSoftenEdgesShrinkTheWorldAndHalveTextures) {
    AddCube({0, 0, 3}, Unlit(kWhite)).GetTransform().SetEuler({0, 0, 30});
    // Grey appears where white and black mix, along softened edges or in a picture scaled up; the
    // tilted cube gives slanted edges to soften.
    const auto greyPixels = [&] {
        Shoot();
        return std::count_if(picture.Data(), picture.Data() + picture.Width() * picture.Height(),
                             [](const Pixel& pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    EXPECT_GT(greyPixels(), 300);
    Graphics::SetSmoothEdges(false);
    EXPECT_EQ(greyPixels(), 0);
    Graphics::SetRenderWidth(100);
    // 576 * 100 / 1024 is 56.25, cut to 56. The captured picture keeps its width of 1024.
    EXPECT_EQ(Graphics::RenderSize().height, 56);
    EXPECT_GT(greyPixels(), 4000);
    EXPECT_EQ(picture.Width(), 1024);

    const TexturePtr stripes = Painter(2, 2, kRed).Rectangle({{0, 0}, {1, 2}}, kBlue).ToTexture();
    AddCube({0, 0, 1.5f}, Unlit(kWhite)).GetMaterial()->texture = stripes;
    const auto isBlended = Is({0.5f, 0, 0.5f});
    Shoot();
    EXPECT_THAT(At({0.25f, 0, 1}), Not(isBlended));
    // Halved, the 2 by 2 stripes become a single texel, half blue and half red.
    Graphics::SetHalfSizeTextures(true);
    Shoot();
    EXPECT_THAT(At({0.25f, 0, 1}), isBlended);
}

}  // namespace
}  // namespace kiramo
