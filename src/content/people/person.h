#pragma once

#include <string>
#include <string_view>

#include "content/people/body.h"
#include "content/people/head.h"

namespace kiramo {
class RandomSource;
}

namespace kiramo::People {

/// All that tells one person from another. The head's build is always the body's.
struct Look {
    BodyLook body;
    HeadLook head;
};

/// A whole person: the body with its head on, and an AnimationPlayer of the motions that every human build plays,
/// standing still. The object `name` stands on its origin facing +z. Beyond People::kFarBeyond a person who is not
/// one of the playable pair is drawn at its far level (far_body.h).
SceneObject& BuildPerson(const Look& look, std::string name);

/// Someone of this build, in that outfit, with a face, hair, colouring and eyes of their own. Two draws are alike
/// only now and then, so that a class of sixteen is sixteen people.
Look VariedLook(Build build, std::string_view outfit, RandomSource& random);

}  // namespace kiramo::People
