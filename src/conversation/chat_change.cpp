/*
 * Picks greeting keys and hands them back without showing anything. ChatChange tests a contact's
 * object name and the game time against one character's settings, and returns nothing when the
 * usual greeting stands. ChatManager holds the town's shared lines, filled by its constructor and
 * reached through Instance from its wake on.
 */
#include "conversation/chat_change.h"

#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
bool Holds(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}
/// One chance in three.
bool OneInThree() {
    return Random().Int(0, 3) == 0;
}
}  // namespace

// Greetings of one character.

std::optional<std::string> ChatChange::CheckChange(const Collider& col) const {
    const Ref<PhysicsBody> body = col.Body();
    const std::string& name = body ? body->Object().name : col.Object().name;
    const float now = SystemManager::Instance ? SystemManager::Instance->GameTime : 0;
    return CheckChange(name, now);
}

// The times are searched from the last, so the latest one passed wins: with 21600 and 43200, a
// time of 50000 gives greeting 1, while exactly 43200 still gives greeting 0. A match by time
// leaves the child and cat flags untested.
std::optional<std::string> ChatChange::CheckChange(const std::string& contactName, float gameTime) const {
    if (ForTime)
        for (int i = static_cast<int>(ChangeTime.size()) - 1; i >= 0; --i)
            if (gameTime > static_cast<float>(ChangeTime[i]) && i < static_cast<int>(strChangeTimeAisatu.size()))
                return strChangeTimeAisatu[i];
    if (ForChild && Holds(contactName, "Child")) return strAisatuForChild;
    if (ForCat && Holds(contactName, "nekoS")) return strAisatuForCat;
    return std::nullopt;
}

void ChatChange::OnWake() {
    m_ChatEvent = Object().Get<ChatEvent>();
}

// The town's greetings for a cat or a child.

ChatManager::ChatManager() {
    // Row 0 serves any speaker, row 1 Sex 0 and row 2 Sex 1; the column is a variant within the
    // row.
    str_CatSee[0][0] = "何この猫？";
    str_CatSee[1][0] = "エサはやらんぞ。俺は犬派だ。";
    str_CatSee[2][0] = "猫ちゃん、おはよう。";
    str_CatSee[2][1] = "猫ちゃん、元気？";
    str_ChildSee[0][0] = "君、迷子かな？";
    str_ChildSee[1][0] = "ここは子供が来るところじゃねえぞ。";
    str_ChildSee[2][0] = "何で子供が学校にいるの？";
}

void ChatManager::OnWake() {
    Instance = Ref<ChatManager>(*this);
}

std::string ChatManager::GetAisatuCat(int Sex, int /*personality*/, int /*Mood*/, int /*Like*/) const {
    if (OneInThree()) return str_CatSee[0][0];
    if (Sex == 0) return str_CatSee[1][0];
    const bool afternoon = SystemManager::Instance && SystemManager::Instance->GameTime > kNoon;
    return str_CatSee[2][afternoon ? 1 : 0];
}

std::string ChatManager::GetAisatuChild(int Sex, int /*personality*/, int /*Mood*/, int /*Like*/) const {
    if (OneInThree()) return str_ChildSee[0][0];
    // Sex + 1 steps over the shared row 0; other values of Sex fall back to it.
    return Sex == 0 || Sex == 1 ? str_ChildSee[Sex + 1][0] : str_ChildSee[0][0];
}

}  // namespace kiramo
