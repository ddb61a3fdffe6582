/*
 * Checks how a button's title and image are arranged through its edge insets, and how a loading
 * spinner is placed beside the title. The arrangement is tested at three levels: from sizes passed
 * in, from sizes measured on the button, and through the setters that store title and image first.
 * Buttons are put on the fixture's screen with a real frame, because the measured results depend
 * on frame and current content. Starting and ending the loading state also switches whether the
 * button is enabled.
 */
#include "platform/ui/view/View.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/UIButton+Position.h"

#include <gtest/gtest.h>

using platform::ControlState;

namespace {

// (top, left, bottom, right) as the arrangement states them.
QMarginsF tlbr(double top, double left, double bottom, double right) { return QMarginsF(left, top, right, bottom); }

// The image has one pixel per point, so its side is also its size in points in the inset sums.
QImage squareImage(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    return image;
}

class ButtonArrangement : public kittest::KitScreenFixture {
protected:
    platform::Button* place(const QRect& frame) {
        auto* button = new platform::Button;
        screen->view()->addSubview(button);
        button->setFrame(frame);
        return button;
    }
};

TEST(ButtonPosition, RawValuesOutsideTheFourCasesMakeNoPosition) {
    EXPECT_EQ(positionFromRawValue(0), Position::top);
    EXPECT_EQ(positionFromRawValue(1), Position::bottom);
    EXPECT_EQ(positionFromRawValue(2), Position::left);
    EXPECT_EQ(positionFromRawValue(3), Position::right);
    EXPECT_EQ(positionFromRawValue(4), std::nullopt);
    EXPECT_EQ(positionFromRawValue(-1), std::nullopt);
}

TEST_F(ButtonArrangement, InsetsForEachPositionFromTitleSizeImageSizeAndSpacing) {
    // The position names the title's side of the image. For bottom with spacing 6, the title's top
    // is 24 + 14 + 6 = 44, its left is minus the image width, and the image's right is minus the
    // title width. The content grows by 14 + 6 / 2 = 17 at the bottom and shrinks by 24 / 2 = 12
    // at either side.
    struct Case {
        Position position;
        double spacing;
        QMarginsF title, image, content;
    } cases[] = {
        {Position::bottom, 0, tlbr(38, -24, 0, 0), tlbr(0, 0, 0, -40), tlbr(0, -12, 14, -12)},
        {Position::bottom, 6, tlbr(44, -24, 0, 0), tlbr(0, 0, 0, -40), tlbr(0, -12, 17, -12)},
        {Position::top, 2, tlbr(-40, -24, 0, 0), tlbr(0, 0, 0, -40), tlbr(15, -12, 0, -12)},
        {Position::left, 4, tlbr(0, -48, 0, 0), tlbr(0, 0, 0, -84), tlbr(0, 0, 0, 2)},
        {Position::right, 6, tlbr(0, 0, 0, -6), tlbr(0, 0, 0, 0), tlbr(0, 0, 0, 3)},
        {Position::right, 0, tlbr(0, 0, 0, 0), tlbr(0, 0, 0, 0), tlbr(0, 0, 0, 0)},
    };
    // One button goes through all the cases, so an inset left over from the case before would
    // show. Left with spacing 4 gives an image right of -(2 * 40 + 4) = -84 and a title left of -2
    // * 24 = -48.
    platform::Button* button = place(QRect(0, 0, 80, 60));
    for (const Case& c : cases) {
        // The image rectangle's origin plays no part.
        arrangeWithTitleSize(button, QSizeF(40, 14), QRectF(7, 9, 24, 24), c.position, c.spacing);
        SCOPED_TRACE(int(c.position));
        EXPECT_EQ(button->titleEdgeInsets(), c.title);
        EXPECT_EQ(button->imageEdgeInsets(), c.image);
        EXPECT_EQ(button->contentEdgeInsets(), c.content);
    }
}

TEST_F(ButtonArrangement, AdjustMeasuresTheNormalTitleAndTheImageTheButtonPlaces) {
    platform::Button* button = place(QRect(0, 0, 120, 60));
    button->setImage(squareImage(24));

    // No title: arranged as for an empty title.
    adjustAt(button, Position::bottom, 0);
    // A title of size zero drops out of the sums: the top is 24 + 0 + 0, and the image is not
    // moved.
    EXPECT_EQ(button->titleEdgeInsets(), tlbr(24, -24, 0, 0));
    EXPECT_EQ(button->imageEdgeInsets(), tlbr(0, 0, 0, 0));
    EXPECT_EQ(button->contentEdgeInsets(), tlbr(0, -12, 0, -12));

    button->setTitle(QStringLiteral("Share"));
    // The selected title differs from the normal one, so measuring the wrong state would change
    // the image inset checked below.
    button->setTitle(QStringLiteral("Sharing now"), ControlState::Selected);
    const QSizeF title = button->titleSize();
    ASSERT_GT(title.width(), 0);
    adjustAt(button, Position::left, 4);
    EXPECT_EQ(button->imageEdgeInsets(), tlbr(0, 0, 0, -(2 * title.width() + 4)));
    EXPECT_EQ(button->titleEdgeInsets(), tlbr(0, -48, 0, 0));
}

TEST_F(ButtonArrangement, SettersStoreTheContentForTheStateAndArrangeIt) {
    platform::Button* button = place(QRect(0, 0, 120, 60));
    setWithImage(button, squareImage(20), QStringLiteral("Gift"), Position::bottom, 2, ControlState::Selected);
    EXPECT_EQ(button->title(ControlState::Selected), QStringLiteral("Gift"));
    EXPECT_FALSE(button->title(ControlState::Normal).has_value());
    ASSERT_TRUE(button->image(ControlState::Selected).has_value());
    // The image rectangle comes from what the button shows now (no normal image): zero.
    EXPECT_EQ(button->titleEdgeInsets().left(), 0);

    platform::TextAttributes large;
    large.font = QFont(QStringLiteral("Sans"), 20);
    const platform::AttributedString styled(QStringLiteral("Apply"), large);
    setWithImage(button, squareImage(20), styled, Position::right, 6, ControlState::Normal);
    EXPECT_EQ(button->attributedTitle(ControlState::Normal), styled);
    // The right position uses the spacing alone, so these values hold whatever the size of the
    // styled title.
    EXPECT_EQ(button->titleEdgeInsets(), tlbr(0, 0, 0, -6));
    EXPECT_EQ(button->contentEdgeInsets(), tlbr(0, 0, 0, 3));
}

TEST_F(ButtonArrangement, LoadingDisablesAndShowsOneSpinnerRightOfTheTitle) {
    platform::Button* button = place(QRect(0, 0, 200, 44));
    button->setTitle(QStringLiteral("Apply"));
    button->setTitleColor(Qt::blue, ControlState::Normal);
    button->setTitleColor(Qt::red, ControlState::Disabled);

    startLoading(button);
    EXPECT_FALSE(button->isEnabled());
    platform::ActivityIndicator* spinner = loadingSpinnerOf(button);
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isAnimating());
    // The normal title colour, though the disabled button shows red.
    EXPECT_EQ(spinner->color(), QColor(Qt::blue));
    const double titleWidth = button->titleSize().width();
    // The centred title ends at (200 + titleWidth) / 2 and the spinner starts 8 points after it.
    // With a title 40 wide and a spinner 20 wide, the spinner's centre is at 120 + 8 + 10 = 138.
    EXPECT_NEAR(QRectF(spinner->geometry()).center().x(), (200 + titleWidth) / 2 + spinner->width() / 2.0 + 8, 1.0);
    EXPECT_NEAR(QRectF(spinner->geometry()).center().y(), 22, 1.0);
    EXPECT_TRUE(button->currentTitle() == QStringLiteral("Apply"));

    // A second start keeps one spinner.
    startLoading(button);
    EXPECT_EQ(button->findChildren<platform::ActivityIndicator*>(Qt::FindDirectChildrenOnly).size(), 1);

    endLoading(button);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(loadingSpinnerOf(button), nullptr);
    // The spinner has left the button as soon as the call returns, without a turn of the event
    // loop.
    EXPECT_TRUE(button->findChildren<platform::ActivityIndicator*>().isEmpty());
}

TEST_F(ButtonArrangement, UntitledSpinnerSitsRightOfTheCentreAndEndingOnlyEnables) {
    platform::Button* button = place(QRect(0, 0, 100, 40));
    startLoading(button);
    platform::ActivityIndicator* spinner = loadingSpinnerOf(button);
    ASSERT_NE(spinner, nullptr);
    EXPECT_NEAR(QRectF(spinner->geometry()).center().x(), 50 + spinner->width() / 2.0 + 8, 1.0);
    endLoading(button);

    button->setEnabled(false);
    // Ending without a start enables the button too, so a caller that disabled it for another
    // reason loses that state.
    endLoading(button);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(loadingSpinnerOf(button), nullptr);
}

} // namespace
