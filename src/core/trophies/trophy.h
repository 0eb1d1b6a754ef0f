#pragma once

#include <array>
#include <string_view>

namespace kiramo {

/// One of the tasks that a player completes once.
struct Trophy {
    /// Stored by value in every saved slot: never renumber. A name is also the word-table key of its display name.
    enum class ID : int {
        None = 0,
        Jugyou_Kateika_Ankou = 1,
        Jugyou_Kokugo = 2,
        Jugyou_PC = 3,
        Jugyou_Taiiku_Marathon = 4,
        Jugyou_Taiiku_Ballet = 5,
        Jugyou_Taiiku_Swim = 6,
        Event_Ga = 7,
        Event_Gaikotu = 8,
        Event_Yakuza = 9,
        Yuenchi_CoffeeCup = 10,
        Yuenchi_FreeFall = 11,
        Yuenchi_Kanransya = 12,
        Yuenchi_JetCoaster = 13,
        Yuenchi_SwanBoat = 14,
        Yuenchi_Teddy = 15,
        Sushiya_Eat = 16,
        Car230kmh = 17,
        SitMySeat = 18,
        Event_Ankou = 19,
        CarSchoolRoof = 20,
        GoumonSankakuMokuba = 21,
        GoumonKousoku = 22,
        GoumonHarituke = 23,
        GoumonDenkiIsu = 24,
        Event_UFO = 25,
        Event_Zou = 26,
        Jugyou_Eigo = 27,
        LikeMinus500 = 28,
        LikeMinus100 = 29,
        LikePlus100 = 30,
        LikePlus200 = 31,
        LikePlus300 = 32,
        LikePlus400 = 33,
        LikePlus500 = 34,
        Event_LostPerson = 35,
        Kill_100over = 36,
        Event_Momogumi = 37,
        LikeMinus1000 = 38,
        Event_TeddyShowClear = 39,
        Event_PartyPeople = 40,
        Event_Wedding1 = 41,
        Suiro = 42,
        JetMivoRun = 43,
        FindSenninRoku = 44,
        MochiCollect = 45,
        SuiroGaikotu = 46,
    };
    static constexpr int kCount = 46;

    ID tID = ID::None;
    bool Clear = false;   ///< Earned.
    bool Skip = false;    ///< Left off the trophy list.
    bool Secret = false;  ///< Its name stays hidden on the list until it is earned. Not saved.

    /// The identifier's name, such as "Jugyou_Kokugo"; "" for a value that is none of them.
    static std::string_view NameOf(ID id);
};

}  // namespace kiramo
