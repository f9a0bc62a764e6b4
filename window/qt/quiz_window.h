#pragma once
// The main window, Form1. Each Qt event becomes one call into the quiz; after the call the
// widgets are brought in line with the quiz's element model, the one source of truth.

#include "quiz/form1.h"
#include "quiz/random_source.h"
#include "window/layout.h"
#include "window/qt/interval_timer.h"
#include "window/qt/map_pictures.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <tuple>

class QLabel;
class QPushButton;
class QRadioButton;

namespace win {

class ClickLabel;
class HoverStrip;
class MapImageWidget;
class MapItemWidget;
class MarkerWidget;
class OptionButton;

class QuizWindow final : public QWidget {
    Q_OBJECT
public:
    // Without a generator of its own the window seeds one from the system's entropy.
    explicit QuizWindow(quiz::RandomSource* random = nullptr);
    ~QuizWindow() override;

    quiz::Form1& Form() { return form_; }

    QWidget* WidgetOf(ElementRef element) const;
    QWidget* WidgetOf(const quiz::FocusTarget& target) const;
    // The element that gets the mouse at a point of the client area, if any.
    std::optional<ElementRef> ElementAt(QPoint point) const;
    // The window's outer height, caption bar and frame included, in twips.
    float OuterHeightTwips() const;
    // Timer1, as the quiz's clock runs on it.
    const IntervalTimer& Timer1() const { return timer1_; }

    // Brings every widget in line with the element model.
    void SyncFromModel();

private:
    template <typename Action> void Handle(Action&& action);
    std::optional<quiz::FocusTarget> FocusTargetOf(const QWidget* widget) const;
    // Without a holder in the model, the window itself takes the focus from the elements.
    void ClearFocusUnlessHeld();
    void FocusTheHolder();
    void CreateMapArea();
    void CreatePanel();
    void CreateButtons();
    void CreateTimer();
    void WatchPointerMoves();
    // A mouse move with the pointer at `point` of the client area.
    void MoveAt(QPoint point);
    void Place(QWidget* widget, ElementRef ref, const QString& name) const;
    void ApplyStackingOrder();
    void ApplyFocusOrder();
    void InstallEnterKey();
    // Arrow keys on an option button select the next or previous shown button of the group.
    void MoveSelection(ElementRef from, int step);

    template <typename Array> static constexpr std::size_t kCount = std::tuple_size_v<Array>;
    using Elements = quiz::FormElements;

    std::unique_ptr<quiz::RandomSource> ownRandom_;
    quiz::Form1 form_;
    MapPictures pictures_;
    IntervalTimer timer1_;
    // Every element's widget is a child of this one, declared last so that it goes first: the
    // widgets draw from the pictures and their handlers call the form.
    std::unique_ptr<QWidget> elements_;

    std::array<QLabel*, 10> labels_{}; // Label1..Label9 (index 0 unused); 2, 3 and 4 below
    HoverStrip* label2_ = nullptr;
    HoverStrip* label3_ = nullptr;
    ClickLabel* label4_ = nullptr;
    std::array<OptionButton*, kCount<decltype(Elements::Option1)>> option1_{};
    std::array<OptionButton*, kCount<decltype(Elements::Option3)>> option3_{};
    QPushButton* command1_ = nullptr;
    MapImageWidget* image1_ = nullptr;
    std::array<MapItemWidget*, kCount<decltype(Elements::Image3)>> image3_{};
    std::array<MarkerWidget*, kCount<decltype(Elements::Sh)>> sh_{};
};

} // namespace win
