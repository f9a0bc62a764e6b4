/*
 * Builds the quiz window from widgets laid out by the shared layout tables and passes user events
 * to the quiz model. Handlers go through Handle, which tells the model where the focus is, runs
 * the quiz function and then copies the whole element model back onto the widgets with
 * SyncFromModel. Apart from arrow keys, which move the focus directly, the widgets hold no state
 * that the next sync does not overwrite. WidgetOf and ElementAt translate between layout
 * references and widgets, so the stacking, focus and pointer code can work from the layout's
 * ordered lists. The widgets must all exist before those lists are walked or the first sync runs.
 */
#include "window/qt/quiz_window.h"

#include "quiz/question_bank.h"
#include "quiz/user_input.h"
#include "window/qt/assets.h"
#include "window/qt/click_filter.h"
#include "window/qt/colours.h"
#include "window/qt/fonts.h"
#include "window/qt/map_widgets.h"
#include "window/qt/panel_widgets.h"
#include "window/qt/pointer_moves.h"
#include "window/qt/question_label.h"
#include "window/qt/twips.h"

#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>
#include <vector>

namespace win {
namespace {

// Reads the model's text as UTF-8, which is what fromStdString expects.
QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// Sets both text roles, since styles differ in which of them they paint a button's text with. The
// early return spares a palette change, and the repaint that comes with it, on the many syncs that
// leave the colour as it was.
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
    // setChecked raises toggled but not clicked, so bringing the button in line with the model
    // does not run its click handler a second time.
    if (button->isChecked() != model.Value)
        button->setChecked(model.Value);
    SetTextColour(button, ToQColor(model.ForeColor, *button));
    button->setVisible(model.Visible);
}

} // namespace

// ownRandom_ is declared before form_, so the window's own generator already exists when form_ is
// given a reference to it. In the body the Create calls come first: WatchPointerMoves and the two
// order steps look widgets up through WidgetOf, which yields null until they are made, and
// SyncFromModel dereferences them all.
QuizWindow::QuizWindow(quiz::RandomSource* random)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      ownRandom_(random ? nullptr : std::make_unique<quiz::EntropyRandom>()),
      form_(CreationElements(), random ? *random : *ownRandom_),
      elements_(std::make_unique<QWidget>(this)) {
    InstallFontSubstitution();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kWindowCaption.data(), kWindowCaption.size()));
    setWindowIcon(AppIcon());
    setFont(QuizFont(kWindowFontPoints));
    resize(ToPixels(kClientWidth), ToPixels(kClientHeight));
    // The elements' own parent covers the client area at its fixed size, so their rectangles
    // are in the window's coordinates; it draws nothing of its own.
    elements_->setGeometry(rect());

    CreateMapArea();
    CreatePanel();
    CreateButtons();
    CreateTimer();
    WatchPointerMoves();
    ApplyStackingOrder();
    ApplyFocusOrder();
    InstallEnterKey();
    SyncFromModel();

    // Load runs once, before the window is first shown.
    Handle([this] { form_.Form_Load(); });
}

// elements_ is both owned by its unique_ptr and a Qt child of the window. Members are destroyed
// before the QWidget base, and a deleted child takes itself off its parent, so it is deleted only
// once.
QuizWindow::~QuizWindow() = default;

// Wraps a quiz call in the two transfers it needs: the focus goes into the model first, and the
// changed model comes out to the widgets afterwards. The action has finished when this returns,
// and a quiz call made outside it would leave the widgets showing the old state until the next
// event.
template <typename Action> void QuizWindow::Handle(Action&& action) {
    // Where the user has put the focus since the last event (a click, Tab) is Qt's to tell;
    // where the handler's hides move it on is the model's.
    form_.Focus().MoveTo(FocusTargetOf(focusWidget()));
    action();
    SyncFromModel();
}

// Gives nothing for a null widget, for the window itself and for elements that are not buttons.
// Handle then tells the model that no element holds the focus.
std::optional<quiz::FocusTarget> QuizWindow::FocusTargetOf(const QWidget* widget) const {
    using Target = quiz::FocusTarget;
    for (std::size_t i = 0; i < option1_.size(); ++i)
        if (widget == option1_[i])
            return Target{Target::Kind::Option1, static_cast<int>(i)};
    for (std::size_t i = 0; i < option3_.size(); ++i)
        if (widget == option3_[i])
            return Target{Target::Kind::Option3, static_cast<int>(i)};
    if (widget == command1_)
        return Target{Target::Kind::Command1, 0};
    return std::nullopt;
}

// The reverse of FocusTargetOf. An option's index is passed on unchanged, so one out of range
// throws from the array's at().
QWidget* QuizWindow::WidgetOf(const quiz::FocusTarget& target) const {
    switch (target.kind) {
    case quiz::FocusTarget::Kind::Option1:
        return WidgetOf({Kind::Option1, target.index});
    case quiz::FocusTarget::Kind::Option3:
        return WidgetOf({Kind::Option3, target.index});
    case quiz::FocusTarget::Kind::Command1:
        return command1_;
    }
    return nullptr;
}

void QuizWindow::ClearFocusUnlessHeld() {
    if (form_.Focus().Holder())
        return;
    // The window itself takes the focus, keys then reach no element. A window without any
    // focus would hand it to its first button when it is next activated.
    QWidget* focused = focusWidget();
    // When the window itself already has the focus it is not inside elements_, so nothing happens
    // and no further focus events are raised.
    if (focused && elements_->isAncestorOf(focused))
        setFocus(Qt::OtherFocusReason);
}

void QuizWindow::FocusTheHolder() {
    if (const auto holder = form_.Focus().Holder()) {
        QWidget* widget = WidgetOf(*holder);
        // Setting the focus only when it really moves keeps repeated syncs from raising needless
        // focus events.
        if (focusWidget() != widget)
            widget->setFocus(Qt::OtherFocusReason);
    }
}

// Gives a widget its object name and its starting rectangle and font from the layout. For the map
// and its items SyncFromModel later replaces the vertical position, as the model moves them.
void QuizWindow::Place(QWidget* widget, ElementRef ref, const QString& name) const {
    widget->setObjectName(name);
    widget->setGeometry(ToPixels(RectOf(ref)));
    widget->setFont(QuizFont(PointSizeOf(ref)));
}

// The map widget has to be made first, because each item is handed a reference to it.
void QuizWindow::CreateMapArea() {
    QWidget* parent = elements_.get();
    image1_ = new MapImageWidget(pictures_, parent);
    Place(image1_, {Kind::Image1, 0}, QStringLiteral("Image1"));

    for (int id = 0; id < static_cast<int>(image3_.size()); ++id) {
        auto* item = new MapItemWidget(id, quiz::IsPictureObject(id), pictures_, *image1_, parent);
        Place(item, {Kind::Image3, id}, QStringLiteral("Image3(%1)").arg(id));
        connect(item, &MapItemWidget::clicked, this,
                [this](int k) { Handle([this, k] { quiz::ClickImage3(form_, k); }); });
        image3_[static_cast<std::size_t>(id)] = item;
    }

    const QCursor scroll = ScrollCursor();
    label2_ = new HoverStrip(scroll, parent);
    label3_ = new HoverStrip(scroll, parent);
    Place(label2_, {Kind::Label, 2}, QStringLiteral("Label2"));
    Place(label3_, {Kind::Label, 3}, QStringLiteral("Label3"));
}

void QuizWindow::CreatePanel() {
    QWidget* parent = elements_.get();
    label4_ = new ClickLabel(parent);
    connect(label4_, &ClickLabel::clicked, this,
            [this] { Handle([this] { quiz::ClickLabel4(form_); }); });
    // The same widget is kept twice: label4_ has the type that offers the clicked signal, while
    // the slot in labels_ lets the loops and WidgetOf treat it like the other labels.
    labels_[4] = label4_;
    // The question label lays out its own text.
    labels_[1] = new QuestionLabel(parent);
    labels_[1]->setAutoFillBackground(true);
    for (int i : {4, 5, 6, 7, 8, 9}) {
        if (i != 4)
            labels_[static_cast<std::size_t>(i)] = new QLabel(parent);
        // Opaque, left-aligned, top-aligned, wrapping at word boundaries, fixed size.
        QLabel* label = labels_[static_cast<std::size_t>(i)];
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // Without this a caption that looks like markup would be rendered as rich text instead of
        // being shown letter for letter.
        label->setTextFormat(Qt::PlainText);
    }
    for (int i : {1, 4, 5, 6, 7, 8, 9})
        Place(labels_[static_cast<std::size_t>(i)], {Kind::Label, i},
              QStringLiteral("Label%1").arg(i));

    for (int i = 0; i < static_cast<int>(sh_.size()); ++i) {
        auto* marker = new MarkerWidget(parent);
        Place(marker, {Kind::Sh, i}, QStringLiteral("Sh(%1)").arg(i));
        sh_[static_cast<std::size_t>(i)] = marker;
    }
}

void QuizWindow::CreateButtons() {
    QWidget* parent = elements_.get();
    // Fills one array of option buttons. The array is taken by reference and used at once, but the
    // connected handlers run long after this function has returned, so they capture the kind, the
    // index and the click function by value.
    auto createOptions = [&](auto& buttons, Kind kind, const char* name, auto click) {
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
            auto* button = new OptionButton(parent);
            Place(button, {kind, i}, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
            connect(button, &QRadioButton::clicked, this,
                    [this, i, click] { Handle([this, i, click] { click(form_, i); }); });
            // Does not go through Handle itself: MoveSelection may only move the focus, and when
            // it does select a button, that button's click() reaches Handle through the connection
            // above.
            connect(button, &OptionButton::arrowPressed, this, [this, kind, i](int step) {
                MoveSelection({kind, i}, step);
            });
            buttons[static_cast<std::size_t>(i)] = button;
        }
    };
    createOptions(option1_, Kind::Option1, "Option1", &quiz::ClickOption1);
    createOptions(option3_, Kind::Option3, "Option3", &quiz::ClickOption3);

    command1_ = new QPushButton(parent);
    Place(command1_, {Kind::Command1, 0}, QStringLiteral("Command1"));
    command1_->setDefault(true);
    ClickFilter::Install(command1_, ClickFilter::Clicks::FromTheWidget);
    connect(command1_, &QPushButton::clicked, this,
            [this] { Handle([this] { quiz::ClickCommand1(form_); }); });
}

void QuizWindow::WatchPointerMoves() {
    auto* moves = new PointerMoves(this, [this](QPoint point) { MoveAt(point); });
    for (const ElementRef& ref : StackingFrontToBack())
        moves->Watch(WidgetOf(ref));
}

// Moves over anything but the two strips end here without a model call or a sync. An empty result
// of ElementAt compares unequal to both references, so it needs no check of its own.
void QuizWindow::MoveAt(QPoint point) {
    // A strip acts on the moves over it alone, whichever element a held button was pressed on.
    const std::optional<ElementRef> under = ElementAt(point);
    if (under == ElementRef{Kind::Label, 2})
        Handle([this] { quiz::MoveOverLabel2(form_); });
    else if (under == ElementRef{Kind::Label, 3})
        Handle([this] { quiz::MoveOverLabel3(form_, OuterHeightTwips()); });
}

// Only connects the timer. SyncFromModel starts and stops it, from the interval in the model.
void QuizWindow::CreateTimer() {
    timer1_.setObjectName(QStringLiteral("Timer1"));
    connect(&timer1_, &IntervalTimer::timeout, this,
            [this] { Handle([this] { quiz::TickTimer1(form_); }); });
}

void QuizWindow::MoveSelection(ElementRef from, int step) {
    const quiz::FormElements& e = form_.Elements();
    auto model = [&e](ElementRef ref) -> const quiz::OptionButton& {
        const auto index = static_cast<std::size_t>(ref.index);
        return ref.kind == Kind::Option1 ? e.Option1.at(index) : e.Option3.at(index);
    };
    // All the option buttons are one group, taken in focus order, round and round.
    std::vector<ElementRef> group;
    for (const ElementRef& ref : FocusOrder())
        if (ref.kind == Kind::Option1 || ref.kind == Kind::Option3)
            group.push_back(ref);
    const auto at = std::find(group.begin(), group.end(), from);
    // A hidden button acts on no key, should the focus ever rest on one.
    if (at == group.end() || !model(from).Visible)
        return;
    // The sizes are turned into int because a step back makes the sum below negative, which
    // unsigned arithmetic would wrap to a huge number.
    const int size = static_cast<int>(group.size());
    const int position = static_cast<int>(at - group.begin());
    for (int k = 1; k <= size; ++k) {
        // The remainder keeps the sign of a negative sum, so size is added before it is taken
        // again. With 5 buttons, position 0 and step -1, the first try gives -1, then 4, the last
        // button. At k equal to size the search is back at the starting button, which is known to
        // be shown, so a target is always found.
        const int index = ((position + step * k) % size + size) % size;
        const ElementRef next = group[static_cast<std::size_t>(index)];
        if (!model(next).Visible)
            continue;
        auto* button = qobject_cast<QAbstractButton*>(WidgetOf(next));
        // The focus must move before the click, since Handle reads it from focusWidget() and would
        // otherwise report the old button to the model.
        button->setFocus(Qt::TabFocusReason);
        // Selected as a click selects it, so its Click is raised the same way.
        if (!model(next).Value)
            button->click();
        return;
    }
}

// raise() puts a widget above all its siblings, so going from back to front leaves the front
// element raised last and on top. ElementAt relies on this order through childAt.
void QuizWindow::ApplyStackingOrder() {
    const auto& order = StackingFrontToBack();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        WidgetOf(*it)->raise();
}

void QuizWindow::ApplyFocusOrder() {
    QWidget* previous = nullptr;
    for (const ElementRef& ref : FocusOrder()) {
        QWidget* widget = WidgetOf(ref);
        // Leaves previous as it was, so the neighbours are linked directly: for A, a widget
        // without focus and C, the one call made is setTabOrder(A, C).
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
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        // Holding the key down counts as one press; repeats would run PressEnter over and over.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this,
                [this] { Handle([this] { quiz::PressEnter(form_); }); });
    }
}

// Indexes are checked by at(), which throws when one is out of range. Label 0 is within range but
// its slot is never filled, so it gives null.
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

// childAt gives the innermost visible widget, which may be a child inside an element's widget,
// hence the ancestor test. Where only the bare container or nothing is hit, no element matches.
std::optional<ElementRef> QuizWindow::ElementAt(QPoint point) const {
    const QWidget* hit = childAt(point);
    for (const ElementRef& ref : StackingFrontToBack()) {
        const QWidget* widget = WidgetOf(ref);
        if (hit == widget || (hit && widget->isAncestorOf(hit)))
            return ref;
    }
    return std::nullopt;
}

// At 15 twips per pixel, a frame 400 pixels high gives 6000.
float QuizWindow::OuterHeightTwips() const {
    return static_cast<float>(frameGeometry().height() * kTwipsPerPixel);
}

// Runs after every handled event, so it must be harmless to repeat when nothing in the model has
// changed.
void QuizWindow::SyncFromModel() {
    const quiz::FormElements& e = form_.Elements();
    // The focus as the model holds it: taken off the elements before any is hidden, so that Qt
    // passes it on to none of the others, and put on its holder once that is shown.
    ClearFocusUnlessHeld();

    const std::array<const quiz::Label*, 10> labels{nullptr,   &e.Label1, &e.Label2, &e.Label3,
                                                    &e.Label4, &e.Label5, &e.Label6, &e.Label7,
                                                    &e.Label8, &e.Label9};
    for (int i = 1; i <= 9; ++i) {
        QWidget* widget = WidgetOf({Kind::Label, i});
        // A widget that is not a QLabel makes the cast null and has only its visibility synced.
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(ToQString(labels[i]->Caption));
        widget->setVisible(labels[i]->Visible);
    }

    for (std::size_t i = 0; i < option1_.size(); ++i)
        SyncOption(option1_[i], e.Option1[i]);
    for (std::size_t i = 0; i < option3_.size(); ++i)
        SyncOption(option3_[i], e.Option3[i]);

    command1_->setText(ToQString(e.Command1.Caption));
    command1_->setVisible(e.Command1.Visible);

    // The map's pixel row is rounded once and every item is placed from it by its own offset,
    // so map and items never drift apart by a rounding pixel.
    const int mapTop = ToPixels(e.Image1.Top);
    image1_->move(0, mapTop);
    image1_->setVisible(e.Image1.Visible);
    for (int id = 0; id < static_cast<int>(image3_.size()); ++id) {
        const quiz::Image& model = e.Image3[static_cast<std::size_t>(id)];
        const TwipRect home = Image3Home(id);
        const double offset = double(model.Top) - double(e.Image1.Top);
        // With the map at -100 twips and an item at 57, the map's row is -7 and the offset of 157
        // rounds to 10, so the item lands on row 3. Once both have moved up 7 twips the map is
        // still at -7 and the item still at 3, whereas rounding the item's own top would have
        // taken it from 4 to 3.
        const int top = mapTop + ToPixels(offset);
        const int bottom = mapTop + ToPixels(offset + home.height);
        // Only the horizontal half of this rectangle is used: items never move sideways, and their
        // rows come from the map.
        const QRect across = ToPixels(home);
        MapItemWidget* item = image3_[static_cast<std::size_t>(id)];
        const QRect wanted(across.x(), top, across.width(), bottom - top);
        if (item->geometry() != wanted)
            item->setGeometry(wanted);
        item->SetBorder(model.BorderStyle == 1);
        item->SetEnabledForMouse(model.Enabled);
        item->setVisible(model.Visible);
    }

    for (std::size_t i = 0; i < sh_.size(); ++i) {
        sh_[i]->SetFill(ToQColor(e.Sh[i].BackColor, *sh_[i]));
        sh_[i]->setVisible(e.Sh[i].Visible);
    }

    FocusTheHolder();

    // An interval of 0 means the timer is off. A timer already running at the wanted interval is
    // left alone, because starting it again on each sync would begin its wait anew, and a stream
    // of pointer moves over a strip could put its ticks off for as long as it lasted.
    if (e.Timer1.Interval == 0) {
        timer1_.Stop();
    } else if (!timer1_.IsActive() || timer1_.Interval() != e.Timer1.Interval) {
        timer1_.Start(e.Timer1.Interval);
    }
}

} // namespace win
