#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

// The publisher's component library, as the game reaches it. This edition is offline: nothing leaves the machine, a
// rewarded video counts as watched the moment it is asked for, the pages are texts that the game shows itself, and
// the loading panel and the log canvas show nothing.
namespace kiramo {

/// Hears the replies to rewarded videos and hands each to the handler registered for its key. It lives on the
/// library's own object, which outlives every scene, and so do the handlers: capture Refs in them and test them.
class NativeMsgReceiver : public Component {
public:
    using Handler = std::function<void(const std::string& key)>;

    /// False, changing nothing, for an empty key, an empty handler or a key that already has one: the first stays.
    bool AddEvent(std::string_view key, Handler handler);
    bool HasEvent(std::string_view key) const { return handlers_.contains(key); }
    /// Runs the key's handler once, or logs that the reply has nowhere to go and drops it.
    void Receive(const std::string& key);

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

/// Video, interstitial and page requests. Each takes a list of arguments and answers whether it was accepted.
class AdComponent : public Component {
public:
    /// The library's receiver, looked up on first use and again once the one held has been destroyed.
    Ref<kiramo::NativeMsgReceiver> NativeMsgReceiver();

    /// `args` holds the reward key. The video counts as watched at once: its key's handler runs inside this call.
    bool ShowRewardedVideoAd(const std::vector<std::string>& args);
    /// There are none to show.
    bool ShowInterstitialAd(const std::vector<std::string>& args);
    /// The pages the library can be asked for.
    enum class Page { Privacy, CustomerService };
    /// Raised with the page asked for: the game shows a text of its own for it. Nothing goes online.
    Signal<Page> pageAsked;

    /// Each answers whether anything was there to show the page.
    bool PrivacyPolicy(const std::vector<std::string>& args);
    bool ContactCustomerService(const std::vector<std::string>& args);

private:
    Ref<kiramo::NativeMsgReceiver> receiver_;
};

/// The library's loading panel and its log canvas. Neither is ever drawn; they only remember what was asked.
class AntiaddictionComponent : public Component {
public:
    void ShowLoadingPanel(bool show) { loadingPanelShown_ = show; }
    void CanvasLogEnable(bool enable) { logCanvasEnabled_ = enable; }

    bool LoadingPanelShown() const { return loadingPanelShown_; }
    bool LogCanvasEnabled() const { return logCanvasEnabled_; }

private:
    bool loadingPanelShown_ = true;
    bool logCanvasEnabled_ = true;
};

/// The library's components, on an object of its own that is made on first use and kept across scenes.
namespace GameEntry {
AdComponent& Ad();
AntiaddictionComponent& Antiaddiction();
}  // namespace GameEntry

}  // namespace kiramo
