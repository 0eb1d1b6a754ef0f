#include <algorithm>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/effects/particle_manager.h"
#include "core/hub/system_manager.h"
#include "platform/render/emitter.h"
#include "platform/scene/events.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "world/sushi/susiya.h"

// The wasabi plate's show, as its clips play it out on the player: three head-butts with a spark at the eyes each, then
// three bangs on the counter, and the plate's effect at the end.
namespace kiramo {
namespace {

int SparksShown() {
    const Ref<ParticleManager> effects = ParticleManager::Instance();
    int shown = 0;
    for (const Ref<Emitter>& emitter : FindAll<Emitter>())
        if (emitter->Object().name.find("AttackSpark") != std::string::npos &&
            &emitter->Object() != effects->AttackSpark.Get())
            ++shown;
    return shown;
}

TEST(SushiShow, EachHitOfTheWasabiShowSparksAtTheEyesAndTheLastGivesThePlatesEffect) {
    Playthrough play;
    play.NewGame();
    play.Wait(0.2f);
    SceneObject& body = *SystemManager::Instance->m_Character;
    CharacterStatus& status = *body.Get<CharacterStatus>();
    status.Event_EatType = SusiEatType::WasabiYamamori;
    const int mood = status.isMood;
    const int before = SparksShown();
    for (int hit = 0; hit < 3; ++hit) Raise(body, Event<>{"OnAnimeAttackEffect_HeadButt"});
    for (int hit = 0; hit < 3; ++hit) Raise(body, Event<>{"OnAnimeAttackEffect_TukueBanban"});
    play.Wait(0.1f);
    EXPECT_EQ(SparksShown() - before, 6) << "a spark for each hit";
    EXPECT_EQ(status.isMood, mood - 3) << "the heaped wasabi's effect, once, at the last bang";
    EXPECT_EQ(status.Event_SusiyaZutuki, 0);
    play.Wait(1.5f);
    EXPECT_EQ(SparksShown(), before) << "the sparks go back to their pool";
}

}  // namespace
}  // namespace kiramo
