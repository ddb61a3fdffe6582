/*
 * Builds a one-time picture of a profitable close: what was closed, the profit, the account's
 * equity, and buttons to deposit, to hide the alert for good or to close it. The figures are read
 * while the views are built and are not followed afterwards. The views hang below one another in a
 * chain, which also gives the alert its height. Each button dismisses the alert, and what else it
 * does depends on the button.
 */
#include "trade/screens/position/OVRINTradingProfitAlertzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/position/OVRINTradeAccountManagerzqv+Close.h"
#include "trade/screens/position/PositionStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+GrandientLayer.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {
namespace style = position_style;
}

OVRINTradingProfitAlertzqv* OVRINTradingProfitAlertzqv::viewWithModel(const OVRINTradePositionModelPtr& position) {
    return new OVRINTradingProfitAlertzqv(position);
}

// The position must be in place before the views are set up, because its values go straight into
// the label texts. Changing the record later does not change the alert.
OVRINTradingProfitAlertzqv::OVRINTradingProfitAlertzqv(const OVRINTradePositionModelPtr& position)
    : m_position(position) {
    adaptWidth();
    ovrin_setupViews();
}

// Expresses the fixed width as a share of the screen's shorter side: a width of 300 on a side of
// 400 gives 0.75. The container is held to the same constant, so the two have to change together.
double OVRINTradingProfitAlertzqv::widthAdaptePercent() const { return style::kProfitAlertWidth / qj_shorterSide(); }

// The sum with zero leaves the amount as it is and serves only to bring it to a scale of 2 before
// it is formatted as currency.
QString OVRINTradingProfitAlertzqv::equityText(const QString& equity) {
    return OVRINQuotationUtilzqv::currencyString(decimal::add(QStringLiteral("0"), equity, 2));
}

// Order matters here: a view is added to the container before its constraints are made, and each
// one from the title down is placed against the view above it, which must already exist.
void OVRINTradingProfitAlertzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // A copy by value, with a default record standing in when there is no position, so the code
    // below can read the fields without testing for null.
    const OVRINTradePositionModelzqv snapshot = m_position ? *m_position : OVRINTradePositionModelzqv{};
    setBackgroundColor(Qt::transparent);

    m_container = new platform::View;
    ovrin_add(this, m_container);
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.edges().equalTo(this);
        make.width().equalTo(style::kProfitAlertWidth);
    });

    m_imageView = new platform::ImageView(platform::Images::named(style::kProfitImage));
    ovrin_add(m_container, m_imageView);
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.top().centerX().equalTo(m_container);
        make.size().equalTo(QSize(int(style::kProfitImageWidth), int(style::kProfitImageHeight)));
    });
    // Added after the picture and before the labels. As siblings stack in the order they are
    // added, it lies over the picture where the two overlap and stays behind the text.
    m_backgroundImageView = new platform::ImageView(platform::Images::named(style::kProfitBackgroundImage));
    m_backgroundImageView->setContentMode(platform::ContentMode::ScaleToFill);
    ovrin_add(m_container, m_backgroundImageView);
    ovrin_makeLayouts(m_backgroundImageView, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(m_container);
        make.top().equalTo(m_container).offset(style::kProfitBackgroundTop);
    });

    // Anything that does not read as a buy is shown as a sell.
    const QString side = NSLocalizedString(order_side::fromText(snapshot.direction) == OrderSide::Buy
                                               ? QStringLiteral("Deal_Buy")
                                               : QStringLiteral("Deal_Sell"));
    // The four parts are filled in by one call, so a percent sign inside a symbol is not taken for
    // a placeholder. A buy of 0.10 lots of EURUSD gives the translated side, 0.10, the translated
    // word for lots and EURUSD. The label's size is fixed, so a long line shrinks its font to fit.
    m_topLabel = ovrin_createLabelWithText(QStringLiteral("%1 %2 %3 %4").arg(side, snapshot.volume,
                                                                           NSLocalizedString(QStringLiteral("Transcation_Message_Lots")),
                                                                           snapshot.symbol),
                                           platform::Fonts::system(style::kProfitTopLabelFont),
                                           OVRINThemeManagerzqv::sharedManager().trade.profitAlertTop, Qt::AlignCenter);
    m_topLabel->setObjectName(QStringLiteral("profitAlertTopLabel"));
    m_topLabel->setAdjustsFontSizeToFitWidth(true);
    ovrin_add(m_container, m_topLabel);
    ovrin_makeLayouts(m_topLabel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(m_container).offset(style::kProfitTopLabelTop);
        make.centerX().equalTo(m_container);
        make.size().equalTo(QSize(int(style::kProfitTopLabelWidth), int(style::kProfitTopLabelHeight)));
    });

    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Trade_Profit_Title")),
                                             platform::Fonts::system(style::kProfitTitleFont),
                                             OVRINThemeManagerzqv::sharedManager().trade.profitAlertTitle, Qt::AlignCenter);
    m_titleLabel->setNumberOfLines(0);
    ovrin_add(m_container, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(style::kProfitTextInset);
        make.right().equalTo(m_container).offset(-style::kProfitTextInset);
        make.top().equalTo(platform::anchors(m_topLabel).bottom).offset(style::kProfitTitleTop);
    });

    // The plus sign is fixed text, not derived from the amount. This holds because close() shows
    // the alert only for a profit above zero; a new caller has to keep to that, or a loss would
    // carry both signs.
    m_profitLabel = ovrin_createLabelWithText(
        QStringLiteral("+") + OVRINQuotationUtilzqv::currencyString(snapshot.profit),
        CommonKit::ovrin_numberFontWithFontName(style::kNumberBold, style::kProfitAmountFont), theme.themeAuxiliaryColor,
        Qt::AlignCenter);
    m_profitLabel->setObjectName(QStringLiteral("profitAlertProfit"));
    // One line: a large amount shrinks to the text's width rather than wrapping.
    m_profitLabel->setNumberOfLines(1);
    m_profitLabel->setAdjustsFontSizeToFitWidth(true);
    m_profitLabel->setMinimumScaleFactor(style::kProfitAmountMinScale);
    ovrin_add(m_container, m_profitLabel);
    ovrin_makeLayouts(m_profitLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(style::kProfitAmountTop);
    });

    // This is the equity known when the alert is built, which for an alert from close() is about a
    // second after the answer. Without capital data an empty text goes through the same
    // formatting.
    const OVRINTradeCapitalModelPtr capital = OVRINTradeAccountManagerzqv::shardManager().capitalModel();
    const QString equity = equityText(capital ? capital->equity : QString());
    platform::AttributedString subtitle(
        NSLocalizedString(QStringLiteral("Trade_Profit_SubTitle")).replace(QStringLiteral("%@"), equity));
    platform::TextAttributes accent;
    accent.foregroundColor = theme.themeAuxiliaryColor;
    accent.underline = true;
    accent.underlineColor = theme.themeAuxiliaryColor;
    // Finds the part to accent by its text, so it must be given exactly the string that replaced
    // the placeholder. Formatting the equity a second time in another way would leave it without
    // colour and underline.
    ovrin_changeWithText(subtitle, equity, accent);
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kProfitSubtitleFont,
                                                                                   platform::FontWeight::Medium),
                                                theme.titleColor, Qt::AlignCenter);
    m_subtitleLabel->setObjectName(QStringLiteral("profitAlertSubtitle"));
    m_subtitleLabel->setNumberOfLines(0);
    // The label is created empty because the accent on part of the text can only be given as
    // attributed text.
    m_subtitleLabel->setAttributedText(subtitle);
    ovrin_add(m_container, m_subtitleLabel);
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_profitLabel).bottom).offset(style::kProfitSubtitleTop);
    });

    // The button actions run later, on a tap, and hold this guarded pointer so that they do
    // nothing once the alert has been destroyed.
    QPointer<OVRINTradingProfitAlertzqv> self(this);
    m_depositButton = new platform::Button(NSLocalizedString(QStringLiteral("Capital_Deposit")));
    m_depositButton->setObjectName(QStringLiteral("profitAlertDeposit"));
    m_depositButton->setFont(platform::Fonts::system(style::kProfitDepositFont, platform::FontWeight::Semibold));
    m_depositButton->setTitleColor(theme.themeTextColor);
    // The gradient gets an explicit rectangle because the button has not been laid out yet. It
    // uses the same width and height as the size constraint below, and changing one without the
    // other would leave the gradient too small or cut off.
    addGradientLayerWithFrame(m_depositButton, QRectF(0, 0, style::kProfitDepositWidth, style::kProfitDepositHeight), 0,
                              OVRINThemeManagerzqv::sharedManager().trade.accentGradientFrom, OVRINThemeManagerzqv::sharedManager().trade.accentGradientTo);
    // Half the height makes the ends fully round. Clipping is needed as well, or the gradient
    // would show square corners.
    m_depositButton->setCornerRadius(style::kProfitDepositHeight / 2);
    m_depositButton->setClipsToBounds(true);
    m_depositButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (!self)
            return;
        // The deposit page is opened from the dismissal's callback, so that it does not come up
        // while the alert is still being taken down. No controller is passed, since the one that
        // showed the alert may be gone.
        self->doDismissAlertAndSheetView([] {
            OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                        QStringLiteral("/account/recharge")),
                                          nullptr);
        });
    });
    ovrin_add(m_container, m_depositButton);
    ovrin_makeLayouts(m_depositButton, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_container);
        make.top().equalTo(platform::anchors(m_subtitleLabel).bottom).offset(style::kProfitDepositTop);
        make.size().equalTo(QSize(int(style::kProfitDepositWidth), int(style::kProfitDepositHeight)));
    });

    m_noTipButton = new platform::Button(NSLocalizedString(QStringLiteral("Btn_No_Nore_Tip")));
    m_noTipButton->setObjectName(QStringLiteral("profitAlertNoTip"));
    m_noTipButton->setFont(platform::Fonts::system(style::kProfitNoTipFont, platform::FontWeight::Semibold));
    m_noTipButton->setTitleColor(theme.subTitleColor);
    m_noTipButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (!self)
            return;
        self->doDismissAlertAndSheetView();
        // Uses nothing of the alert, so it is fine after the dismissal has begun. The next
        // profitable close reads this flag in closeProfitAlertWanted() and stays silent.
        setProfitAlertHidden(true);
    });
    ovrin_add(m_container, m_noTipButton);
    ovrin_makeLayouts(m_noTipButton, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_container);
        make.top().equalTo(platform::anchors(m_depositButton).bottom).offset(style::kProfitNoTipTop);
        make.height().equalTo(style::kProfitNoTipHeight);
    });

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("profitAlertClose"));
    m_closeButton->setImage(platform::Images::named(style::kProfitCloseImage));
    // Leaves the hidden flag alone, so a later profitable close can show the alert again.
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    ovrin_add(m_container, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_container);
        make.top().equalTo(platform::anchors(m_noTipButton).bottom).offset(style::kProfitCloseTop);
        make.size().equalTo(QSize(int(style::kProfitCloseSize), int(style::kProfitCloseSize)));
        // Ends the chain of views at the container's bottom. No height is set for the container,
        // so without this constraint nothing would tie its height to the content, and a title or
        // subtitle running over several lines could not make the alert taller.
        make.bottom().equalTo(m_container).offset(-style::kProfitCloseBottom);
    });
}
