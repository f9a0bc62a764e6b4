#pragma once
// The keyboard focus, kept as the window toolkit keeps it. The option buttons and the command
// button take the focus. When an event hides the one that holds it, the focus passes at that
// moment to the next element in the focus order that is shown then, or to none; it does not
// come back when the same event shows the element again. So a hidden element never holds the
// focus, and a key never reaches one.

#include <cstddef>
#include <optional>
#include <vector>

namespace quiz {

struct FormElements;
class KeyboardFocus;

// Visible of an element that can hold the focus: a plain bool to the quiz, which tells the
// focus when the element is hidden.
class FocusableVisible {
public:
    constexpr FocusableVisible(bool shown = true) noexcept : shown_(shown) {}
    // A copy is a plain value that no focus watches: only a form's own elements report to it.
    constexpr FocusableVisible(const FocusableVisible& other) noexcept : shown_(other.shown_) {}
    FocusableVisible& operator=(const FocusableVisible& other) { return *this = other.shown_; }
    FocusableVisible& operator=(bool shown);
    constexpr operator bool() const noexcept { return shown_; }

private:
    friend class KeyboardFocus;
    bool shown_;
    KeyboardFocus* focus_ = nullptr;
};

// An element that can hold the focus.
struct FocusTarget {
    enum class Kind { Option1, Option3, Command1 };
    Kind kind;
    int index = 0; // within Option1 or Option3; 0 for Command1
    friend bool operator==(const FocusTarget&, const FocusTarget&) = default;
};

class KeyboardFocus {
public:
    // Watches the focusable elements of `elements`, in the order of their TabIndex.
    explicit KeyboardFocus(FormElements& elements, std::optional<FocusTarget> holder = {});
    ~KeyboardFocus();
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // The element that holds the focus, if any.
    std::optional<FocusTarget> Holder() const;
    // The toolkit moves the focus where the user put it (a click, Tab); a hidden element, or one
    // that takes no focus, leaves the window without one.
    void MoveTo(std::optional<FocusTarget> target);

private:
    friend class FocusableVisible;
    void Hidden(const FocusableVisible& element);

    struct Entry {
        FocusTarget target;
        FocusableVisible* visible;
    };
    std::vector<Entry> order_;
    std::optional<std::size_t> holder_; // index into order_
};

} // namespace quiz
