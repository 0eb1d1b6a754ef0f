/*
 * Rewrites the loading caption every frame, adding a dot per time step and starting over with one
 * after the sixth.
 */
#include "core/flow/loading_dot.h"

#include "platform/scene/clock.h"

namespace kiramo {

void Loading_dot::OnFrame() {
    m_timer += Clock::Delta();
    if (m_timer > kStepSeconds) {
        m_timer = 0;
        if (m_dotCout >= kMostDots) {
            m_dotCout = 1;
            m_str = "。";
        } else {
            ++m_dotCout;
            m_str += "。";
        }
    }
    c_loadingTxt->text = "加载中 " + m_str;
}

}  // namespace kiramo
