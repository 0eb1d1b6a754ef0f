/*
 * Turns a trophy's ID into its name by a plain table lookup. The table and the enum in the header
 * have to stay in step, because the number itself is the index.
 */
#include "core/trophies/trophy.h"

namespace kiramo {

std::string_view Trophy::NameOf(ID id) {
    // The order must follow the enum's numbers, with None at 0, so that ID 2 finds
    // "Jugyou_Kokugo". A new trophy needs its name here, its enum entry and a higher kCount.
    static constexpr std::array<std::string_view, kCount + 1> kNames{
        "None",
        "Jugyou_Kateika_Ankou",
        "Jugyou_Kokugo",
        "Jugyou_PC",
        "Jugyou_Taiiku_Marathon",
        "Jugyou_Taiiku_Ballet",
        "Jugyou_Taiiku_Swim",
        "Event_Ga",
        "Event_Gaikotu",
        "Event_Yakuza",
        "Yuenchi_CoffeeCup",
        "Yuenchi_FreeFall",
        "Yuenchi_Kanransya",
        "Yuenchi_JetCoaster",
        "Yuenchi_SwanBoat",
        "Yuenchi_Teddy",
        "Sushiya_Eat",
        "Car230kmh",
        "SitMySeat",
        "Event_Ankou",
        "CarSchoolRoof",
        "GoumonSankakuMokuba",
        "GoumonKousoku",
        "GoumonHarituke",
        "GoumonDenkiIsu",
        "Event_UFO",
        "Event_Zou",
        "Jugyou_Eigo",
        "LikeMinus500",
        "LikeMinus100",
        "LikePlus100",
        "LikePlus200",
        "LikePlus300",
        "LikePlus400",
        "LikePlus500",
        "Event_LostPerson",
        "Kill_100over",
        "Event_Momogumi",
        "LikeMinus1000",
        "Event_TeddyShowClear",
        "Event_PartyPeople",
        "Event_Wedding1",
        "Suiro",
        "JetMivoRun",
        "FindSenninRoku",
        "MochiCollect",
        "SuiroGaikotu",
    };
    const int index = static_cast<int>(id);
    // An ID cast from a stray number, such as -1 or 47, gives an empty view and does not read
    // outside the table.
    return index >= 0 && index <= kCount ? kNames[index] : std::string_view{};
}

}  // namespace kiramo
