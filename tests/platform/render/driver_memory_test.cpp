#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "scenery.h"

namespace kiramo {
namespace {

/// What the allocator has handed out and not had back, the driver's share among it, in bytes; 0 where the allocator
/// does not say, as under the address sanitizer.
long HeapInUse() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

class DriverMemory : public DrawingTest {
protected:
    DriverMemory() {
        camera.background = Camera::Background::Color;
        camera.GetTransform().SetPose({0, 0, -3}, {});
    }

    Vec3 MiddleColor() {
        RunFrames();
        const Image picture = engine->Capture();
        const Color color = picture.At(picture.Width() / 2, picture.Height() / 2).ToColor();
        return {color.r, color.g, color.b};
    }

    Camera& camera = AddCamera();
};

TEST_F(DriverMemory, ShaderCompilerIsLetGoOnceIdleAndComesBackForANewShader) {
    Model& cube = AddCube({}, Materials::Make({.color = {1, 0, 0}, .shading = Material::Shading::Unlit}));
    EXPECT_THAT(MiddleColor(), IsNear(Vec3{1, 0, 0}, 0.03f));
    const long compiling = HeapInUse();
    for (int frame = 0; frame < 90; ++frame) (void)MiddleColor();
    // The compiler's tables run to megabytes; nothing else in this still picture comes or goes.
    if (compiling > 0) {
        EXPECT_LT(HeapInUse(), compiling - 1024 * 1024);
    }

    // A textured material needs a shader of its own, compiled after the tables went.
    cube.SetMaterial(Materials::Make(
        {.texture = std::make_shared<Texture>(Image(4, 4, Color{0, 0, 1})), .shading = Material::Shading::Unlit}));
    EXPECT_THAT(MiddleColor(), IsNear(Vec3{0, 0, 1}, 0.03f));
}

}  // namespace
}  // namespace kiramo
