#include "sheets/sheet.h"

#include "content/kits/solids.h"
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

void AddHeadStand(SceneObject& body, const People::Proportions& p, float faceY, float shelf) {
    const float neckTop = faceY - 0.03f * p.headScale, neckBottom = p.neck - 0.03f;
    MeshBuilder neck = Solids::Cylinder(0.042f * p.headScale, neckTop - neckBottom, 14).Paint(kStandSkin);
    neck.Move({0, neckBottom, (p.face.z - 0.02f) * p.headScale});
    MeshBuilder shoulders = Solids::Sphere(1, 16, 8).Scale({p.shoulderApart + 0.04f, 0.055f, 0.1f}).Paint(kShirt);
    shoulders.Move({0, p.neck - 0.06f, 0});
    const float chestTop = p.neck - 0.06f;
    MeshBuilder chest = Solids::Cylinder(1, 1, 16).Scale({p.shoulderApart * 0.8f, chestTop - shelf, 0.085f});
    chest.Move({0, shelf, 0}).Paint(kShirt);
    body.AddChild("Stand mesh")
        .Add<Model>(neck.Append(shoulders).Append(chest).Build(),
                    Materials::Make({.shading = Material::Shading::Figure}));
}

}  // namespace kiramo
