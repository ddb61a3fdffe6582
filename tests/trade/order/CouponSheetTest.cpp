/*
 * Checks the coupon sheet and the order form's two coupon rows on their own, with coupons built
 * from JSON and no back end. The sheet has a section per coupon and a last one for using none; a
 * pick goes to the block set by shownSheet, which logs it in picked. The sheet deletes itself when
 * it closes, so tests that close it hold it in a QPointer.
 */
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "tests/trade/numberinput/InputScreenFixture.h"
#include "trade/bases/order/OVRINQuotationCouponSelectedCell.h"
#include "trade/bases/order/OVRINQuotationCouponSheetCell.h"
#include "trade/bases/order/OVRINQuotationCouponSheetView.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>

namespace {

// The texts are built from the id and reward, so a label shows which coupon filled it: "R1" with
// "10" gives "Protect R1" and "Up to 10". Without the mark object, u_mark stays empty.
OVRINCouponsModelForTrade sheetCoupon(const QString& id, const QString& reward, bool withMark = true) {
    QJsonObject json{{"id", id}, {"name", "Voucher " + id}, {"rewardMoney", reward}, {"expireTime", 1.7e12}};
    if (withMark)
        json.insert("mark", QJsonObject{{"markType", "LOSS_PROTECTION"}, {"markTitle", "Protect " + id}, {"markContent", "Up to " + reward}});
    return platform::modelFromJson<OVRINCouponsModelForTrade>(json);
}

} // namespace

class CouponSheet : public inputtest::InputScreen {
protected:
    OVRINQuotationCouponSheetView* shownSheet(const QList<OVRINCouponsModelForTrade>& coupons) {
        auto* sheet = OVRINQuotationCouponSheetView::viewWithCoupons(coupons);
        // An empty optional means "Not using" and is logged as "none", which keeps it apart from
        // closing without a pick, where nothing is logged.
        sheet->setBlock([this](const std::optional<OVRINCouponsModelForTrade>& coupon) {
            picked.append(coupon ? coupon->id : QStringLiteral("none"));
        });
        sheet->showSheetViewStyleOnParentController(screen.get());
        settle();
        return sheet;
    }
    // An entry counts as checked when its flag, its visible check image and its blue border all
    // agree. Coupon entries must pass this cast too, since section 0 is expected to be checked in
    // a sheet with coupons.
    bool checked(OVRINQuotationCouponSheetView* sheet, int section) {
        auto* cell = qobject_cast<OVRINQuotationCouponSheetNotUsingCell*>(sheet->table()->cellForRow({section, 0}));
        return cell && cell->selectFlag() && cell->selectedImageView()->isVisible() &&
               cell->container()->borderColor() == OVRINThemeManagerzqv::sharedManager().blueColor;
    }
    QStringList picked;
};

TEST_F(CouponSheet, TheSheetIsAsTallAsItsEntriesUpToFourFifthsOfTheScreen) {
    // Each coupon adds 100 to a base of 190: none gives 190, one gives 290. Twenty would give
    // 2190, so the cap of 0.8 * 844 = 675.2 applies.
    EXPECT_EQ(OVRINQuotationCouponSheetView::sheetHeight(1, 844), 290);
    EXPECT_DOUBLE_EQ(OVRINQuotationCouponSheetView::sheetHeight(20, 844), 675.2);
    EXPECT_EQ(OVRINQuotationCouponSheetView::sheetHeight(0, 844), 190);
    QList<OVRINCouponsModelForTrade> many;
    for (int i = 0; i < 20; ++i)
        many.append(sheetCoupon(QString::number(i), "5"));
    OVRINQuotationCouponSheetView* sheet = shownSheet(many);
    EXPECT_EQ(sheet->width(), 390);
    // The widget's height is a whole number, so 675.2 becomes 675. The table takes what the rest
    // of the sheet leaves.
    EXPECT_EQ(sheet->height(), 675);
    EXPECT_NEAR(sheet->table()->height(), 549, 1);
}

TEST_F(CouponSheet, PickingAnEntryHandsItOnAndTheCheckFollowsIt) {
    OVRINQuotationCouponSheetView* sheet = shownSheet({sheetCoupon("R1", "10.50"), sheetCoupon("R2", "3")});
    // Two coupons and "Not using" make three sections, so index 2 is "Not using" here.
    EXPECT_EQ(sheet->table()->numberOfSections(), 3);
    EXPECT_TRUE(checked(sheet, 0)) << "the first coupon is the chosen one at first";
    EXPECT_FALSE(checked(sheet, 2));
    auto* first = qobject_cast<OVRINQuotationCouponSheetCell*>(sheet->table()->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel()->text(), "10.5 USD");
    EXPECT_EQ(first->nameLabel()->text(), "Voucher R1");
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(QStringLiteral("order-coupon-sheet-alone.png"))));

    QPointer<OVRINQuotationCouponSheetView> watched(sheet);
    driver->tap(sheet->table()->cellForRow({2, 0}));
    // Read without waiting: the block has to run during the tap, before the sheet goes away.
    EXPECT_EQ(picked, QStringList({"none"}));
    // The sheet may already be gone at this point, and reading the index through a dangling
    // pointer would crash.
    if (watched)
        EXPECT_EQ(watched->selectIndex(), 2);
    ASSERT_TRUE(testing_support::spinUntil([&] { return !watched; })) << "the sheet closes itself";
}

TEST_F(CouponSheet, TheCloseButtonPicksNothing) {
    OVRINQuotationCouponSheetView* sheet = shownSheet({sheetCoupon("R1", "10")});
    // With one coupon, index 1 is "Not using". Setting it in code moves the check but must not
    // call the block, as the empty picked at the end shows.
    sheet->setSelectIndex(1);
    EXPECT_TRUE(checked(sheet, 1));
    QPointer<OVRINQuotationCouponSheetView> watched(sheet);
    driver->tap(sheet->closeButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return !watched; }));
    EXPECT_TRUE(picked.isEmpty());
}

TEST_F(CouponSheet, AmountsDropTrailingZerosAndTheNumberIsLarger) {
    const platform::AttributedString text = OVRINQuotationCouponSheetCell::amountText(QStringLiteral("10.50"));
    EXPECT_EQ(text.string(), "10.5 USD");
    // At least two runs are needed for the first (the number) and the last (the unit) to be
    // different ones.
    ASSERT_GE(text.runs().size(), 2);
    // The four characters of "10.5", after the trailing zero is dropped.
    EXPECT_EQ(text.runs().first().length, 4);
    EXPECT_EQ(platform::Fonts::size(*text.runs().first().attributes.font), 25);
    EXPECT_EQ(platform::Fonts::size(*text.runs().last().attributes.font), 15);
    // At most six decimals are kept, and the last is rounded: 1.23456789 becomes 1.234568.
    EXPECT_EQ(OVRINQuotationCouponSheetCell::amountText(QStringLiteral("1.23456789")).string(), "1.234568 USD");

    // The expiry in the common pattern with the day's suffix, in the device's time zone.
    const QDateTime when = QDateTime(QDate(2025, 3, 5), QTime(15, 15), QTimeZone::systemTimeZone());
    const QString expiry = OVRINQuotationCouponSheetCell::expiryText(double(when.toMSecsSinceEpoch()));
    EXPECT_EQ(expiry, NSLocalizedString(QStringLiteral("Vouchers_Expired_Date")).replace("%@", "03:15 PM, 5th Mar 2025"));
}

TEST_F(CouponSheet, TheChosenRowShowsTheMarkAndAMarklessCouponShowsNothing) {
    auto* cell = OVRINBaseTableViewCellzqv::make<OVRINQuotationCouponSelectedCell>();
    place(cell, QRect(0, 100, 390, 106));
    cell->setModel(sheetCoupon("R1", "10"));
    EXPECT_EQ(cell->contentLabel()->text(), "Protect R1");
    EXPECT_EQ(cell->couponsLabel()->text(), "Up to 10");
    const OVRINCouponsModelForTrade markless = sheetCoupon("R2", "5", false);
    EXPECT_FALSE(markless.u_mark.has_value());
    // The same cell is filled again, so texts left over from R1 would show up here if the markless
    // model did not clear them.
    cell->setModel(markless);
    EXPECT_TRUE(cell->contentLabel()->text().isEmpty());
    EXPECT_TRUE(cell->couponsLabel()->text().isEmpty());
    // The row keeps its height of 106 even with both labels empty.
    EXPECT_EQ(cell->sizeThatFits(QSize(390, QWIDGETSIZE_MAX)).height(), 106);
    auto* plain = OVRINBaseTableViewCellzqv::make<OVRINQuotationCouponCell>();
    EXPECT_EQ(plain->sizeThatFits(QSize(390, QWIDGETSIZE_MAX)).height(), 54);
    EXPECT_EQ(plain->contentLabel()->text(), NSLocalizedString(QStringLiteral("Not_Using")));
    // This cell was never placed in the window, so no parent would delete it.
    delete plain;
}
