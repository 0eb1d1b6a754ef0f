#pragma once

#include <string>

#include "core/flow/kept_singleton.h"

namespace kiramo {

/// Would open a web page; the game opens none, as it keeps to the machine it runs on.
class URLManager : public KeptSingleton<URLManager> {
public:
    void OpenURL(const std::string& /*url*/) {}
};

}  // namespace kiramo
