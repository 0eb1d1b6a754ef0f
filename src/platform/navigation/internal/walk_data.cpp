/*
 * Lays the grid of tiles over the triangles, and turns baked data into bytes and back. The grid is
 * not stored, since it follows from the triangles and settings and is built anew from them.
 * ToBytes and FromBytes must agree on the order: signature, checksum, settings, triangles, then
 * the tiles up to the end. Settings and triangles are copied as they lie in memory, so a change to
 * their fields changes the format.
 */
#include "platform/navigation/internal/walk_data.h"

#include <cstring>
#include <stdexcept>

namespace kiramo::Navigation::detail {

namespace {
/// Change the number whenever the layout of the file or of the grid changes.
constexpr std::string_view kSignature = "kiramo walk mesh 1\n";
constexpr float kWidestMetres = 2400;

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t sum = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001b3;
    return sum;
}

template <class T>
void Put(std::string& bytes, const T* values, std::size_t count = 1) {
    if (count > 0) bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

template <class List>
void PutList(std::string& bytes, const List& list) {
    const auto count = static_cast<std::uint32_t>(list.size());
    Put(bytes, &count);
    Put(bytes, list.data(), count);
}

template <class T>
bool Take(std::string_view& bytes, T* values, std::size_t count = 1) {
    if (bytes.size() < count * sizeof(T)) return false;
    if (count > 0) std::memcpy(static_cast<void*>(values), bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
    return true;
}

template <class List>
bool TakeList(std::string_view& bytes, List& list) {
    std::uint32_t count = 0;
    // An element takes at least one byte, so a count above the bytes left is wrong, and is refused
    // before resize could claim memory for it.
    if (!Take(bytes, &count) || count > bytes.size()) return false;
    list.resize(count);
    return Take(bytes, list.data(), count);
}
}  // namespace

std::optional<float> WalkTriangle::HeightAt(const Vec3& point) const {
    constexpr float kSeam = 1e-5f;
    const auto area = [](const Vec3& p, const Vec3& q) { return p.z * q.x - p.x * q.z; };
    const Vec3 ab = b - a, ac = c - a, offset = point - a;
    // Shares of ab and ac, seen from above. With a (0, 0, 0), b (4, 2, 0) and c (0, 0, 4), a point
    // at x 1, z 1 gets 0.25 of each, hence a height of 0.5. An upright triangle has no area from
    // above, and what the division then yields fails the test below.
    const float u = area(offset, ac) / area(ab, ac), v = area(ab, offset) / area(ab, ac);
    if (u >= -kSeam && v >= -kSeam && u + v <= 1 + kSeam) return a.y + u * ab.y + v * ac.y;
    return std::nullopt;
}

TileGrid::TileGrid(const std::vector<WalkTriangle>& solids, const WalkSettings& settings)
    : borderCells_(RoundToInt(settings.clearance / kCellSize) + 3) {
    for (const WalkTriangle& solid : solids) bounds_.Add(solid.Bounds());
    if (bounds_.IsEmpty()) bounds_.Add(Vec3{});
    const Vec2 extent{bounds_.Size().x, bounds_.Size().z};
    // The limit is on the area, so 4800 by 1200 metres passes. Put this way round, the test also
    // refuses an extent that is not a number.
    if (!(extent.x * extent.y <= kWidestMetres * kWidestMetres))
        throw std::invalid_argument("the colliders are spread too far for a walk mesh");
    size_ = glm::ivec2{extent / kSide} + 1;
    solidsOf_.resize(Count());
    for (int i = 0; i < std::ssize(solids); ++i)
        for (const int tile : TilesSeeing(solids[i].Bounds())) solidsOf_[tile].push_back(i);
}

std::vector<int> TileGrid::TilesSeeing(const Box& box) const {
    const float border = borderCells_ * kCellSize;
    const glm::ivec2 first = PlaceAt(box.min - border), last = PlaceAt(box.max + border);
    std::vector<int> tiles;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x) tiles.push_back(IndexOf({x, y}));
    return tiles;
}

glm::ivec2 TileGrid::PlaceAt(const Vec3& point) const {
    // Points outside the bounds count as on their edge, which keeps the place within the grid.
    const Vec3 offset = bounds_.NearestPoint(point) - bounds_.min;
    return glm::ivec2{Vec2{offset.x, offset.z} / kSide};
}

std::string WalkData::ToBytes() const {
    std::string body;
    Put(body, &settings);
    PutList(body, solids);
    for (const std::string& tile : tiles) PutList(body, tile);

    std::string bytes(kSignature);
    const std::uint64_t checksum = Checksum(body);
    Put(bytes, &checksum);
    return bytes + body;
}

std::optional<WalkData> WalkData::FromBytes(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    bytes.remove_prefix(kSignature.size());
    std::uint64_t checksum = 0;
    // Take has removed the checksum by the time the rest is summed, so the sum covers the same
    // body as in ToBytes.
    if (!Take(bytes, &checksum) || checksum != Checksum(bytes)) return std::nullopt;

    WalkData data;
    if (!Take(bytes, &data.settings) || !TakeList(bytes, data.solids)) return std::nullopt;
    while (!bytes.empty())
        if (!TakeList(bytes, data.tiles.emplace_back())) return std::nullopt;
    return data;
}

}  // namespace kiramo::Navigation::detail
