// The column band above the quote lists and the stock list's sort and industry header.

#include "QuotesTestSupport.h"

#include "market/screens/quotes/OVRINSymbolListSectionHeaderzqv.h"
#include "market/screens/quotes/OVRINSymbolListSectionShareHeaderzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableViewCell.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"

using testing_support::spinUntil;

namespace {

class ListHeaders : public quotestest::QuotesScreenSuite {
protected:
    template <class Header>
    Header* place() {
        auto page = std::make_shared<platform::ViewController>();
        show(page);
        auto* header = new Header;
        header->setFrame(QRect(0, 0, 390, int(Header::viewHeight())));
        header->ovrin_build();
        header->setParent(page->view());
        header->show();
        header->layoutIfNeeded();
        return header;
    }
    static QString text(const char* key) { return NSLocalizedString(QLatin1String(key)); }
};

} // namespace

TEST_F(ListHeaders, ColumnTitlesFollowTheListStyle) {
    auto* header = place<OVRINSymbolListSectionHeaderzqv>();
    EXPECT_EQ(header->container()->geometry(), QRect(0, 0, 390, 24));
    EXPECT_EQ(header->askLabel()->geometry().right() + 1, 390 - 15);
    EXPECT_EQ(header->bidLabel()->geometry().right() + 1, 390 - 15 - 78 - 32);
    struct Case {
        QuoteListStyle style;
        bool showDesc;
        QString product;
        QString bid; // empty: hidden
        QString ask;
        bool change;
    };
    const QString trends = text("Market_Product") + "/" + text("Deal_Setting_RiseFall");
    const Case cases[] = {
        {QuoteListStyle::Rows, false, text("Market_Product"), text("Market_Bid"), text("Market_Ask"), false},
        {QuoteListStyle::Rows, true, text("Market_Product"), text("Market_Bid"), text("Market_Ask"), true},
        {QuoteListStyle::Trends, true, trends, QString(), QString(), false},
        // Grid keeps what the style before it left.
        {QuoteListStyle::Grid, true, trends, QString(), QString(), false},
        {QuoteListStyle::Change, false, text("Market_Product"), text("Deal_Price"), text("Deal_Setting_RiseFall"), false},
        {QuoteListStyle::Rows, false, text("Market_Product"), text("Market_Bid"), text("Market_Ask"), false},
    };
    for (const Case& c : cases) {
        OVRINQuotationSettingManagerzqv::shared().showDesc = c.showDesc;
        quotestest::CleanQuoteState::setListStyle(c.style);
        EXPECT_EQ(header->nameLabel()->text(), c.product) << int(c.style);
        EXPECT_EQ(header->bidLabel()->isHidden(), c.bid.isEmpty()) << int(c.style);
        EXPECT_EQ(header->askLabel()->isHidden(), c.ask.isEmpty()) << int(c.style);
        if (!c.bid.isEmpty()) {
            EXPECT_EQ(header->bidLabel()->text(), c.bid);
            EXPECT_EQ(header->askLabel()->text(), c.ask);
        }
        EXPECT_EQ(header->changeLabel()->isHidden(), !c.change) << int(c.style);
    }
    EXPECT_EQ(header->bidLabel()->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Change);
    EXPECT_EQ(header->bidLabel()->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(ListHeaders, TheChangeSortCyclesAndTheOtherSortsTakeOver) {
    auto* header = place<OVRINSymbolListSectionShareHeaderzqv>();
    QStringList sent;
    header->filterBlock = [&](const QString& key) { sent.append(key); };
    using Sort = OVRINSymbolListSectionShareHeaderzqv::ChangeSort;
    struct Step {
        platform::Button* button;
        const char* key;
        Sort sort;
        bool chg, volume, amount;
        const char* image; // the change button's image in its state
    };
    const Step steps[] = {
        {header->chgButton(), "RISE_FALL_DESC", Sort::Descending, true, false, false, "ovrin_image_share_sort_1"},
        {header->chgButton(), "RISE_FALL_ASC", Sort::Ascending, true, false, false, "ovrin_image_share_sort_2"},
        {header->chgButton(), "", Sort::None, false, false, false, "ovrin_image_share_sort"},
        {header->volumeButton(), "VOLUME", Sort::None, false, true, false, "ovrin_image_share_sort"},
        {header->volumeButton(), "VOLUME", Sort::None, false, true, false, "ovrin_image_share_sort"},
        {header->chgButton(), "RISE_FALL_DESC", Sort::Descending, true, false, false, "ovrin_image_share_sort_1"},
        {header->amountButton(), "AMOUNT", Sort::None, false, false, true, "ovrin_image_share_sort"},
    };
    for (const Step& step : steps) {
        sent.clear();
        driver->tap(step.button);
        quotestest::settle();
        EXPECT_EQ(sent, QStringList{QLatin1String(step.key)});
        EXPECT_EQ(header->sort(), step.sort);
        EXPECT_EQ(header->chgButton()->isSelected(), step.chg);
        EXPECT_EQ(header->volumeButton()->isSelected(), step.volume);
        EXPECT_EQ(header->amountButton()->isSelected(), step.amount);
        EXPECT_EQ(header->chgButton()->currentImage().cacheKey(), platform::Images::named(step.image).cacheKey())
            << step.key;
    }
    render("quotes-share-header-sorted.png");
}

TEST_F(ListHeaders, TheIndustrySheetIsAskedForAgainAfterAFailureAndRepeatsAChoice) {
    sandbox().addHttpFault({{"action", "status"}, {"path", "/market/symbol/industry"}, {"status", 500}, {"count", 2}});
    auto* header = place<OVRINSymbolListSectionShareHeaderzqv>();
    QStringList industries;
    header->industryBlock = [&](const QString& code) { industries.append(code); };
    // The request made at build fails.
    ASSERT_TRUE(spinUntil([&] {
        return sandbox().control("GET", "faults").toArray().first().toObject().value("count").toInt() == 1;
    }));
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_FALSE(header->industryDatas().has_value());

    // The filter asks again; a failed answer still opens the sheet, with no rows.
    driver->tap(header->filterButton());
    OVRINBottomSheetViewzqv* sheet = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (sheet = window->findChild<OVRINBottomSheetViewzqv*>()) != nullptr; }));
    EXPECT_TRUE(sheet->actions().isEmpty());
    driver->tap(sheet->closeButton());
    ASSERT_TRUE(spinUntil([&] { return window->findChild<OVRINBottomSheetViewzqv*>() == nullptr; }));

    // Now the back end answers.
    driver->tap(header->allButton());
    ASSERT_TRUE(spinUntil([&] { return (sheet = window->findChild<OVRINBottomSheetViewzqv*>()) != nullptr; }));
    ASSERT_EQ(sheet->actions().size(), 7);
    auto* chosen = dynamic_cast<OVRINBottomSheetSelectModelzqv*>(sheet->actions().at(3).get());
    ASSERT_NE(chosen, nullptr);
    EXPECT_FALSE(chosen->selected);
    driver->tap(sheet->tableView()->cellForRow(platform::IndexPath(0, 3)));
    ASSERT_TRUE(spinUntil([&] { return industries.size() == 1; }));
    const QString code = industries.first();
    EXPECT_FALSE(code.isEmpty());
    EXPECT_EQ(header->allButton()->textColor(), OVRINThemeManagerzqv::sharedManager().titleColor);

    // The same industry again is reported again and is the one checked.
    driver->tap(header->allButton());
    ASSERT_TRUE(spinUntil([&] { return (sheet = window->findChild<OVRINBottomSheetViewzqv*>()) != nullptr; }));
    EXPECT_TRUE(dynamic_cast<OVRINBottomSheetSelectModelzqv*>(sheet->actions().at(3).get())->selected);
    driver->tap(sheet->tableView()->cellForRow(platform::IndexPath(0, 3)));
    ASSERT_TRUE(spinUntil([&] { return industries.size() == 2; }));
    EXPECT_EQ(industries.last(), code);
}
