#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/people/rig.h"
#include "platform/math/color.h"

namespace kiramo::People {

/// What a body wears, as one row of assets/People/outfits.tsv describes it. A new outfit is a new row.
struct Outfit {
    enum class Top : std::uint8_t {
        Blazer,      ///< A school blazer over a shirt, down to the hips.
        Sailor,      ///< A sailor top with its square collar behind.
        HighCollar,  ///< A buttoned jacket with a standing collar, down to the hips.
        TShirt,
        Polo,    ///< A polo or gym shirt with a small collar.
        Suit,    ///< A suit jacket over a shirt.
        Police,  ///< A uniform jacket with breast pockets, worn with a belt.
        Apron,   ///< A bib apron over a shirt.
    };
    enum class Sleeves : std::uint8_t { Long, Short };
    enum class Bottom : std::uint8_t {
        Trousers,
        PleatedSkirt,   ///< At the knee, with opaque shorts beneath.
        StraightSkirt,  ///< At the knee, with opaque shorts beneath.
        KneeShorts,
        TrackTrousers,  ///< With a stripe down each side.
        SwimShorts,     ///< Down over the knees: the legs of a sports swimsuit.
    };
    enum class Socks : std::uint8_t { Ankle, Knee, Tights };
    /// Small pieces that a row may ask for, each one word in its `details` field.
    enum Detail : std::uint16_t {
        Collar = 1 << 0,   ///< The shirt's collar, or the top's own.
        Lapels = 1 << 1,   ///< Open lapels that show the shirt.
        Ribbon = 1 << 2,   ///< A bow at the throat.
        Tie = 1 << 3,      ///< A necktie.
        Buttons = 1 << 4,  ///< Down the front.
        Badge = 1 << 5,    ///< On the left breast.
        Belt = 1 << 6,
        Pockets = 1 << 7,  ///< Flaps at the hips, or on the breast of a police jacket.
        Cuffs = 1 << 8,    ///< Bands of the trim colour round the sleeves' ends.
        /// The top and the bottom are one garment, as a plush suit is: no hem between them. No row asks for it.
        OnePiece = 1 << 9,
        /// A hood over the head and neck, which its wearer's own pieces bring: the trunk stops at the neckline under
        /// it, and the top has no neckband there. No row asks for it.
        Hood = 1 << 10,
        /// Ballet slippers, cut low: the socks or tights show over the instep and round the heel. No row asks for it.
        Slippers = 1 << 11,
    };

    std::string key;
    std::vector<Build> builds;  ///< Those that can wear it.
    Top top = Top::TShirt;
    Sleeves sleeves = Sleeves::Long;
    Bottom bottom = Bottom::Trousers;
    Socks socks = Socks::Ankle;
    std::uint16_t details = 0;
    Color topColor;     ///< The jacket, top or apron.
    Color shirtColor;   ///< The shirt under a jacket or apron.
    Color trimColor;    ///< Collar stripes, cuffs, buttons, piping.
    Color neckColor;    ///< The ribbon or tie.
    Color bottomColor;  ///< Trousers, shorts or skirt.
    Color sockColor;
    Color shoeColor;

    bool Has(Detail detail) const { return (details & detail) != 0; }
    bool Fits(Build build) const;
    bool HasSkirt() const { return bottom == Bottom::PleatedSkirt || bottom == Bottom::StraightSkirt; }
};

/// Reads an outfits table from text; `file` is for error messages. A bad row throws, naming the file, the line and
/// the field, and so does a row whose key an earlier one has.
std::vector<Outfit> ParseOutfits(std::string file, std::string_view text);

/// Every outfit in assets/People/outfits.tsv, read once a run.
const std::vector<Outfit>& Outfits();
/// Throws for a key that no row has.
const Outfit& FindOutfit(std::string_view key);

}  // namespace kiramo::People
