/*
 * Builds the quiz's window from the layout tables and ties it to the quiz logic. The constructor
 * creates the widgets, sets their stacking, tab order and Enter key, then runs the form's load
 * step. Clicks, mouse moves, Enter and timer ticks arrive through signal handlers that wrap one
 * call on form_ in Handle, and SyncFromModel then copies captions, colours, visibility, positions
 * and the timer interval from the model to the widgets. WidgetOf turns a layout element into its
 * widget for the stacking, focus, hit-test and label code, so the widgets have to exist before any
 * of these run.
 */
#include "window/qt/quiz_window.h"

#include "quiz/question_bank.h"
#include "quiz/user_input.h"
#include "window/qt/assets.h"
#include "window/qt/colours.h"
#include "window/qt/fonts.h"
#include "window/qt/map_widgets.h"
#include "window/qt/panel_widgets.h"
#include "window/qt/question_label.h"
#include "window/qt/twips.h"

#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace win {
namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// Does nothing when both roles already have the colour, since this runs for every option after
// every event and a new palette makes the widget restyle and repaint. Setting a colour by role
// alone changes it in the active, inactive and disabled groups alike.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.color(QPalette::WindowText) == colour &&
        palette.color(QPalette::ButtonText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void SyncOption(QRadioButton* button, const quiz::OptionButton& model) {
    button->setText(ToQString(model.Caption));
    // Qt has already flipped the button by the time a click reaches the quiz, so its state can
    // differ from the model even when the quiz changed nothing; this puts the model's value back.
    // setChecked emits toggled but not clicked, so it does not lead back into Handle.
    if (button->isChecked() != model.Value)
        button->setChecked(model.Value);
    SetTextColour(button, ToQColor(model.ForeColor, button->palette()));
    button->setVisible(model.Visible);
}

} // namespace

// form_ keeps working with the generator passed here, so a caller's generator has to outlive the
// window. When none is given, form_ is built from *ownRandom_, which relies on ownRandom_ being
// declared before form_ in the class.
QuizWindow::QuizWindow(quiz::RandomSource* random)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      ownRandom_(random ? nullptr : std::make_unique<quiz::EntropyRandom>()),
      form_(CreationElements(), random ? *random : *ownRandom_) {
    InstallFontSubstitution();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kWindowCaption.data(), kWindowCaption.size()));
    setWindowIcon(AppIcon());
    setFont(QuizFont(8.0));
    resize(ToPixels(kClientWidth), ToPixels(kClientHeight));

    // Creation comes first because the next two steps call methods on the pointers WidgetOf
    // returns, which are null until then.
    CreateElements();
    ApplyStackingOrder();
    ApplyFocusOrder();
    InstallEnterKey();
    SyncFromModel();

    // Load runs once, before the window is first shown.
    Handle([this] { form_.Form_Load(); });
}

QuizWindow::~QuizWindow() = default;

template <typename Action> void QuizWindow::Handle(Action&& action) {
    action();
    SyncFromModel();
}

void QuizWindow::CreateElements() {
    auto place = [](QWidget* widget, ElementRef ref, const QString& name) {
        widget->setObjectName(name);
        widget->setGeometry(ToPixels(RectOf(ref)));
        widget->setFont(QuizFont(PointSizeOf(ref)));
    };

    // The map is created before the items because each item is handed a reference to it.
    image1_ = new MapImageWidget(pictures_, this);
    place(image1_, {Kind::Image1, 0}, QStringLiteral("Image1"));

    for (int id = 0; id < quiz::kObjectCount; ++id) {
        auto* item = new MapItemWidget(id, quiz::IsPictureObject(id), pictures_, *image1_, this);
        place(item, {Kind::Image3, id}, QStringLiteral("Image3(%1)").arg(id));
        connect(item, &MapItemWidget::clicked, this,
                [this](int k) { Handle([this, k] { quiz::ClickImage3(form_, k); }); });
        image3_[id] = item;
    }

    label2_ = new HoverStrip(this);
    label3_ = new HoverStrip(this);
    label4_ = new ClickLabel(this);
    connect(label2_, &HoverStrip::mouseMoved, this,
            [this] { Handle([this] { quiz::MoveOverLabel2(form_); }); });
    connect(label3_, &HoverStrip::mouseMoved, this,
            [this] { Handle([this] { quiz::MoveOverLabel3(form_, OuterHeightTwips()); }); });
    connect(label4_, &ClickLabel::clicked, this,
            [this] { Handle([this] { quiz::ClickLabel4(form_); }); });
    // Slots 2 and 3 of labels_ stay null: those two elements are hover strips, which WidgetOf
    // returns from their own members.
    labels_[4] = label4_;
    labels_[1] = new QuestionLabel(this);
    for (int i : {5, 6, 7, 8, 9})
        labels_[i] = new QLabel(this);
    for (int i = 1; i <= 9; ++i) {
        QWidget* widget = WidgetOf({Kind::Label, i});
        place(widget, {Kind::Label, i}, QStringLiteral("Label%1").arg(i));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // Opaque, left-aligned, top-aligned, wrapping at word boundaries, fixed size.
            label->setAutoFillBackground(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            label->setTextFormat(Qt::PlainText);
        }
    }

    for (int i = 0; i < 5; ++i) {
        auto* button = new OptionButton(this);
        button->setAutoExclusive(false); // the quiz's model keeps the group of all 13
        place(button, {Kind::Option1, i}, QStringLiteral("Option1(%1)").arg(i));
        connect(button, &QRadioButton::clicked, this,
                [this, i] { Handle([this, i] { quiz::ClickOption1(form_, i); }); });
        option1_[i] = button;
    }
    for (int i = 0; i < quiz::kOption3Count; ++i) {
        auto* button = new OptionButton(this);
        // With auto-exclusivity on, Qt ignores setChecked(false) on the checked button of a group,
        // so SyncOption could not clear a choice.
        button->setAutoExclusive(false);
        place(button, {Kind::Option3, i}, QStringLiteral("Option3(%1)").arg(i));
        connect(button, &QRadioButton::clicked, this,
                [this, i] { Handle([this, i] { quiz::ClickOption3(form_, i); }); });
        option3_[i] = button;
    }

    command1_ = new QPushButton(this);
    place(command1_, {Kind::Command1, 0}, QStringLiteral("Command1"));
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this,
            [this] { Handle([this] { quiz::ClickCommand1(form_); }); });

    for (int i = 0; i < quiz::kMarkerCount; ++i) {
        auto* marker = new MarkerWidget(this);
        place(marker, {Kind::Sh, i}, QStringLiteral("Sh(%1)").arg(i));
        sh_[i] = marker;
    }

    timer1_.setObjectName(QStringLiteral("Timer1"));
    connect(&timer1_, &QTimer::timeout, this,
            [this] { Handle([this] { quiz::TickTimer1(form_); }); });
}

// Raises from back to front, so the element listed first is raised last and ends on top. For a
// list A, B, C the calls go C, B, A.
void QuizWindow::ApplyStackingOrder() {
    const auto& order = StackingFrontToBack();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        WidgetOf(*it)->raise();
}

// Links each focusable widget to the one before it. previous moves on only past widgets that take
// focus, so for A, B, C with B unfocusable the single link made is A to C and the chain is not
// broken.
void QuizWindow::ApplyFocusOrder() {
    QWidget* previous = nullptr;
    for (const ElementRef& ref : FocusOrder()) {
        QWidget* widget = WidgetOf(ref);
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

void QuizWindow::InstallEnterKey() {
    // Enter clicks the default button while it is shown, whatever has the focus; outside a
    // dialog Qt leaves that to the window.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Qt reports the main Return key and the keypad's Enter as different keys, so each gets
        // its own shortcut.
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        // A held key counts as one press; otherwise keyboard repeat would run PressEnter again and
        // again.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this,
                [this] { Handle([this] { quiz::PressEnter(form_); }); });
    }
}

// An index past the end of an array, or a negative one, makes at() throw std::out_of_range. Label
// 0 passes that check but yields null, so label loops start at 1.
QWidget* QuizWindow::WidgetOf(ElementRef element) const {
    switch (element.kind) {
    case Kind::Label:
        switch (element.index) {
        case 2:
            return label2_;
        case 3:
            return label3_;
        default:
            return labels_.at(static_cast<std::size_t>(element.index));
        }
    case Kind::Option1:
        return option1_.at(static_cast<std::size_t>(element.index));
    case Kind::Option3:
        return option3_.at(static_cast<std::size_t>(element.index));
    case Kind::Command1:
        return command1_;
    case Kind::Image1:
        return image1_;
    case Kind::Image3:
        return image3_.at(static_cast<std::size_t>(element.index));
    case Kind::Sh:
        return sh_.at(static_cast<std::size_t>(element.index));
    }
    return nullptr;
}

// childAt finds the topmost visible child, which may be nested inside an element's widget, hence
// the ancestor test. A point over bare window gives a null hit and no element.
std::optional<ElementRef> QuizWindow::ElementAt(QPoint point) const {
    const QWidget* hit = childAt(point);
    for (const ElementRef& ref : StackingFrontToBack()) {
        const QWidget* widget = WidgetOf(ref);
        if (hit == widget || (hit && widget->isAncestorOf(hit)))
            return ref;
    }
    return std::nullopt;
}

float QuizWindow::OuterHeightTwips() const {
    return static_cast<float>(frameGeometry().height() * kTwipsPerPixel);
}

void QuizWindow::SyncFromModel() {
    const quiz::FormElements& e = form_.Elements();

    const std::array<const quiz::Label*, 10> labels{nullptr,   &e.Label1, &e.Label2, &e.Label3,
                                                    &e.Label4, &e.Label5, &e.Label6, &e.Label7,
                                                    &e.Label8, &e.Label9};
    // Hover strips have no caption to set, so for them only visibility is copied.
    for (int i = 1; i <= 9; ++i) {
        QWidget* widget = WidgetOf({Kind::Label, i});
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(ToQString(labels[i]->Caption));
        widget->setVisible(labels[i]->Visible);
    }

    for (int i = 0; i < 5; ++i)
        SyncOption(option1_[i], e.Option1[i]);
    for (int i = 0; i < quiz::kOption3Count; ++i)
        SyncOption(option3_[i], e.Option3[i]);

    command1_->setText(ToQString(e.Command1.Caption));
    command1_->setVisible(e.Command1.Visible);

    // The map's pixel row is rounded once and every item is placed from it by its own offset,
    // so map and items never drift apart by a rounding pixel.
    const int mapTop = ToPixels(e.Image1.Top);
    image1_->move(0, mapTop);
    image1_->setVisible(e.Image1.Visible);
    for (int id = 0; id < quiz::kObjectCount; ++id) {
        const quiz::Image& model = e.Image3[id];
        const TwipRect home = Image3Home(id);
        // With the map at Top 1 and an item at Top 8, mapTop is 0 and the offset of 7 twips rounds
        // to 0, so the item lands on row 0. Rounding its own Top would give row 1, a pixel off the
        // map.
        const double offset = double(model.Top) - double(e.Image1.Top);
        const int top = mapTop + ToPixels(offset);
        // The height comes from the home rectangle, and the bottom edge is rounded on its own
        // rather than the height. An offset of 8 and a height of 310 twips give edges 1 and 21, so
        // 20 pixels.
        const int bottom = mapTop + ToPixels(offset + home.height);
        // Only the vertical position follows the model; x and width are taken from the home
        // rectangle each time.
        const QRect across = ToPixels(home);
        MapItemWidget* item = image3_[id];
        const QRect wanted(across.x(), top, across.width(), bottom - top);
        if (item->geometry() != wanted)
            item->setGeometry(wanted);
        item->SetBorder(model.BorderStyle == 1);
        item->setVisible(model.Visible);
    }

    for (int i = 0; i < quiz::kMarkerCount; ++i) {
        sh_[i]->SetFill(ToQColor(e.Sh[i].BackColor, palette()));
        sh_[i]->setVisible(e.Sh[i].Visible);
    }

    // An Interval of 0 means the timer is off, whereas a running QTimer with interval 0 would fire
    // on every pass of the event loop. A running timer with an unchanged interval is left alone,
    // because start() begins the countdown afresh and this code also runs on each reported mouse
    // move, which could put off the tick indefinitely.
    if (e.Timer1.Interval == 0) {
        timer1_.stop();
    } else if (!timer1_.isActive() || timer1_.interval() != e.Timer1.Interval) {
        timer1_.start(e.Timer1.Interval);
    }
}

} // namespace win
