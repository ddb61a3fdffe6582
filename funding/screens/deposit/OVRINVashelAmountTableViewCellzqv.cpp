/*
 * Builds the deposit amount card and keeps its grid, input and preview in step. Channel and rate
 * models come in through the page's calls; a tile tap writes a dollar value into the input, and
 * the custom amount block then recalculates the preview before telling the page. The recalculation
 * picks one of three statuses, and updateStatus turns that status into visible labels and
 * constraints. Each status change asks the table to measure the row again, because the card's
 * height follows from which label reaches its bottom edge. Page calls build the views first, so
 * models may arrive before the card has been shown.
 */
#include "funding/screens/deposit/OVRINVashelAmountTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "funding/bases/firstdeposit/DepositCard.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "funding/screens/deposit/OVRINQuickDepositInputGridCellzqv.h"
#include "funding/screens/deposit/OVRINVashelGridCellzqv.h"
#include "funding/core/payment/DepositAmounts.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"

#include <QPointer>
#include <QTimer>

using namespace deposit_metrics;

namespace {

// Marks the input among the container's descendants, so that unselectAll can find it by tag.
constexpr int kAmountInputTag = 10000;
// The grid's rows: 3 points above and below, a row pitch of 71.
constexpr double kAmountGridInset = 3, kAmountGridLineGap = 21;

// The comparison is exact and case-sensitive; any other spelling of the currency counts as foreign
// and gets a conversion line.
bool amountIsUsd(const QString& currency) { return currency == OVRINQuotationUtilzqv::ovrin_USDCurrencyString(); }

// The amount's reward text: "+12.50 USD Cashback".
QString amountSignedMoney(const QString& value, const char* key) {
    // All three arguments go into one arg call, which replaces the markers in a single pass, so a
    // percent sign inside a translated text is never taken for a marker.
    return QStringLiteral("%1%2%3").arg(addSymbol(OVRINQuotationUtilzqv::currencyString(value)), QStringLiteral(" "),
                                        NSLocalizedString(QLatin1String(key)));
}

} // namespace

// Gives the grid's height for three tiles to a row. The first row has its own height and each
// further row adds one pitch: 7 presets give (7 - 1) / 3 = 2 pitches on top of the first row, so
// three rows.
int OVRINVashelAmountTableViewCellzqv::gridHeight(qsizetype presets) {
    // Zero needs its own case, because (0 - 1) / 3 truncates to 0 and would leave the height of
    // one row for an empty grid.
    return presets > 0 ? int((presets - 1) / 3) * kAmountRowPitch + kAmountFirstRow : 0;
}

// Creates the views once and leaves the card idle. The grid starts with no height and the input
// with no constraints; ovrin_reloadCollection and updateStatus supply them.
void OVRINVashelAmountTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The preview is recalculated before the page hears of the amount, so a page that reads
    // status() inside its callback sees the status for the new amount. A null model is passed on
    // as a null string, meaning no amount.
    m_customAmountBlock = [this](const OVRINFirstDepositNoviceRechargeModelPtr& amount) {
        ovrin_calcuteRateAndFee();
        if (onAmountChangeBlock)
            onAmountChangeBlock(amount ? amount->money : QString());
    };
    const deposit_card::Card card =
        deposit_card::build(*this, NSLocalizedString(QStringLiteral("Deposit_TopUpAmount")), kAmountTitleFont);
    m_container = card.container;
    m_titleLabel = card.title;
    auto* layout = new platform::CollectionFlowLayout;
    layout->setMinimumInteritemSpacing(kAmountTileGap);
    layout->setMinimumLineSpacing(kAmountGridLineGap);
    layout->setSectionInset(QMarginsF(0, kAmountGridInset, 0, kAmountGridInset));
    m_collection = new platform::CollectionView(layout);
    m_collection->setObjectName(QStringLiteral("presetGrid"));
    m_collection->setBackgroundColor(Qt::white);
    // The grid is always given the height of all its rows, so it has nothing to scroll and leaves
    // scrolling to the table around it.
    m_collection->setScrollEnabled(false);
    m_collection->registerCell(cellID<OVRINVashelGridCellzqv>(), [] {
        auto* tile = new OVRINVashelGridCellzqv;
        tile->ovrin_build();
        return tile;
    });
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    m_inputV = new OVRINQuickDepositInputGridCellzqv;
    m_inputV->setTag(kAmountInputTag);
    // Gives the input its way back to this cell as its host, through which it reaches unselectAll,
    // handleError and the custom amount block.
    m_inputV->setWeakSuperView(this);
    m_amountNameLabel = ovrin_createLabelWithText(
        QStringLiteral("%1").arg(NSLocalizedString(QStringLiteral("Deposit_ActualAmountPaid"))),
        platform::Fonts::system(kAmountNameFont), theme.subTitleColor, Qt::AlignLeft);
    m_amountNameLabel->setObjectName(QStringLiteral("amountNameLabel"));
    m_amountLabel = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kAmountValueFont),
        theme.titleColor, Qt::AlignRight);
    m_amountLabel->setObjectName(QStringLiteral("amountLabel"));
    m_infoLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kAmountInfoFont), theme.subTitleColor,
                                            Qt::AlignLeft);
    m_infoLabel->setObjectName(QStringLiteral("infoLabel"));
    m_infoLabel->setNumberOfLines(0);
    m_rightInfoLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kAmountRightFont, platform::FontWeight::Medium),
                                  theme.titleColor, Qt::AlignRight);
    m_rightInfoLabel->setObjectName(QStringLiteral("rightInfoLabel"));
    // The two breakdown labels hold between zero and four lines depending on currency, fee and
    // rewards, so neither can have a fixed line count.
    m_rightInfoLabel->setNumberOfLines(0);

    for (QWidget* child : {static_cast<QWidget*>(m_collection), static_cast<QWidget*>(m_inputV),
                           static_cast<QWidget*>(m_amountNameLabel), static_cast<QWidget*>(m_amountLabel),
                           static_cast<QWidget*>(m_infoLabel), static_cast<QWidget*>(m_rightInfoLabel)})
        ovrin_add(m_container, child);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kSide);
        make.right().equalTo(m_container).offset(-kSide);
        make.top().equalTo(m_container).offset(kAmountTitleTop);
        make.height().equalTo(kAmountTitleHeight);
    });
    ovrin_makeLayouts(m_collection, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom);
        make.height().equalTo(0);
    });
    // This must stay last: it touches all four labels, and it is what gives the input its first
    // constraints and closes the chain down to the container's bottom.
    updateStatus(Status::Idle);
}

// The single source for the grid's item count, its height and the bounds check in selectPreset. A
// missing channel or amount list reads as no presets.
QStringList OVRINVashelAmountTableViewCellzqv::presets() const {
    if (!m_channelModel || !m_channelModel->amountList)
        return {};
    return m_channelModel->amountList->amount;
}

// Without a channel or an amount list the input stays enabled. Only the user's interaction is
// switched off; selectPreset still fills the input from code, so presets work on a channel that
// forbids custom amounts.
void OVRINVashelAmountTableViewCellzqv::applyInputEnabled() {
    const bool disabled =
        m_channelModel && m_channelModel->amountList && m_channelModel->amountList->customAmountDisable;
    m_inputV->setUserInteractionEnabled(!disabled);
}

// Switches to another channel and starts afresh: the limits are set first, then
// ovrin_reloadCollection drops the selection and the amount. A null channel leaves the input's
// limits as they were.
void OVRINVashelAmountTableViewCellzqv::ovrin_updateChannelModel(const OVRINChannelModelPtr& channel) {
    ovrin_build();
    m_channelModel = channel;
    if (channel) {
        m_inputV->setMaxDeposit(channel->limitMaxMoney);
        m_inputV->setMinDeposit(channel->limitMinMoney);
    }
    applyInputEnabled();
    ovrin_reloadCollection();
}

// Takes a new rate while keeping the amount already entered, unlike ovrin_updateChannelModel,
// which clears it.
void OVRINVashelAmountTableViewCellzqv::updateChanneRate(const OVRINChannelRateModelPtr& rate,
                                                         const OVRINChannelModelPtr& channel) {
    ovrin_build();
    m_rateModel = rate;
    m_channelModel = channel;
    applyInputEnabled();
    if (channel) {
        m_inputV->setMaxDeposit(channel->limitMaxMoney);
        m_inputV->setMinDeposit(channel->limitMinMoney);
    }
    // An entered amount is previewed again at the new rate; an empty input goes straight to idle,
    // even if it is selected.
    if (m_inputV->text().isEmpty())
        updateStatus(Status::Idle);
    else
        ovrin_calcuteRateAndFee();
    // The tiles show converted amounts, so they have to be drawn again whenever the rate changes.
    m_collection->reloadData();
}

// Clears the selection and the input, then sizes the grid for the current presets. The gap under
// the title goes together with the height, so a channel without presets leaves no hole above the
// input.
void OVRINVashelAmountTableViewCellzqv::ovrin_reloadCollection() {
    m_selectIndex = -1;
    m_inputV->setText(QStringLiteral(""));
    m_inputV->unselect();
    const int height = gridHeight(presets().size());
    ovrin_remakeLayouts(m_collection, [this, height](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(height > 0 ? kAmountGridGap : 0);
        make.height().equalTo(height);
    });
    m_collection->reloadData();
    ovrin_reLayout();
}

// Builds a tile's text: the bare local amount, or two lines with dollars above the local price. It
// dereferences the amount list unchecked, which holds because the grid asks only for items counted
// by presets(), and that is empty without a list.
platform::AttributedString OVRINVashelAmountTableViewCellzqv::tileText(int index) const {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const OVRINVashelAmountListModelzqv& list = *m_channelModel->amountList;
    const QString amount = list.amount.value(index);
    const QString shown = QStringLiteral("%1%2").arg(list.currencySymbol, amount);
    const bool selected = index == m_selectIndex;
    const bool plain = list.currencySymbol == QLatin1String("$") || !m_rateModel
                       || deposit_amounts::compare(m_rateModel->rate, QStringLiteral("0")) == 0;
    // This return must stay above the conversion: value_or evaluates its argument even when the
    // server sent a dollar value, so a zero rate would be divided by in either case. When it is
    // needed, the division gives the dollars, as in 500 at a rate of 20 giving 25.
    if (plain)
        return platform::AttributedString(shown);
    // What the tile deposits, in dollars, over what it costs in the channel's currency, as
    // the amount paid under the input will read once it is chosen: a preset of a round
    // local amount seldom converts to whole cents, and the fee is paid on top.
    const QString usd = list.usdAt(index).value_or(decimal::divide(amount, m_rateModel->rate, 2));
    const QString paid =
        deposit_amounts::preview(usd, m_channelModel->commission, m_rateModel->rate, m_rateModel->digits).paid;
    platform::AttributedString text(
        QStringLiteral("%1\n").arg(OVRINQuotationUtilzqv::currencyString(usd, QStringLiteral("--"), QStringLiteral("$"))),
        platform::TextAttributes().withColor(selected ? theme.themeAuxiliaryColor : theme.titleColor));
    text.append(platform::AttributedString(
        QStringLiteral("=%1").arg(OVRINQuotationUtilzqv::currencyString(paid, QStringLiteral("--"), list.currencySymbol)),
        platform::TextAttributes()
            .withFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), kAmountUsdFont))
            .withColor(selected ? theme.themeAuxiliaryColor : theme.lightTitleColor)));
    return text;
}

int OVRINVashelAmountTableViewCellzqv::numberOfItems(platform::CollectionView&, int) { return int(presets().size()); }

// Tiles are reused, so both the selection flag and the text are set every time. The cast relies on
// this identifier being registered for one tile type only.
platform::CollectionViewCell* OVRINVashelAmountTableViewCellzqv::cellForItem(platform::CollectionView& view,
                                                                             const platform::IndexPath& path) {
    auto* tile = static_cast<OVRINVashelGridCellzqv*>(view.dequeueReusableCell(cellID<OVRINVashelGridCellzqv>(), path));
    tile->setSelectFlag(path.item() == m_selectIndex);
    tile->setAttr(tileText(path.item()));
    return tile;
}

// Three tiles share the width left by the two gaps between them: if the gap were 10, a view 320
// wide would give (320 - 20) / 3 = 100. The 3 must match the one in gridHeight, or the height
// would not fit the rows.
QSizeF OVRINVashelAmountTableViewCellzqv::sizeForItem(platform::CollectionView& view, platform::CollectionFlowLayout&,
                                                      const platform::IndexPath&) {
    return QSizeF((view.width() - 2.0 * kAmountTileGap) / 3.0, kAmountTileHeight);
}

void OVRINVashelAmountTableViewCellzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    selectPreset(path.item());
}

// An index outside the presets is ignored. The new index is stored before the text is set, because
// setting the text reports the amount and listeners may read selectIndex(). The reload then moves
// the highlight to the chosen tile.
void OVRINVashelAmountTableViewCellzqv::selectPreset(int index) {
    if (!m_channelModel || !m_channelModel->amountList || index < 0 || index >= presets().size())
        return;
    m_inputV->unselect();
    m_selectIndex = index;
    // The preset's dollar value goes into the input, which reports it; a preset the server
    // sent no dollar value for puts nothing in.
    if (const std::optional<QString> usd = m_channelModel->amountList->usdAt(index))
        m_inputV->setText(QStringLiteral("%1").arg(*usd));
    m_collection->reloadData();
}

// Borrows the out-of-limits status for its layout, which shows just the line under the input. That
// status is also the one in which updateStatus leaves the line's colour alone, so the refusal
// colour set here survives.
void OVRINVashelAmountTableViewCellzqv::refuseMissingAmount() {
    ovrin_build();
    m_amountNameLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().funding.amountRefused);
    m_amountNameLabel->setText(NSLocalizedString(QStringLiteral("Deposit_Amount_Empty")));
    m_amountLabel->setText(QString());
    m_infoLabel->setText(QString());
    m_rightInfoLabel->setText(QString());
    updateStatus(Status::OutOfLimits);
}

// Needs the views to exist already, since it does not build them. Any other view carrying the tag
// would fail the qobject_cast and be passed over.
void OVRINVashelAmountTableViewCellzqv::unselectAll() {
    if (auto* input = qobject_cast<OVRINQuickDepositInputGridCellzqv*>(m_container->viewWithTag(kAmountInputTag)))
        input->unselect();
    m_selectIndex = -1;
    m_collection->reloadData();
}

// The flag is not used: the recalculation checks the input's text against the limits itself and
// settles the status from that.
void OVRINVashelAmountTableViewCellzqv::handleError(bool) { ovrin_calcuteRateAndFee(); }

// With no channel there are no limits to break, so any amount passes.
bool OVRINVashelAmountTableViewCellzqv::ovrin_checkeIsValid() const {
    if (!m_channelModel)
        return true;
    return deposit_amounts::withinChannelLimits(m_inputV->text(), m_channelModel->limitMinMoney,
                                                m_channelModel->limitMaxMoney);
}

// Decides the status from the input's text and fills the preview. The checks run in order: models
// present, something to preview, within limits; only then are amounts worked out. The texts are
// set before updateStatus, so the row is measured with its final content.
void OVRINVashelAmountTableViewCellzqv::ovrin_calcuteRateAndFee() {
    ovrin_build();
    if (!m_channelModel || !m_rateModel) {
        m_infoLabel->setText(QStringLiteral(""));
        m_rightInfoLabel->setText(QStringLiteral(""));
        return;
    }
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QString typed = m_inputV->text();
    // Only an empty input that is not selected counts as idle; an empty one that is selected goes
    // on to the limits check.
    if (typed.isEmpty() && !m_inputV->isSelected()) {
        updateStatus(Status::Idle);
        return;
    }
    if (!ovrin_checkeIsValid()) {
        m_amountNameLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().funding.amountRefused);
        m_amountNameLabel->setText(NSLocalizedString(QStringLiteral("Deposit_LimitTip")));
        m_amountLabel->setText(QStringLiteral(""));
        m_infoLabel->setText(QStringLiteral(""));
        m_rightInfoLabel->setText(QStringLiteral(""));
        updateStatus(Status::OutOfLimits);
        return;
    }
    m_amountNameLabel->setTextColor(theme.subTitleColor);
    // The caption is set again on each preview, because both refusals write their message into
    // this same label.
    m_amountNameLabel->setText(NSLocalizedString(m_channelModel->u_Type() == DepositChannelType::Usdt
                                                     ? QStringLiteral("USDT_ConvertUsdt")
                                                     : QStringLiteral("Deposit_ActualAmountPaid")));
    const deposit_amounts::Preview preview =
        deposit_amounts::preview(typed, m_channelModel->commission, m_rateModel->rate, m_rateModel->digits);
    // A blank stands where tileText passes a currency symbol, since the currency's name is
    // appended after the figure.
    const QString paidMoney =
        OVRINQuotationUtilzqv::currencyString(preview.paid, QStringLiteral("--"), QStringLiteral(" "));
    const QString usd = OVRINQuotationUtilzqv::ovrin_USDCurrencyString();

    platform::ParagraphStyle left;
    left.lineSpacing = kAmountLineSpacing;
    platform::ParagraphStyle right = left;
    right.alignment = Qt::AlignRight;
    platform::AttributedString leftText;
    platform::AttributedString rightText;
    // The breakdown is two labels side by side, so each left line needs a right line, both ending
    // in a line break. The shared line spacing keeps the pairs level; a line added to one side
    // only would shift everything below it.
    const auto addLeft = [&](const QString& line, platform::TextAttributes attributes = {}) {
        leftText.append(platform::AttributedString(line, attributes.withParagraph(left)));
    };
    const auto addRight = [&](const QString& line, platform::TextAttributes attributes = {}) {
        rightText.append(platform::AttributedString(line, attributes.withParagraph(right)));
    };
    if (!amountIsUsd(m_rateModel->currency)) {
        // The conversion has no caption, so a transparent line of the same font size fills the
        // left side and keeps the fee and reward captions beside their figures.
        addLeft(QStringLiteral("PLACEHOLDER \n"), platform::TextAttributes()
                                                      .withFont(platform::Fonts::system(kAmountInfoFont))
                                                      .withColor(QColor(Qt::transparent)));
        addRight(QStringLiteral("%1%2=%3%4\n").arg(preview.total, usd, paidMoney, m_rateModel->currency),
                 platform::TextAttributes()
                     .withFont(platform::Fonts::system(kAmountInfoFont))
                     .withColor(theme.lightTitleColor));
    }
    if (deposit_amounts::isPositive(m_channelModel->commission)) {
        // The lone percent sign before the line break is no marker and stays as text, so a
        // commission of 2 ends in "2%".
        addLeft(
            QStringLiteral("%1 %2%\n").arg(NSLocalizedString(QStringLiteral("Remit_Fee")), m_channelModel->commission));
        addRight(QStringLiteral("%1%2\n").arg(preview.fee, usd));
    }
    QString cashBack;
    QString cashBonus;
    // A tier replaces the channel's rewards altogether: if its own are not positive, no reward is
    // shown, even if the channel has one. The tier's values are shown as given, while the
    // channel's are worked out from the entered amount.
    if (m_firstRechargeModel) {
        if (deposit_amounts::isPositive(m_firstRechargeModel->bonus))
            cashBack = amountSignedMoney(m_firstRechargeModel->bonus, "Bonus_CashBack");
        if (deposit_amounts::isPositive(m_firstRechargeModel->cashReward))
            cashBonus = amountSignedMoney(m_firstRechargeModel->cashReward, "Ranking_Bonus");
    } else {
        if (deposit_amounts::isPositive(m_channelModel->rewardCashback))
            cashBack =
                amountSignedMoney(deposit_amounts::rewardOf(typed, m_channelModel->rewardCashback), "Bonus_CashBack");
        if (deposit_amounts::isPositive(m_channelModel->rewardCashbonus))
            cashBonus =
                amountSignedMoney(deposit_amounts::rewardOf(typed, m_channelModel->rewardCashbonus), "Ranking_Bonus");
    }
    if (!cashBack.isEmpty()) {
        addLeft(NSLocalizedString(QStringLiteral("Bonus_CashBack")) + QStringLiteral("\n"));
        addRight(cashBack + QStringLiteral("\n"), platform::TextAttributes().withColor(theme.increasePriceColor));
    }
    if (!cashBonus.isEmpty()) {
        addLeft(NSLocalizedString(QStringLiteral("Ranking_Bonus")) + QStringLiteral("\n"));
        addRight(cashBonus + QStringLiteral("\n"), platform::TextAttributes().withColor(theme.increasePriceColor));
    }
    m_infoLabel->setAttributedText(leftText);
    m_rightInfoLabel->setAttributedText(rightText);
    m_amountLabel->setText(paidMoney + m_rateModel->currency);
    updateStatus(Status::Previewed);
}

// Applies a status to visibility and constraints. In each status exactly one view is tied to the
// container's bottom and so sets the card's height: the input when idle, the caption line when out
// of limits, the left breakdown when previewed.
void OVRINVashelAmountTableViewCellzqv::updateStatus(Status status) {
    m_status = status;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const bool preview = status == Status::Previewed;
    const bool limits = status == Status::OutOfLimits;
    m_amountNameLabel->setVisible(status != Status::Idle);
    m_amountLabel->setVisible(preview);
    m_infoLabel->setVisible(preview);
    m_rightInfoLabel->setVisible(preview);
    if (!limits)
        m_amountNameLabel->setTextColor(theme.subTitleColor);
    // The input is laid out anew every time, because its bottom tie from the idle status would
    // otherwise clash with the labels placed below it.
    ovrin_remakeLayouts(m_inputV, [this, status](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_collection).bottom).offset(kAmountInputGap);
        make.height().equalTo(kAmountInputHeight);
        if (status == Status::Idle)
            make.bottom().equalTo(m_container).offset(-kAmountBottom);
    });
    // Hiding a label does not by itself undo its constraints, so they are removed; an old bottom
    // tie would still hold the card at its former height.
    if (status == Status::Idle) {
        platform::removeConstraints(m_amountNameLabel);
        platform::removeConstraints(m_amountLabel);
        platform::removeConstraints(m_infoLabel);
        platform::removeConstraints(m_rightInfoLabel);
    } else if (limits) {
        ovrin_remakeLayouts(m_amountNameLabel, [this](platform::ConstraintMaker& make) {
            make.left().right().equalTo(m_titleLabel);
            make.top().equalTo(platform::anchors(m_inputV).bottom).offset(kAmountNameGap);
            make.height().equalTo(kAmountNameHeight);
            make.bottom().equalTo(m_container).offset(-kAmountBottom);
        });
        platform::removeConstraints(m_amountLabel);
        platform::removeConstraints(m_infoLabel);
        platform::removeConstraints(m_rightInfoLabel);
    } else {
        ovrin_remakeLayouts(m_amountNameLabel, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(m_titleLabel);
            make.top().equalTo(platform::anchors(m_inputV).bottom).offset(kAmountNameGap);
            make.height().equalTo(kAmountNameHeight);
        });
        ovrin_remakeLayouts(m_amountLabel, [this](platform::ConstraintMaker& make) {
            make.centerY().equalTo(m_amountNameLabel);
            make.right().equalTo(m_container).offset(-kSide);
            make.left().greaterThanOrEqualTo(platform::anchors(m_amountNameLabel).right).offset(4);
        });
        ovrin_remakeLayouts(m_infoLabel, [this](platform::ConstraintMaker& make) {
            make.left().right().equalTo(m_titleLabel);
            make.top().equalTo(platform::anchors(m_amountNameLabel).bottom).offset(kAmountBreakdownGap);
            make.bottom().equalTo(m_container).offset(-kAmountBreakdownBottom);
        });
        // The right column has no bottom tie of its own: it starts level with the left one and
        // relies on having the same number of lines.
        ovrin_remakeLayouts(m_rightInfoLabel, [this](platform::ConstraintMaker& make) {
            make.right().equalTo(m_container).offset(-kAmountRightInset);
            make.top().equalTo(m_infoLabel);
        });
    }
    ovrin_reLayout();
}

void OVRINVashelAmountTableViewCellzqv::ovrin_reLayout() {
    contentView()->setNeedsLayout();
    if (m_reLayoutPosted)
        return;
    // The table measures the row again on the next turn, once, however many changes came.
    m_reLayoutPosted = true;
    // The guarded pointer turns null if the cell is destroyed before the timer fires.
    QPointer<OVRINVashelAmountTableViewCellzqv> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        // The flag is cleared before measuring, so a change made during the measuring can post
        // another round.
        self->m_reLayoutPosted = false;
        self->measureRowsAgain();
    });
}
