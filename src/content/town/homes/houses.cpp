#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/building/house.h"
#include "content/town/homes/homes.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/math/random.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Homes {

namespace {
using namespace Building;

constexpr float kUsualPlot = 11.5f;  ///< Metres along the road, about.
constexpr float kLeastPlot = 9.5f;
constexpr float kFrontGarden = 3.5f, kBackGarden = 1.5f, kSideGap = 1.3f;
constexpr float kFenceIn = 0.45f;  ///< From the pavement's edge to the middle of the front wall or hedge.
constexpr float kGateWidth = 1.2f;
constexpr float kPathTop = 0.04f, kPathThickness = 0.1f;
constexpr float kLotMargin = 0.5f;  ///< Kept clear round every place's lot.
constexpr float kHouseDrawDistance = 85, kFlatsDrawDistance = 165;
/// The houses merge in cells of their own: small enough that a view draws few behind the ones it sees.
constexpr float kHouseCell = 60;

constexpr std::array<Row, 20> kRows{{
    // Between the lane by the park and the west street, round the convenience store.
    {{{-46, -12}, {-23, 1}}, 0},
    {{{23, -12}, {43.5f, 1}}, 0},
    {{{-46, -61.1f}, {43.5f, -47.5f}}, 2},
    {{{30, -47}, {43.5f, -12.5f}}, 1},
    // Between the shop street and the home road, round the sushi shop.
    {{{56.5f, -32}, {91, -18}}, 0},
    {{{110, -32}, {158.5f, -18}}, 0},
    {{{56.5f, -61.1f}, {158.5f, -47.5f}}, 2},
    // East of the east street, round the cake shop.
    {{{171.5f, -13}, {231.5f, 1}}, 0},
    {{{195, -61.1f}, {231.5f, -47.5f}}, 2},
    {{{171.5f, -46.5f}, {185, -13.5f}}, 3},
    // South of the home road: by the park and the boy's home, and down to the harbour.
    {{{30.5f, -219.5f}, {43.5f, -101}}, 1},
    {{{-46, -233.5f}, {43.5f, -220}}, 2},
    {{{-46, -219.5f}, {-33, -172}}, 3},
    // Between the west and east streets, south of the home road: round the cafe, the girl's home and the police box.
    {{{56.5f, -88}, {110, -74.1f}}, 0},
    {{{56.5f, -123.5f}, {158.5f, -110}}, 2},
    {{{56.5f, -109.5f}, {70, -88.5f}}, 3},
    {{{56.5f, -150.5f}, {71, -136.5f}}, 0},
    {{{103, -150.5f}, {158.5f, -136.5f}}, 0},
    {{{56.5f, -233.5f}, {119, -220}}, 2},
    {{{56.5f, -219.5f}, {70, -151}}, 3},
}};
// By the office and the hospital, east of the east street, on narrower plots.
constexpr std::array<Row, 2> kEastRows{{
    {{{171.5f, -123.5f}, {185, -74.1f}}, 3},
    {{{171.5f, -233.5f}, {231.5f, -222.5f}}, 2, 12},
}};

constexpr std::array<FlatsPlan, 6> kFlats{{
    {{{-43, -44}, {-27, -17}}, 3, 4},
    {{{59, -46}, {89, -34}}, 3, 4},
    {{{112, -46}, {150, -34}}, 1, 3},
    {{{208, -44}, {229, -17}}, 1, 4},
    {{{-28, -212}, {-4, -198}}, 2, 4},
    {{{138, -200}, {156, -160}}, 1, 4},
}};
constexpr const char* kFlatsNames[] = {"Hinata Court", "Sakura Heights", "Kaede House",
                                       "Avenue Tower", "Umi Mansion",    "Tsubaki Court"};

const std::vector<Row>& AllRows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> all(kRows.begin(), kRows.end());
        all.insert(all.end(), kEastRows.begin(), kEastRows.end());
        return all;
    }();
    return rows;
}

Wall FrontWall(int front) {
    constexpr Wall kWalls[] = {Wall::North, Wall::East, Wall::South, Wall::West};
    return kWalls[front];
}

/// A plot in a row's own terms: `along` the road from the row's start, and `in` from its front.
struct Frame {
    Rect area;
    int front;

    float Length() const { return front % 2 == 0 ? area.Size().x : area.Size().y; }
    float Depth() const { return front % 2 == 0 ? area.Size().y : area.Size().x; }
    Vec2 At(float along, float in) const {
        switch (front) {
            case 0: return {area.min.x + along, area.max.y - in};
            case 1: return {area.max.x - in, area.min.y + along};
            case 2: return {area.min.x + along, area.min.y + in};
            default: return {area.min.x + in, area.min.y + along};
        }
    }
    Rect Span(float along0, float along1, float in0, float in1) const {
        const Vec2 a = At(along0, in0), b = At(along1, in1);
        return {glm::min(a, b), glm::max(a, b)};
    }
    /// Along the road, of a point on the ground.
    float AlongOf(const Vec2& point) const { return front % 2 == 0 ? point.x - area.min.x : point.y - area.min.y; }
};

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Grown(const Rect& rect, float by) {
    return {rect.min - Vec2{by}, rect.max + Vec2{by}};
}

/// Whether the ground is free for a home: outside every place's lot and every road.
bool Free(const Rect& area) {
    for (const TownPlan::Lot& lot : TownPlan::kLots)
        if (Overlaps(area, Grown(lot.area, kLotMargin))) return false;
    for (const TownPlan::Road& road : TownPlan::kRoads)
        if (Overlaps(area, road.Corridor())) return false;
    return true;
}

/// Houses are left out of the picture well into the haze; the flats, taller, stay.
void Fade(SceneObject& house) {
    if (const Ref<Model> model = house.Get<Model>()) model->SetDrawDistance(kHouseDrawDistance);
}

Vec3 Ground(const Vec2& at, float height = 0) {
    return {at.x, height, at.y};
}

/// A straight run of garden wall or hedge between two points on the ground, as plain boxes: a street has many.
void AddBoundary(Site& site, const Vec2& from, const Vec2& to, bool hedge, const Color& color) {
    constexpr float kWall = 0.2f, kWallHeight = 0.9f, kCoping = 0.06f, kHedge = 0.6f, kHedgeHeight = 1.05f;
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    const float half = (hedge ? kHedge : kWall) / 2;
    const Vec2 a = low - Vec2{half}, b = high + Vec2{half};
    if (hedge) {
        site.Block({{a.x, 0, a.y}, {b.x, kHedgeHeight, b.y}}, {Palette::kHedge, Pattern::Leaves});
        return;
    }
    site.Block({{a.x, 0, a.y}, {b.x, kWallHeight, b.y}}, {color, Pattern::Brick, 0.8f});
    site.Block({{a.x - 0.03f, kWallHeight, a.y - 0.03f}, {b.x + 0.03f, kWallHeight + kCoping, b.y + 0.03f}},
               {Palette::kConcrete});
}

/// A front wall or hedge with a gate in it, and a paved path from the gate to the door's steps.
void AddFrontGarden(Site& site, const Frame& plot, const Spot& door, RandomSource& random) {
    const float gate = std::clamp(plot.AlongOf({door.position.x, door.position.z}), 1.5f, plot.Length() - 1.5f);
    const bool hedge = random.Chance(0.45f);
    const Color wallColor = random.Pick(std::array{Palette::kConcrete, Palette::kCream, Color::Hex(0xD8CBB8)});
    const float clear = kGateWidth / 2 + 0.45f;
    for (const auto& [from, to] : {std::pair{0.3f, gate - clear}, {gate + clear, plot.Length() - 0.3f}})
        if (to - from > 0.3f) AddBoundary(site, plot.At(from, kFenceIn), plot.At(to, kFenceIn), hedge, wallColor);
    // Two plain posts with caps either side of the gate.
    constexpr float kPost = 0.36f, kPostHeight = 1.2f;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 at = plot.At(gate + side * (kGateWidth / 2 + kPost / 2), kFenceIn);
        site.Block(Box::Around(Ground(at, kPostHeight / 2), {kPost, kPostHeight, kPost}), {wallColor});
        site.Block(Box::Around(Ground(at, kPostHeight + 0.04f), {kPost + 0.08f, 0.08f, kPost + 0.08f}),
                   {Palette::kConcrete});
    }
    // The path runs in from the pavement's edge to the foot of the steps.
    const Vec2 foot{door.position.x, door.position.z};
    const float doorIn = plot.front % 2 == 0 ? std::abs(foot.y - plot.At(0, 0).y) : std::abs(foot.x - plot.At(0, 0).x);
    // Plain, so that it shares the draw call of the walls' plain faces.
    const Surface paving{Color::Hex(0xE3DDD2)};
    site.Slab(plot.Span(gate - kGateWidth / 2, gate + kGateWidth / 2, 0.05f, doorIn + 0.1f), kPathTop, kPathThickness,
              paving, {Palette::kConcrete});
}

/// Each house is a site of its own, so that the scenery merges and culls it with its cell.
int AddHouses(SceneObject& scenery, Spots& spots, const Row& row, std::uint64_t seed, int number) {
    const Frame strip{row.area, row.front};
    const float wanted = row.plot > 0 ? row.plot : kUsualPlot;
    const int count = std::max(1, static_cast<int>(strip.Length() / wanted));
    const float width = strip.Length() / static_cast<float>(count);
    if (width < kLeastPlot) return number;
    for (int index = 0; index < count; ++index) {
        RandomSource random(seed * 977 + static_cast<std::uint64_t>(index) * 31 + 5);
        const float start = width * static_cast<float>(index);
        const Frame plot{strip.Span(start, start + width, 0, strip.Depth()), row.front};
        if (!Free(plot.area)) continue;
        Site site;
        const float garden = strip.Depth() < 12 ? 2.6f : kFrontGarden;
        const float depth = std::min(random.Float(8, 10), strip.Depth() - garden - kBackGarden);
        const float across = std::min(random.Float(7.5f, 9.5f), width - 2 * kSideGap);
        const float shift = random.Float(-0.4f, 0.4f);
        const float from = (width - across) / 2 + shift;
        BuildingPlan plan{.area = plot.Span(from, from + across, garden, garden + depth),
                          .floors = random.Chance(0.65f) ? 2 : 1,
                          .front = FrontWall(row.front),
                          .windowsFront = 2,
                          // Few windows look onto a neighbour's wall, and each costs its frame and panes.
                          .windowsSide = 0,
                          .windowsBack = random.Chance(0.5f) ? 1 : 0,
                          .doorAlong = random.Chance(0.5f) ? across * 0.28f : across * 0.72f};
        const Spots made = AddBuilding(site, plan, HouseStyle::Varied(seed * 131 + static_cast<std::uint64_t>(index)));
        AddFrontGarden(site, plot, made.At("Door"), random);
        spots.Add(fmt::format("House {:02}/Door", number), made.At("Door"));
        Fade(site.Finish(scenery, fmt::format("House {:02}", number)));
        ++number;
    }
    return number;
}
}  // namespace

std::span<const Row> HouseRows() {
    return AllRows();
}

std::span<const FlatsPlan> Flats() {
    return kFlats;
}

void BuildHouses(Town& town) {
    Spots spots;
    int number = 1;
    SceneObject& houses = town.scenery.AddChild("Houses");
    houses.Add<StaticGroup>().cellSize = kHouseCell;
    for (size_t index = 0; index < AllRows().size(); ++index)
        number = AddHouses(houses, spots, AllRows()[index], index + 1, number);
    for (size_t index = 0; index < kFlats.size(); ++index) {
        const FlatsPlan& flats = kFlats[index];
        if (!Free(flats.area)) throw std::logic_error(fmt::format("{} stands on a lot or a road", kFlatsNames[index]));
        Site site;
        const bool wide = flats.front % 2 == 0;
        const float front = wide ? flats.area.Size().x : flats.area.Size().y;
        const float side = wide ? flats.area.Size().y : flats.area.Size().x;
        BuildingPlan plan{.area = flats.area,
                          .floors = flats.floors,
                          .floorHeight = 2.9f,
                          .front = FrontWall(flats.front),
                          // Every window costs its frame and panes on every floor, so a block has few and wide.
                          .windowsFront = std::max(2, static_cast<int>(front / 5.5f)),
                          .windowsSide = side > 16 ? 1 : 0,
                          .windowsBack = std::max(2, static_cast<int>(front / 8)),
                          .name = kFlatsNames[index],
                          .board = {.background = Palette::kNavy, .text = kWhite, .frame = Palette::kMetal}};
        const Spots made = AddBuilding(site, plan, HouseStyle::Flats(index + 3));
        spots.Add(fmt::format("Apart {}/Door", index + 1), made.At("Door"));
        if (made.Has("Roof")) spots.Add(fmt::format("Apart {}/Roof", index + 1), made.At("Roof"));
        // Tall enough to show over the houses to the far end of the haze, and no further.
        if (const Ref<Model> model = site.Finish(town.scenery, kFlatsNames[index]).Get<Model>())
            model->SetDrawDistance(kFlatsDrawDistance);
    }
    town.spots.Merge(spots, "Homes/");
}

}  // namespace kiramo::Homes
