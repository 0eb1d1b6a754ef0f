#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace kiramo {

class SceneObject;
namespace People {
enum class Build : std::uint8_t;
}

/// One page of a contact sheet: a grid of subjects, each standing on its own spot in the same light, photographed
/// from the front. A file that defines pages registers them with a static `const bool` from AddSheetPage.
struct SheetPage {
    std::string name;                   ///< The picture is written to <name>.png.
    std::vector<std::string> captions;  ///< One for each cell, written under it; their count is the number of cells.
    /// Builds the subject of one cell, standing on the origin and facing +z, or turned as it likes. The page moves it
    /// to its spot.
    std::function<SceneObject&(int cell)> build;
    int columns = 8;
    Vec2 cellSize{0.9f, 2.1f};       ///< Metres of the world that each cell shows, across and up.
    float focusHeight = 0.9f;        ///< The height of a subject that lies at the middle of its cell.
    float turn = 0;                  ///< Degrees about y by which every subject is turned further: 180 shows the backs.
    float secondsBeforeShot = 0.1f;  ///< Of play before the picture, for clips to reach the pose that a cell asks.
    /// Drawn under a night sky, with lamps lit and windows aglow. The page lights its own sky: a cell's builder cannot,
    /// for the sky is not yet in play, and so out of every search's reach, while the cells are built.
    bool night = false;
    /// Lit as the town is on a fine morning, the sun high in the south-east, casting shadows.
    bool townLight = false;
    /// Each row stands on a shelf. Subjects that bring their own floor, tipped toward the camera, go without: seen
    /// edge-on, a shelf would run through that floor as a line.
    bool shelves = true;
};

bool AddSheetPage(SheetPage page);

/// The plain stand that a head is shown on: a neck up to a face whose origin is at `faceY` on a body of `build`, its
/// shoulders, and its chest down to `shelf`, so that long hair falls over a back and not into the air.
void AddHeadStand(SceneObject& body, People::Build build, float faceY, float shelf);
const std::vector<SheetPage>& SheetPages();

}  // namespace kiramo
