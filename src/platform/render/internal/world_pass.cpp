/*
 * Draws a frame: each camera's view in turn into one off-screen picture, which is then shown on
 * the screen. For each view the uniforms are loaded, the shadow map is brought up to date if there
 * is one, and then come solid surfaces, sky and see-through ones. The steps share OpenGL's state,
 * so each relies on the bindings, depth mask and blending that the one before it leaves.
 */
#include "platform/render/internal/world_pass.h"

namespace kiramo {

namespace {
void ClearTo(const Color& color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

void BeginViewport(const View& view) {
    const Vec2 size(Graphics::RenderSize().width, Graphics::RenderSize().height);
    // Both edges are rounded, rather than an edge and a size, so viewports that share an edge meet
    // without a gap or an overlap.
    const glm::ivec2 from = glm::round(view.viewport.min * size), to = glm::round(view.viewport.max * size);
    glViewport(from.x, from.y, to.x - from.x, to.y - from.y);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    // With haze the sky is drawn later, and Keep leaves what earlier cameras drew; depth is
    // cleared in either case.
    const bool needsColor = !view.HasHaze() && view.background != Camera::Background::Keep;
    // glClear heeds the scissor but not the viewport; without it, one camera would wipe out the
    // others' parts.
    glEnable(GL_SCISSOR_TEST);
    ClearTo(view.backgroundColor, GL_DEPTH_BUFFER_BIT | (needsColor ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}
}  // namespace

WorldPass::ShadowMap::ShadowMap() {
    glActiveTexture(GL_TEXTURE0 + SurfaceShader::kShadowMapUnit);  // Where it stays bound for good.
    MakeTarget(depth, GL_DEPTH_COMPONENT16, ShadowView::kMapSize, ShadowView::kMapSize);
    // Makes a shadow sampler return the result of a depth comparison instead of the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, stillDepth);
    // The same format as the texture, which glBlitFramebuffer demands when it copies depth.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, ShadowView::kMapSize, ShadowView::kMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stillDepth);
}

void WorldPass::Draw() {
    surfaces_.DropUnused();
    const std::vector<View> views = View::OfAllCameras();
    if (views.empty()) return ClearTo(kBlack, GL_COLOR_BUFFER_BIT);
    ChooseTarget();
    BindTarget();
    ClearTo(kBlack, GL_COLOR_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Colour is added as it is, and alpha says how much of what is behind to take away: 0.3 over
    // 0.5 gives 0.8 with alpha 0, and 0.3 with alpha 1.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Lighting lighting = Lighting::Now();
    for (const View& view : views) DrawView(DrawList(view, lighting, &surfaces_.Meshes()));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    picture_->Show(Graphics::SmoothEdges());
}

void WorldPass::ChooseTarget() {
    // The window keeps no depth of its own: the world is always drawn into a picture of its own and then shown.
    const Graphics::Size size = Graphics::RenderSize();
    // A picture's size is fixed when it is made, so a new size needs a new picture. BindTarget
    // needs one to exist.
    if (!picture_ || picture_->size != size) picture_.emplace(size);
}

void WorldPass::DrawView(const DrawList& list) {
    uniforms_.Load(list);
    if (list.shadowView) DrawShadowMap(list);
    // Comes after the shadow map, which sets a viewport of its own.
    BeginViewport(list.view);
    surfaces_.DrawSolid(list);

    // From here depth is tested but not written, so solid things still hide what is behind them
    // while see-through ones do not cut each other out.
    glDepthMask(GL_FALSE);
    if (list.view.HasHaze()) (sky_ ? *sky_ : sky_.emplace(textures_)).Draw(list);
    glEnable(GL_BLEND);
    surfaces_.DrawSeeThrough(list);
    glDisable(GL_BLEND);
    // The next view's depth clear heeds this mask and would do nothing if it stayed off.
    glDepthMask(GL_TRUE);
}

void WorldPass::DrawShadowMap(const DrawList& list) {
    if (!shadowMap_) shadowMap_.emplace();
    ShadowMap& map = *shadowMap_;
    constexpr int kSize = ShadowView::kMapSize;
    glViewport(0, 0, kSize, kSize);
    // The sun stands still, and so does the scenery: its shadows are drawn again only when the map moves or the
    // scenery in it changes, and each frame copies them and adds what moves.
    ShadowMap::Still still{list.shadowView->center, list.lighting.toSun, {}};
    still.casters.reserve(list.stillCasters.size());
    for (const DrawItem& item : list.stillCasters)
        still.casters.emplace_back(item.mesh, item.range.first, item.material, item.toWorld);
    // Unequal too when nothing has been drawn yet. The casters are compared in order, so the same
    // ones in another order are drawn again.
    if (map.stillDrawn != still) {
        glBindFramebuffer(GL_FRAMEBUFFER, map.stillFramebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        surfaces_.DrawCasters(list, list.stillCasters);
        map.stillDrawn = std::move(still);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, map.stillFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map.framebuffer);
    // Overwrites the whole map, so it needs no clear before the moving casters are added. Depth
    // can be copied only with GL_NEAREST.
    glBlitFramebuffer(0, 0, kSize, kSize, 0, 0, kSize, kSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    surfaces_.DrawCasters(list, list.casters);
    // The view's own drawing follows and expects the picture to be bound.
    BindTarget();
}

}  // namespace kiramo
