/*
 * Builds the sheet that copies a published order and sends the copy. The sheet owns an order form
 * that keeps the draft, fills the table and calls back when the trade terms arrive, the lots
 * change, the market is closed or the draft is to be sent. Opening runs in a fixed order: table
 * height, views, start of the form, then the configuration requests. Their answers fill the
 * cashback line and the rules text, and they may come after the sheet is gone, so the callbacks
 * check for it first.
 */
#include "genius/screens/copy/OVRINGeniusFollowViewzqv.h"

#include "platform/core/NotificationCenter.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "genius/core/service/GeniusOrders.h"
#include "genius/screens/copy/CopySheetStyle.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/ModelJson.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"
#include "ui/popup/OVRINAttributeTextModelzqv.h"
#include "ui/popup/OVRINAttributeTextSheetViewzqv.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

namespace style = copy_sheet_style;

// Front configuration: the cashback tiers and the rules of copying.
constexpr qint64 kCopyBonusConfigType = 1;
constexpr qint64 kCopyRulesConfigType = 102;

// The list a configuration value holds; none for anything else.
std::optional<QJsonArray> copySheetList(const QVariant& value) {
    // An empty array still counts as a list. It therefore replaces the cashback tiers with none,
    // while a value of another kind leaves the tiers as they were.
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (!json.isArray())
        return std::nullopt;
    return json.toArray();
}

} // namespace

OVRINGeniusFollowViewzqv* OVRINGeniusFollowViewzqv::viewWithSymbol(const OVRINSymbolModelPtr& symbol, OrderSide side,
                                                                   const QString& lots, const QString& takeProfit,
                                                                   const QString& stopLoss, const QString& followOrderId) {
    auto* sheet = new OVRINGeniusFollowViewzqv(symbol,
                                               {.side = side,
                                                .lots = lots,
                                                .takeProfit = takeProfit,
                                                .stopLoss = stopLoss,
                                                .pending = false,
                                                .version = QStringLiteral("follow"),
                                                .couponRow = false,
                                                .termsOnly = true},
                                               followOrderId);
    // Each stop the published order brings makes the table 66 higher: 299 with none, 365 with one,
    // 431 with both. The test is for a null string, so a stop passed as an empty but non-null
    // string still gets the extra height.
    double height = style::kTableStart;
    if (!takeProfit.isNull())
        height += style::kStopRowGrowth;
    if (!stopLoss.isNull())
        height += style::kStopRowGrowth;
    // Has to be known before the views are set up, since the table's height constraint and the
    // sheet's frame are computed from it there.
    sheet->m_tableViewHeight = height;
    sheet->ovrin_setupViews(side);
    // The sheet has a single price label. It is handed to the form as the bid for a sell and as
    // the ask for a buy, the price at which an order of that side opens.
    OrderFormViews views;
    views.symbol = sheet->m_symbolL;
    (side == OrderSide::Sell ? views.bid : views.ask) = sheet->m_priceL;
    views.action = sheet->m_actionB;
    // The form can start only now: the labels and the button it is given are created by the setup
    // above.
    sheet->m_form->start(views);
    // Comes last because an answer that is delivered at once writes to the cashback label, which
    // has to exist by then.
    sheet->ovrin_requestBonusConfigAndRules();
    return sheet;
}

OVRINGeniusFollowViewzqv::OVRINGeniusFollowViewzqv(const OVRINSymbolModelPtr& symbol, const OrderFormOpening& opening,
                                                   const QString& followOrderId)
    : m_followOrderId(followOrderId) {
    adaptWidth();
    // The form gets a reference to this sheet and is owned by it, so it must not be handed to
    // anything that outlives the sheet.
    m_form = std::make_unique<OrderForm>(*this, symbol, opening);
}

OVRINGeniusFollowViewzqv::~OVRINGeniusFollowViewzqv() = default;

void OVRINGeniusFollowViewzqv::ovrin_setupViews(OrderSide side) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const bool sell = side == OrderSide::Sell;
    const QColor sideColor = sell ? theme.decreasePriceColor : theme.increasePriceColor;
    setObjectName(QStringLiteral("geniusCopySheet"));
    setBackgroundColor(Qt::white);
    // Turns null when the sheet is deleted, so the button actions below do nothing after that
    // instead of touching freed memory.
    QPointer<OVRINGeniusFollowViewzqv> self(this);

    m_closeB = new platform::Button;
    m_closeB->setObjectName(QStringLiteral("copyClose"));
    m_closeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    m_closeB->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    ovrin_add(this, m_closeB);
    ovrin_makeLayouts(m_closeB, [this](platform::ConstraintMaker& make) {
        make.width().equalTo(style::kCloseSize);
        make.height().equalTo(style::kCloseSize);
        make.right().equalTo(this).offset(-style::kInset);
        make.top().equalTo(this).offset(style::kCloseTop);
    });

    m_symbolL = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kSymbolFont, platform::FontWeight::Semibold),
                                          theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_symbolL->setObjectName(QStringLiteral("copySymbol"));
    ovrin_add(this, m_symbolL);
    ovrin_makeLayouts(m_symbolL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.top().equalTo(this).offset(style::kSymbolTop);
        make.height().equalTo(style::kSymbolHeight);
    });

    m_typeL = OVRINLabelzqv::labelWithInset(QMarginsF(style::kTagInset, 0, style::kTagInset, 0),
                                            NSLocalizedString(sell ? QStringLiteral("Deal_Sell") : QStringLiteral("Deal_Buy")),
                                            sideColor, platform::Fonts::system(style::kTagFont, platform::FontWeight::Medium),
                                            Qt::AlignCenter);
    m_typeL->setObjectName(QStringLiteral("copySideTag"));
    // The tag's background is the side colour at a tenth of its opacity; the text keeps the full
    // colour.
    QColor tint = sideColor;
    tint.setAlphaF(style::kTagTint);
    m_typeL->setBackgroundColor(tint);
    m_typeL->setCornerRadius(style::kTagCorner);
    ovrin_add(this, m_typeL);
    ovrin_makeLayouts(m_typeL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_symbolL).right).offset(style::kInset);
        make.centerY().equalTo(m_symbolL);
        make.height().equalTo(style::kTagHeight);
    });

    m_priceL = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kPriceFont, platform::FontWeight::Medium),
                                         sideColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_priceL->setObjectName(QStringLiteral("copyPrice"));
    ovrin_add(this, m_priceL);
    ovrin_makeLayouts(m_priceL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.top().equalTo(platform::anchors(m_symbolL).bottom).offset(style::kPriceTop);
        make.height().equalTo(style::kPriceHeight);
    });

    auto* separator = new platform::View;
    separator->setBackgroundColor(theme.separatorColor);
    ovrin_add(this, separator);
    ovrin_makeLayouts(separator, [this, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kInset);
        make.right().equalTo(this).offset(-style::kInset);
        make.top().equalTo(platform::anchors(m_priceL).bottom).offset(style::kSeparatorTop);
        // A theme height under 1, for example 0.5, is raised to 1.
        make.height().equalTo(std::max(1.0, theme.separatorHeight));
    });

    m_table = new platform::TableView(platform::TableView::Style::Plain);
    m_table->setObjectName(QStringLiteral("copyTable"));
    m_table->setBackgroundColor(theme.backgroundColor);
    m_table->setSeparatorColor(theme.separatorColor);
    m_table->setSeparatorInset(QMargins(int(style::kInset), 0, int(style::kInset), 0));
    m_table->setRowHeight(platform::TableView::AutomaticDimension);
    m_table->setEstimatedRowHeight(style::kTableEstimatedRow);
    // With scrolling off, rows beyond the table's height cannot be reached, so the height must
    // follow the rows through setTableViewHeight.
    m_table->setScrollEnabled(false);
    // The form supplies the rows and reacts to them; the sheet itself only places the table.
    m_table->setDataSource(m_form.get());
    m_table->setDelegate(m_form.get());
    ovrin_add(this, m_table);
    // The height must stay the last line of this block. The returned constraints are cut down to
    // the final one, and applyHeight writes the table height into what remains, so a line added
    // after it would receive that value instead.
    m_tableHeight = ovrin_makeLayouts(m_table, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(this).offset(style::kTableTop);
        make.height().equalTo(m_tableViewHeight);
    });
    // Only the height line changes later.
    m_tableHeight.erase(m_tableHeight.begin(), m_tableHeight.end() - 1);

    auto* bar = new platform::View;
    bar->setBackgroundColor(Qt::white);
    ovrin_add(this, bar);
    ovrin_makeLayouts(bar, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        make.height().equalTo(style::kBarHeight);
    });
    auto* barLine = new platform::View;
    barLine->setBackgroundColor(theme.separatorColor);
    ovrin_add(bar, barLine);
    ovrin_makeLayouts(barLine, [bar, &theme](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(bar);
        make.height().equalTo(std::max(1.0, theme.separatorHeight));
    });

    m_actionB = new platform::Button(NSLocalizedString(sell ? QStringLiteral("Deal_Sell") : QStringLiteral("Deal_Buy")));
    m_actionB->setObjectName(QStringLiteral("copyAction"));
    m_actionB->setTitleColor(Qt::white);
    m_actionB->setFont(platform::Fonts::system(style::kActionFont, platform::FontWeight::Medium));
    m_actionB->setBackgroundColor(sideColor);
    m_actionB->setCornerRadius(style::kActionCorner);
    m_actionB->setClipsToBounds(true);
    ovrin_add(bar, m_actionB);
    ovrin_makeLayouts(m_actionB, [bar](platform::ConstraintMaker& make) {
        make.right().equalTo(bar).offset(-style::kInset);
        make.top().equalTo(bar).offset(style::kActionTop);
        make.width().equalTo(style::kActionWidth);
        make.height().equalTo(style::kActionHeight);
    });

    m_cashbackL = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kCashbackFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_cashbackL->setObjectName(QStringLiteral("copyCashback"));
    ovrin_add(bar, m_cashbackL);
    m_rulesB = new platform::Button;
    m_rulesB->setObjectName(QStringLiteral("copyRules"));
    m_rulesB->setImage(platform::Images::named(QStringLiteral("ovrin_image_genius_question")));
    m_rulesB->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_showRules();
    });
    ovrin_add(bar, m_rulesB);
    // The rules button lies in the gap between the cashback and the action button.
    ovrin_makeLayouts(m_cashbackL, [this, bar](platform::ConstraintMaker& make) {
        make.left().equalTo(bar).offset(style::kInset);
        make.centerY().equalTo(m_actionB);
        // The longest cashback text ends 38 before the action button. The rules button starts
        // there and is 33 wide, which leaves 5 between the two buttons.
        make.right().lessThanOrEqualTo(platform::anchors(m_actionB).left).offset(-style::kCashbackGap);
    });
    ovrin_makeLayouts(m_rulesB, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_cashbackL).right);
        make.centerY().equalTo(m_cashbackL);
        make.width().equalTo(style::kRulesSize);
        make.height().equalTo(style::kRulesSize);
    });
    // The first sizing of the sheet; it needs the table and its height constraint, so it closes
    // the setup.
    applyHeight();
}

void OVRINGeniusFollowViewzqv::setTableViewHeight(double height) {
    m_tableViewHeight = height;
    applyHeight();
}

void OVRINGeniusFollowViewzqv::applyHeight() {
    // Before the setup there is no table to size. The height is already stored by then and takes
    // effect when the setup calls this method.
    if (!m_table)
        return;
    for (const auto& constraint : m_tableHeight)
        constraint->setOffset(m_tableViewHeight);
    // The table starts 108 below the top and has 108 under it, 88 of which the bar takes. Without
    // stops the sheet is 108 + 299 + 108 = 515 high, with both stops 647. A fraction is rounded up
    // below, so that the bottom is not cut.
    const double total = style::kTableTop + m_tableViewHeight + style::kBelowTable;
    setFrame(QRect(0, 0, int(qj_shorterSide()), int(std::ceil(total))));
    setNeedsLayout();
    // A sheet on screen takes its new height at once.
    if (OVRINAlertControllerzqv* shownBy = presenter())
        if (platform::View* root = shownBy->viewIfLoaded())
            root->setNeedsLayout();
}

void OVRINGeniusFollowViewzqv::layoutSubviews() {
    OVRINBaseAlertSheetViewzqv::layoutSubviews();
    // Done again on each layout pass, because the sheet's size changes with the table height and
    // the rounding has to fit the new bounds.
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(style::kCorner, style::kCorner));
}

void OVRINGeniusFollowViewzqv::ovrin_requestBonusConfigAndRules() {
    QPointer<OVRINGeniusFollowViewzqv> self(this);
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(kCopyBonusConfigType, [self](const QVariant& result) {
        const std::optional<QJsonArray> list = copySheetList(result);
        if (!self || !list)
            return;
        QList<OVRINGeniusFollowBonusModelzqv> tiers;
        // An entry that is not an object is read as an empty object, not skipped, so the list
        // keeps its length.
        for (const QJsonValue& item : *list)
            tiers.append(platform::modelFromJson<OVRINGeniusFollowBonusModelzqv>(item.toObject()));
        self->setBonusConfig(tiers);
    });
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(kCopyRulesConfigType, [self](const QVariant& result) {
        const std::optional<QJsonArray> list = copySheetList(result);
        if (!self || !list)
            return;
        QList<OVRINAttributeTextModelzqv> items;
        for (const QJsonValue& item : *list)
            items.append(platform::modelFromJson<OVRINAttributeTextModelzqv>(item.toObject()));
        // Only stored: nothing on screen changes, and the rules button reads it when tapped.
        self->m_rulesAttr = OVRINAttributeTextModelzqv::joined(items);
    });
}

void OVRINGeniusFollowViewzqv::setBonusConfig(const QList<OVRINGeniusFollowBonusModelzqv>& tiers) {
    m_bonusConfig = tiers;
    // The lots may have been set before the tiers arrived, so the amount is worked out again here.
    ovrin_calculateBonus();
}

void OVRINGeniusFollowViewzqv::ovrin_calculateBonus() {
    // Reached from both sides, when the tiers arrive and when the lots change, so the line is
    // right whichever comes last. Until the tiers are there, the reward is computed from an empty
    // list.
    const QString reward = OVRINGeniusFollowBonusModelzqv::rewardForLots(m_bonusConfig, m_form->submitModel()->lots);
    // Both values go into one arg call, which fills the places in a single pass; a percent sign
    // with a digit inside the first text is not mistaken for a place.
    m_cashbackL->setText(QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Bonus_CashBack")),
                                                     addSymbol(OVRINQuotationUtilzqv::currencyString(reward))));
}

void OVRINGeniusFollowViewzqv::ovrin_showRules() {
    // Until the rules have arrived, a tap on the button does nothing.
    if (!m_rulesAttr)
        return;
    // The rules lie over this sheet, which keeps its state and shows again when they close.
    OVRINAttributeTextSheetViewzqv::ovrin_viewWithAttributeString(*m_rulesAttr)
        ->showSheetViewStyleOnParentController(presenter() ? static_cast<platform::ViewController*>(presenter())
                                                           : m_weakSuperVC.data());
}

// The stops are checked only now because the least distance, the tick size and the price scale
// come with the trade terms.
void OVRINGeniusFollowViewzqv::termsLoaded() { ovrin_handleSLTP(); }

void OVRINGeniusFollowViewzqv::ovrin_handleSLTP() {
    OVRINSubmitModelzqv& draft = *m_form->submitModel();
    const OVRINSymbolModelzqv& symbol = *m_form->symbolModel();
    const OVRINTradeSymbolInfoModelzqv& info = m_form->tradeInfo();
    const bool buy = draft.side == OrderSide::Buy;
    // The price the position would close at.
    const QString reference = buy ? symbol.bid : symbol.ask;
    // Without a market price there is nothing to compare with, and the stops stay as published.
    if (reference.isEmpty())
        return;
    // Multiplied before dividing, since 3 / 2 alone would be 1 in whole numbers. A least distance
    // of 10 gives 15 ticks; one of 5 gives 7, the half being dropped.
    const qint64 ticks = info.limitLevel * style::kStopDistanceNumerator / style::kStopDistanceDenominator;
    const auto nearest = [&](bool takeProfit) {
        return OVRINQuotationUtilzqv::sltpWithCurrenPrice(reference, draft.side, ticks, info.tickSize, takeProfit,
                                                          info.priceScale);
    };
    // A take-profit must lie beyond the market in the profit direction, a stop-loss on the
    // other side.
    const int tpSide = OVRINQuotationUtilzqv::compare(draft.takeProfit, reference);
    // A buy with the bid at 1.2000 and a take-profit of 1.1990 or 1.2000 gets a new one, 1.2010
    // stays. For a sell the ask is the reference and the test is mirrored. Only the side of the
    // market is tested, so a stop on the right side stays even when it is closer than the least
    // distance.
    if (draft.enableTakeProfit && (buy ? tpSide <= 0 : tpSide >= 0))
        draft.takeProfit = nearest(true);
    const int slSide = OVRINQuotationUtilzqv::compare(draft.stopLoss, reference);
    // The reverse of the take-profit test: for a buy at a bid of 1.2000, a stop-loss of 1.2000 or
    // more is replaced and 1.1990 is kept. A stop that is switched off is left alone.
    if (draft.enableStopLoss && (buy ? slSide >= 0 : slSide <= 0))
        draft.stopLoss = nearest(false);
    // The draft was written directly, so the rows have to be told to show the new values.
    m_form->ovrin_updateSLTPCell();
}

// The argument is ignored: the amount is computed from the lots in the draft, which must already
// hold the new value when this is called.
void OVRINGeniusFollowViewzqv::lotsChanged(const QString&) { ovrin_calculateBonus(); }

void OVRINGeniusFollowViewzqv::showClosedMarket(qint64 nextOpenTime) {
    OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(nextOpenTime, m_weakSuperVC);
}

void OVRINGeniusFollowViewzqv::sendDraft(const QString& margin, bool autoFollow) {
    // One tap sends one copy: the button stays disabled until the answer.
    if (m_form->isSending())
        return;
    // The blocks below capture this guarded pointer and the order id by value, not the sheet, so
    // they still work when the sheet has been closed before the answer comes.
    QPointer<platform::ViewController> host = m_weakSuperVC;
    OrderSubmission submission;
    submission.margin = margin;
    submission.followOrderId = m_followOrderId;
    submission.autoFollow = autoFollow;
    // The copied order's figures (its copiers) change with the copy; a refusal may mean the
    // order has ended on the server: the published orders are read again either way.
    submission.onCompletionBlock = [followOrderId = m_followOrderId](const OVRINResponseResultzqv& result) {
        // Asked for before the notification goes out, so a listener that turns to the published
        // orders finds the new read already requested.
        GeniusOrders::shared().copied(followOrderId);
        if (result.responseCode == 200)
            platform::NotificationCenter::defaultCenter().post(kCopiedNotification, nullptr,
                                                               {{QStringLiteral("followOrderId"), followOrderId}});
    };
    submission.onGotoRecorderBlock = [host] {
        // Runs only if the host still exists and sits in a navigation stack; otherwise the request
        // to go to the records changes nothing here.
        if (host && host->navigationController())
            host->navigationController()->popViewController(false);
    };
    // The submission is moved away, so it has to be complete before this call and cannot be used
    // after it.
    submitFormFromSheet(*this, *m_form, m_weakSuperVC, std::move(submission));
}
