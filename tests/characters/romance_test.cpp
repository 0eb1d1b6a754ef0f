#include "characters/romance.h"

#include "characters/character_status.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using Romance = EngineTest;

TEST_F(Romance, OnlyTwoOfTheSchoolsStudentsMayBeSweetheartsEveryOtherPairStaysFriends) {
    const auto status = [](int id) -> CharacterStatus& {
        CharacterStatus& made = SceneObject::Create("Body " + std::to_string(id)).Add<CharacterStatus>();
        made.ID = id;
        return made;
    };
    // IDs as the roster gives them: students 1 to 96 (the made pair are 8 and 48), teachers from 111, clerks, the
    // police and the townspeople after them; -1 is anyone outside the roster (a creature, a pet, an event's extra).
    const struct {
        int one, other;
        bool sweethearts;
    } cases[] = {{1, 96, true},     {8, 48, true},   {48, 23, true},   {23, 111, false},
                 {111, 113, false}, {8, 146, false}, {50, 130, false}, {50, -1, false},
                 {-1, -1, false},   {50, 50, false}, {0, 12, false},   {97, 12, false}};
    for (const auto& [one, other, sweethearts] : cases) {
        SCOPED_TRACE(std::to_string(one) + " and " + std::to_string(other));
        const CharacterStatus &a = status(one), &b = status(other);
        EXPECT_EQ(MayBeSweethearts(a, b), sweethearts);
        EXPECT_EQ(MayBeSweethearts(b, a), sweethearts);
    }
}

}  // namespace
}  // namespace kiramo
