// The segment control of the quote screens: titles reported by name, and a covering text.

#include "QuotesTestSupport.h"

#include "market/screens/quotes/OVRINQuotationSegmentViewzqv.h"
#include "ui/KitScreenFixture.h"

namespace {

class QuotationSegment : public kittest::KitScreenFixture {
protected:
    // setParent() hides a Qt widget, so show() has to come after it. The parent then owns the view
    // and the tests hold a plain pointer. Layout and settling finish before the return, so
    // geometry can be read and tapped at once.
    OVRINQuotationSegmentViewzqv* place(const QStringList& titles) {
        auto* view = new OVRINQuotationSegmentViewzqv(QRect(20, 120, 300, 30), titles);
        view->setParent(screen->view());
        view->show();
        view->layoutIfNeeded();
        quotestest::settle();
        return view;
    }
    quotestest::CleanQuoteState state;
};

} // namespace

TEST_F(QuotationSegment, TheUsersChoiceIsReportedByTitleOnlyWhenItChanges) {
    auto* view = place({"5m", "1h", "Today"});
    ASSERT_NE(view->segment(), nullptr);
    EXPECT_EQ(view->segment()->selectedSegmentIndex(), 0);
    EXPECT_EQ(view->segment()->geometry(), QRect(0, 0, 300, 30));
    EXPECT_EQ(view->segment()->titleColor(platform::ControlState::Selected), OVRINThemeManagerzqv::sharedManager().titleColor);
    QStringList reported;
    view->block = [&](const QString& title) { reported.append(title); };
    // Three titles share 300 points, about 100 each: x 250 and 260 both fall on "Today" and 150 on
    // "1h". The second tap picks what is already chosen, so three taps give two reports.
    driver->tap(view->mapTo(window.get(), QPoint(250, 15)));
    quotestest::settle();
    testing_support::spinFor(450); // two taps, not a double tap: the time between them is the subject
    driver->tap(view->mapTo(window.get(), QPoint(260, 15)));
    quotestest::settle();
    testing_support::spinFor(450); // and again
    driver->tap(view->mapTo(window.get(), QPoint(150, 15)));
    quotestest::settle();
    EXPECT_EQ(reported, (QStringList{"Today", "1h"}));
    // Choosing from code is not a user's choice: the block stays silent and the count remains 2.
    view->segment()->setSelectedSegmentIndex(0);
    EXPECT_EQ(reported.size(), 2);
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("quotes-segment.png")));
}

TEST_F(QuotationSegment, TheTextCoversTheSegmentsOnlyWhileShown) {
    auto* view = place({"Bid", "Ask"});
    platform::AttributedString text("Spread 1.2 pips");
    view->ovrin_updateAttributeText(text);
    EXPECT_TRUE(view->textLabel()->isHidden());
    EXPECT_EQ(view->textLabel()->text(), "Spread 1.2 pips");
    view->setShowText(true);
    EXPECT_FALSE(view->textLabel()->isHidden());
    EXPECT_EQ(view->textLabel()->geometry(), view->segment()->geometry());
    // The choice is moved while the text lies over the segments, to show that hiding the text
    // again does not reset it.
    view->segment()->setSelectedSegmentIndex(1);
    view->setShowText(false);
    EXPECT_TRUE(view->textLabel()->isHidden());
    EXPECT_EQ(view->segment()->selectedSegmentIndex(), 1);

    // Without titles there is nothing to show or report.
    auto* empty = place({});
    EXPECT_EQ(empty->segment(), nullptr);
    EXPECT_EQ(empty->textLabel(), nullptr);
    // Both calls have to cope with the missing label. The flag is still kept, and neither call may
    // create a child widget late.
    empty->setShowText(true);
    empty->ovrin_updateAttributeText(text);
    EXPECT_TRUE(empty->showText());
    EXPECT_TRUE(empty->findChildren<QWidget*>().isEmpty());
}
