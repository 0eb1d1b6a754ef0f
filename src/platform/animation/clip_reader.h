#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace kiramo {

/// A clip as a key-pose file names it.
struct NamedClip {
    std::string name;
    ClipPtr clip;
};

/// Reads clips written as key poses, one line for each thing that a clip does:
///
///     # A nod. Lines that start with "#" are passed over, and so are blank ones.
///     clip Nod 0.8 hold
///     rotate Head     0: 0 | 0.3: 25 0 0 eased | 0.8: 0
///     move Hips       0: 0 0 0 | 0.4: 0 -0.02 0
///     travel          0: 0 0 0 linear | 0.8: 0 0 0.3
///     event 0.8 OnGenericAnimeEnd 0
///
/// - `clip NAME SECONDS ENDING` starts a clip; ENDING is `loop` or `hold`. A name with blanks is written in quotes.
/// - `rotate BONE KEYS` keys a bone's turn in Euler degrees, `move BONE KEYS` its place in the standard body's metres
///   (see Clip::Move), and `travel KEYS` the root motion. BONE is a BoneName.
/// - KEYS are `SECONDS: VALUE [BETWEEN]`, apart by "|", in rising order of time. VALUE is x y z, or a lone x for a
///   turn about x alone. BETWEEN, how the key leads to the next, is `smooth` (the default), `eased`, `linear` or
///   `held`.
/// - `event SECONDS NAME [ARGUMENT]` raises a named event; a whole-number ARGUMENT makes it an Event<int>, any other
///   (in quotes if it has blanks) an Event<std::string>.
///
/// A mistake throws, naming the file, the line and the field: "walk.txt, line 4, field \"key 2\": ...".
std::vector<NamedClip> ParseClips(std::string_view file, std::string_view text);
/// The same, from a file in the asset folder.
std::vector<NamedClip> LoadClips(const std::filesystem::path& path);

}  // namespace kiramo
