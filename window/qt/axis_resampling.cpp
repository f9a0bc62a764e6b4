/*
 * Works out once, in the constructor, which source pixels feed each target pixel and with what
 * weight, in one flat list cut up by tapsBegin_. The reverse ranges are then gathered from that
 * list, so both lookups agree.
 */
#include "window/qt/axis_resampling.h"

#include <algorithm>
#include <cmath>

namespace win {

AxisResampling::AxisResampling(int sourceLength, int targetLength)
    : firstTarget_(static_cast<std::size_t>(std::max(sourceLength, 0)), targetLength),
      lastTarget_(static_cast<std::size_t>(std::max(sourceLength, 0)), -1) {
    const double perTarget = targetLength > 0 ? double(sourceLength) / targetLength : 0;
    auto add = [this](int source, double weight) {
        // Besides rounding slivers, this drops the zero-weight right neighbour at the far edge,
        // whose index would be sourceLength.
        if (weight > 1e-9)
            taps_.push_back({source, weight});
    };
    for (int t = 0; t < targetLength && sourceLength > 0; ++t) {
        tapsBegin_.push_back(static_cast<int>(taps_.size()));
        if (targetLength < sourceLength) {
            const double begin = t * perTarget, end = (t + 1) * perTarget;
            // Shrinking 3 to 2, target 0 covers 0..1.5 and takes source 0 at 2/3 and source 1 at
            // 1/3.
            for (int s = static_cast<int>(begin); s < sourceLength && s < end; ++s)
                add(s, (std::min(end, s + 1.0) - std::max(begin, double(s))) / perTarget);
        } else {
            // Clamping keeps edge targets on real pixels: stretching 2 to 4, target 0 moves from
            // -0.25 to 0.
            const double centre = std::clamp((t + 0.5) * perTarget - 0.5, 0.0, sourceLength - 1.0);
            const int left = static_cast<int>(centre);
            const double right = centre - left;
            add(left, 1 - right);
            add(left + 1, right);
        }
    }
    // The closing entry lets TapsOf find the end of the last target.
    tapsBegin_.push_back(static_cast<int>(taps_.size()));
    for (int t = 0; t + 1 < static_cast<int>(tapsBegin_.size()); ++t)
        for (const Tap& tap : TapsOf(t)) {
            const auto s = static_cast<std::size_t>(tap.source);
            firstTarget_[s] = std::min(firstTarget_[s], t);
            lastTarget_[s] = std::max(lastTarget_[s], t);
        }
}

std::span<const AxisResampling::Tap> AxisResampling::TapsOf(int target) const {
    const auto t = static_cast<std::size_t>(target);
    return std::span<const Tap>(taps_).subspan(
        static_cast<std::size_t>(tapsBegin_[t]),
        static_cast<std::size_t>(tapsBegin_[t + 1] - tapsBegin_[t]));
}

std::pair<int, int> AxisResampling::TargetsOf(int source) const {
    const auto s = static_cast<std::size_t>(source);
    return {firstTarget_[s], lastTarget_[s]};
}

} // namespace win
