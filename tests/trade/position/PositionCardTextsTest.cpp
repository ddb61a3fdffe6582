#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/screens/position/OVRINPositionListTableViewCellzqv.h"
#include "trade/screens/position/OVRINPositionListView.h"
#include "trade/screens/position/OVRINPositionSettingPriceCellzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "trade/screens/position/OVRINPositionViewControllerzqv.h"
#include "trade/screens/position/PositionTexts.h"

#include <QFontMetricsF>

using tradetest::TradeScreenSuite;

// The position cards as a trader reads them: whole button titles, prices at the symbol's
// digits.
class PositionCardTexts : public TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        signInTrader();
        openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
    }
};

TEST(PositionTextsDigits, PricesAreWrittenWithTheSymbolsDigits) {
    const struct {
        const char* price;
        qint64 digits;
        const char* shown;
    } cases[] = {
        {"1.084", 5, "1.08400"}, {"1.1", 5, "1.10000"}, {"2300", 2, "2300.00"}, {"2300.3", 2, "2300.30"},
        {"-0.00012", 5, "-0.00012"}, {"0.3", 2, "0.30"}, {"1.123456", 5, "1.12346"},
        {"", 5, ""}, {"1.1", 0, "1.1"}, {"abc", 5, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OVRINQuotationUtilzqv::priceWithDigits(QString::fromLatin1(c.price), c.digits), QString::fromLatin1(c.shown))
            << c.price << " at " << c.digits;
}

TEST_F(PositionCardTexts, ButtonTitlesShowWholeAndPricesKeepTheirDigits) {
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    setBid(QStringLiteral("XAUUSD"), QStringLiteral("2300.00"));
    openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("1"));
    openPosition(QStringLiteral("XAUUSD"), 1, QStringLiteral("0.5"));
    refreshPositionsAndCapital();
    auto list = show(std::make_shared<OVRINPositionViewControllerzqv>());
    OVRINPositionListView* view = list->positionListView();
    ASSERT_TRUE(testing_support::spinUntil([&] { return view->dataSourceArray().size() == 2; }, 10000));
    settleScreens();
    render(QStringLiteral("position_card_buttons.png"));

    const QList<OVRINPositionListTableViewCellzqv*> cards = window->findChildren<OVRINPositionListTableViewCellzqv*>();
    int checked = 0;
    for (OVRINPositionListTableViewCellzqv* card : cards) {
        if (!platform::WidgetFinder::isShown(card))
            continue;
        const auto buttons = card->findChildren<platform::Button*>();
        QStringList titles;
        for (platform::Button* button : buttons) {
            if (button->objectName() != QLatin1String("closeButton") && button->objectName() != QLatin1String("settingButton"))
                continue;
            titles << button->currentTitle();
            // The title fits inside the button, with room on either side.
            const double title = QFontMetricsF(button->font()).horizontalAdvance(button->currentTitle());
            EXPECT_LE(title + 8, button->width()) << button->currentTitle().toStdString() << " in " << button->width();
            EXPECT_EQ(button->height(), 26);
        }
        EXPECT_TRUE(titles.contains(NSLocalizedString(QStringLiteral("Position_Close")))) << titles.join('|').toStdString();
        // The two buttons lie side by side without touching, inside the card.
        platform::Button* close = card->findChild<platform::Button*>(QStringLiteral("closeButton"));
        platform::Button* setting = card->findChild<platform::Button*>(QStringLiteral("settingButton"));
        ASSERT_TRUE(close && setting);
        EXPECT_LT(setting->geometry().right(), close->geometry().left());
        EXPECT_LE(close->mapTo(card, QPoint(close->width(), 0)).x(), card->width());
        ++checked;
    }
    EXPECT_EQ(checked, 2);

    // Prices at the symbol's digits: "1.10000 → 1.10000", "2300.00", never "1.1" or "2300".
    const QStringList texts = shownTexts();
    const QString all = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("2300.00"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("1.10000"))) << all.toStdString();
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)1\\.1(\\s|$)")))) << text.toStdString();
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(^|\\s)2300(\\s|$)")))) << text.toStdString();
    }
}

TEST_F(PositionCardTexts, TheStopSheetsHeadlineSpacesItsLotsAndKeepsThePricesDigits) {
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
    openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("0.1"));
    refreshPositionsAndCapital();
    ASSERT_FALSE(manager().positionArray().isEmpty());
    OVRINPositionSettingPriceCellzqv cell;
    cell.setModel(manager().positionArray().first());
    // "EURUSD 0.1 Lots", never "0.1Lots".
    EXPECT_EQ(cell.titleLabel()->text(), QStringLiteral("EURUSD 0.1 ") + NSLocalizedString(QStringLiteral("Deal_Lot")));
    EXPECT_EQ(cell.currentPriceView()->valueLabel()->text(), QStringLiteral("1.10000"));
}
