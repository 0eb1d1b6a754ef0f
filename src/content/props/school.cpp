/*
 * Builds a school's furniture, sports gear and bicycle fittings. Each `Add` function fills a
 * `PropMaker` with visible parts, a few plainer colliders and named spots around the origin, then
 * calls `Finish` to stand the result under its parent. Counts and lengths given by the caller are
 * checked before that, so a call that throws leaves nothing in the scene. Two functions go on
 * working after `Finish`: the blackboard hangs its writing on a child object with a second
 * material, and the lane rope turns its colliders into triggers.
 */
#include "content/props/school.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/painter.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop_maker.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/ui/text_painting.h"

namespace kiramo::Props {

namespace {
using namespace Palette;

// The desk height is that of the upper surface: tops are built downward from it, and things that
// lie on a desk start at it. Changing it moves the pupil, library, computer and staff desks
// together.
constexpr float kDeskHeight = 0.70f, kTopThickness = 0.025f;

// The lower corner comes first and nothing here sorts the two. Where the box is only a footprint
// for `Stack`, both heights are given as 0, since the tiers bring their own.
Box B(float x0, float y0, float z0, float x1, float y1, float z1) {
    return {{x0, y0, z0}, {x1, y1, z1}};
}

/// Four legs under the corners of `top`, `thickness` square, from the floor to its underside.
void AddLegs(PropMaker& prop, const Box& top, float thickness, const Color& color, float inset = 0.02f) {
    // Each value is a leg's lower corner, so the far legs step back by their own thickness as
    // well. For a top from -0.325 to 0.325 with legs of 0.03, they start at -0.305 and 0.275 and
    // end at -0.275 and 0.305, the same distance from both edges.
    for (const float x : {top.min.x + inset, top.max.x - inset - thickness})
        for (const float z : {top.min.z + inset, top.max.z - inset - thickness})
            prop.Add(Post(B(x, 0, z, x + thickness, top.min.y, z + thickness)), color);
}

/// A table top on four legs, with one collider from the floor up.
void AddTable(PropMaker& prop, const Box& top, const Color& topColor, const Color& legColor, float legs = 0.04f) {
    prop.Add(Slab(top, 0.008f), topColor);
    AddLegs(prop, top, legs, legColor);
    // The box also fills the space between the legs, so nothing can pass or be pushed under the
    // table.
    prop.Collide({{top.min.x, 0, top.min.z}, top.max});
}

// Both limits are allowed. A count of 0 for the lockers gives "Columns of lockers must be from 1
// to 12, not 0".
void CheckCount(int count, int most, const char* what) {
    if (count < 1 || count > most)
        throw std::invalid_argument(fmt::format("{} must be from 1 to {}, not {}", what, most, count));
}

/// A lesson written on a blackboard, on a material of its own that every board with the same lesson shares.
MaterialPtr LessonMaterial(std::string_view lesson) {
    // The whole text is part of the name: boards with equal lessons find one material, and a
    // lesson that differs by one letter gets its own.
    const std::string name = fmt::format("Props lesson/{}", lesson);
    // Spares painting the picture again for a lesson that has already been written.
    if (MaterialPtr made = Materials::Find(name)) return made;
    constexpr int kWidth = 512, kHeight = 160;
    // The ground is the colour of the board's own panel, so that the edge of the writing's
    // rectangle does not stand out. The picture's shape, 3.2 to 1, is close to that of the 2.4 by
    // 0.72 m rectangle it goes on, so the letters are hardly stretched.
    Painter board(kWidth, kHeight, kBlackboard);
    Image picture = board.Picture();
    const TextStyle style{.size = 30, .minSize = 16, .align = {0.0f, 1.0f}};
    PaintText(picture, {{24, 20}, {kWidth - 24, kHeight - 16}}, lesson, style, kWhite.WithAlpha(0.9f));
    auto texture = std::make_shared<Texture>(std::move(picture));
    return Materials::Named(name, {.texture = texture, .shading = Material::Shading::Interior});
}
}  // namespace

Prop AddPupilDesk(SceneObject& parent, const Spot& at) {
    PropMaker desk("Pupil desk", Setting::Indoors);
    const Box top = B(-0.325f, kDeskHeight - kTopThickness, -0.225f, 0.325f, kDeskHeight, 0.225f);
    AddTable(desk, top, kWoodLight, kMetal, 0.03f);
    desk.Add(Block(B(-0.29f, 0.56f, -0.2f, 0.29f, 0.58f, 0.2f)), kMetal);  // The shelf for books.
    desk.Spot("Item", {{0, kDeskHeight, 0.05f}});
    // An `AddPupilChair` here reaches 0.2 m forward, to z = -0.23, and so stops 5 mm short of the
    // desk's collider at -0.225.
    desk.Spot("Chair", {{0, 0, -0.43f}});
    return desk.Finish(parent, at);
}

Prop AddPupilChair(SceneObject& parent, const Spot& at) {
    PropMaker chair("Pupil chair", Setting::Indoors);
    const float half = 0.2f, back = -0.19f;
    chair.Add(Slab(B(-half, kSeatHeight - 0.03f, -half, half, kSeatHeight, half), 0.01f), kWoodLight);
    // Left edges of the two pairs of legs: -0.19 and 0.165, each 0.025 wide, which leaves 1 cm to
    // the seat's edge on both sides.
    for (const float x : {-half + 0.01f, half - 0.035f}) {
        chair.Add(Post(B(x, 0, half - 0.035f, x + 0.025f, kSeatHeight - 0.03f, half - 0.01f)), kMetal);
        // The back legs run on past the seat to 0.84 and carry the backrest, while the front ones
        // end under the seat.
        chair.Add(Post(B(x, 0, back - 0.025f, x + 0.025f, 0.84f, back)), kMetal);
    }
    chair.Add(Block(B(-half, 0.62f, back - 0.03f, half, 0.82f, back - 0.005f)), kWoodLight);
    // Two boxes in the shape of an L: one up to the seat, and one for the back that starts only at
    // seat height. A single box over the whole chair would fill the place where the sitter's body
    // goes.
    chair.Collide(B(-half, 0, -half, half, kSeatHeight, half));
    chair.Collide(B(-half, kSeatHeight, back - 0.03f, half, 0.84f, back));
    chair.Spot("Seat", {{0, kSeatHeight, 0}});
    return chair.Finish(parent, at);
}

Prop AddLectern(SceneObject& parent, const Spot& at) {
    PropMaker lectern("Lectern", Setting::Indoors);
    // Two tiers at the same height make a flat ledge: the plinth is full size up to 0.06, then the
    // body draws in by 3 cm and rises straight to 0.95.
    lectern.Solid(Stack(B(-0.42f, 0, -0.25f, 0.42f, 0, 0.25f), {{0, 0}, {0.06f, 0}, {0.06f, 0.03f}, {0.95f, 0.03f}}),
                  kWoodDark);
    MeshBuilder top = Slab(B(-0.45f, -0.02f, -0.3f, 0.45f, 0.02f, 0.3f), 0.008f);
    // The slab is made about the origin so that it tips about its own middle; moving it up first
    // would swing it round the floor instead. The collider is the bounds of the tipped slab, about
    // 12 cm high for a top 4 cm thick.
    lectern.Solid(top.Turn({-8, 0, 0}).Move({0, 1.0f, 0}).Paint(kWoodLight), kWoodLight);
    // Its back is at 0.222, 2 mm clear of the body's face at 0.25 - 0.03 = 0.22, so that the two
    // do not share a plane.
    lectern.Add(Block(B(-0.3f, 0.35f, 0.222f, 0.3f, 0.75f, 0.24f)), kWoodLight);  // The front panel.
    // The speaker stands behind the lectern and looks along +z over it, so this spot has no half
    // turn as most others named "Use" do.
    lectern.Spot("Use", {{0, 0, -0.6f}});
    lectern.Spot("Item", {{0, 1.03f, 0}});
    return lectern.Finish(parent, at);
}

Prop AddBlackboard(SceneObject& parent, const Spot& at, std::string_view lesson) {
    PropMaker board("Blackboard", Setting::Indoors);
    const float half = 1.8f, foot = kBlackboardFoot, height = 1.2f;
    // The layers step forward from the wall: the frame ends at 0.03, the panel at 0.035, and the
    // writing added below lies at 0.037. A thicker panel would hide the writing.
    board.Add(Block(B(-half - 0.04f, foot, 0, half + 0.04f, foot + height + 0.04f, 0.03f)), kWoodDark);
    board.Add(Block(B(-half, foot + 0.06f, 0.03f, half, foot + height, 0.035f)), kBlackboard);
    board.Add(Slab(B(-half, foot, 0.03f, half, foot + 0.04f, 0.1f), 0.01f), kMetal);  // The chalk tray.
    for (int stick = 0; stick < 3; ++stick) {
        // Sticks 8 cm long start every 10 cm, at 0.6, 0.7 and 0.8, which leaves 2 cm between them.
        const float x = 0.6f + 0.1f * static_cast<float>(stick);
        const Color chalk = std::array{kWhite, kYellow, kRed}[stick];
        board.Add(Rod({x, foot + 0.05f, 0.06f}, {x + 0.08f, foot + 0.05f, 0.06f}, 0.008f, 4), chalk);
    }
    // As deep as the chalk tray over the full height, so one stops at the tray and not at the
    // panel.
    board.Collide(B(-half - 0.04f, foot, 0, half + 0.04f, foot + height + 0.04f, 0.1f));
    board.Spot("Use", {{0, 0, 0.7f}, 180});
    // Finished before the writing is made, because the writing becomes a child of the finished
    // object.
    Prop made = board.Finish(parent, at);
    // The lesson is written on the middle of the board, a hair in front of it.
    MeshBuilder writing = Solids::Polygon({{-1.2f, 0}, {-1.2f, 0.72f}, {1.2f, 0.72f}, {1.2f, 0}});
    // The rectangle reaches from 0.3 to 1.02 above the board's foot, inside the panel's 0.06 to
    // 1.2. Drawn in the same plane as the panel, the two would flicker.
    writing.Turn({0, 180, 0}).Move({0, foot + 0.3f, 0.037f});
    // A separate model, since the board's own has just the shared prop material. It gets no
    // collider.
    made.object.AddChild("Lesson").Add<Model>(writing.Build(), LessonMaterial(lesson));
    return made;
}

namespace {
/// A row of lockers: a carcass, and a panel for each door or pigeonhole.
Prop AddLockerRow(SceneObject& parent, const Spot& at, int columns, const char* name, float columnWidth, float height,
                  int rows, bool doors) {
    // Comes first, so that a bad count throws before any mesh is made.
    CheckCount(columns, 12, "Columns of lockers");
    PropMaker lockers(name, Setting::Indoors);
    const float width = columnWidth * static_cast<float>(columns), depth = doors ? 0.45f : 0.38f;
    const float left = -width / 2, plinth = 0.08f;
    // The plinth and 4 cm for the boards come off the height, and the rows share the rest. Shoe
    // lockers get (1.5 - 0.08 - 0.04) / 5 = 0.276 m a row; the tall lockers' single row gets 1.68
    // m.
    const float cell = (height - plinth - 0.04f) / static_cast<float>(rows);
    if (doors) {
        // The plinth is set back 2 cm all round; the two tiers at its height make the step out to
        // full size, and the last pair bevels the top edge.
        lockers.Solid(Stack(B(left, 0, 0, -left, 0, depth),
                            {{0, 0.02f}, {plinth, 0.02f}, {plinth, 0}, {height - 0.01f, 0}, {height, 0.01f}}),
                      kConcrete);
    } else {
        // Open pigeonholes: a dark back, and a shelf under each row and over the top one.
        lockers.Add(Block(B(left, plinth, 0, -left, height, 0.03f)), kWoodDark.Shaded(0.6f));
        lockers.Add(Block(B(left, 0, 0.02f, -left, plinth, depth)), kWoodDark);
        // One more turn than there are rows, for the board over the top one. With five rows the
        // shelves' upper faces are at 0.10, 0.376 and so on up to 1.48.
        for (int row = 0; row <= rows; ++row) {
            const float y = plinth + 0.02f + cell * static_cast<float>(row);
            lockers.Add(Block(B(left, y - 0.02f, 0.03f, -left, y, depth)), kWoodLight);
        }
        // One box over the whole row: the pigeonholes are closed to anything that collides,
        // however open they look.
        lockers.Collide(B(left, 0, 0, -left, height, depth));
    }
    for (int column = 0; column < columns; ++column) {
        const float x = left + columnWidth * static_cast<float>(column);
        for (int row = 0; row < rows; ++row) {
            const float y = plinth + 0.02f + cell * static_cast<float>(row);
            const Box face = B(x + 0.015f, y + 0.01f, depth, x + columnWidth - 0.015f, y + cell - 0.01f, depth + 0.01f);
            if (doors) {
                lockers.Add(Block(face), kRoofBlue);
                for (int slit = 0; slit < 3; ++slit) {
                    // The slits' upper edges are 6, 10 and 14 cm below the door's top. They are
                    // flat faces 2 mm in front of the door, not holes in it.
                    const float top = face.max.y - 0.06f - 0.04f * static_cast<float>(slit);
                    lockers.Add(
                        FrontFace({{face.min.x + 0.08f, top - 0.012f}, {face.max.x - 0.08f, top}}, face.max.z + 0.002f),
                        kNavy);
                }
                lockers.Add(Block(B(face.max.x - 0.06f, face.Center().y - 0.04f, face.max.z, face.max.x - 0.04f,
                                    face.Center().y + 0.04f, face.max.z + 0.02f)),
                            kMetal);
            } else if (row > 0 && (column * 7 + row * 3) % 5 < 3) {
                // A pair of indoor shoes: white, their toes in the year's colour, at the front of the hole.
                const float middle = x + columnWidth / 2;
                // The condition above fills about three holes in five by a fixed pattern, so a row
                // looks the same each time it is built. The bottom row stays empty; in column 0,
                // rows 2 and 4 get shoes (14 - 8 = 6 gives 1, 12 gives 2) while rows 1 and 3 (3
                // and 9, giving 3 and 4) do not.
                lockers.Add(FrontFace({{middle - 0.09f, y}, {middle + 0.09f, y + 0.07f}}, depth - 0.03f), kWhite);
                // 1 mm in front of the white and 2 cm lower, so that a strip of white shows above
                // the colour.
                lockers.Add(FrontFace({{middle - 0.09f, y}, {middle + 0.09f, y + 0.05f}}, depth - 0.029f),
                            (column + row) % 3 == 0 ? kRed : kBlue);
            }
        }
        if (!doors) {
            // The boards between the pigeonholes, their fronts lighter than the dark backs of the holes.
            lockers.Add(Block(B(x, plinth, 0, x + 0.02f, height, depth)), kWoodLight);
            // Each column brings the board on its left; only the last adds the one that closes the
            // right end.
            if (column + 1 == columns)
                lockers.Add(Block(B(-left - 0.02f, plinth, 0, -left, height, depth)), kWoodLight);
        }
        // The number in the name starts at 1, while the loop starts at 0. The spot is half a metre
        // before the fronts and turned to face them.
        lockers.Spot(fmt::format("Use {}", column + 1), {{x + columnWidth / 2, 0, depth + 0.5f}, 180});
    }
    return lockers.Finish(parent, at);
}
}  // namespace

Prop AddShoeLockers(SceneObject& parent, const Spot& at, int columns) {
    // At the limit of twelve columns the row is 3.6 m wide, centred on its spot.
    return AddLockerRow(parent, at, columns, "Shoe lockers", 0.3f, 1.5f, 5, false);
}

Prop AddLockers(SceneObject& parent, const Spot& at, int columns) {
    // With one row, each column is a single tall door; twelve of them are 4.8 m wide.
    return AddLockerRow(parent, at, columns, "Lockers", 0.4f, 1.8f, 1, true);
}

Prop AddBookshelf(SceneObject& parent, const Spot& at) {
    PropMaker shelf("Bookshelf", Setting::Indoors);
    constexpr float kHalf = 0.5f, kDepth = 0.32f, kHeight = 1.8f, kBoard = 0.025f;
    constexpr int kShelves = 4;
    shelf.Add(Block(B(-kHalf, 0, 0, kHalf, kHeight, 0.015f)), kWoodDark);
    // The sides stand in front of the back, so that no face of one lies in a face of the other.
    for (const float x : {-kHalf, kHalf - kBoard})
        shelf.Add(Block(B(x, 0, 0.015f, x + kBoard, kHeight - kBoard, kDepth)), kWoodLight);
    // The boards' upper faces come at 0.06, 0.49, 0.92, 1.35 and 1.78.
    const float step = (kHeight - 0.08f) / kShelves;
    const Color spines[] = {kRed, kBlue, kYellow, kRoofGreen, kNavy, kOrange, kCream, kRoofRed};
    // Counts on through all the shelves and does not restart on each, so that widths and heights
    // fall differently from one shelf to the next.
    int book = 0;
    for (int level = 0; level <= kShelves; ++level) {
        const float y = 0.06f + step * static_cast<float>(level);
        shelf.Add(Block(B(-kHalf + kBoard, y - kBoard, 0.015f, kHalf - kBoard, y, kDepth)), kWoodLight);
        // The fifth board lies just under the top and carries no books.
        if (level == kShelves) break;
        // Books of a few heights, leaning gaps between runs.
        float x = -kHalf + kBoard + 0.01f;
        for (int run = 0; run < 4; ++run, ++book) {
            // The widths go round 0.11, 0.15 and 0.19. Even the widest four in a row, 0.19 + 0.11
            // + 0.15 + 0.19 with three gaps of 0.025, take 0.715 of the 0.95 m between the sides;
            // wider books or more runs need this sum done again.
            const float width = 0.11f + 0.04f * static_cast<float>((book * 7) % 3);
            // Between 0.6 and 0.84 of a step, so at most 0.36 m, which fits under the next board
            // with its underside 0.405 m up.
            const float tall = step * (0.6f + 0.08f * static_cast<float>((book * 5) % 4));
            shelf.Add(Block(B(x, y, 0.04f, x + width, y + tall, kDepth - 0.03f)), spines[book % std::size(spines)]);
            x += width + 0.025f;
        }
    }
    shelf.Add(Block(B(-kHalf, kHeight - kBoard, 0.015f, kHalf, kHeight, kDepth)), kWoodLight);
    shelf.Collide(B(-kHalf, 0, 0, kHalf, kHeight, kDepth));
    shelf.Spot("Use", {{0, 0, kDepth + 0.5f}, 180});
    return shelf.Finish(parent, at);
}

Prop AddLibraryTable(SceneObject& parent, const Spot& at) {
    PropMaker table("Library table", Setting::Indoors);
    AddTable(table, B(-0.9f, kDeskHeight - 0.035f, -0.45f, 0.9f, kDeskHeight, 0.45f), kWoodLight, kWoodDark, 0.06f);
    int seat = 1;
    for (const float side : {-1.0f, 1.0f})
        for (const float x : {-0.45f, 0.45f}) {
            // Seats 1 and 2 are on the -z side and look along +z; 3 and 4 sit opposite, turned by
            // 180, so that all four face the table.
            table.Spot(fmt::format("Chair {}", seat), {{x, 0, side * 0.62f}, side < 0 ? 0.0f : 180.0f});
            // The number goes up only here, after both spots have used it, which gives "Chair 3"
            // and "Item 3" to the same place.
            table.Spot(fmt::format("Item {}", seat++), {{x, kDeskHeight, side * 0.25f}, side < 0 ? 0.0f : 180.0f});
        }
    return table.Finish(parent, at);
}

Prop AddLabBench(SceneObject& parent, const Spot& at) {
    PropMaker bench("Lab bench", Setting::Indoors);
    constexpr float kHeight = 0.9f;
    bench.Add(
        Stack(B(-0.85f, 0, -0.4f, 0.85f, 0, 0.4f), {{0, 0.06f}, {0.08f, 0.06f}, {0.08f, 0}, {kHeight - 0.04f, 0}}),
        kCream);
    bench.Add(Slab(B(-0.9f, kHeight - 0.04f, -0.45f, 0.9f, kHeight, 0.45f), 0.01f), kNavy);
    // Cupboard doors along the front.
    for (const float x : {-0.8f, -0.4f, 0.0f, 0.4f})
        bench.Add(Block(B(x + 0.02f, 0.12f, 0.4f, x + 0.38f, kHeight - 0.1f, 0.41f)), kWoodLight);
    // The sink stands on the bench top instead of being cut into it. A dark plate 3 mm high, set
    // in 3 cm from the rim, makes it look hollow.
    const Box sink = B(0.35f, kHeight, -0.2f, 0.75f, kHeight + 0.03f, 0.2f);
    bench.Add(Slab(sink, 0.01f), kMetal);
    bench.Add(Block(B(sink.min.x + 0.03f, sink.max.y, sink.min.z + 0.03f, sink.max.x - 0.03f, sink.max.y + 0.003f,
                      sink.max.z - 0.03f)),
              kMetal.Shaded(0.55f));
    bench.Add(Rod({0.55f, kHeight, -0.3f}, {0.55f, kHeight + 0.3f, -0.3f}, 0.015f), kMetal);
    // The spout starts where the upright ends and falls 5 cm on its way to z = -0.1, which brings
    // its end over the sink.
    bench.Add(Rod({0.55f, kHeight + 0.3f, -0.3f}, {0.55f, kHeight + 0.25f, -0.1f}, 0.015f), kMetal);
    bench.Collide(B(-0.9f, 0, -0.45f, 0.9f, kHeight, 0.45f));
    // A thin box for the tap alone, so that the rest of the bench top stays free for things to
    // stand on.
    bench.Collide(B(0.53f, kHeight, -0.32f, 0.57f, kHeight + 0.32f, -0.1f));
    bench.Spot("Use 1", {{-0.45f, 0, 0.9f}, 180});
    // In line with the tap and the middle of the sink, both at x = 0.55.
    bench.Spot("Use 2", {{0.55f, 0, 0.9f}, 180});
    return bench.Finish(parent, at);
}

Prop AddComputerDesk(SceneObject& parent, const Spot& at) {
    PropMaker desk("Computer desk", Setting::Indoors);
    AddTable(desk, B(-0.6f, kDeskHeight - 0.03f, -0.3f, 0.6f, kDeskHeight, 0.3f), kWoodLight, kMetal);
    desk.Add(Block(B(-0.12f, kDeskHeight, 0.1f, 0.12f, kDeskHeight + 0.015f, 0.25f)), kConcrete);
    desk.Add(Post(B(-0.025f, kDeskHeight, 0.17f, 0.025f, kDeskHeight + 0.14f, 0.2f)), kConcrete);
    // One works at this desk from the -z side, so the screen's face is its lower z. Being `Solid`,
    // it blocks on its own above the table's collider.
    const Box screen = B(-0.26f, kDeskHeight + 0.1f, 0.13f, 0.26f, kDeskHeight + 0.43f, 0.17f);
    desk.Solid(Slab(screen, 0.01f), kConcrete);
    // The dark pane reaches 4 mm out of the casing toward the sitter, leaving a narrow frame
    // around it.
    desk.Add(Block(B(screen.min.x + 0.015f, screen.min.y + 0.02f, screen.min.z - 0.004f, screen.max.x - 0.015f,
                     screen.max.y - 0.015f, screen.min.z)),
             kNavy);
    desk.Add(Slab(B(-0.22f, kDeskHeight, -0.2f, 0.22f, kDeskHeight + 0.02f, -0.05f), 0.006f), kWindowFrame);
    desk.Add(Slab(B(0.3f, kDeskHeight, -0.17f, 0.37f, kDeskHeight + 0.02f, -0.07f), 0.006f), kWindowFrame);
    desk.Spot("Chair", {{0, 0, -0.55f}});
    // On the free part of the top, beyond the keyboard's edge at -0.22 and the screen's at -0.26.
    desk.Spot("Item", {{-0.42f, kDeskHeight, -0.1f}});
    return desk.Finish(parent, at);
}

/// A turn about x by `degrees` that tips an upright board's top back, toward -z, away from one who stands at +z.
Quat TippedBack(float degrees) {
    // Tries one sign and looks at where it takes the up direction; if that is not toward -z, the
    // opposite turn is used. Callers therefore give a plain positive angle, whichever way a
    // positive turn about x goes.
    const Quat tip = FromEuler(degrees, 0, 0);
    return (tip * kUp).z < 0 ? tip : FromEuler(-degrees, 0, 0);
}

Prop AddEasel(SceneObject& parent, const Spot& at) {
    PropMaker easel("Easel", Setting::Indoors);
    // Two front legs that lean back from the painter, and a third behind that props them.
    for (const float side : {-1.0f, 1.0f})
        easel.Add(Grounded(Rod({side * 0.3f, 0, 0.1f}, {side * 0.05f, 1.6f, -0.05f}, 0.018f, 5)), kWoodLight);
    easel.Add(Grounded(Rod({0, 0, -0.55f}, {0, 1.45f, -0.06f}, 0.016f, 5)), kWoodLight);
    easel.Add(Block(B(-0.35f, 0.78f, 0.0f, 0.35f, 0.81f, 0.11f)), kWoodLight);  // The ledge.
    // The canvas, on the ledge and leaning with the legs, painted with a green hill under the sky.
    MeshBuilder canvas = Slab(B(-0.3f, -0.3f, -0.012f, 0.3f, 0.3f, 0.012f), 0.004f);
    // Painted while still upright about the origin, since the colours are chosen by the canvas's
    // own coordinates: its front is at z = 0.012, and below y = -0.05 the green begins. Once
    // tipped and moved, these tests would no longer pick out the front.
    canvas.Paint([](const Vec3& p) { return p.z > 0.011f ? (p.y < -0.05f ? kGrass : kGlass) : kCream; });
    easel.Add(canvas.Apply(Compose({0, 1.12f, 0.045f}, TippedBack(5))));
    // Must follow the last part, as the bounds cover just what has been added by then. The one box
    // takes in the space between the legs too.
    easel.Collide(easel.Bounds());
    easel.Spot("Use", {{0, 0, 0.8f}, 180});
    return easel.Finish(parent, at);
}

Prop AddPiano(SceneObject& parent, const Spot& at) {
    PropMaker piano("Piano", Setting::Indoors);
    constexpr float kHalf = 0.74f, kKeys = 0.72f;
    const Color body = kNavy.Shaded(0.55f);
    piano.Add(Stack(B(-kHalf, 0, 0, kHalf, 0, 0.34f), {{0, 0}, {1.2f, 0}, {1.25f, 0.015f}}), body);
    piano.Add(Block(B(-kHalf, 0, 0.34f, -kHalf + 0.05f, kKeys + 0.04f, 0.6f)), body);  // The cheeks.
    piano.Add(Block(B(kHalf - 0.05f, 0, 0.34f, kHalf, kKeys + 0.04f, 0.6f)), body);
    piano.Add(Block(B(-kHalf + 0.05f, kKeys - 0.06f, 0.34f, kHalf - 0.05f, kKeys, 0.6f)), body);
    piano.Add(Block(B(-kHalf + 0.06f, kKeys, 0.42f, kHalf - 0.06f, kKeys + 0.02f, 0.6f)), kWhite);
    constexpr int kBlackKeys = 15;
    for (int key = 0; key < kBlackKeys; ++key) {
        // Keys 2 to 4 of each five move 2 cm along, which splits the five into a two and a three:
        // key 0 is at -0.62, key 1 at -0.533 and key 2 at -0.426. The last one ends at 0.632,
        // within the white keys' 0.68.
        const float x = -kHalf + 0.12f + 0.087f * static_cast<float>(key) + (key % 5 >= 2 ? 0.02f : 0.0f);
        // Stands on the white keys, 1.5 cm proud of them, and ends 8 cm short of their front edge.
        piano.Add(Block(B(x, kKeys + 0.02f, 0.42f, x + 0.014f, kKeys + 0.035f, 0.52f)), kNavy.Shaded(0.3f));
    }
    piano.Add(Block(B(-0.2f, 0.86f, 0.34f, 0.2f, 1.06f, 0.37f)), kWoodLight);  // A music desk.
    // Goes up to the full height over the keys as well, so a player cannot lean or stand on them.
    piano.Collide(B(-kHalf, 0, 0, kHalf, 1.25f, 0.6f));
    // The bench, in front.
    const Box seat = B(-0.38f, kSeatHeight - 0.05f, 0.82f, 0.38f, kSeatHeight, 1.14f);
    piano.Add(Slab(seat, 0.015f), body);
    AddLegs(piano, seat, 0.04f, body, 0.03f);
    // The bench belongs to the same object but has its own collider, with 22 cm left open between
    // it and the keys.
    piano.Collide({{seat.min.x, 0, seat.min.z}, seat.max});
    // The middle of the bench, turned back toward the piano.
    piano.Spot("Seat", {{0, kSeatHeight, 0.98f}, 180});
    return piano.Finish(parent, at);
}

Prop AddMusicStand(SceneObject& parent, const Spot& at) {
    PropMaker stand("Music stand", Setting::Indoors);
    // A weighted round foot and an upright column, so that from any side it reads as standing.
    stand.Add(Solids::Cylinder(0.2f, 0.03f, 10), kNavy);
    stand.Add(Rod({0, 0.03f, 0}, {0, 1.0f, 0}, 0.018f, 6), kNavy);
    // The desk faces its reader, a little tipped back, with a lip along its foot and the music on it.
    const Mat4 desk = Compose({0, 1.12f, 0}, TippedBack(12));
    // The board, its lip and the sheet are all laid out flat in the desk's own space and go
    // through the same placement, so they stay together if the tilt or the height changes. The
    // sheet starts at 0.012, where the board's front ends.
    stand.Add(Block(B(-0.26f, -0.17f, -0.012f, 0.26f, 0.17f, 0.012f)).Apply(desk), kNavy);
    stand.Add(Block(B(-0.26f, -0.19f, 0, 0.26f, -0.16f, 0.05f)).Apply(desk), kNavy);
    stand.Add(Block(B(-0.21f, -0.13f, 0.012f, 0.21f, 0.14f, 0.016f)).Apply(desk), kWhite);
    stand.Collide(stand.Bounds());
    stand.Spot("Use", {{0, 0, 0.6f}, 180});
    return stand.Finish(parent, at);
}

Prop AddCookingBench(SceneObject& parent, const Spot& at) {
    PropMaker bench("Cooking bench", Setting::Indoors);
    constexpr float kHeight = 0.85f;
    bench.Add(Stack(B(-0.9f, 0, -0.4f, 0.9f, 0, 0.4f), {{0, 0.05f}, {0.08f, 0.05f}, {0.08f, 0}, {kHeight - 0.03f, 0}}),
              kCream);
    bench.Add(Slab(B(-0.92f, kHeight - 0.03f, -0.42f, 0.92f, kHeight, 0.42f), 0.008f), kMetal);
    for (const float x : {-0.86f, -0.43f, 0.0f, 0.43f})
        bench.Add(Block(B(x + 0.02f, 0.12f, 0.4f, x + 0.41f, kHeight - 0.08f, 0.41f)), kRoofBlue.Shaded(1.15f));
    const Box hob = B(-0.75f, kHeight, -0.25f, -0.15f, kHeight + 0.02f, 0.2f);
    bench.Add(Slab(hob, 0.006f), kNavy.Shaded(0.5f));
    // Plates 1.2 cm high; the pan below is raised by as much and stands on the one at x = -0.6.
    for (const float x : {-0.6f, -0.3f})
        bench.Add(Solids::Cylinder(0.09f, 0.012f, 8).Move({x, hob.max.y, -0.02f}), kNavy.Shaded(0.3f));
    // As on the lab bench, the sink is a raised plate with a darker one on it, and the worktop
    // beneath stays whole.
    bench.Add(Block(B(0.3f, kHeight, -0.22f, 0.75f, kHeight + 0.025f, 0.18f)), kMetal.Shaded(1.1f));
    bench.Add(Block(B(0.33f, kHeight + 0.025f, -0.19f, 0.72f, kHeight + 0.028f, 0.15f)), kMetal.Shaded(0.55f));
    bench.Add(Rod({0.52f, kHeight, -0.32f}, {0.52f, kHeight + 0.28f, -0.32f}, 0.014f), kMetal);
    bench.Add(Rod({0.52f, kHeight + 0.28f, -0.32f}, {0.52f, kHeight + 0.24f, -0.15f}, 0.014f), kMetal);
    // A pan on the hob.
    bench.Solid(Solids::Lathe({{0, 0}, {0.1f, 0}, {0.11f, 0.07f}, {0.1f, 0.07f}, {0, 0.01f}}, 8)
                    .Move({-0.6f, hob.max.y + 0.012f, -0.02f}),
                kRed);
    bench.Collide(B(-0.92f, 0, -0.42f, 0.92f, kHeight, 0.42f));
    bench.Collide(B(0.5f, kHeight, -0.34f, 0.54f, kHeight + 0.3f, -0.15f));
    bench.Spot("Use 1", {{-0.45f, 0, 0.85f}, 180});
    bench.Spot("Use 2", {{0.52f, 0, 0.85f}, 180});
    return bench.Finish(parent, at);
}

Prop AddNurseBed(SceneObject& parent, const Spot& at) {
    PropMaker bed("Nurse bed", Setting::Indoors);
    constexpr float kMattress = 0.55f, kHalfWidth = 0.45f, kHalfLength = 1.0f;
    const Box frame = B(-kHalfWidth, 0.36f, -kHalfLength, kHalfWidth, 0.42f, kHalfLength);
    bed.Add(Block(frame), kMetal);
    // With no inset the legs' outer faces are flush with the frame's corners.
    AddLegs(bed, frame, 0.04f, kMetal, 0);
    bed.Add(
        Slab(B(-kHalfWidth + 0.02f, 0.42f, -kHalfLength + 0.02f, kHalfWidth - 0.02f, kMattress, kHalfLength - 0.02f),
             0.03f),
        kWhite);
    // 1 cm wider and 3 cm higher than the mattress, so that it covers it without sharing a face.
    // It ends at z = 0.35, before the pillow, which starts at 0.55.
    bed.Add(
        Slab(B(-kHalfWidth + 0.01f, 0.43f, -kHalfLength + 0.01f, kHalfWidth - 0.01f, kMattress + 0.03f, 0.35f), 0.03f),
        kGlass.Shaded(1.1f));  // The blanket, turned back.
    bed.Solid(Slab(B(-0.28f, kMattress, 0.55f, 0.28f, kMattress + 0.1f, 0.9f), 0.04f), kWhite);
    // The end at +z is the head, its board 0.95 high; the one at the foot is 0.75.
    for (const float z : {-kHalfLength, kHalfLength - 0.04f})
        bed.Add(Block(B(-kHalfWidth - 0.01f, 0.36f, z, kHalfWidth + 0.01f, z > 0 ? 0.95f : 0.75f, z + 0.04f)), kMetal);
    // Reaches only to the mattress and not to the blanket, so that a body on the "Bed" spot rests
    // on the collider's top. The two end boards block from there upward.
    bed.Collide(B(-kHalfWidth, 0, -kHalfLength, kHalfWidth, kMattress, kHalfLength));
    bed.Collide(B(-kHalfWidth, kMattress, kHalfLength - 0.04f, kHalfWidth, 0.95f, kHalfLength));
    bed.Collide(B(-kHalfWidth, kMattress, -kHalfLength, kHalfWidth, 0.75f, -kHalfLength + 0.04f));
    // The curtain rail, and the curtain drawn along the west side and round the head, in folds.
    constexpr float kRail = 2.0f, kWest = -kHalfWidth - 0.3f, kHead = kHalfLength + 0.25f;
    for (const float z : {-kHalfLength - 0.2f, kHead}) bed.Add(Rod({kWest, 0, z}, {kWest, kRail, z}, 0.02f), kMetal);
    bed.Add(Rod({kWest, kRail, -kHalfLength - 0.2f}, {kWest, kRail, kHead}, 0.015f), kMetal);
    bed.Add(Rod({kWest, kRail, kHead}, {kHalfWidth + 0.2f, kRail, kHead}, 0.015f), kMetal);
    // Draws the curtain from above as a thin closed outline: a zigzag out along one side and back
    // along the other, 1.5 cm apart. A length of 1.6 gives 13 folds, each about 0.123 wide.
    // `length` must be at least 0.12, or the count is 0 and the points divide by it.
    const auto folds = [](float length) {
        std::vector<Vec2> outline;
        const int count = static_cast<int>(length / 0.12f);
        for (int i = 0; i <= count; ++i) outline.push_back({length * i / count, (i % 2) * 0.05f});
        for (int i = count; i >= 0; --i) outline.push_back({length * i / count, (i % 2) * 0.05f + 0.015f});
        return outline;
    };
    const Color cloth = kPoolTile.Shaded(1.08f);
    // `kHem` is the height of the cloth's middle: 2.0 - 0.05 - 0.875 = 1.075, so that it hangs
    // from 1.95 down to 0.2.
    constexpr float kDrop = 1.75f, kHem = kRail - 0.05f - kDrop / 2;
    // The folds run along the rail; the extrusion's depth becomes the drop.
    bed.Add(Solids::Extrude(folds(1.6f), kDrop, 0)
                .Apply(Mat4(Vec4{0, 0, 1, 0}, Vec4{1, 0, 0, 0}, Vec4{0, 1, 0, 0}, Vec4{kWest - 0.03f, kHem, -0.7f, 1})),
            cloth);
    bed.Add(Solids::Extrude(folds(1.0f), kDrop, 0)
                .Apply(Mat4(Vec4{1, 0, 0, 0}, Vec4{0, 0, 1, 0}, Vec4{0, 1, 0, 0}, Vec4{kWest, kHem, kHead - 0.03f, 1})),
            cloth);
    // These two boxes run from the floor to the rail along its whole length, past the ends of the
    // cloth and through the gap under it, so the curtain blocks like a wall.
    bed.Collide(B(kWest - 0.06f, 0, -kHalfLength - 0.22f, kWest + 0.06f, kRail + 0.02f, kHead + 0.02f));
    bed.Collide(B(kWest, 0, kHead - 0.06f, kHalfWidth + 0.22f, kRail + 0.02f, kHead + 0.06f));
    bed.Spot("Bed", {{0, kMattress, 0}});
    return bed.Finish(parent, at);
}

Prop AddStaffDesk(SceneObject& parent, const Spot& at) {
    PropMaker desk("Staff desk", Setting::Indoors);
    const Box top = B(-0.6f, kDeskHeight - 0.03f, -0.35f, 0.6f, kDeskHeight, 0.35f);
    desk.Add(Slab(top, 0.008f), kRoofGreen.Shaded(1.15f));
    desk.Add(Block(B(0.15f, 0, -0.33f, 0.58f, top.min.y, 0.33f)), kConcrete);  // The drawers' pedestal.
    for (int drawer = 0; drawer < 3; ++drawer) {
        // The fronts start at 0.05, 0.26 and 0.47 and are 0.18 high, so the top one ends at 0.65,
        // just under the desk top at 0.67.
        const float y = 0.05f + 0.21f * static_cast<float>(drawer);
        // The drawers open toward -z, the side where the chair goes.
        desk.Add(Block(B(0.18f, y, -0.34f, 0.55f, y + 0.18f, -0.33f)), kConcrete.Shaded(1.06f));
        desk.Add(Block(B(0.3f, y + 0.13f, -0.35f, 0.43f, y + 0.15f, -0.34f)), kMetal);
    }
    desk.Add(Post(B(-0.58f, 0, -0.33f, -0.54f, top.min.y, 0.33f)), kConcrete);
    desk.Add(Block(B(-0.54f, 0.2f, 0.3f, 0.15f, top.min.y, 0.33f)), kConcrete);  // The modesty panel.
    desk.Add(Block(B(-0.4f, kDeskHeight, -0.15f, -0.1f, kDeskHeight + 0.012f, 0.1f)), kWhite);
    desk.Add(Block(B(0.2f, kDeskHeight, 0.05f, 0.5f, kDeskHeight + 0.08f, 0.28f)), kBlue);  // A box file.
    desk.Add(Solids::Cylinder(0.04f, 0.09f, 8).Move({-0.05f, kDeskHeight, 0.15f}), kOrange);
    // Carried 9 cm over the top, as high as the tallest thing on it, so that one box does for the
    // desk and all that lies there.
    desk.Collide(B(-0.6f, 0, -0.35f, 0.6f, kDeskHeight + 0.09f, 0.35f));
    // A chair 0.4 wide here spans -0.35 to 0.05, between the side panel at -0.54 and the pedestal
    // at 0.15.
    desk.Spot("Chair", {{-0.15f, 0, -0.6f}});
    desk.Spot("Item", {{-0.25f, kDeskHeight + 0.012f, -0.02f}});
    return desk.Finish(parent, at);
}

Prop AddVaultingBox(SceneObject& parent, const Spot& at) {
    PropMaker box("Vaulting box", Setting::Indoors);
    constexpr int kTiers = 6;
    constexpr float kTier = 0.17f, kTaper = 0.025f;
    for (int tier = 0; tier < kTiers; ++tier) {
        // Each tier starts where the last one ended and is 2.5 cm narrower on every side: the
        // sixth starts at 0.85 with an inset of 0.125. Its bevelled top edge leaves a groove that
        // sets the tiers apart.
        const float inset = kTaper * static_cast<float>(tier), y = kTier * static_cast<float>(tier);
        box.Add(Stack(B(-0.45f + inset, 0, -0.75f + inset, 0.45f - inset, 0, 0.75f - inset),
                      {{y, 0}, {y + kTier - 0.01f, 0}, {y + kTier, 0.01f}}),
                tier % 2 ? kWoodLight : kWoodLight.Shaded(0.94f));
    }
    // The inset of the uppermost tier, hence one less than the count, so that the cushion fits it
    // exactly.
    const float top = kTier * kTiers, inset = kTaper * (kTiers - 1);
    box.Add(Slab(B(-0.45f + inset, top, -0.75f + inset, 0.45f - inset, top + 0.06f, 0.75f - inset), 0.03f), kWhite);
    // Straight-sided, with the footprint of the lowest tier all the way up to 1.08; the taper is
    // only seen.
    box.Collide(B(-0.45f, 0, -0.75f, 0.45f, top + 0.06f, 0.75f));
    box.Spot("Use", {{0, 0, 3}, 180});
    return box.Finish(parent, at);
}

Prop AddGymMat(SceneObject& parent, const Spot& at) {
    PropMaker mat("Gym mat", Setting::Indoors);
    mat.Solid(Slab(B(-0.6f, 0, -1, 0.6f, 0.08f, 1), 0.03f), kBlue);
    mat.Spot("Bed", {{0, 0.08f, 0}});
    return mat.Finish(parent, at);
}

namespace {
/// A ring of a round bar, flat, about `center`.
MeshBuilder Hoop(const Vec3& center, float radius, float bar, int segments = 12) {
    std::vector<std::vector<Vec3>> rings;
    // One ring more than there are segments: the last lies on the first and closes the circle,
    // which is why the loft has open ends.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 out{std::sin(angle), 0, std::cos(angle)};
        rings.push_back(Solids::Ring(center + out * radius, Vec2{bar}, 4, Facing(glm::cross(out, kUp))));
    }
    return Solids::Loft(rings, Solids::Ends::Open, 80);
}

/// A net hung between two corners, seen from both sides.
MeshBuilder NetPanel(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    MeshBuilder panel;
    // One face is enough, because the net material is two-sided. The corners must go round the
    // edge in order, or the panel crosses itself.
    panel.AddFace({a, b, c, d});
    return panel;
}
}  // namespace

Prop AddBasketballHoop(SceneObject& parent, const Spot& at) {
    PropMaker hoop("Basketball hoop", Setting::Outdoors);
    constexpr float kRing = 3.05f, kBoard = 0.6f;
    hoop.Solid(Slab(B(-0.5f, 0, -0.9f, 0.5f, 0.35f, 0.3f), 0.05f), kNavy);
    hoop.Add(Rod({0, 0.3f, -0.6f}, {0, 3.0f, -0.3f}, 0.07f, 8), kMetal);
    hoop.Add(Rod({0, 2.9f, -0.32f}, {0, 3.0f, kBoard - 0.05f}, 0.05f, 6), kMetal);
    // One upright box around the whole lean of the pole, whose middle line goes from z = -0.6 at
    // the bottom to -0.3 at the top.
    hoop.Collide(B(-0.08f, 0.35f, -0.68f, 0.08f, 3.0f, -0.22f));
    const Box board = B(-0.9f, 2.9f, kBoard - 0.05f, 0.9f, 3.95f, kBoard);
    hoop.Solid(Slab(board, 0.02f), kWhite);
    hoop.Add(Block(B(-0.3f, kRing + 0.05f, kBoard, 0.3f, kRing + 0.4f, kBoard + 0.005f)), kRed);
    // Smaller than the red block by 3 cm on every side and 2 mm further forward, which leaves a
    // red outline.
    hoop.Add(Block(B(-0.27f, kRing + 0.08f, kBoard + 0.001f, 0.27f, kRing + 0.37f, kBoard + 0.007f)), kWhite);
    // The rim's middle is 0.28 in front of the board, so with a radius of 0.23 its near edge is at
    // 0.05, where the bracket meets it.
    const Vec3 ring{0, kRing, kBoard + 0.28f};
    hoop.Add(Hoop(ring, 0.23f, 0.02f), kOrange);
    hoop.Add(Block(B(-0.06f, kRing - 0.02f, kBoard, 0.06f, kRing + 0.02f, kBoard + 0.06f)), kOrange);
    hoop.Net(Solids::Lathe({{0.23f, 0}, {0.19f, -0.4f}}, 10, 0).Move(ring));
    // The rim blocks a ball at its edge and lets one through its middle.
    for (const float side : {-1.0f, 1.0f}) {
        // Together with the pair below, this makes four thin walls around a square shaft. Their
        // inner faces are 0.21 from the middle, so the opening is 42 cm wide; one box from the
        // bounds would have closed the hoop.
        hoop.Collide(B(-0.24f, kRing - 0.42f, ring.z + side * 0.23f - 0.02f, 0.24f, kRing + 0.02f,
                       ring.z + side * 0.23f + 0.02f));
        hoop.Collide(B(side * 0.23f - 0.02f, kRing - 0.42f, ring.z - 0.24f, side * 0.23f + 0.02f, kRing + 0.02f,
                       ring.z + 0.24f));
    }
    hoop.Spot("Use", {{0, 0, kBoard + 4.6f}, 180});
    return hoop.Finish(parent, at);
}

Prop AddFootballGoal(SceneObject& parent, const Spot& at) {
    PropMaker goal("Football goal", Setting::Outdoors);
    constexpr float kHalf = 3.66f, kHigh = 2.44f, kDeep = 2.0f, kBar = 0.06f;
    for (const float x : {-kHalf, kHalf}) {
        goal.Add(Rod({x, 0, 0}, {x, kHigh, 0}, kBar, 8), kWhite);
        goal.Add(Rod({x, kHigh, 0}, {x, 1.2f, -kDeep * 0.5f}, 0.025f, 5), kMetal);
        // The stay slopes into the ground, so the ring at its foot is tilted and half of it would
        // dip under without `Grounded`.
        goal.Add(Grounded(Rod({x, 1.2f, -kDeep * 0.5f}, {x, 0, -kDeep}, 0.025f, 5)), kMetal);
        goal.Add(Rod({x, 0.02f, 0}, {x, 0.02f, -kDeep}, 0.02f, 4), kMetal);
        goal.Collide(B(x - kBar, 0, -kBar, x + kBar, kHigh, kBar));
    }
    goal.Add(Rod({-kHalf - kBar, kHigh, 0}, {kHalf + kBar, kHigh, 0}, kBar, 8), kWhite);
    goal.Add(Rod({-kHalf, 0.02f, -kDeep}, {kHalf, 0.02f, -kDeep}, 0.02f, 4), kMetal);
    goal.Collide(B(-kHalf - kBar, kHigh - kBar, -kBar, kHalf + kBar, kHigh + kBar, kBar));
    // The net's bend is halfway back and 1.2 m up. The same heights and depths are written out for
    // the stays above and the side nets below, and must change together.
    const Vec3 topLeft{-kHalf, kHigh, 0}, topRight{kHalf, kHigh, 0}, midLeft{-kHalf, 1.2f, -kDeep / 2},
        midRight{kHalf, 1.2f, -kDeep / 2}, footLeft{-kHalf, 0, -kDeep}, footRight{kHalf, 0, -kDeep};
    goal.Net(NetPanel(topLeft, topRight, midRight, midLeft));
    goal.Net(NetPanel(midLeft, midRight, footRight, footLeft));
    for (const float x : {-kHalf, kHalf}) {
        goal.Net(NetPanel({x, 0, 0}, {x, kHigh, 0}, {x, 1.2f, -kDeep / 2}, {x, 0, -kDeep}));
        // A flat box over the whole side of the goal, up to the crossbar's height, though the net
        // itself slopes away behind.
        goal.Collide(B(x - 0.03f, 0, -kDeep, x + 0.03f, kHigh, 0));
    }
    goal.Collide(B(-kHalf, 0, -kDeep - 0.03f, kHalf, 1.2f, -kDeep + 0.03f));
    goal.Spot("Use", {{0, 0, 11}, 180});
    return goal.Finish(parent, at);
}

Prop AddBaseballBackstop(SceneObject& parent, const Spot& at) {
    PropMaker backstop("Baseball backstop", Setting::Outdoors);
    constexpr float kHigh = 5.0f, kHalf = 3.0f, kWing = 3.0f, kWingTurn = 35;
    // The wings reach forward toward the field.
    const Vec3 wing{kWing * std::cos(Radians(kWingTurn)), 0, kWing * std::sin(Radians(kWingTurn))};
    // From left to right as x grows. For wings of 3 m turned by 35 degrees the outer posts stand
    // at x = 5.457 and z = 1.72 on either side.
    const Vec3 corners[] = {{-kHalf - wing.x, 0, wing.z}, {-kHalf, 0, 0}, {kHalf, 0, 0}, {kHalf + wing.x, 0, wing.z}};
    for (const Vec3& post : corners) backstop.Add(Rod(post, post + kUp * kHigh, 0.06f, 8), kMetal);
    // Four posts make three spans: a wing, the middle and the other wing.
    for (int span = 0; span < 3; ++span) {
        const Vec3 a = corners[span], b = corners[span + 1];
        backstop.Net(NetPanel(a + kUp * 0.1f, a + kUp * kHigh, b + kUp * kHigh, b + kUp * 0.1f), 0.15f);
        backstop.Add(Rod(a + kUp * kHigh, b + kUp * kHigh, 0.04f, 6), kMetal);
        backstop.Add(Rod(a + kUp * 0.1f, b + kUp * 0.1f, 0.03f, 6), kMetal);
        const Vec3 middle = (a + b) / 2.0f;
        const float length = glm::distance(a, b);
        // The left wing goes from z = 1.72 to 0 and gives 35 degrees, the middle 0 and the right
        // wing -35.
        const float yaw = Degrees(std::atan2(a.z - b.z, b.x - a.x));  // Turns the box's x along the span.
        // 10 cm longer than the span, so that neighbouring boxes overlap at the posts and leave no
        // gap there.
        backstop.Collide(Box::Around(middle + kUp * (kHigh / 2), {length + 0.1f, kHigh, 0.12f}), FromEuler(0, yaw, 0));
    }
    backstop.Spot("Use", {{0, 0, 3}, 180});
    return backstop.Finish(parent, at);
}

Prop AddVolleyballNet(SceneObject& parent, const Spot& at) {
    PropMaker net("Volleyball net", Setting::Outdoors);
    constexpr float kHalf = 4.75f, kTop = 2.43f, kDrop = 1.0f;
    // The posts stand 0.3 m outside the net's ends.
    for (const float x : {-kHalf - 0.3f, kHalf + 0.3f}) {
        net.Solid(Solids::Cylinder(0.2f, 0.12f, 10).Move({x, 0, 0}), kConcrete);
        net.Solid(Rod({x, 0.1f, 0}, {x, kTop + 0.12f, 0}, 0.045f, 8), kMetal);
    }
    // Stops 6 cm below the top, where the white band takes over.
    net.Net(NetPanel({-kHalf, kTop - kDrop, 0}, {-kHalf, kTop - 0.06f, 0}, {kHalf, kTop - 0.06f, 0},
                     {kHalf, kTop - kDrop, 0}),
            0.1f);
    net.Add(Block(B(-kHalf, kTop - 0.06f, -0.008f, kHalf, kTop, 0.008f)), kWhite);
    net.Add(Rod({-kHalf - 0.3f, kTop - kDrop, 0}, {kHalf + 0.3f, kTop - kDrop, 0}, 0.006f, 4), kWhite);
    // Covers only the net, from 1.43 up to 2.43, so that a ball or a player can pass beneath.
    net.Collide(B(-kHalf, kTop - kDrop, -0.03f, kHalf, kTop, 0.03f));
    return net.Finish(parent, at);
}

Prop AddLaneRope(SceneObject& parent, const Spot& at, float length) {
    // Written as a negation so that a NaN, which fails both comparisons, is refused as well. 100
    // is accepted and 0 is not.
    if (!(length > 0 && length <= 100))
        throw std::invalid_argument(fmt::format("A lane rope must be from 0 to 100 m long, not {}", length));
    PropMaker rope("Lane rope", Setting::Outdoors);
    constexpr float kFloat = 0.5f, kEndBand = 5;
    // Whole floats only, and at least one: 25 m gives 50, while 0.3 m would give 0. The rings are
    // then spread evenly, so the rope has its exact length even when that is no multiple of 0.5.
    const int floats = std::max(1, static_cast<int>(length / kFloat));
    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= floats; ++i) {
        const float z = length * static_cast<float>(i) / static_cast<float>(floats);
        // Thick and thin rings alternate, which makes the string of beads out of a single loft.
        const float radius = i % 2 ? kLaneRopeRadius : kLaneRopeRadius * 0.6f;
        rings.push_back(Solids::Ring({0, 0, z}, Vec2{radius}, 4, FromEuler(90, 0, 0)));
    }
    MeshBuilder floatsMesh = Solids::Loft(rings, Solids::Ends::Capped, 80);
    floatsMesh.Paint([length](const Vec3& p) {
        // 5 m at each end are red, so a rope shorter than 10 m is red throughout. Between them the
        // colour changes every 2.5 m: at 6 m the quotient is 2 and gives white, at 8 m it is 3 and
        // gives blue.
        if (p.z < kEndBand || p.z > length - kEndBand) return kRed;
        return static_cast<int>(p.z / 2.5f) % 2 ? kBlue : kWhite;
    });
    rope.Add(floatsMesh);
    rope.Collide(B(-kLaneRopeRadius, -kLaneRopeRadius, 0, kLaneRopeRadius, kLaneRopeRadius, length));
    // The colliders exist only once the prop is finished, so their trigger flag is set on the
    // placed object.
    Prop placed = rope.Finish(parent, at);
    // A swimmer passes under and over the floats into the next lane: they hold nobody back.
    for (const Ref<Collider>& collider : placed.object.GetAllInChildren<Collider>()) collider->SetTrigger(true);
    return placed;
}

Prop AddStartingBlock(SceneObject& parent, const Spot& at) {
    PropMaker block("Starting block", Setting::Outdoors);
    block.Solid(Stack(B(-0.25f, 0, -0.25f, 0.25f, 0, 0.25f), {{0, 0}, {0.62f, 0.02f}}), kConcrete);
    MeshBuilder top = Slab(B(-0.26f, -0.03f, -0.3f, 0.26f, 0.03f, 0.3f), 0.015f);
    // Tipped about its own middle first, then lifted; the collider takes the bounds of the tipped
    // slab.
    block.Solid(top.Turn({-8, 0, 0}).Move({0, 0.68f, 0.02f}).Paint(kWhite), kWhite);
    block.Add(Block(B(-0.18f, 0.3f, 0.245f, 0.18f, 0.5f, 0.255f)), kBlue);  // The lane's plate.
    for (const float x : {-0.2f, 0.2f}) block.Add(Rod({x, 0.62f, 0.3f}, {x, 0.62f, 0.36f}, 0.012f, 4), kMetal);
    // On top of the block, not before it: the slab's middle at 0.68 plus half its thickness of
    // 0.03.
    block.Spot("Use", {{0, 0.71f, 0}});
    return block.Finish(parent, at);
}

Prop AddBicycle(SceneObject& parent, const Spot& at) {
    PropMaker bike("Bicycle", Setting::Outdoors);
    constexpr float kWheel = 0.33f, kBase = 0.52f;
    const Vec3 back{0, kWheel, -kBase}, front{0, kWheel, kBase};
    for (const Vec3& hub : {back, front}) {
        MeshBuilder tyre = Hoop({}, kWheel - 0.02f, 0.022f, 12);
        // `Hoop` lies flat, so it is stood upright before it is moved to its hub. Its middle
        // radius of 0.31 plus the tyre's 0.022 comes to about the hub's height, so the wheel rests
        // on the ground.
        bike.Add(tyre.Turn({0, 0, 90}).Move(hub), kNavy.Shaded(0.45f));
        bike.Add(Rod(hub - Vec3{0.03f, 0, 0}, hub + Vec3{0.03f, 0, 0}, 0.03f, 6), kMetal);
    }
    const Color frame = kRed;
    // The tubes below all start or end at or near these points; moving one of them bends the frame
    // without opening its joints.
    const Vec3 pedals{0, 0.3f, -0.05f}, seatPost{0, 0.85f, -0.22f}, head{0, 0.9f, 0.36f};
    bike.Add(Rod(back, pedals, 0.018f, 5), frame);
    bike.Add(Rod(back, seatPost - Vec3{0, 0.1f, 0}, 0.016f, 5), frame);
    bike.Add(Rod(pedals, seatPost, 0.022f, 5), frame);
    bike.Add(Rod(pedals, head - Vec3{0, 0.12f, 0}, 0.025f, 5), frame);
    bike.Add(Rod(front, head + Vec3{0, 0.1f, 0}, 0.02f, 5), frame);
    bike.Add(Rod(head + Vec3{-0.28f, 0.12f, -0.08f}, head + Vec3{0.28f, 0.12f, -0.08f}, 0.014f, 5), kMetal);
    bike.Add(Slab(B(-0.08f, 0.86f, -0.34f, 0.08f, 0.92f, -0.12f), 0.02f), kNavy.Shaded(0.5f));
    bike.Add(Rod(pedals + Vec3{-0.1f, 0, 0}, pedals + Vec3{0.1f, 0, 0}, 0.02f, 5), kNavy.Shaded(0.5f));
    // The basket on the front, and a mudguard over the back wheel.
    bike.Add(Stack(B(-0.17f, 0, 0.38f, 0.17f, 0, 0.68f), {{0.75f, 0.02f}, {0.98f, 0}}), kMetal);
    // 1 cm above the wheel, whose top is at twice its radius.
    bike.Add(Block(B(-0.05f, kWheel * 2 + 0.01f, -kBase - 0.2f, 0.05f, kWheel * 2 + 0.03f, -kBase + 0.15f)), kMetal);
    // Wide enough for the handlebars, which reach 0.28 to each side, and as high as they are.
    bike.Collide(B(-0.3f, 0, -kBase - kWheel, 0.3f, 1.02f, kBase + kWheel));
    return bike.Finish(parent, at);
}

Prop AddBicycleRack(SceneObject& parent, const Spot& at, int places) {
    CheckCount(places, 20, "Places in a bicycle rack");
    PropMaker rack("Bicycle rack", Setting::Outdoors);
    constexpr float kApart = 0.6f, kRail = 0.05f;
    const float half = kApart * static_cast<float>(places) / 2;
    rack.Add(Block(B(-half, 0, -0.2f, half, kRail, -0.12f)), kMetal);
    rack.Add(Block(B(-half, 0, 0.12f, half, kRail, 0.2f)), kMetal);
    for (int place = 0; place < places; ++place) {
        // The middle of each place: with three, the rack is 1.8 m wide and its hoops stand at
        // -0.6, 0 and 0.6.
        const float x = -half + kApart * (static_cast<float>(place) + 0.5f);
        rack.Add(Rod({x, 0, -0.16f}, {x, 0.42f, -0.16f}, 0.018f, 5), kMetal);
        rack.Add(Rod({x, 0.42f, -0.16f}, {x, 0.42f, 0.16f}, 0.018f, 5), kMetal);
        rack.Add(Rod({x, 0, 0.16f}, {x, 0.42f, 0.16f}, 0.018f, 5), kMetal);
        // Half a place to the side of its hoop, so that the wheel does not run through the bars.
        // For three places the bicycles stand at -0.3, 0.3 and 0.9, the last level with the rack's
        // end.
        rack.Spot(fmt::format("Bicycle {}", place + 1), {{x + kApart / 2, 0, 0}});
    }
    rack.Collide(B(-half, 0, -0.2f, half, 0.44f, 0.2f));
    return rack.Finish(parent, at);
}

Prop AddFlagPole(SceneObject& parent, const Spot& at) {
    PropMaker pole("Flag pole", Setting::Outdoors);
    constexpr float kHigh = 8.0f, kFlagWidth = 1.35f, kFlagHeight = 0.9f;
    // A stepped base: the lower block ends in a bevel, and the second tier at 0.35 makes the ledge
    // from which a narrower one rises to 0.5, where the pole starts. Its collider is the full
    // square over the whole height.
    pole.Solid(
        Stack(B(-0.5f, 0, -0.5f, 0.5f, 0, 0.5f), {{0, 0}, {0.3f, 0}, {0.35f, 0.05f}, {0.35f, 0.25f}, {0.5f, 0.3f}}),
        kConcrete);
    pole.Solid(Rod({0, 0.5f, 0}, {0, kHigh, 0}, 0.05f, 8), kWhite);
    pole.Solid(Solids::Sphere(0.08f, 8, 5).Move({0, kHigh + 0.06f, 0}), kYellow);
    // The flag, stirring in the wind: white, with the school's blue band by the pole.
    std::vector<std::vector<Vec3>> rings;
    constexpr int kFolds = 6;
    for (int i = 0; i <= kFolds; ++i) {
        const float along = kFlagWidth * static_cast<float>(i) / kFolds;
        // The factor i / 6 holds the flag still at the pole and lets the wave grow toward the free
        // edge, where it stands about 6 cm out. The shape is fixed once built.
        const float sway = 0.07f * std::sin(static_cast<float>(i) * 1.4f) * static_cast<float>(i) / kFolds;
        const float top = kHigh - 0.1f, bottom = top - kFlagHeight;
        rings.push_back({{0.06f + along, bottom, sway - 0.006f},
                         {0.06f + along, top, sway - 0.006f},
                         {0.06f + along, top, sway + 0.006f},
                         {0.06f + along, bottom, sway + 0.006f}});
    }
    MeshBuilder flag = Solids::Loft(rings, Solids::Ends::Capped, 40);
    // Beyond the blue band the flag is halved at 7.45 m, midway between 7.0 and 7.9: white above,
    // yellow below.
    flag.Paint([](const Vec3& p) { return p.x < 0.4f ? kBlue : p.y > kHigh - 0.55f ? kWhite : kYellow; });
    pole.Add(flag);
    // `Add` was handed a copy, so the flag still has its mesh to measure here.
    pole.Collide(flag.Bounds());
    return pole.Finish(parent, at);
}

}  // namespace kiramo::Props
