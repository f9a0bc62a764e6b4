/*
 * Moves the keyboard focus on at the moment its holder is hidden. Assigning false to a shown
 * Visible calls Hidden on the focus watching it, which searches the tab order for the next shown
 * element. The constructor links elements and focus through raw pointers both ways, so the
 * elements must stay in place while the focus lives.
 */
#include "quiz/keyboard_focus.h"

#include "quiz/elements.h"

#include <algorithm>

namespace quiz {

// Only a change from shown to hidden is reported; hiding a hidden element or showing one leaves
// the focus alone.
FocusableVisible& FocusableVisible::operator=(bool shown) {
    const bool hidden = shown_ && !shown;
    shown_ = shown;
    if (hidden && focus_ != nullptr)
        focus_->Hidden(*this);
    return *this;
}

KeyboardFocus::KeyboardFocus(FormElements& elements, std::optional<FocusTarget> holder) {
    struct Watched {
        int tabIndex;
        Entry entry;
    };
    std::vector<Watched> watched;
    using Kind = FocusTarget::Kind;
    for (int i = 0; i < kOption1Count; ++i) {
        OptionButton& button = elements.Option1[static_cast<std::size_t>(i)];
        watched.push_back({button.TabIndex, {{Kind::Option1, i}, &button.Visible}});
    }
    for (int i = 0; i < kOption3Count; ++i) {
        OptionButton& button = elements.Option3[static_cast<std::size_t>(i)];
        watched.push_back({button.TabIndex, {{Kind::Option3, i}, &button.Visible}});
    }
    watched.push_back(
        {elements.Command1.TabIndex, {{Kind::Command1, 0}, &elements.Command1.Visible}});
    // Stable, so elements with equal TabIndex keep the order they were added in: Option1, Option3,
    // Command1.
    std::stable_sort(watched.begin(), watched.end(),
                     [](const Watched& a, const Watched& b) { return a.tabIndex < b.tabIndex; });
    for (const Watched& w : watched) {
        w.entry.visible->focus_ = this;
        order_.push_back(w.entry);
    }
    // Needs order_ filled, because the holder is looked up there.
    MoveTo(holder);
}

KeyboardFocus::~KeyboardFocus() {
    for (const Entry& entry : order_)
        entry.visible->focus_ = nullptr;
}

std::optional<FocusTarget> KeyboardFocus::Holder() const {
    if (!holder_)
        return std::nullopt;
    return order_[*holder_].target;
}

void KeyboardFocus::MoveTo(std::optional<FocusTarget> target) {
    holder_.reset();
    if (!target)
        return;
    const auto at = std::find_if(order_.begin(), order_.end(),
                                 [&](const Entry& entry) { return entry.target == *target; });
    if (at != order_.end() && *at->visible)
        holder_ = static_cast<std::size_t>(at - order_.begin());
}

void KeyboardFocus::Hidden(const FocusableVisible& element) {
    if (!holder_ || order_[*holder_].visible != &element)
        return;
    // The focus order runs round: after the last element comes the first.
    const std::size_t count = order_.size();
    const std::size_t from = *holder_;
    holder_.reset();
    // With 14 entries and the holder at 13, step 1 gives (13 + 1) % 14 = 0. Stopping below count
    // leaves out the hidden element itself; if no other is shown, holder_ stays empty.
    for (std::size_t step = 1; step < count; ++step) {
        const std::size_t next = (from + step) % count;
        if (*order_[next].visible) {
            holder_ = next;
            return;
        }
    }
}

} // namespace quiz
