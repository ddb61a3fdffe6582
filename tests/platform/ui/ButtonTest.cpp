#include "platform/ui/view/Button.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/TextLayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

QImage solidImage(int w, int h, const QColor& color) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

void mouse(QWidget* w, QEvent::Type type, const QPointF& at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Records the events a control sends, in order.
struct Recorder {
    QStringList events;
    void attach(Control* c) {
        const struct {
            ControlEvent event;
            const char* name;
        } names[] = {{ControlEvent::TouchDown, "down"},           {ControlEvent::TouchDragInside, "dragIn"},
                     {ControlEvent::TouchDragOutside, "dragOut"}, {ControlEvent::TouchDragEnter, "enter"},
                     {ControlEvent::TouchDragExit, "exit"},       {ControlEvent::TouchUpInside, "upIn"},
                     {ControlEvent::TouchUpOutside, "upOut"},     {ControlEvent::TouchCancel, "cancel"}};
        for (const auto& n : names) {
            const QString name = QString::fromLatin1(n.name);
            c->addAction(n.event, [this, name] { events.append(name); });
        }
    }
};

std::unique_ptr<Button> button() {
    auto b = std::make_unique<Button>(QStringLiteral("Deposit"));
    b->resize(120, 44);
    return b;
}

QSizeF titleSizeOf(const Button& b) {
    TextStyle s;
    s.font = b.font();
    return TextLayout::measure(AttributedString(b.currentTitle()), s, 0);
}

} // namespace

TEST(Button, ATapInsideSendsDownThenUpInside) {
    auto b = button();
    Recorder r;
    r.attach(b.get());
    mouse(b.get(), QEvent::MouseButtonPress, QPointF(60, 22));
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_TRUE(b->state().testFlag(ControlState::Highlighted));
    mouse(b.get(), QEvent::MouseButtonRelease, QPointF(60, 22));
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_EQ(r.events, (QStringList{"down", "upIn"}));
}

TEST(Button, DraggingAwayAndLettingGoSendsUpOutside) {
    auto b = button();
    Recorder r;
    r.attach(b.get());
    mouse(b.get(), QEvent::MouseButtonPress, QPointF(60, 22));
    // Within the touch slop the finger still counts as inside.
    mouse(b.get(), QEvent::MouseMove, QPointF(60, 22 + 60));
    EXPECT_TRUE(b->isHighlighted());
    mouse(b.get(), QEvent::MouseMove, QPointF(60, 22 + 200));
    EXPECT_FALSE(b->isHighlighted());
    mouse(b.get(), QEvent::MouseMove, QPointF(60, 22));
    EXPECT_TRUE(b->isHighlighted());
    mouse(b.get(), QEvent::MouseMove, QPointF(400, 22));
    mouse(b.get(), QEvent::MouseButtonRelease, QPointF(400, 22));
    EXPECT_EQ(r.events, (QStringList{"down", "dragIn", "dragOut", "exit", "dragIn", "enter", "dragOut", "exit", "upOut"}));
}

TEST(Button, ADisabledButtonSendsNothingAndShowsItsDisabledState) {
    auto b = button();
    b->setTitle(QStringLiteral("Wait"), ControlState::Disabled);
    b->setTitleColor(Qt::gray, ControlState::Disabled);
    int taps = 0;
    b->addAction(ControlEvent::TouchUpInside, [&] { ++taps; });
    b->setEnabled(false);
    EXPECT_TRUE(b->state().testFlag(ControlState::Disabled));
    EXPECT_EQ(b->currentTitle(), QStringLiteral("Wait"));
    EXPECT_EQ(b->currentTitleColor(), QColor(Qt::gray));
    b->show();
    mouse(b.get(), QEvent::MouseButtonPress, QPointF(60, 22));
    mouse(b.get(), QEvent::MouseButtonRelease, QPointF(60, 22));
    EXPECT_EQ(taps, 0);

    b->setEnabled(true);
    EXPECT_EQ(b->currentTitle(), QStringLiteral("Deposit"));
    mouse(b.get(), QEvent::MouseButtonPress, QPointF(60, 22));
    mouse(b.get(), QEvent::MouseButtonRelease, QPointF(60, 22));
    EXPECT_EQ(taps, 1);
}

TEST(Button, DisablingDuringATouchCancelsIt) {
    auto b = button();
    Recorder r;
    r.attach(b.get());
    mouse(b.get(), QEvent::MouseButtonPress, QPointF(60, 22));
    b->setEnabled(false);
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_EQ(r.events, (QStringList{"down", "cancel"}));
}

TEST(Button, StateValuesFallBackToTheNormalState) {
    auto b = button();
    const QImage normal = solidImage(10, 10, Qt::red);
    const QImage selected = solidImage(10, 10, Qt::green);
    b->setImage(normal);
    b->setImage(selected, ControlState::Selected);
    b->setTitle(QStringLiteral("Follow"));
    b->setTitle(QStringLiteral("Following"), ControlState::Selected);
    b->setTitleColor(Qt::black);

    EXPECT_EQ(b->currentImage().cacheKey(), normal.cacheKey());
    b->setSelected(true);
    EXPECT_EQ(b->currentTitle(), QStringLiteral("Following"));
    EXPECT_EQ(b->currentImage().cacheKey(), selected.cacheKey());
    EXPECT_EQ(b->currentTitleColor(), QColor(Qt::black));  // none set for selected
    // Highlighted while selected shows the selected values.
    b->setHighlighted(true);
    EXPECT_EQ(b->currentTitle(), QStringLiteral("Following"));
    EXPECT_FALSE(b->title(ControlStates(ControlState::Selected) | ControlState::Highlighted).has_value());

    // An attributed title wins over a plain one.
    b->setAttributedTitle(AttributedString(QStringLiteral("Fans")), ControlState::Normal);
    b->setSelected(false);
    b->setHighlighted(false);
    EXPECT_EQ(b->currentTitle(), QStringLiteral("Fans"));
}

TEST(Button, IntrinsicSizeIsImageAndTitleSideBySidePlusContentInsets) {
    Button b(QStringLiteral("Markets"));
    b.setFont(Fonts::system(13));
    const QSizeF title = titleSizeOf(b);
    EXPECT_EQ(b.intrinsicContentSize(), QSize(int(std::ceil(title.width())), int(std::ceil(title.height()))));
    b.setImage(solidImage(20, 30, Qt::blue));
    EXPECT_EQ(b.intrinsicContentSize(), QSize(int(std::ceil(title.width() + 20)), 30));
    b.setContentEdgeInsets(QMarginsF(10, 4, 10, 4));
    EXPECT_EQ(b.intrinsicContentSize(), QSize(int(std::ceil(title.width() + 40)), 38));
    // Title and image insets move the parts but leave the size alone.
    b.setTitleEdgeInsets(QMarginsF(30, 0, 0, 0));
    EXPECT_EQ(b.intrinsicContentSize(), QSize(int(std::ceil(title.width() + 40)), 38));
    b.setImagePosition(Button::ImagePosition::Top, 4);
    EXPECT_EQ(b.intrinsicContentSize(),
              QSize(int(std::ceil(std::max(title.width(), 20.0) + 20)), int(std::ceil(30 + 4 + title.height() + 8))));
}

TEST(Button, ContentIsCentredImageFirst) {
    Button b(QStringLiteral("Share"));
    b.setImage(solidImage(24, 24, Qt::blue));
    b.resize(200, 60);
    const QSizeF title = titleSizeOf(b);
    const double start = (200 - 24 - title.width()) / 2;
    EXPECT_NEAR(b.imageRect().left(), start, 0.01);
    EXPECT_NEAR(b.imageRect().top(), 18, 0.01);
    EXPECT_NEAR(b.titleRect().left(), start + 24, 0.01);
    EXPECT_NEAR(b.titleRect().center().y(), 30, 0.01);

    b.setContentHorizontalAlignment(Qt::AlignLeft);
    b.setContentEdgeInsets(QMarginsF(12, 0, 0, 0));
    EXPECT_NEAR(b.imageRect().left(), 12, 0.01);
    b.setImageEdgeInsets(QMarginsF(5, 0, 0, 0));  // left aligned: moved by the whole inset
    EXPECT_NEAR(b.imageRect().left(), 17, 0.01);
}

TEST(Button, EdgeInsetsStackTheTitleUnderTheImage) {
    // The arrangement used for tool bar buttons: title below a 24-point image, computed
    // from the title and image sizes as the kit does it.
    Button b;
    b.setImage(solidImage(24, 24, Qt::blue));
    b.setTitle(QStringLiteral("Chart"));
    const QSizeF t = titleSizeOf(b);
    const double iw = 24, ih = 24, s = 0;
    b.setTitleEdgeInsets(QMarginsF(-iw, ih + t.height() + s, 0, 0));
    b.setImageEdgeInsets(QMarginsF(0, 0, -t.width(), 0));
    b.setContentEdgeInsets(QMarginsF(-iw / 2, 0, -iw / 2, s / 2 + t.height()));
    b.sizeToFit();
    const QRectF image = b.imageRect();
    const QRectF title = b.titleRect();
    EXPECT_NEAR(image.center().x(), title.center().x(), 0.51);
    EXPECT_NEAR(title.top(), image.bottom(), 0.51);
    EXPECT_GE(image.top(), -0.01);
    EXPECT_LE(title.bottom(), b.height() + 0.51);
}

TEST(Button, ImagePositionsPlaceTheImageAroundTheTitle) {
    const struct {
        Button::ImagePosition position;
        const char* name;
    } cases[] = {{Button::ImagePosition::Left, "left"},
                 {Button::ImagePosition::Right, "right"},
                 {Button::ImagePosition::Top, "top"},
                 {Button::ImagePosition::Bottom, "bottom"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Button b(QStringLiteral("Live"));
        b.setImage(solidImage(20, 20, Qt::blue));
        b.setImagePosition(c.position, 6);
        b.sizeToFit();
        const QRectF image = b.imageRect(), title = b.titleRect();
        EXPECT_TRUE(QRectF(b.rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(image));
        EXPECT_TRUE(QRectF(b.rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(title));
        switch (c.position) {
        case Button::ImagePosition::Left: EXPECT_NEAR(title.left() - image.right(), 6, 0.01); break;
        case Button::ImagePosition::Right: EXPECT_NEAR(image.left() - title.right(), 6, 0.01); break;
        case Button::ImagePosition::Top: EXPECT_NEAR(title.top() - image.bottom(), 6, 0.01); break;
        case Button::ImagePosition::Bottom: EXPECT_NEAR(image.top() - title.bottom(), 6, 0.01); break;
        }
    }
}

TEST(Button, DrawsTheStateBackgroundAndDarkensTheImageWhenHighlighted) {
    Button b;
    b.resize(40, 40);
    b.setImage(solidImage(20, 20, QColor(200, 200, 200)));
    b.setBackgroundColor(Qt::red, ControlState::Highlighted);
    const QColor plain = b.renderToImage().pixelColor(20, 20);
    EXPECT_EQ(b.renderToImage().pixelColor(2, 2).alpha(), 0);
    b.setHighlighted(true);
    const QImage pressed = b.renderToImage();
    EXPECT_EQ(pressed.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_LT(pressed.pixelColor(20, 20).red(), plain.red());
}

TEST(Button, AnActionMayCloseTheScreenHoldingTheButton) {
    auto* b = new Button(QStringLiteral("Close"));
    b->resize(100, 40);
    QPointer<Button> watch(b);
    int later = 0;
    b->addAction(ControlEvent::TouchUpInside, [&] { delete b; });
    b->addAction(ControlEvent::TouchUpInside, [&] { ++later; });
    mouse(b, QEvent::MouseButtonPress, QPointF(50, 20));
    mouse(b, QEvent::MouseButtonRelease, QPointF(50, 20));
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(later, 0);
}

TEST(Button, ActionsAreRemovedByIdOrByEvent) {
    auto b = button();
    int a = 0, c = 0;
    const int id = b->addAction(ControlEvent::TouchUpInside, [&] { ++a; });
    b->addAction(ControlEvents(ControlEvent::TouchUpInside) | ControlEvent::TouchDown, [&] { ++c; });
    b->sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 1);
    b->removeAction(id);
    b->sendActions(ControlEvent::TouchUpInside);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 2);
    b->removeActions(ControlEvent::TouchDown);
    EXPECT_FALSE(b->hasActions(ControlEvent::TouchUpInside));
}

TEST(Button, AStateWithALongerTitleGrowsAConstrainedButton) {
    View root;
    root.resize(390, 200);
    auto* b = new Button(QStringLiteral("Follow"));
    b->setTitle(QStringLiteral("Following the trader"), ControlState::Selected);
    root.addSubview(b);
    makeConstraints(b, [](ConstraintMaker& m) {
        m.left().equalTo(10);
        m.top().equalTo(10);
    });
    root.layoutIfNeeded();
    const int plain = b->width();
    EXPECT_EQ(plain, b->intrinsicContentSize().width());
    b->setHighlighted(true);
    EXPECT_FALSE(root.needsLayout());  // same size: nothing to lay out
    b->setHighlighted(false);
    b->setSelected(true);
    root.layoutIfNeeded();
    EXPECT_GT(b->width(), plain);
}

// A button keeps its title's layout between paints; every change of the title, its colour,
// its font or the room it has is drawn, as a button made with the new values draws it.
TEST(Button, ThePaintedTitleFollowsEveryChange) {
    const auto made = [](const std::function<void(Button&)>& setUp) {
        auto b = std::make_unique<Button>();
        b->resize(160, 40);
        b->setTitle(QStringLiteral("Follow"));
        b->setTitleColor(Qt::black);
        b->setFont(Fonts::system(15));
        setUp(*b);
        return b;
    };
    const struct {
        const char* change;
        std::function<void(Button&)> apply;
    } changes[] = {
        {"title", [](Button& b) { b.setTitle(QStringLiteral("Following")); }},
        {"colour", [](Button& b) { b.setTitleColor(Qt::red); }},
        {"font", [](Button& b) { b.setFont(Fonts::system(22)); }},
        {"room", [](Button& b) { b.resize(48, 40); }},
        {"selected title", [](Button& b) {
             b.setTitle(QStringLiteral("Done"), ControlState::Selected);
             b.setSelected(true);
         }},
    };
    for (const auto& c : changes) {
        auto painted = made([](Button&) {});
        const QImage before = painted->renderToImage(2);
        c.apply(*painted);
        const QImage after = painted->renderToImage(2);
        auto fresh = made(c.apply);
        EXPECT_EQ(after, fresh->renderToImage(2)) << c.change;
        EXPECT_NE(after, before) << c.change;
        EXPECT_EQ(painted->intrinsicContentSize(), fresh->intrinsicContentSize()) << c.change;
    }
}

// A title wider than its room is drawn smaller, in whole points and never below the
// smallest scale, instead of being cut; one that fits keeps its size.
TEST(Button, ATitleThatDoesNotFitIsDrawnSmallerNotCut) {
    const struct {
        const char* title;
        int width;
        bool shrinks;
    } cases[] = {{"Sell 1.08336", 120, false},
                 {"Verkaufen 1.08336", 120, true},
                 {"Verkaufen 1.08336 Verkaufen 1.08336 Verkaufen", 120, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Button b;
        b.resize(c.width, 40);
        b.setFont(Fonts::system(17));
        b.setTitle(QString::fromLatin1(c.title));
        const QImage cut = b.renderToImage(1);
        b.setAdjustsTitleFontSizeToFitWidth(true, 0.6);
        const double scale = b.titleFontScale();
        EXPECT_EQ(scale < 1.0, c.shrinks);
        EXPECT_GE(scale, 0.6 - 1e-9);
        EXPECT_DOUBLE_EQ(scale * 17, std::round(scale * 17)) << "whole points";
        TextStyle style;
        style.font = b.font();
        style.fontScale = scale;
        const bool fits = TextLayout(AttributedString(b.currentTitle()), style, 0).size().width() <= b.titleRect().width() + 0.5;
        // The longest cannot fit even at the smallest scale: it is cut there, as before.
        EXPECT_EQ(fits, std::string(c.title).size() < 30);
        EXPECT_EQ(b.renderToImage(1) != cut, c.shrinks);
    }
}

namespace {

// A superview that places its button's title and picture in its own layout, as a tool bar
// with titles under the pictures does.
class InsetsInLayout : public View {
public:
    InsetsInLayout() {
        button = new Button(QStringLiteral("Gift"));
        button->setImage(solidImage(20, 20, Qt::red));
        addSubview(button);
        resize(200, 60);
    }
    Button* button = nullptr;
    int layouts = 0;
    double spacing = 4;

protected:
    void layoutSubviews() override {
        View::layoutSubviews();
        ++layouts;
        button->setGeometry(0, 0, 80, 60);
        button->setContentEdgeInsets(QMarginsF(-10, 0, -10, 20 + spacing));
        button->setTitleEdgeInsets(QMarginsF(-20, 24 + spacing, 0, 0));
        button->setImageEdgeInsets(QMarginsF(0, 0, -30, 0));
    }
};

void turnTheLoop(int turns) {
    for (int turn = 0; turn < turns; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

TEST(ButtonInsets, TheSameInsetsAgainAskNoNewLayout) {
    InsetsInLayout view;
    view.show();
    turnTheLoop(5);
    const int settled = view.layouts;
    ASSERT_GE(settled, 1);
    // Laid out, the view stays laid out: its layout set what the button already had.
    turnTheLoop(20);
    EXPECT_EQ(view.layouts, settled);
    EXPECT_EQ(view.button->contentEdgeInsets(), QMarginsF(-10, 0, -10, 24));

    // New insets still reach the button and lay its superview out again, once.
    view.spacing = 8;
    view.setNeedsLayout();
    turnTheLoop(20);
    EXPECT_EQ(view.button->contentEdgeInsets(), QMarginsF(-10, 0, -10, 28));
    EXPECT_EQ(view.button->titleEdgeInsets(), QMarginsF(-20, 32, 0, 0));
    EXPECT_LE(view.layouts, settled + 2);
}
