#pragma once
// How one axis of a picture is resampled to another length, as the smooth scaling of the map
// does it: shrinking averages the source pixels each target pixel covers, weighted by how much
// of them it covers; stretching interpolates linearly between the two nearest source pixels.

#include <span>
#include <utility>
#include <vector>

namespace win {

class AxisResampling {
public:
    struct Tap {
        int source;
        double weight;
    };

    AxisResampling(int sourceLength, int targetLength);

    int SourceLength() const { return static_cast<int>(firstTarget_.size()); }
    int TargetLength() const { return static_cast<int>(tapsBegin_.size()) - 1; }

    // The source pixels that make target pixel `target`; their weights add up to 1.
    std::span<const Tap> TapsOf(int target) const;
    // The first and last target pixel that source pixel `source` takes part in.
    std::pair<int, int> TargetsOf(int source) const;

private:
    std::vector<Tap> taps_;
    std::vector<int> tapsBegin_; // taps of target t: tapsBegin_[t] .. tapsBegin_[t + 1]
    std::vector<int> firstTarget_, lastTarget_;
};

} // namespace win
