#include "content/people/costume.h"

#include <algorithm>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/charamake/outfit_pieces.h"
#include "content/people/body.h"
#include "content/people/motions.h"
#include "content/people/outfit.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "support/clip_pose.h"
#include "support/fixtures.h"
#include "support/posed.h"
#include "support/ray_hits.h"

namespace kiramo::People {
namespace {

using CostumeTest = EngineTest;

float Highest(const std::vector<Vec3>& points) {
    return std::ranges::max(points, {}, &Vec3::y).y;
}

TEST_F(CostumeTest, NothingOfTheDogsFaceStandsOverTheCrownOfItsHood) {
    // The muzzle, nose and eyes lie on the brim over the fringe, in front of it: seen from behind, the crown hides
    // them. Round a bare head, and round one with hair piled high on the crown.
    for (const Build build : {Build::Boy, Build::Girl}) {
        const Figure figure(build, FindOutfit("gym kit"), Color::Hex(0xFFE0C8));
        const Vec3 face{0, figure.FaceHeight(), figure.joints.face.z};
        std::vector<Vec3> bun;
        for (int i = 0; i < 12; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / 12;
            bun.push_back(face + Vec3{0.05f * std::sin(angle), 0.22f, -0.04f + 0.05f * std::cos(angle)} *
                                     figure.joints.headScale);
        }
        for (const std::vector<Vec3>& heads : {std::vector<Vec3>{}, bun}) {
            SCOPED_TRACE(fmt::format("build {}, {} points held", static_cast<int>(build), heads.size()));
            const Costume::HoodShell shell = Costume::ShellOfHood(figure, heads);
            std::vector<Vec3> hood;
            const MeshPtr mesh = Costume::PlushHood(figure, Costume::Animal::Dog, heads).Build();
            for (const Vertex& vertex : mesh->vertices) hood.push_back(vertex.position);
            EXPECT_LE(Highest(hood), Highest(shell.points) + 1e-4f);
            // What lies higher than the opening's top is the shell, or lies close on it, as the ears' roots do.
            const float brim = shell.brow.y;
            for (const Vec3& at : hood)
                if (at.y > brim) {
                    EXPECT_LT(at.z, shell.brow.z + 0.005f) << "at " << at.x << ", " << at.y;
                }
            // Nor does anything stand up off the back of its crown between the ears, which from aside reads as a
            // spike: what lies there is the shell, or close on it.
            const float k = figure.joints.headScale;
            int standing = 0;
            for (const Vec3& at : hood) {
                const Vec3 offset = at - shell.middle;
                if (std::abs(at.x) > 0.04f * k || offset.z > 0 || offset.y < 0) continue;
                const float out = glm::length(offset) - Costume::AlongTriangles(shell.middle, Normalized(offset),
                                                                                shell.points, shell.triangles, 1);
                if (out > 0.012f * k && standing++ < 3)
                    ADD_FAILURE() << "stands " << out << " off the crown at " << at.x << ", " << at.y << ", " << at.z;
            }
        }
    }
}

TEST_F(CostumeTest, AHoodFramesTheFaceInTheSuitsOwnColours) {
    // Whatever shows in the opening round the face, under the chin too, is the suit's: nothing of a hood is painted in
    // the wearer's skin, which would show under a chin as a pale block and cut the face's outline off square.
    constexpr Color kSkin = Color::Hex(0xFFE0C8);
    for (const Build build : {Build::Boy, Build::Girl})
        for (const Costume::Animal animal : {Costume::Animal::Dog, Costume::Animal::Cat}) {
            SCOPED_TRACE(fmt::format("build {}, animal {}", static_cast<int>(build), static_cast<int>(animal)));
            const Figure figure(build, FindOutfit("gym kit"), kSkin);
            const MeshPtr hood = Costume::PlushHood(figure, animal, {}).Build();
            const Pixel skin = Pixel::From(kSkin);
            EXPECT_EQ(std::ranges::count_if(hood->vertices,
                                            [&](const Vertex& vertex) {
                                                return vertex.color.r == skin.r && vertex.color.g == skin.g &&
                                                       vertex.color.b == skin.b;
                                            }),
                      0);
            // Under the chin, where the suit goes on up inside the hood, it is the fur's own colour and is shaded as
            // the suit's front below it: in a shade of its own it shows there as a block.
            const Costume::HoodShell shell = Costume::ShellOfHood(figure, {});
            const float k = figure.joints.headScale;
            const Vec3 face{0, figure.FaceHeight(), figure.joints.face.z};
            const Pixel fur = Pixel::From(figure.outfit.topColor);
            int under = 0, apart = 0;
            for (std::size_t i = shell.points.size(); i < hood->vertices.size(); ++i) {
                const Vertex& vertex = hood->vertices[i];
                const Vec3 at = (vertex.position - face) / k;
                if (at.y > -0.09f || std::abs(at.x) > 0.06f || at.z < 0) continue;
                ++under;
                if (vertex.color != fur || glm::dot(vertex.normal, kForward) < 0.9f) ++apart;
            }
            EXPECT_GT(under, 0);
            EXPECT_EQ(apart, 0) << "of " << under << " under the chin";
        }
}

TEST_F(CostumeTest, TheDogsEarsAreSewnIntoTheCrownOfItsHood) {
    // Where each ear hangs from, it is in the plush of the shell, so that no gap shows between them from behind or
    // above; its lower end hangs clear of the hood.
    for (const Build build : {Build::Boy, Build::Girl}) {
        SCOPED_TRACE(static_cast<int>(build));
        const Figure figure(build, FindOutfit("gym kit"), Color::Hex(0xFFE0C8));
        const Costume::HoodShell shell = Costume::ShellOfHood(figure, {});
        const MeshPtr hood = Costume::PlushHood(figure, Costume::Animal::Dog, {}).Build();
        // The ears come after the shell, one to each side of the opening, further out than the muzzle on the brow and
        // further back than the eyes beside it.
        std::array<std::vector<Vec3>, 2> ears;
        for (std::size_t i = shell.points.size(); i < hood->vertices.size(); ++i) {
            const Vec3& at = hood->vertices[i].position;
            if (std::abs(at.x) > 0.07f * figure.joints.headScale &&
                at.z < shell.middle.z + 0.05f * figure.joints.headScale)
                ears.at(at.x < 0 ? 0 : 1).push_back(at);
        }
        for (const std::vector<Vec3>& ear : ears) {
            ASSERT_FALSE(ear.empty());
            const float top = Highest(ear);
            const float bottom = std::ranges::min(ear, {}, &Vec3::y).y;
            // Its top, where it is sewn on, goes into the plush; some of its end is out of it.
            int sewn = 0, clear = 0;
            for (const Vec3& at : ear) {
                const bool inside = RayHits(at, Normalized(at - shell.middle), shell.points, shell.triangles);
                if (at.y > top - 0.015f && inside) ++sewn;
                if (at.y < bottom + 0.01f && !inside) ++clear;
            }
            EXPECT_GT(sewn, 0) << "the ear stands off the hood where it hangs from";
            EXPECT_GT(clear, 0) << "the ear's end lies in the hood";
            // It flops: it hangs down beside the hood to about the mouth, close by it, and does not stand out from it
            // as a stiff paddle.
            const float k = figure.joints.headScale;
            const float widest = std::ranges::max(shell.points, {}, [](const Vec3& at) { return std::abs(at.x); }).x;
            const float furthest = std::abs(std::ranges::max(ear, {}, [](const Vec3& at) { return std::abs(at.x); }).x);
            EXPECT_LT(bottom, shell.middle.y - 0.1f * k) << "the ear does not hang down";
            EXPECT_LT(furthest, std::abs(widest) + 0.06f * k) << "the ear stands out from the hood";
            // Seen aside, its end falls back out past the hood's outline behind, as a soft ear swings: lying all within
            // that outline, on the hood's side, it read as a flat slab.
            float endBack = 1e9f, endHeight = 0;
            for (const Vec3& at : ear)
                if (at.y < bottom + 0.03f * k && at.z < endBack) {
                    endBack = at.z;
                    endHeight = at.y;
                }
            float hoodBack = 1e9f;
            for (const Vec3& at : shell.points)
                if (std::abs(at.y - endHeight) < 0.015f * k) hoodBack = std::min(hoodBack, at.z);
            EXPECT_LT(endBack, hoodBack - 0.015f * k) << "the ear's end lies on the side of the hood";
        }
        // Its fur deepens from its middle to its edges, so that seen aside, lit as the hood behind it is, it reads as a
        // rounded lobe and not as a flat flap of one colour.
        std::set<std::tuple<int, int, int>> shades;
        for (std::size_t i = shell.points.size(); i < hood->vertices.size(); ++i) {
            const Vertex& vertex = hood->vertices[i];
            if (std::abs(vertex.position.x) > 0.07f * figure.joints.headScale &&
                vertex.position.z < shell.middle.z + 0.05f * figure.joints.headScale)
                shades.insert({vertex.color.r, vertex.color.g, vertex.color.b});
        }
        EXPECT_GE(shades.size(), 3u) << "the ears are of one flat colour";
        // Where it folds over the crown it is paler than anywhere down the lobe that hangs below, so that seen aside
        // the fold reads as its top turning over, and the ear not as a patch of one shade lying on the hood.
        for (const float side : {-1.0f, 1.0f}) {
            float top = -1e9f, bottom = 1e9f;
            for (std::size_t i = shell.points.size(); i < hood->vertices.size(); ++i)
                if (const Vec3& at = hood->vertices[i].position;
                    at.x * side > 0.07f * figure.joints.headScale &&
                    at.z < shell.middle.z + 0.05f * figure.joints.headScale) {
                    top = std::max(top, at.y);
                    bottom = std::min(bottom, at.y);
                }
            int palestAtTheFold = 0, palestBelow = 0;
            for (std::size_t i = shell.points.size(); i < hood->vertices.size(); ++i) {
                const Vertex& vertex = hood->vertices[i];
                if (vertex.position.x * side <= 0.07f * figure.joints.headScale ||
                    vertex.position.z >= shell.middle.z + 0.05f * figure.joints.headScale)
                    continue;
                const int pale = vertex.color.r + vertex.color.g + vertex.color.b;
                const float down = (top - vertex.position.y) / (top - bottom);
                if (down < 0.25f) palestAtTheFold = std::max(palestAtTheFold, pale);
                if (down > 0.4f) palestBelow = std::max(palestBelow, pale);
            }
            EXPECT_GT(palestAtTheFold, palestBelow) << "the ear's fold is no paler than the lobe below it";
        }
    }
}

std::vector<Vec3> PositionsOf(const Mesh& mesh) {
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh.vertices) points.push_back(vertex.position);
    return points;
}

/// The sum of the channels under which a colour is dark felt.
constexpr int kDark = 150;

TEST_F(CostumeTest, InProfileTheKittensFarEarShowsBesideTheNearOneAndItsFaceLiesOnTheHood) {
    // Two ears mirrored across the hood would lie one behind the other, seen aside, and read as one. And the felt of
    // its face lies on the hood, so that its whiskers do not poke out past its outline as thin lines, nor its cheeks
    // over the brow as pale points.
    for (const Build build : {Build::Boy, Build::Girl}) {
        SCOPED_TRACE(static_cast<int>(build));
        const Figure figure(build, FindOutfit("gym kit"), Color::Hex(0xFFE0C8));
        const Costume::HoodShell shell = Costume::ShellOfHood(figure, {});
        const MeshPtr hood = Costume::PlushHood(figure, Costume::Animal::Cat, {}).Build();
        const std::vector<Vec3> points = PositionsOf(*hood);
        const float crown = Highest(shell.points);
        for (const float side : {-1.0f, 1.0f}) {
            // Just under the tip of the far ear, seen from this side, from the middle of the hood out.
            std::vector<Vec3> far;
            for (const Vec3& at : points)
                if (at.y > crown && at.x * side < 0) far.push_back(at);
            ASSERT_FALSE(far.empty());
            const Vec3 tip = std::ranges::max(far, {}, &Vec3::y);
            const Vec3 under{0, tip.y - 0.012f * figure.joints.headScale, tip.z};
            EXPECT_FALSE(RayHits(under, kRight * side, points, hood->indices))
                << "the far ear hides behind the near one, seen from " << side;
        }
        // Its felt, the dark eyes and whiskers and the pale cheeks between them, lies within its outline seen aside,
        // but for a hair's breadth.
        constexpr float kBreadth = 0.0015f;
        const Pixel pale = Pixel::From(figure.outfit.trimColor);
        int out = 0;
        for (std::size_t i = shell.points.size(); i < points.size(); ++i) {
            const Vec3& at = points[i];
            const Pixel& color = hood->vertices[i].color;
            const bool cheek =
                color == pale && std::abs(at.x) < 0.05f * figure.joints.headScale && at.z > shell.middle.z;
            if (color.r + color.g + color.b > kDark && !cheek) continue;
            const Vec3 within = at - Normalized(at - shell.middle) * kBreadth;
            if (!RayHits(within, kRight, shell.points, shell.triangles) &&
                !RayHits(within, -kRight, shell.points, shell.triangles) && out++ < 3)
                ADD_FAILURE() << "stands out of the hood in profile at " << at.x << ", " << at.y << ", " << at.z;
        }
        EXPECT_EQ(out, 0);
    }
}

TEST_F(CostumeTest, APlushTailsFurIsShadedRoundItWithNoEdgeAlongIt) {
    // A tail cut into a fur side and a pale side along a hard line reads as a flat tab of two colours: round its every
    // face, however the suit and its trim are coloured, its fur changes but a little.
    constexpr float kMostChange = 0.1f;
    Outfit outfit = FindOutfit("gym kit");
    outfit.topColor = Color::Hex(0xC98A4B);
    outfit.trimColor = Color::Hex(0xF7D9B0);
    const Figure figure(Build::Boy, outfit, Color::Hex(0xFFE0C8));
    for (const Costume::Animal animal : {Costume::Animal::Dog, Costume::Animal::Cat}) {
        SCOPED_TRACE(static_cast<int>(animal));
        const MeshPtr tail = Costume::PlushTail(figure, animal, 0.014f).Build();
        float most = 0;
        for (std::size_t t = 0; t + 2 < tail->indices.size(); t += 3)
            for (int a = 0; a < 3; ++a) {
                const Color one = tail->vertices[tail->indices[t + a]].color.ToColor(),
                            other = tail->vertices[tail->indices[t + (a + 1) % 3]].color.ToColor();
                most =
                    std::max({most, std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
            }
        EXPECT_LE(most, kMostChange) << "its fur changes sharply across a face";
    }
}

TEST_F(CostumeTest, FromBehindAHoodShowsItsAnimal) {
    // A player sees the back of a hood most of the time: there it wears a little of its animal, a puppy's deeper coat
    // or a kitten's tabby stripes, and is not of one plain colour. Looked at square from behind, enough of what is
    // seen of it stands apart from the fur's own colour to show as a marking.
    constexpr float kApart = 0.08f, kLeastMarked = 0.08f;
    for (const Build build : {Build::Boy, Build::Girl})
        for (const Costume::Animal animal : {Costume::Animal::Dog, Costume::Animal::Cat}) {
            SCOPED_TRACE(fmt::format("build {}, animal {}", static_cast<int>(build), static_cast<int>(animal)));
            const Figure figure(build, FindOutfit("gym kit"), Color::Hex(0xFFE0C8));
            const MeshPtr hood = Costume::PlushHood(figure, animal, {}).Build();
            const std::vector<Vec3> points = PositionsOf(*hood);
            const Costume::HoodShell shell = Costume::ShellOfHood(figure, {});
            const Color fur = figure.outfit.topColor;
            int seen = 0, marked = 0;
            const float k = figure.joints.headScale;
            for (float x = -0.08f; x <= 0.08f; x += 0.01f)
                for (float y = -0.02f; y <= 0.14f; y += 0.01f) {
                    const Vec3 from = shell.middle + Vec3{x, y - 0.05f, -1} * Vec3{k, k, 1};
                    float nearest = 1e9f;
                    std::size_t hit = 0;
                    for (std::size_t t = 0; t + 2 < hood->indices.size(); t += 3) {
                        const float along = Costume::AlongTriangles(
                            from, kForward, points, {hood->indices[t], hood->indices[t + 1], hood->indices[t + 2]},
                            nearest);
                        if (along < nearest) {
                            nearest = along;
                            hit = t;
                        }
                    }
                    if (nearest >= 1e9f) continue;
                    ++seen;
                    const Color color = hood->vertices[hood->indices[hit]].color.ToColor();
                    if (std::max({std::abs(color.r - fur.r), std::abs(color.g - fur.g), std::abs(color.b - fur.b)}) >
                        kApart)
                        ++marked;
                }
            ASSERT_GT(seen, 0);
            EXPECT_GE(static_cast<float>(marked), kLeastMarked * static_cast<float>(seen))
                << marked << " of " << seen << " marked";
        }
}

TEST_F(CostumeTest, AHoodsMarkingsAreFeltWithCleanEdgesThatNothingOfTheHoodShowsThrough) {
    // Fur shaded deeper by degrees over the back of the head read from behind as a blurred smudge: every face of the
    // hood's back is of one colour, and its markings are felt laid on it. And where a point or an edge of the shell
    // stood up under a face of that felt, it showed through as a pale fleck.
    for (const Build build : {Build::Boy, Build::Girl})
        for (const Costume::Animal animal : {Costume::Animal::Dog, Costume::Animal::Cat}) {
            const Figure figure(build, FindOutfit("gym kit"), Color::Hex(0xFFE0C8));
            // Round a bare head, and round hair that stands out over the back of it.
            const Vec3 face{0, figure.FaceHeight(), figure.joints.face.z};
            std::vector<Vec3> hair;
            for (int i = 0; i < 24; ++i) {
                const float angle = 2 * kPi * static_cast<float>(i) / 24;
                hair.push_back(face + Vec3{0.09f * std::sin(angle), 0.08f + 0.03f * std::cos(3 * angle),
                                           -0.03f - 0.1f * std::abs(std::cos(angle))} *
                                          figure.joints.headScale);
            }
            for (const std::vector<Vec3>& heads : {std::vector<Vec3>{}, hair}) {
                SCOPED_TRACE(fmt::format("build {}, animal {}, {} points held", static_cast<int>(build),
                                         static_cast<int>(animal), heads.size()));
                const MeshPtr hood = Costume::PlushHood(figure, animal, heads).Build();
                const Costume::HoodShell shell = Costume::ShellOfHood(figure, heads);
                const Pixel fur = Pixel::From(figure.outfit.topColor);
                const float k = figure.joints.headScale;
                const auto corner = [&](std::size_t t, std::size_t i) { return hood->vertices[hood->indices[t + i]]; };
                // Over the back of the head, between the ears, from the crown down to the nape.
                const auto onTheBack = [&](const Vec3& at) {
                    const Vec3 from = (at - shell.middle) / k;
                    return from.z < -0.03f && std::abs(from.x) < 0.07f && from.y > -0.06f;
                };
                std::vector<Vec3> markings, furRidges;
                int blurred = 0;
                for (std::size_t t = 0; t + 2 < hood->indices.size(); t += 3) {
                    const Vertex a = corner(t, 0), b = corner(t, 1), c = corner(t, 2);
                    if (!onTheBack((a.position + b.position + c.position) / 3.0f)) continue;
                    const bool furA = a.color == fur, furB = b.color == fur, furC = c.color == fur;
                    if (furA && furB && furC) {
                        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}})
                            for (const float along : {0.0f, 0.5f})
                                furRidges.push_back(Lerp(from.position, to.position, along));
                    } else if (!furA && !furB && !furC && a.color == b.color && b.color == c.color) {
                        markings.insert(markings.end(), {a.position, b.position, c.position});
                    } else if (furA || furB || furC) {
                        ++blurred;
                    }
                }
                EXPECT_EQ(blurred, 0) << "faces shading from the fur into a marking";
                EXPECT_GT(markings.size(), 0u);
                int flecks = 0;
                for (const Vec3& ridge : furRidges) {
                    const float far = glm::length(ridge - shell.middle);
                    const Vec3 way = (ridge - shell.middle) / far;
                    for (std::size_t t = 0; t + 2 < markings.size(); t += 3)
                        if (const std::optional<float> along =
                                RayMeetsTriangle(shell.middle, way, markings[t], markings[t + 1], markings[t + 2]);
                            along && *along < far - 0.0002f)
                            ++flecks;
                }
                EXPECT_EQ(flecks, 0) << "the shell shows through its markings";
            }
        }
}

TEST_F(CostumeTest, SeenAsideATutuShowsASwansFeathersOverItsNet) {
    // A tutu of one colour all through reads from aside as one disc: its upper tier is of feathers in the trim's
    // colour, and under its edge the net of the lower tier shows, in the tutu's own.
    Outfit outfit = FindOutfit("ballet practice, girls");
    outfit.bottomColor = Color::Hex(0xF0A0A0);
    outfit.trimColor = Color::Hex(0x3050C0);
    const Figure figure(Build::Girl, outfit, Color::Hex(0xFFE0C8));
    const MeshPtr tutu = Costume::Tutu(figure).Build();
    const std::vector<Vec3> points = PositionsOf(*tutu);
    const float forward = TrunkAt(figure, figure.joints.hip).forward;
    int feathers = 0, net = 0;
    for (const float side : {-1.0f, 1.0f})
        for (float dz = -0.08f; dz <= 0.08f; dz += 0.02f)
            for (float y = figure.joints.hip - 0.2f; y <= figure.joints.hip + 0.03f; y += 0.004f) {
                const Vec3 from{side, y, forward + dz};
                float nearest = 1e9f;
                std::size_t hit = 0;
                for (std::size_t t = 0; t + 2 < tutu->indices.size(); t += 3) {
                    const float along = Costume::AlongTriangles(
                        from, -kRight * side, points, {tutu->indices[t], tutu->indices[t + 1], tutu->indices[t + 2]},
                        nearest);
                    if (along < nearest) {
                        nearest = along;
                        hit = t;
                    }
                }
                if (nearest >= 1e9f) continue;
                const Color color = tutu->vertices[tutu->indices[hit]].color.ToColor();
                (color.b > color.r ? feathers : net) += 1;
            }
    EXPECT_GT(feathers, 10);
    EXPECT_GT(net, 10);
}

TEST_F(CostumeTest, ASwansFeatheredCollarLiesOutOverTheShouldersAndCloseOverTheChestAndBack) {
    // Over the shoulders it lies out as a cape collar does; standing as far off the chest, it shows aside as a slab
    // jutting forward, and behind it comes out through long hair.
    for (const auto& [build, outfit, reach] : {std::tuple{Build::Boy, "ballet practice, boys", 0.09f},
                                               std::tuple{Build::Girl, "ballet practice, girls", 0.075f}}) {
        SCOPED_TRACE(outfit);
        const Figure figure(build, FindOutfit(outfit), Color::Hex(0xFFE0C8));
        const MeshPtr collar = Costume::ShoulderCollar(figure, {.reach = reach, .points = 9}).Build();
        float chest = 0, shoulders = 0;
        for (const Vertex& vertex : collar->vertices) {
            const Vec3& at = vertex.position;
            const Section trunk = TrunkAt(figure, at.y);
            if (std::abs(at.x) < 0.03f) {
                const bool back = at.z < trunk.forward;
                chest = std::max(chest, std::abs(at.z - OnTrunk(figure, at.x, at.y, 0, back).z));
            }
            shoulders = std::max(shoulders, std::abs(at.x) - trunk.halfWidth);
        }
        EXPECT_LT(chest, 0.012f * figure.scale) << "off the chest or back";
        EXPECT_GT(shoulders, 0.03f * figure.scale) << "not out over the shoulders";
    }
}

TEST_F(CostumeTest, ThroughTheStrideATutuStaysLevelOnTheHips) {
    // As the thighs swing under it, a tutu's edge bobs a little with them, but the net does not tip over to one side
    // and show its underside: from its highest point to its lowest it stands hardly taller than at rest.
    constexpr int kMoments = 16;
    constexpr float kMostTaller = 0.02f;
    const Figure figure(Build::Girl, FindOutfit("ballet practice, girls"), Color::Hex(0xFFE0C8));
    const MeshPtr tutu = Costume::Tutu(figure).Build();
    const auto height = [](const std::vector<Vec3>& points) {
        const auto [low, high] = std::ranges::minmax(points, {}, &Vec3::y);
        return high.y - low.y;
    };
    std::vector<Vec3> rest;
    for (const Vertex& vertex : tutu->vertices) rest.push_back(vertex.position);
    const SceneObject& body = BuildBody({.build = Build::Girl, .outfit = "ballet practice, girls"}, "Body");
    const SkinnedModel& model = *body.FindChild("Mesh")->Get<SkinnedModel>();
    for (const char* gait : {"Walk", "Jog"}) {
        const ClipPtr clip = Motion(gait);
        for (int moment = 0; moment < kMoments; ++moment) {
            const float seconds = clip->Seconds() * static_cast<float>(moment) / kMoments;
            PoseFromClip(body, *clip, seconds);
            EXPECT_LE(height(Posed(model, *tutu)), height(rest) + kMostTaller) << gait << " at " << seconds << " s";
        }
    }
}

TEST_F(CostumeTest, ThroughTheStrideTheFeetStayUnderTheGown) {
    // Walking, the gown is full enough at the hem, and most of all behind, where the heel lifts, that neither foot
    // comes out through it: every point of a leg and its shoe higher than an ankle is inside the gown, seen from any
    // side. Under the hem, a toe may show as it steps out.
    constexpr int kMoments = 16, kWays = 12;
    constexpr float kAboveTheHem = 0.1f;
    Outfit outfit = FindOutfit("ballet practice, girls");
    MakerOutfitPieces::DressAsGown(outfit, kWhite);
    const Figure figure(Build::Girl, outfit, Color::Hex(0xFFE0C8));
    const MeshPtr gown = Costume::GownSkirt(figure).Build();
    const std::array<MeshPtr, 2> legs{BuildLeg(figure, -1).Build(), BuildLeg(figure, 1).Build()};
    const SceneObject& body = BuildBody({.build = Build::Girl, .outfit = "ballet practice, girls"}, "Body");
    const SkinnedModel& model = *body.FindChild("Mesh")->Get<SkinnedModel>();
    const ClipPtr clip = Motion("Walk");
    int out = 0;
    for (int moment = 0; moment < kMoments; ++moment) {
        const float seconds = clip->Seconds() * static_cast<float>(moment) / kMoments;
        PoseFromClip(body, *clip, seconds);
        const std::vector<Vec3> cloth = Posed(model, *gown);
        for (std::size_t side = 0; side < 2; ++side)
            for (const Vec3& at : Posed(model, *legs[side])) {
                if (at.y < kAboveTheHem) continue;
                for (int way = 0; way < kWays; ++way) {
                    const float angle = 2 * kPi * static_cast<float>(way) / kWays;
                    if (RayHits(at, {std::sin(angle), 0, std::cos(angle)}, cloth, gown->indices)) continue;
                    if (out++ < 3)
                        ADD_FAILURE() << "at " << seconds << " s: a leg comes out of the gown at "
                                      << testing::PrintToString(at) << " toward " << angle;
                    break;
                }
            }
    }
    EXPECT_EQ(out, 0);
}

}  // namespace
}  // namespace kiramo::People
