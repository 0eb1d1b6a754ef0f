/*
 * Prints where the town's triangles go, and asserts little beyond the existence of the object
 * asked for. Cost sets a camera at a warp point and adds up the static batches and loose stage
 * entries it sees, grouped through TopName. The other two tests break one object's subtree down by
 * model name. The environment variables ZWARP, ZHEAD, ZDEEP and ZOBJ choose the place, the
 * direction, the group to open up and the object; each has a default or may be left out.
 */
#include <cstdio>
#include <cstdlib>
#include <map>

#include "content/town/town_checks.h"
#include "platform/render/camera.h"
#include "platform/render/internal/stage.h"
#include "platform/render/internal/view.h"
#include "platform/render/static_group.h"
#include "platform/system/per_run.h"
namespace kiramo {
namespace {
using Z = LoadedTown;
// Climbs from the object until the next parent is "Scenery" or a root, and names the group by the
// last object reached. For Scenery/Shop/Shelf/Box that is "Shop"; with ZDEEP=Shop it is
// "/Shop/Shelf/Box", cut after three levels.
std::string TopName(const SceneObject& o) {
    std::vector<std::string> chain{o.name};
    for (Ref<SceneObject> par = o.Parent(); par; par = par->Parent()) {
        if (par->name == "Scenery" || !par->Parent()) break;
        chain.push_back(par->name);
    }
    const char* deep = std::getenv("ZDEEP");
    if (deep && chain.back() == deep) {
        std::string r;
        for (auto it = chain.rbegin(); it != chain.rend() && it - chain.rbegin() < 3; ++it) r += "/" + *it;
        return r;
    }
    return chain.back();
}
TEST_F(Z, Cost) {
    const char* w = std::getenv("ZWARP");
    const char* h = std::getenv("ZHEAD");
    const TownPlan::WarpPoint& point = TownPlan::WarpPointNamed(w ? w : "ConvenienceStore");
    // ZHEAD counts quarter turns from the warp point's own yaw: 1 adds 90 degrees, 2 adds 180.
    const int heading = h ? std::atoi(h) : 0;
    SceneObject& eye = SceneObject::Create("ZCamera");
    Camera& cam = eye.Add<Camera>();
    cam.farClip = 140;
    eye.transform.SetPose(point.spot.position + Vec3{0, 1.55f, 0}, FromEuler(6, point.spot.yaw + 90.0f * heading, 0));
    RunFrames(2);
    View view(cam);
    std::map<std::string, long> cost;
    long total = 0;
    for (const Ref<StaticGroup>& g : StaticGroup::AllRunning())
        for (StaticGroup::Batch& b : g->Batches()) {
            // A batch counts whole or not at all: once its bounds are seen within 140, the
            // camera's far clip, members outside the view add their triangles too.
            if (!view.Sees({b.bounds, b.layer, b.drawDistance}) || view.DistanceTo(b.bounds) > 140) continue;
            for (const Ref<Model>& m : b.members) {
                long t = m->GetMesh()->indices.size() / 3;
                cost[TopName(m->Object())] += t;
                total += t;
            }
        }
    long loose = 0;
    for (const Stage::Entry& e : Service<Stage>().Entries()) {
        if (!view.Sees(e.extent) || view.DistanceTo(e.extent.bounds) > 140) continue;
        long t = e.model->ShapedMesh()->indices.size() / 3;
        loose += t;
        // The prefix keeps loose models apart from static ones of the same group, though both are
        // ranked in one list.
        cost["(loose) " + TopName(e.model->Object())] += t;
    }
    std::printf("loose total %ld\n", loose);
    std::vector<std::pair<long, std::string>> v;
    for (auto& [k, c] : cost) v.push_back({c, k});
    // The count comes first in each pair, so sorting through reverse iterators puts the costliest
    // group on top.
    std::sort(v.rbegin(), v.rend());
    std::printf("static total %ld\n", total);
    for (int i = 0; i < 80 && i < (int)v.size(); ++i) std::printf("%7ld %s\n", v[i].first, v[i].second.c_str());
}
}  // namespace
}  // namespace kiramo
namespace kiramo {
namespace {
TEST_F(Z, Konbini) {
    Ref<SceneObject> f = FindByName("Convenience store furniture", Search::IncludeInactive);
    ASSERT_TRUE(f);
    std::map<std::string, std::pair<int, long>> c;
    for (const Ref<Model>& m : f->GetAllInChildren<Model>(Search::IncludeInactive)) {
        // Objects of one name share a row: two of 100 triangles each print as 2 and 200.
        auto& e = c[m->Object().name];
        e.first++;
        e.second += m->GetMesh()->indices.size() / 3;
    }
    for (auto& [k, v] : c) std::printf("%-30s %3d %7ld\n", k.c_str(), v.first, v.second);
}
}  // namespace
}  // namespace kiramo

namespace kiramo {
namespace {
TEST_F(Z, Obj) {
    Ref<SceneObject> f =
        FindByName(std::getenv("ZOBJ") ? std::getenv("ZOBJ") : "Stairs Centre", Search::IncludeInactive);
    ASSERT_TRUE(f);
    std::map<std::string, std::pair<int, long>> c;
    for (const Ref<Model>& m : f->GetAllInChildren<Model>(Search::IncludeInactive)) {
        auto& e = c[m->Object().name];
        e.first++;
        e.second += m->GetMesh()->indices.size() / 3;
    }
    for (auto& [k, v] : c) std::printf("%-40s %3d %7ld\n", k.c_str(), v.first, v.second);
}
}  // namespace
}  // namespace kiramo
