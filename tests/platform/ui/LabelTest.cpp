/*
 * Holds Label to sizes and pixels that can be worked out apart from it. Expected sizes come from
 * measuring the same text in the same font through TextLayout, and drawing is judged by looking at
 * a rendered image. The helpers supply that shared font, the measurements, the bounds of the ink,
 * the clicks and the views that count what reaches them. Tests of layout requests note a count,
 * change the text, let posted events run and then compare the count. Widgets are created
 * throughout, so a QApplication must exist before the tests run.
 */
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextLayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// Has to be wider than 350 pixels on one line in the test font, because the wrapping test expects
// more than one line at that width.
const QString kLong = QStringLiteral("Spreads widen when the market opens and when major news is released");

QFont testFont() {
    return Fonts::named(QStringLiteral("Roboto-Regular"), 14);
}

// The defaults give the natural size of one line with no width to keep to. A count of 0 lines sets
// no limit, so with a width the height grows with the wrapping.
QSize textSize(const QString& text, int lines = 1, double width = 0) {
    TextStyle s;
    s.font = testFont();
    s.maxLines = lines;
    return TextLayout::measure(AttributedString(text), s, width).toSize();
}

// The columns and rows of the image that hold ink.
QRect inkBounds(const QImage& image) {
    // A null rectangle united with another gives the other, so the first inked pixel sets the
    // bounds. An image without ink returns the null rectangle, which isEmpty() reports.
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels with an alpha of 80 or less out of 255 are passed over, so the faint edges of
            // smoothed glyphs don't widen the bounds.
            if (qAlpha(image.pixel(x, y)) > 80)
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// Sends a press and a release straight to the widget, without looking for the topmost widget at
// that point. Delivery is synchronous, so callers can check the outcome on return. QApplication
// hands a mouse event that a widget ignores on to its parent.
void click(QWidget* w, const QPointF& at) {
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: the left button is down after the
        // press and no button is down after the release.
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

// A view that records the presses that reach it.
class Pad : public View {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        ++presses;
        // Accepting ends the press here, so it isn't handed on to a parent.
        e->accept();
    }
};

// A view that counts its layout passes.
class CountingRoot : public View {
public:
    int layouts = 0;

protected:
    void layoutSubviews() override {
        ++layouts;
        View::layoutSubviews();
    }
};

// Renders a label of the text, either a new one or the one passed in. A reused label keeps its own
// font and size and gets just the alignment and text, so the caller must have given it the test
// font and the same size for the two images to be comparable.
QImage labelImage(const QString& text, Qt::Alignment alignment, const QSize& size, Label* reused = nullptr) {
    // Owns the label made here until the image is taken; a reused label stays the caller's.
    std::unique_ptr<Label> fresh;
    Label* label = reused;
    if (!label) {
        fresh = std::make_unique<Label>();
        label = fresh.get();
        label->setFont(testFont());
        label->resize(size);
    }
    label->setTextAlignment(alignment);
    label->setText(text);
    return label->renderToImage();
}

} // namespace

TEST(Label, IntrinsicSizeIsTheTextPlusTheInsets) {
    Label label(QStringLiteral("BUY"));
    label.setFont(testFont());
    const QSize text = textSize(QStringLiteral("BUY"));
    EXPECT_EQ(label.intrinsicContentSize(), text);
    label.setEdgeInsets(QMarginsF(3, 2, 3, 2));
    // Insets of 3 on both sides and 2 above and below add 6 to the width and 4 to the height.
    EXPECT_EQ(label.intrinsicContentSize(), text + QSize(6, 4));
    label.sizeToFit();
    EXPECT_EQ(label.size(), text + QSize(6, 4));

    label.setText(QString());
    // An empty text counts as 0 by 0, not as one line high, so the insets alone remain.
    EXPECT_EQ(label.intrinsicContentSize(), QSize(6, 4));
}

TEST(Label, TextIsDrawnInsideTheInsetsAndCentredVertically) {
    Label label(QStringLiteral("HHHH"));
    label.setFont(testFont());
    label.setEdgeInsets(QMarginsF(20, 0, 0, 0));
    label.resize(200, 60);
    const QRect ink = inkBounds(label.renderToImage());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 20);
    // The middle of a 60 high label is 30. The 4 pixels of tolerance allow for the ink of capitals
    // not lying in the exact middle of their line.
    EXPECT_NEAR(ink.center().y(), 30, 4);

    label.setTextAlignment(Qt::AlignRight);
    const QRect right = inkBounds(label.renderToImage());
    // The last column of a 200 wide image is 199, so the ink may stop up to 3 columns short of it,
    // as glyphs can carry a little space at their side.
    EXPECT_GE(right.right(), 196);
}

TEST(Label, ManyLinesWrapAtTheWidthTheLayoutGives) {
    View root;
    root.resize(390, 800);
    auto* label = new Label(kLong);
    label->setFont(testFont());
    label->setNumberOfLines(0);
    root.addSubview(label);
    makeConstraints(label, [&](ConstraintMaker& m) {
        // The inset takes 20 from both sides, 390 - 40 = 350. No height is given, so it has to
        // come from the text wrapped at that width.
        m.left().right().equalTo(&root).inset(20);
        m.top().equalTo(10);
    });
    root.layoutIfNeeded();
    EXPECT_EQ(label->width(), 350);
    const int wrapped = textSize(kLong, 0, 350).height();
    // Makes sure the text really wraps at 350; on one line the height check below would prove
    // nothing about wrapping.
    EXPECT_GT(wrapped, textSize(kLong).height());
    EXPECT_EQ(label->height(), wrapped);
    EXPECT_FALSE(label->isTruncated());

    // Narrower, taller.
    remakeConstraints(label, [&](ConstraintMaker& m) {
        // Remaking drops the old left and right pins, which would hold the width at 350 against
        // the 150 asked for here.
        m.left().equalTo(20);
        m.width().equalTo(150);
        m.top().equalTo(10);
    });
    root.layoutIfNeeded();
    EXPECT_EQ(label->height(), textSize(kLong, 0, 150).height());
    EXPECT_GT(label->height(), wrapped);
}

// Heights asked of a text of many lines follow the width asked and the text, however the
// asks alternate, and the text drawn at a width measured before is cut to the height it gets.
TEST(Label, AWrappedTextsHeightFollowsTheWidthAndTheText) {
    Label label(kLong);
    label.setFont(testFont());
    label.setNumberOfLines(0);
    const int at150 = textSize(kLong, 0, 150).height();
    const int at300 = textSize(kLong, 0, 300).height();
    ASSERT_GT(at150, at300);
    // A round asks for 150 twice and then 300, and the second round returns to 150. This covers a
    // repeated width, a changed width and a return to an earlier one.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(label.heightForWidth(150), at150);
        EXPECT_EQ(label.heightForWidth(150), at150);
        EXPECT_EQ(label.heightForWidth(300), at300);
    }
    EXPECT_EQ(label.heightForWidth(150), at150);
    // Half the height needed at 150 must cut the text, even though the full height for that width
    // has just been asked for.
    label.resize(150, at150 / 2);
    EXPECT_TRUE(label.isTruncated());
    label.resize(150, at150);
    EXPECT_FALSE(label.isTruncated());
    label.setText(QStringLiteral("Short"));
    // The width is the same as before, so a height kept from the long text would show up here as
    // too tall.
    EXPECT_EQ(label.heightForWidth(150), textSize(QStringLiteral("Short"), 0, 150).height());
    EXPECT_FALSE(label.isTruncated());
}

TEST(Label, PreferredMaxLayoutWidthBoundsTheIntrinsicWidth) {
    Label label(kLong);
    label.setFont(testFont());
    label.setNumberOfLines(2);
    label.setPreferredMaxLayoutWidth(120);
    const QSize s = label.intrinsicContentSize();
    // Lines break between words, so the widest of them can be narrower than the 120 allowed.
    EXPECT_LE(s.width(), 120);
    EXPECT_EQ(s.height(), textSize(kLong, 2, 120).height());
}

TEST(Label, LinesThatDoNotFitAreTruncated) {
    Label label(kLong);
    label.setFont(testFont());
    label.resize(100, 40);
    EXPECT_TRUE(label.isTruncated());

    // Several lines in a frame two lines high: the second line ends the text.
    label.setNumberOfLines(0);
    const int oneLine = textSize(QStringLiteral("x")).height();
    // Two lines and 2 pixels to spare, too little for a third line.
    label.resize(200, oneLine * 2 + 2);
    EXPECT_TRUE(label.isTruncated());
    label.resize(200, 400);
    EXPECT_FALSE(label.isTruncated());
}

TEST(Label, ShrinksTheFontToFitDownToTheMinimumScale) {
    Label label(QStringLiteral("Total equity 12,345.67 USD"));
    label.setFont(testFont());
    const int natural = textSize(label.text()).width();
    // Three quarters of the natural width calls for a scale of about 0.75, which lies above the
    // minimum of 0.5 set below.
    label.resize(natural * 3 / 4, 30);
    EXPECT_TRUE(label.isTruncated());
    // Until shrinking is switched on, a text that is too wide is cut at full size.
    EXPECT_EQ(label.currentFontScale(), 1.0);

    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    // The label hasn't been resized or drawn since the two setters, so they alone must make the
    // new scale show.
    EXPECT_LT(label.currentFontScale(), 1.0);
    EXPECT_GE(label.currentFontScale(), 0.5);
    EXPECT_FALSE(label.isTruncated());
    EXPECT_LE(inkBounds(label.renderToImage()).width(), label.width());
    // The intrinsic size stays that of the full-size text.
    EXPECT_EQ(label.intrinsicContentSize().width(), natural);

    // Too narrow even at the minimum: the smallest size, truncated.
    label.resize(natural / 4, 30);
    // A quarter of the width would need a scale near 0.25. Shrinking stops at 0.5, which takes the
    // size of 14 down to 7.
    EXPECT_DOUBLE_EQ(label.currentFontScale(), 7.0 / 14.0);
    EXPECT_TRUE(label.isTruncated());

    // A minimum of 0 never shrinks, as on the phone.
    label.setMinimumScaleFactor(0);
    EXPECT_EQ(label.currentFontScale(), 1.0);
}

TEST(Label, AttributedTextKeepsItsRunsAndTakesTheRestFromTheLabel) {
    Label label;
    label.setFont(testFont());
    label.setTextColor(Qt::black);
    AttributedString text(QStringLiteral("Profit "));
    // This run brings its own colour, while the run before it has none and falls back to the
    // label's black.
    text.append(QStringLiteral("+12.5%"), TextAttributes().withColor(QColor(0, 200, 0)));
    label.setAttributedText(text);
    EXPECT_EQ(label.text(), QStringLiteral("Profit +12.5%"));
    // At the intrinsic size both runs are drawn whole, so neither colour is lost to truncation.
    label.resize(label.intrinsicContentSize());
    const QImage image = label.renderToImage();
    bool green = false, black = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits leave room around the pure green of 0, 200, 0, and the alpha test skips
            // the half-covered pixels at glyph edges.
            green = green || (c.alpha() > 200 && c.green() > 150 && c.red() < 80);
            black = black || (c.alpha() > 200 && c.green() < 60 && c.red() < 60);
        }
    }
    EXPECT_TRUE(green);
    EXPECT_TRUE(black);
}

TEST(Label, ATapOnALinkIsReportedAndOtherTapsGoToTheViewBeneath) {
    Pad pad;
    pad.resize(300, 100);
    auto* label = new Label;
    label->setFont(testFont());
    AttributedString text(QStringLiteral("I agree to the "));
    // Measured before the link is appended, so it is the x at which the link starts. Taken later,
    // it would include the link's own width.
    const int before = textSize(text.string()).width();
    text.append(QStringLiteral("Terms"), TextAttributes().withLink(QStringLiteral("app://terms")));
    label->setAttributedText(text);
    pad.addSubview(label);
    label->setGeometry(0, 0, 300, 40);
    QSignalSpy tapped(label, &Label::linkTapped);

    // 8 pixels past the start lies inside the link's word, and 20 is half the label's height.
    click(label, QPointF(before + 8, 20));
    ASSERT_EQ(tapped.count(), 1);
    EXPECT_EQ(tapped.first().first().toString(), QStringLiteral("app://terms"));
    EXPECT_EQ(pad.presses, 0);

    // Falls on the plain words before the link, so the press must reach the pad and the signal
    // count must stay at 1.
    click(label, QPointF(10, 20));
    EXPECT_EQ(tapped.count(), 1);
    EXPECT_EQ(pad.presses, 1);
}

TEST(Label, AChangedTextDrawsAsAFreshLabelOfThatText) {
    struct Case {
        QString before, after;
        Qt::Alignment alignment;
    };
    const QList<Case> cases{
        {"1.08521", "1.08534", Qt::AlignLeft},
        {"1.08521", "1.08534", Qt::AlignHCenter},
        {"1.08521", "1.08534", Qt::AlignRight},
        {"12", "1.08534", Qt::AlignHCenter},     // grows, still fits
        {"1.08521", kLong, Qt::AlignLeft},       // too wide: truncated
        {kLong, "1.08534", Qt::AlignRight},      // from truncated to fitting
        {"1.08521", QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd 12"), Qt::AlignLeft},  // right to left
    };
    const QSize size(120, 30);
    for (const Case& c : cases) {
        Label label;
        label.setFont(testFont());
        label.resize(size);
        label.setTextAlignment(c.alignment);
        label.setText(c.before);
        // Draws the old text once and drops the image, so that the change is made to a label that
        // has already drawn something.
        label.renderToImage();
        const QImage changed = labelImage(c.after, c.alignment, size, &label);
        // QImage compares size and pixels, so one leftover or shifted pixel from the old text
        // fails the case.
        EXPECT_EQ(changed, labelImage(c.after, c.alignment, size)) << c.after.toStdString();
        EXPECT_EQ(label.isTruncated(), c.after == kLong);
    }
}

TEST(Label, ATextOfTheSameSizeAsksForNoNewLayoutAndAnotherSizeDoes) {
    CountingRoot root;
    root.resize(390, 100);
    auto* price = new Label(QStringLiteral("1.08521"));
    price->setFont(testFont());
    root.addSubview(price);
    makeConstraints(price, [](ConstraintMaker& m) {
        m.left().equalTo(20);
        m.top().equalTo(10);
    });
    root.show();
    root.layoutIfNeeded();
    // Runs the layout work posted by showing the window, so the count taken below has settled.
    QApplication::processEvents();
    const int width = price->width();
    EXPECT_EQ(width, textSize(QStringLiteral("1.08521")).width());
    const int layouts = root.layouts;

    // The same digits in another order: the same size, no layout pass.
    price->setText(QStringLiteral("1.05821"));
    QApplication::processEvents();
    // Together with the events run above, this brings out a pending pass whether it was posted or
    // just marked as needed.
    root.layoutIfNeeded();
    EXPECT_EQ(root.layouts, layouts);
    EXPECT_EQ(price->width(), width);

    // A longer price: laid out again at its new width.
    price->setText(QStringLiteral("1.085215"));
    QApplication::processEvents();
    root.layoutIfNeeded();
    EXPECT_GT(root.layouts, layouts);
    EXPECT_EQ(price->width(), textSize(QStringLiteral("1.085215")).width());
    EXPECT_GT(price->width(), width);
}

TEST(Label, ALabelWhoseSizeNoOneAsksAlsoAsksForNoNewLayoutWhileItsSizeHolds) {
    // Under a plain widget nothing asks the label for its size: that of its first text is
    // only taken when the next text comes to be compared with it.
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::LayoutRequest;
            // Returning false lets the event go on to the parent, so watching doesn't change what
            // happens.
            return false;
        }
    } requests;
    QWidget parent;
    parent.resize(390, 100);
    parent.installEventFilter(&requests);
    auto* price = new Label(&parent);
    price->setFont(testFont());
    price->setGeometry(20, 10, 120, 20);
    parent.show();
    price->setText(QStringLiteral("1.08521"));
    QApplication::processEvents();
    // The first text and the showing of the window are behind this point; the steps below take
    // their own counts.
    const int asked = requests.count;

    struct Step {
        QString text;
        bool sameSize;
    };
    // The flag compares a text with the one in the step before, not with the first: 1.085125
    // matches 1.085215 in size, though both are wider than 1.08521.
    const QList<Step> steps{
        {"1.05821", true}, {"1.08512", true}, {"1.085215", false}, {"1.085125", true}, {"1.08", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text.toStdString());
        const int before = requests.count;
        price->setText(step.text);
        QApplication::processEvents();
        // Asks whether there was a request at all, not how many, since a change of size may lead
        // to more than one.
        EXPECT_EQ(requests.count > before, !step.sameSize);
    }
    EXPECT_GT(asked, 0);
    EXPECT_EQ(price->intrinsicContentSize(), textSize(QStringLiteral("1.08")));
    // The plain parent has no layout, so the requests leave the geometry as it was set by hand.
    EXPECT_EQ(price->geometry(), QRect(20, 10, 120, 20));
}
