#pragma once

#include <string>

#include "platform/ui/label.h"

namespace kiramo {

/// "加载中 " with a dot more every 0.4 s, from one to six and round again.
class Loading_dot : public Component {
public:
    static constexpr float kStepSeconds = 0.4f;
    static constexpr int kMostDots = 6;

    Ref<Label> c_loadingTxt;
    float m_timer = 0;
    std::string m_str;
    int m_dotCout = 0;

    void OnFrame() override;
};

}  // namespace kiramo
