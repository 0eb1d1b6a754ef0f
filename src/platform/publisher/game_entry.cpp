/*
 * Builds the library's object on demand and routes requests through it. A rewarded video request
 * goes from the ad component to the receiver, which runs the handler stored under the first
 * argument, all in one call. Handlers therefore have to be registered before the video is asked
 * for. Page requests become signals instead, and are accepted only while something listens.
 */
#include "platform/publisher/game_entry.h"

#include "platform/scene/find.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
constexpr const char* kLibraryObjectName = "GameEntry";

/// The library's object, found by its receiver or made afresh.
SceneObject& LibraryObject() {
    static Ref<SceneObject> library;
    if (library) return *library;
    // A scene may already hold a receiver, even on an inactive object. The root above it then
    // serves as the library, and no second one is made.
    if (const Ref<NativeMsgReceiver> receiver = FindFirst<NativeMsgReceiver>(Search::IncludeInactive)) {
        library = receiver->Object().Root();
        return *library;
    }
    SceneObject& made = SceneObject::Create(kLibraryObjectName);
    made.Add<NativeMsgReceiver>();
    made.Add<AdComponent>();
    made.Add<AntiaddictionComponent>();
    KeepAcrossScenes(made);
    library = made;
    return made;
}

template <class T>
T& Part() {
    SceneObject& library = LibraryObject();
    // An object that was found and not made here may lack the component, so it is added on first
    // request.
    if (const Ref<T> part = library.Get<T>()) return *part;
    return library.Add<T>();
}
}  // namespace

bool NativeMsgReceiver::AddEvent(std::string_view key, Handler handler) {
    if (key.empty() || !handler || handlers_.contains(key)) return false;
    handlers_.emplace(std::string(key), std::move(handler));
    return true;
}

void NativeMsgReceiver::Receive(const std::string& key) {
    const auto found = handlers_.find(key);
    if (found == handlers_.end()) return Log::Info("No handler for the reward \"" + key + "\": the reply is dropped");
    const Handler handler = found->second;  // A copy, since the handler may register more.
    Guarded("a reward handler", [&] { handler(key); });
}

Ref<NativeMsgReceiver> AdComponent::NativeMsgReceiver() {
    if (!receiver_) receiver_ = FindFirst<kiramo::NativeMsgReceiver>(Search::IncludeInactive);
    return receiver_;
}

bool AdComponent::ShowRewardedVideoAd(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    const Ref<kiramo::NativeMsgReceiver> receiver = NativeMsgReceiver();
    if (!receiver) return false;
    // The answer is true once a receiver has been given the key, whether or not a handler was
    // registered for it.
    receiver->Receive(args.front());
    return true;
}

bool AdComponent::ShowInterstitialAd(const std::vector<std::string>& /*args*/) {
    return false;
}

bool AdComponent::PrivacyPolicy(const std::vector<std::string>& /*args*/) {
    if (!pageAsked.HasHandlers()) return false;
    pageAsked.Emit(Page::Privacy);
    return true;
}

bool AdComponent::ContactCustomerService(const std::vector<std::string>& /*args*/) {
    if (!pageAsked.HasHandlers()) return false;
    pageAsked.Emit(Page::CustomerService);
    return true;
}

AdComponent& GameEntry::Ad() {
    return Part<AdComponent>();
}

AntiaddictionComponent& GameEntry::Antiaddiction() {
    return Part<AntiaddictionComponent>();
}

}  // namespace kiramo
