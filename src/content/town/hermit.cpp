#include "content/town/hermit.h"

#include <stdexcept>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "content/people/cat_butler.h"
#include "content/people/speech.h"
#include "content/town/days/days.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "content/town/seating.h"
#include "conversation/status_manager.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// His object's name: the talk knows him by "Sennin", and the name table shows it as it stands.
constexpr const char* kName = "Sennin Roku";
constexpr const char* kSeat = "Waterway/Den/Seat";
constexpr const char* kStand = "Waterway/Den/Roku";
constexpr const char* kGreeting = "Mrrow? A visitor, all the way down here?";
constexpr int kAge = 88;
/// The end of a one-off motion that his clips mark (a wave, a hand-over), and how long after it he takes up the
/// typing again: back on his chair once the motion has let go of him.
constexpr Event<int> kGenericAnimeEnd{"OnGenericAnimeEnd"};
constexpr float kBackToTypingSeconds = 0.5f;
}  // namespace

SceneObject& BuildHermit(SystemManager& hub, const SceneObject& town, const Spots& spots, const DaySets& days) {
    const auto seats = SeatsByName(town);
    const auto found = seats.find(kSeat);
    const Ref<SceneObject> seat =
        found != seats.end() && found->second->Get<SitObject>() ? found->second : Ref<SceneObject>{};
    if (!seat) throw std::logic_error("The hermit's chair is missing from the town's seats.");

    SceneObject& body = People::BuildCat(kName, People::HermitCatLook());
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = "Character 1";
    FurnishTownsBody(body, kGrownUpWalk);

    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Name = kName;
    status.Sex = 0;
    status.Age = kAge;
    status.Stature = People::CatButlerHeight() * 100;
    status.isPersonality = CharacterStatus::Personality::Otonasii;
    status.MySeat = seat;
    const Spot stand = spots.At(kStand);
    AddOwnDay(body, status, "HermitHomePoint", stand);

    People::AddSpeech(body, {.greeting = kGreeting});
    // Whatever has him wave or hand something over, he turns back to his screen after it.
    ChatLongSetting& own = body.Add<ChatLongSetting>();
    Listen(body, kGenericAnimeEnd, own, [own = Ref<ChatLongSetting>(own)](int) {
        own->CallLater("GenericAnimePCInvoke", kBackToTypingSeconds, [own] { own->GenericAnimePCInvoke(); });
    });
    AddVisibilitySwitch(body);

    body.transform.SetPose(stand.position, FromEuler(0, stand.yaw, 0));
    if (hub.Chara_MobAll) body.SetParent(hub.Chara_MobAll);
    InstallPostSet(body, days, "Hermit");
    return body;
}

}  // namespace kiramo::TownParts
