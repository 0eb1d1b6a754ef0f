#pragma once

#include "platform/publisher/game_entry.h"

namespace kiramo {

/// The privacy-policy and customer-service buttons, which ask the publisher's library for its pages.
class Btn : public Component {
public:
    void privacy() { GameEntry::Ad().PrivacyPolicy({}); }
    void Contact() { GameEntry::Ad().ContactCustomerService({}); }
};

/// Asks for an interstitial each time it is switched on.
class ShowAD : public Component {
public:
    void OnEnable() override { GameEntry::Ad().ShowInterstitialAd({}); }
};

}  // namespace kiramo
