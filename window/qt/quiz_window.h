#pragma once
// The main window, Form1. Each Qt event becomes one call into the quiz; after the call the
// widgets are brought in line with the quiz's element model, the one source of truth.

#include "quiz/form1.h"
#include "quiz/random_source.h"
#include "window/layout.h"
#include "window/qt/map_pictures.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace win {

class ClickLabel;
class HoverStrip;
class MapImageWidget;
class MapItemWidget;
class MarkerWidget;

class QuizWindow final : public QWidget {
    Q_OBJECT
public:
    // Without a generator of its own the window seeds one from the system's entropy.
    explicit QuizWindow(quiz::RandomSource* random = nullptr);
    ~QuizWindow() override;

    quiz::Form1& Form() { return form_; }

    QWidget* WidgetOf(ElementRef element) const;
    // The element that gets the mouse at a point of the client area, if any.
    std::optional<ElementRef> ElementAt(QPoint point) const;
    // The window's outer height, caption bar and frame included, in twips.
    float OuterHeightTwips() const;

    // Brings every widget in line with the element model.
    void SyncFromModel();

private:
    template <typename Action> void Handle(Action&& action);
    void CreateElements();
    void ApplyStackingOrder();
    void ApplyFocusOrder();
    void InstallEnterKey();

    std::unique_ptr<quiz::RandomSource> ownRandom_;
    quiz::Form1 form_;
    MapPictures pictures_;

    std::array<QLabel*, 10> labels_{}; // Label1..Label9 (index 0 unused); 2, 3 and 4 below
    HoverStrip* label2_ = nullptr;
    HoverStrip* label3_ = nullptr;
    ClickLabel* label4_ = nullptr;
    std::array<QRadioButton*, 5> option1_{};
    std::array<QRadioButton*, quiz::kOption3Count> option3_{};
    QPushButton* command1_ = nullptr;
    MapImageWidget* image1_ = nullptr;
    std::array<MapItemWidget*, 62> image3_{};
    std::array<MarkerWidget*, quiz::kMarkerCount> sh_{};
    QTimer timer1_;
};

} // namespace win
