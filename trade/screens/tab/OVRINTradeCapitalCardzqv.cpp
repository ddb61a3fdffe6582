/*
 * Draws the capital card: equity with an eye button on top, total profit beside it, and three
 * margin columns under a rule. Figures reach ovrin_updateCard from the capital binding, the
 * account manager's callback, price-liveness notifications and the eye button, and that one method
 * chooses between amounts, mask and placeholder. The button's selected state means "amounts
 * hidden" and is kept equal to the shared amount_security flag. Tapping a question icon opens an
 * explanatory sheet, which turns into a deposit prompt when the margin is short.
 */
#include "trade/screens/tab/OVRINTradeCapitalCardzqv.h"

#include "trade/core/account/TradeAccounts.h"
#include "ui/base/LiveBinding.h"

#include "trade/core/account/OVRINTradeCapitalMath.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/model/DecimalCompare.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/TradeAmountSecurity.h"
#include "trade/screens/tab/TradeTabMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"

#include <QPointer>

namespace {

const QString kCapitalPlaceholder = QStringLiteral("-- --");

QString capitalMoney(const QString& amount) { return OVRINQuotationUtilzqv::currencyString(amount, kCapitalPlaceholder); }

QImage capitalQuestionImage() { return platform::Images::named(QStringLiteral("ovrin_image_trade_question")); }

} // namespace

OVRINTradeCapitalCardzqv::OVRINTradeCapitalCardzqv(QWidget* parent) : platform::View(parent) { ovrin_setupViews(); }

OVRINTradeCapitalCardzqv::~OVRINTradeCapitalCardzqv() {
    // The notification callbacks capture a bare this, so both registrations made in
    // ovrin_setupViews must end before the card does.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void OVRINTradeCapitalCardzqv::ovrin_setupViews() {
    using namespace trade_tab_metrics;
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kAmountSecurityChangedNotification, [this](const platform::Notification&) { ovrin_handleSecurity(); });
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The card takes the screen's shorter side as its width, and the column widths further down
    // are computed from this same number. They are not recomputed if the card is later given
    // another frame.
    const int w = int(qj_shorterSide());
    setFrame(QRect(0, 0, w, kCardHeight));
    setBackgroundColor(theme.backgroundColor);
    const QColor caption = OVRINThemeManagerzqv::sharedManager().trade.capitalCaption;

    m_backgroundImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_trade_bg")));
    m_backgroundImageView->setContentMode(platform::ContentMode::ScaleToFill);
    m_backgroundImageView->setClipsToBounds(true);
    // The eye button, the question icons and the columns are children of this image view, so it
    // has to accept touches for their taps to work.
    m_backgroundImageView->setUserInteractionEnabled(true);
    ovrin_add(this, m_backgroundImageView);

    m_equityNameLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Capital_TotalEquity")),
                                                  platform::Fonts::system(kCaptionFontSize), caption, Qt::AlignLeft);
    m_equityLabel = ovrin_createLabelWithText(QString(),
                                              CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"),
                                                                                     kEquityFontSize),
                                              theme.themeTextColor, Qt::AlignLeft);
    m_equityLabel->setObjectName(QStringLiteral("equityLabel"));
    m_securyButton = new platform::Button;
    m_securyButton->setObjectName(QStringLiteral("securyButton"));
    m_securyButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_account_eye_open")));
    // Selected stands for hidden amounts: the closed eye shows while the figures are masked.
    // ovrin_updateCard reads this state to decide what to print.
    m_securyButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_account_eye_close")),
                             platform::ControlState::Selected);
    // The tap callbacks hold a guarded pointer, which turns null when the card is destroyed, so a
    // late tap does nothing.
    QPointer<OVRINTradeCapitalCardzqv> self(this);
    addEvents(m_securyButton, platform::ControlEvent::TouchUpInside, [self](platform::Button* button) {
        if (!self)
            return;
        button->setSelected(!button->isSelected());
        // The button is flipped before the shared flag is written. If a security notification
        // follows from this call, ovrin_handleSecurity finds flag and button already equal and
        // returns, so the button is not flipped back.
        amount_security::setHidden(button->isSelected());
        self->ovrin_updateSecurity();
    });
    m_equityImageView = new platform::ImageView(capitalQuestionImage());
    m_equityImageView->setObjectName(QStringLiteral("equityImageView"));
    ::addAction(m_equityImageView, [self] {
        if (self)
            self->ovrin_showTextSheet(NSLocalizedString(QStringLiteral("Capital_TotalEquity")),
                                      NSLocalizedString(QStringLiteral("Trade_Total_Equity_Description")));
    });
    for (QWidget* child : {static_cast<QWidget*>(m_equityNameLabel), static_cast<QWidget*>(m_equityLabel),
                           static_cast<QWidget*>(m_securyButton), static_cast<QWidget*>(m_equityImageView)})
        ovrin_add(m_backgroundImageView, child);

    // One row of the table from which the four title-and-value columns are built; the loop below
    // turns each row into a view with its own information sheet.
    struct Column {
        // Address of the member that receives the new view, so the loop can fill m_totalProfitView
        // and its siblings without naming them.
        OVRINTitleValueImageViewzqv** view;
        const char* titleKey;
        const char* sheetKey;
        Qt::Alignment align;
        const char* name;
    };
    // The alignments follow the places given by the constraints below: margin at the left, free
    // margin in the middle, margin level and total profit at the right.
    const Column columns[] = {
        {&m_totalProfitView, "Capital_TotalProfit", "Trade_Total_Profit_Description", Qt::AlignRight, "totalProfitView"},
        {&m_marginView, "Capital_Margin", "Trade_Total_Margin_Description", Qt::AlignLeft, "marginView"},
        {&m_freeMarginView, "Capital_FreeMargin", "Trade_Total_Free_Margin_Description", Qt::AlignHCenter,
         "freeMarginView"},
        {&m_marginLevelView, "Capital_MarginLevel", "Trade_Total_Margin_Level_Description", Qt::AlignRight,
         "marginLevelView"},
    };
    const QFont valueFont = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), kValueFontSize);
    for (const Column& column : columns) {
        const QString title = NSLocalizedString(QLatin1String(column.titleKey));
        const QString sheet = NSLocalizedString(QLatin1String(column.sheetKey));
        auto* view = OVRINTitleValueImageViewzqv::withDirection(1, title, platform::Fonts::system(kCaptionFontSize),
                                                                caption, column.align, QString(), valueFont,
                                                                theme.themeTextColor, column.align);
        view->setObjectName(QLatin1String(column.name));
        view->setSpacing(kValueGap);
        // The sheet callback copies title and sheet text, since both are locals of this loop pass.
        // The title also matters later: ovrin_showTextSheet recognises the margin level column by
        // it.
        view->setTitleImage(capitalQuestionImage(), QSize(kInfoIcon, kInfoIcon), kInfoGap, [self, title, sheet] {
            if (self)
                self->ovrin_showTextSheet(title, sheet);
        });
        view->alignAcrossRow();
        ovrin_add(m_backgroundImageView, view);
        *column.view = view;
    }
    // The profit figure sits on the equity row, so it swaps the shared column font for a Medium
    // one of its own size. This must come after the loop, which creates the view.
    m_totalProfitView->valueLabel()->setFont(
        CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kProfitFontSize));
    auto* rule = new platform::View;
    rule->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.capitalRule);
    ovrin_add(m_backgroundImageView, rule);

    // The columns take a third of the face's inner width each; a long equity figure
    // shrinks to leave room for the eye and the profit column beside it.
    const double inner = w - 2 * kFaceSide - 2 * kCardPadding;
    const double third = inner / 3;
    // What the equity figure may use once the profit column, the eye and a gap on each side of the
    // eye are taken off. With an inner width of 330, third is 110 and this is 220 less kEyeSize
    // and two kEyeGap.
    const double equityRoom = inner - third - kEyeGap - kEyeSize - kEyeGap;
    m_equityLabel->setAdjustsFontSizeToFitWidth(true);
    // Lets the font shrink to 60% of its size and no further, for example from 30 to 18.
    m_equityLabel->setMinimumScaleFactor(0.6);
    ovrin_makeLayouts(m_backgroundImageView, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(this);
        make.left().equalTo(this).offset(kFaceSide);
        make.right().equalTo(this).offset(-kFaceSide);
        make.bottom().equalTo(this).offset(-kFaceBottom);
    });
    platform::View* face = m_backgroundImageView;
    ovrin_makeLayouts(m_equityNameLabel, [face](platform::ConstraintMaker& make) {
        make.left().equalTo(face).offset(kCardPadding);
        make.top().equalTo(face).offset(kCardPadding);
        make.height().equalTo(kCaptionHeight);
    });
    ovrin_makeLayouts(m_equityImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kInfoIcon, kInfoIcon));
        make.left().equalTo(platform::anchors(m_equityNameLabel).right).offset(kInfoGap);
        make.centerY().equalTo(m_equityNameLabel);
    });
    ovrin_makeLayouts(m_equityLabel, [this, equityRoom](platform::ConstraintMaker& make) {
        make.left().equalTo(m_equityNameLabel);
        make.top().equalTo(platform::anchors(m_equityNameLabel).bottom).offset(kValueGap);
        make.height().equalTo(kEquityHeight);
        // An upper bound, not a fixed width: a short figure keeps its natural width and the eye,
        // tied to the label's right edge, stays next to it. A long one stops before the profit
        // column.
        make.width().lessThanOrEqualTo(equityRoom);
    });
    ovrin_makeLayouts(m_securyButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kEyeSize, kEyeSize));
        make.left().equalTo(platform::anchors(m_equityLabel).right).offset(kEyeGap);
        make.bottom().equalTo(m_equityLabel);
    });
    ovrin_makeLayouts(m_totalProfitView, [face, third](platform::ConstraintMaker& make) {
        make.top().equalTo(face).offset(kCardPadding);
        make.right().equalTo(face).offset(-kCardPadding);
        make.width().equalTo(third);
    });
    ovrin_makeLayouts(rule, [this, face](platform::ConstraintMaker& make) {
        make.left().equalTo(face).offset(kCardPadding);
        make.right().equalTo(face).offset(-kCardPadding);
        make.height().equalTo(OVRINThemeManagerzqv::sharedManager().separatorHeight);
        make.top().equalTo(platform::anchors(m_equityLabel).bottom).offset(kRuleGap);
    });
    ovrin_makeLayouts(m_marginView, [this, rule, third](platform::ConstraintMaker& make) {
        make.left().equalTo(m_equityLabel);
        make.top().equalTo(platform::anchors(rule).bottom).offset(kColumnGap);
        make.width().equalTo(third);
    });
    ovrin_makeLayouts(m_freeMarginView, [this, face, third](platform::ConstraintMaker& make) {
        make.top().equalTo(m_marginView);
        // Centred on the face, whose padding is equal on both sides, so this third fits exactly
        // between the margin column at the left and the margin level column at the right.
        make.centerX().equalTo(face);
        make.width().equalTo(third);
    });
    ovrin_makeLayouts(m_marginLevelView, [this, face, third](platform::ConstraintMaker& make) {
        make.top().equalTo(m_marginView);
        make.right().equalTo(face).offset(-kCardPadding);
        make.width().equalTo(third);
    });
    layoutIfNeeded();

    // The current account's capital as it stands, read again as the card shows.
    (new LiveBinding(static_cast<QWidget&>(*this)))->show(TradeAccounts::shared().capital(), [this] {
        ovrin_updateCard(TradeAccounts::shared().capital().value());
    });
    // A new button starts unselected. If amounts are already hidden elsewhere in the app, this
    // selects it and masks the figures; otherwise it changes nothing.
    ovrin_handleSecurity();
    // A change in whether prices are live alters the colour of equity and profit even when the
    // amounts stay the same, so the card is redrawn with the capital the manager holds.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, OVRINQuotationSocketzqv::kPricesLiveChangedNotification, [this](const platform::Notification&) {
            ovrin_updateCard(OVRINTradeAccountManagerzqv::shardManager().capitalModel());
        });
}

void OVRINTradeCapitalCardzqv::ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) {
    ovrin_updateCard(capital);
}

// True when there is capital, an account, at least one open position and a margin level under 100.
// A level of 99.5 with one position is short; exactly 100 is not, and neither is a low level
// without positions. The level is a string and is compared as a decimal, because in text order
// "99.5" would come after "100".
bool OVRINTradeCapitalCardzqv::marginIsShort(const OVRINTradeCapitalModelPtr& capital) {
    const OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    return capital && manager.hasAccount() && !manager.positionArray().isEmpty()
           && market::compareDecimals(capital->marginLevel, QStringLiteral("100")) < 0;
}

void OVRINTradeCapitalCardzqv::ovrin_updateCard(const OVRINTradeCapitalModelPtr& capital) {
    const bool hidden = m_securyButton->isSelected();
    OVRINTitleValueImageViewzqv* columns[] = {m_totalProfitView, m_marginView, m_freeMarginView, m_marginLevelView};
    if (!capital || hidden) {
        // Hiding wins over missing data: with no capital and hidden amounts the card shows the
        // mask, not the placeholder.
        const QString text = hidden ? kMaskedAmount : kCapitalPlaceholder;
        m_equityLabel->setText(text);
        for (OVRINTitleValueImageViewzqv* column : columns)
            column->valueLabel()->setText(text);
    } else {
        m_equityLabel->setText(capitalMoney(capital->equity));
        m_totalProfitView->valueLabel()->setText(capitalMoney(capital->floatProfitLoss));
        m_marginView->valueLabel()->setText(capitalMoney(capital->margin));
        m_freeMarginView->valueLabel()->setText(capitalMoney(capital->freeMargin));
        m_marginLevelView->valueLabel()->setText(trade_capital::marginLevelText(capital->marginLevel));
    }
    // Equity and floating profit move with the prices: not live, they are in the not-live grey.
    const QColor figures = live_prices::colour(OVRINThemeManagerzqv::sharedManager().themeTextColor);
    m_equityLabel->setTextColor(figures);
    m_totalProfitView->valueLabel()->setTextColor(figures);
    // Without capital the margin cannot be judged, so the icon and m_marginWarning stay as they
    // were.
    if (!capital)
        return;
    const OVRINTradeAccountModelPtr current = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
    // The warning icon is kept for accounts that are not demo: a demo account at level 50 with
    // open positions still shows the question icon. Hidden amounts do not suppress the warning.
    const bool warning = marginIsShort(capital) && current && !current->isDemoAccount();
    // Updates can come often, so the image is replaced just when the state flips or no image is
    // set yet.
    if (warning != m_marginWarning || m_marginLevelView->titleImageView()->image().isNull()) {
        m_marginWarning = warning;
        const QImage icon = warning ? platform::Images::named(QStringLiteral("ovrin_image_trade_warning"))
                                    : capitalQuestionImage();
        m_marginLevelView->titleImageView()->setImage(icon);
    }
}

void OVRINTradeCapitalCardzqv::ovrin_handleSecurity() {
    // Flag and button agree, so the figures already match. When they differ, one flip is enough to
    // align them: flag hidden with the button unselected gives a selected button and masked
    // figures.
    if (amount_security::isHidden() == m_securyButton->isSelected())
        return;
    m_securyButton->setSelected(!m_securyButton->isSelected());
    ovrin_updateSecurity();
}

void OVRINTradeCapitalCardzqv::ovrin_updateSecurity() {
    // Reads the manager's capital afresh, since the card keeps no copy; this is what brings the
    // amounts back after unmasking.
    ovrin_updateCard(OVRINTradeAccountManagerzqv::shardManager().capitalModel());
}

void OVRINTradeCapitalCardzqv::ovrin_showTextSheet(const QString& title, const QString& content) {
    OVRINCommonTextSheetViewzqv* sheet = nullptr;
    // The column is recognised by its localized title, so the caller must pass the text of the
    // same key. With a short margin the passed title and content are replaced by the not-enough
    // texts and a deposit button is added.
    if (title == NSLocalizedString(QStringLiteral("Capital_MarginLevel"))
        && marginIsShort(OVRINTradeAccountManagerzqv::shardManager().capitalModel())) {
        sheet = OVRINCommonTextSheetViewzqv::viewWithTitle(
            NSLocalizedString(QStringLiteral("Trade_Total_Margin_NotEnough")),
            NSLocalizedString(QStringLiteral("Trade_Total_Margin_NotEnough_Description")),
            NSLocalizedString(QStringLiteral("Capital_Deposit")), [] {
                // The deposit page is opened in a later turn of the main queue, and the current
                // controller is looked up at that moment, not when the button is tapped. The
                // callback captures nothing, so it does not depend on the card still existing.
                platform::MainQueue::async([] {
                    OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                                QStringLiteral("/account/recharge")),
                                                  OVRINRouterzqv::currentViewController());
                });
            });
    } else {
        sheet = OVRINCommonTextSheetViewzqv::viewWithTitle(title, content);
    }
    sheet->showSheetViewStyleOnParentController(OVRINRouterzqv::currentViewController());
}
