#include "sheets/sheet.h"

#include "content/kits/solids.h"
#include "content/people/figure.h"
#include "content/people/rig.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr Color kStandSkin = Color::Hex(0xFFE0C8), kShirt = Color::Hex(0xDCE6F2);

std::vector<SheetPage>& Pages() {
    static std::vector<SheetPage> pages;  // Filled before main, read only after.
    return pages;
}
}  // namespace

bool AddSheetPage(SheetPage page) {
    Pages().push_back(std::move(page));
    return true;
}

const std::vector<SheetPage>& SheetPages() {
    return Pages();
}

void AddHeadStand(SceneObject& body, People::Build build, float faceY, float shelf) {
    using People::Section;
    const People::Outfit plain{};
    const People::Figure figure(build, plain, kShirt);
    // The build's own trunk and neck, from the shelf up into the head: the body that the hair is made to fall over, so
    // that a lock lies on the stand as it lies on a body. It stands under the face as the body does under its head,
    // wherever the face is put.
    const float lift = faceY - figure.FaceHeight();
    const float neckTop = faceY - 0.03f * figure.joints.headScale - lift;
    const std::vector<Section> trunk = People::TrunkSections(figure);
    std::vector<Section> kept{People::SectionAt(trunk, shelf - lift)};
    for (const Section& section : trunk)
        if (section.at > shelf - lift && section.at < neckTop) kept.push_back(section);
    kept.push_back(People::SectionAt(trunk, neckTop));
    const People::Tube stand{.origin = {0, lift, 0},
                             .axis = kUp,
                             .front = kForward,
                             .sections = kept,
                             .bands = {{People::NeckBase(figure), kShirt}, {1e3f, kStandSkin}},
                             .sides = 16};
    body.AddChild("Stand mesh")
        .Add<Model>(stand.Build().Build(), Materials::Make({.shading = Material::Shading::Figure}));
}

}  // namespace kiramo
