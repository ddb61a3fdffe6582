/*
 * Shows one published order as a row of fixed layout, with its genius on top and the order below,
 * and keeps its profit live. GeniusLiveOrder holds the order and calls showProfit on a change;
 * setModel gives it the order, builds the views, fills the texts and calls showProfit once.
 * m_isFollowed turns the row into one of the user's own copies, where the Copy button is hidden
 * and a closed tag may take its place. The tag is decided in setModel, so setIsFollowed has to be
 * called first. Taps leave through followBlock and detailBlock.
 */
#include "genius/screens/cells/OVRINHomeGeniusFollowTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {
namespace style = genius_style;
}

OVRINHomeGeniusFollowTableViewCellzqv::OVRINHomeGeniusFollowTableViewCellzqv(Style style,
                                                                             const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {
    // The kind of change is ignored: the row has no current price, so the profit is the only thing
    // a change can alter.
    m_live = new GeniusLiveOrder(GeniusLiveOrder::Closed::Ignore, [this](GeniusLiveOrder::Change) { showProfit(); }, this);
}

void OVRINHomeGeniusFollowTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    // Shared by the tap handlers below. It turns null with the cell, so a handler that outlives
    // the row does nothing.
    QPointer<OVRINHomeGeniusFollowTableViewCellzqv> self(this);

    auto* band = new platform::View;
    band->setBackgroundColor(theme.lightBackgroundColor);
    ovrin_add(content, band);
    // The band is at the top here, while the two cards have it at the bottom. Nothing below hangs
    // from it: the avatar is placed from the content's top, 23 down, which leaves 15 under a band
    // of 8.
    ovrin_makeLayouts(band, [content](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(content);
        make.height().equalTo(style::kBand);
    });

    m_avatar = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatar->setObjectName(QStringLiteral("avatar"));
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Seen behind the picture wherever the image is transparent.
    m_avatar->setBackgroundColor(theme.darkBackgroundColor);
    // Half the side, 30 / 2 = 15, for a round picture.
    m_avatar->setCornerRadius(style::kRowAvatar / 2);
    m_avatar->setClipsToBounds(true);
    ovrin_add(content, m_avatar);
    ovrin_makeLayouts(m_avatar, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kRowAvatarLeft);
        make.top().equalTo(content).offset(style::kRowAvatarTop);
        make.size().equalTo(QSize(int(style::kRowAvatar), int(style::kRowAvatar)));
    });

    m_nickname = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kRowNameFont, platform::FontWeight::Medium), theme.titleColor,
        Qt::AlignLeft | Qt::AlignVCenter);
    m_nickname->setObjectName(QStringLiteral("nickname"));
    // The nickname is the part of the top line that gives way: it is squeezed before the recent
    // profit and the followers, which get compressionHigh.
    compressionLow(m_nickname);
    ovrin_add(content, m_nickname);
    ovrin_makeLayouts(m_nickname, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatar).right).offset(style::kRowNameGap);
        make.centerY().equalTo(m_avatar);
    });
    // The casts give both pointers one type, which the braced list needs. Picture and name share
    // one handler, so either opens the details.
    for (QWidget* tappable : {static_cast<QWidget*>(m_avatar), static_cast<QWidget*>(m_nickname)})
        ::addAction(tappable, [self] {
            if (self)
                self->infoTapAction();
        });

    const QFont small = platform::Fonts::system(style::kRowSmallFont, platform::FontWeight::Medium);
    // A button is used for its image and title side by side; no action is attached to it here.
    m_followers = new platform::Button;
    m_followers->setObjectName(QStringLiteral("followers"));
    m_followers->setImage(platform::Images::named(QLatin1String(style::kFollowersImage)));
    m_followers->setFont(small);
    m_followers->setTitleColor(theme.titleColor);
    m_followers->setImagePosition(platform::Button::ImagePosition::Left, style::kRowFollowerSpacing);
    compressionHigh(m_followers);
    ovrin_add(content, m_followers);
    ovrin_makeLayouts(m_followers, [this, content](platform::ConstraintMaker& make) {
        // The top line is laid out from the right edge inwards: followers, bar, recent profit. A
        // wider follower count therefore pushes the other two to the left.
        make.right().equalTo(content).offset(-style::kRowSideInset);
        make.centerY().equalTo(m_avatar);
    });

    m_bar = new platform::View;
    m_bar->setBackgroundColor(theme.titleColor);
    ovrin_add(content, m_bar);
    ovrin_makeLayouts(m_bar, [this](platform::ConstraintMaker& make) {
        // The same gap of 8 is used on both sides of the bar, so it stays midway between its
        // neighbours.
        make.right().equalTo(platform::anchors(m_followers).left).offset(-style::kRowBarGap);
        make.centerY().equalTo(m_avatar);
        make.width().equalTo(style::kRowBarWidth);
        make.height().equalTo(style::kRowBarHeight);
    });

    m_recentProfit = ovrin_createLabelWithText(QString(), small, theme.titleColor, Qt::AlignRight | Qt::AlignVCenter);
    m_recentProfit->setObjectName(QStringLiteral("recentProfit"));
    compressionHigh(m_recentProfit);
    ovrin_add(content, m_recentProfit);
    ovrin_makeLayouts(m_recentProfit, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_bar).left).offset(-style::kRowBarGap);
        make.centerY().equalTo(m_avatar);
        // Links the left and right halves of the top line. As a minimum it lets the space between
        // them grow, but a long nickname is cut short 8 before the recent profit.
        make.left().greaterThanOrEqualTo(platform::anchors(m_nickname).right).offset(style::kRowBarGap);
    });

    m_line = new platform::View;
    m_line->setBackgroundColor(style::kRowLineColor);
    ovrin_add(content, m_line);
    ovrin_makeLayouts(m_line, [this, content, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kInset);
        make.right().equalTo(content).offset(-style::kInset);
        // Starts the lower half. The symbol hangs from this line and the prices from the symbol,
        // so moving the avatar moves all of them.
        make.top().equalTo(platform::anchors(m_avatar).bottom).offset(style::kRowLineTop);
        // The thickness comes from the theme, so the sum of the heights in the row depends on it.
        make.height().equalTo(theme.separatorHeight);
    });

    m_symbol = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(style::kRowSymbolFont, platform::FontWeight::Semibold), theme.titleColor,
        Qt::AlignLeft | Qt::AlignVCenter);
    m_symbol->setObjectName(QStringLiteral("symbolAndLots"));
    // One label holds symbol and volume, and it is the one that shrinks when the line is full; tag
    // and profit keep their width.
    compressionLow(m_symbol);
    ovrin_add(content, m_symbol);
    ovrin_makeLayouts(m_symbol, [this, content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kRowSideInset);
        make.top().equalTo(platform::anchors(m_line).bottom).offset(style::kRowSymbolTop);
        make.height().equalTo(style::kRowSymbolHeight);
    });

    m_type = OVRINLabelzqv::typeStyle();
    m_type->setObjectName(QStringLiteral("sideTag"));
    compressionHigh(m_type);
    ovrin_add(content, m_type);
    ovrin_makeLayouts(m_type, [this](platform::ConstraintMaker& make) {
        // The tag follows the end of the symbol text, so its place changes with the length of that
        // text.
        make.left().equalTo(platform::anchors(m_symbol).right).offset(style::kRowTagGap);
        make.centerY().equalTo(m_symbol);
    });

    m_profit = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QLatin1String(style::kNumberBold), style::kRowProfitFont),
        theme.titleColor, Qt::AlignCenter);
    m_profit->setObjectName(QStringLiteral("profit"));
    compressionHigh(m_profit);
    ovrin_add(content, m_profit);
    ovrin_makeLayouts(m_profit, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kRowSideInset);
        make.centerY().equalTo(m_symbol);
        // Keeps at least 10 between tag and profit. With the profit fixed to the right edge, a
        // long amount takes its room from the symbol label.
        make.left().greaterThanOrEqualTo(platform::anchors(m_type).right).offset(style::kRowTagGap);
    });

    const QFont detail = platform::Fonts::system(style::kRowSmallFont);
    m_openPrice = ovrin_createLabelWithText(QString(), detail, theme.subTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_openPrice->setObjectName(QStringLiteral("openPrice"));
    ovrin_add(content, m_openPrice);
    ovrin_makeLayouts(m_openPrice, [this](platform::ConstraintMaker& make) {
        // Price and time take their left edge from the symbol, so the three lines stay aligned if
        // its inset changes.
        make.left().equalTo(m_symbol);
        make.top().equalTo(platform::anchors(m_symbol).bottom).offset(style::kRowPriceTop);
        make.height().equalTo(style::kRowPriceHeight);
    });
    m_openTime = ovrin_createLabelWithText(QString(), detail, theme.subTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_openTime->setObjectName(QStringLiteral("openTime"));
    ovrin_add(content, m_openTime);
    ovrin_makeLayouts(m_openTime, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_symbol);
        make.top().equalTo(platform::anchors(m_openPrice).bottom).offset(style::kRowTimeTop);
        make.height().equalTo(style::kRowPriceHeight);
    });

    m_copy = new platform::Button(NSLocalizedString(QStringLiteral("Transcation_Message_Follow")));
    m_copy->setObjectName(QStringLiteral("copyButton"));
    m_copy->setFont(platform::Fonts::system(style::kRowCopyFont, platform::FontWeight::Semibold));
    m_copy->setTitleColor(Qt::white);
    m_copy->setBackgroundColor(theme.titleColor);
    // 28 / 2 = 14 gives the button round ends.
    m_copy->setCornerRadius(style::kRowCopyHeight / 2);
    m_copy->setClipsToBounds(true);
    m_copy->addAction(platform::ControlEvent::TouchUpInside, [self] {
        // followBlock is read when the tap happens, so it can be set after the row is built, and
        // an empty one is skipped.
        if (self && self->followBlock)
            self->followBlock();
    });
    ovrin_add(content, m_copy);
    // Measured after title and font are set, since both decide the fitted width. It is taken once,
    // at build time, so a title changed later would not widen the button.
    const double copyWidth = m_copy->sizeThatFits(QSize()).width() + style::kRowCopyExtraWidth;
    ovrin_makeLayouts(m_copy, [this, content, copyWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kRowSideInset);
        // Hangs from the profit label, whose height depends on its font; a larger profit font
        // moves the button down.
        make.top().equalTo(platform::anchors(m_profit).bottom).offset(style::kRowCopyTop);
        make.width().equalTo(copyWidth);
        make.height().equalTo(style::kRowCopyHeight);
    });
    // In the user's copies, in the Copy button's place: that the copy is closed.
    m_closedTag = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Trade_Closed")), detail, theme.subTitleColor,
                                            Qt::AlignRight | Qt::AlignVCenter);
    m_closedTag->setObjectName(QStringLiteral("closedTag"));
    // Hidden from the start, so that nothing shows in this place before setModel has decided
    // between button and tag.
    m_closedTag->setHidden(true);
    ovrin_add(content, m_closedTag);
    ovrin_makeLayouts(m_closedTag, [this, content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kRowSideInset);
        // Centred on the button even while that is hidden, so the button's constraints must stay
        // in place for the user's copies too.
        make.centerY().equalTo(m_copy);
    });
}

void OVRINHomeGeniusFollowTableViewCellzqv::setModel(const OVRINGeniusFollowListModelPtr& model) {
    // Done before the null check, so a null model also reaches the live order: model data is gone
    // for showProfit, while the texts stay as they were.
    m_live->setOrder(model);
    if (!model)
        return;
    // The label and button pointers used below are null until ovrin_onInitViews has run.
    ovrin_build();
    const OVRINGeniusFollowListModelzqv& order = *model;
    // Two reasons hide the button: the order is the user's own, or the row stands for a copy
    // already made. It is set in both directions because rows are reused.
    m_copy->setHidden(genius_texts::isOwnOrder(order) || m_isFollowed);
    // An order the genius has closed can no longer be copied.
    m_copy->setEnabled(!order.alreadyCloseAll);
    m_nickname->setText(order.nickname);
    genius_texts::loadAvatar(m_avatar, order.profilePhoto);
    m_recentProfit->setText(genius_texts::recentProfit(order));
    // Symbol and volume pass through a single arg() call, for example "EURUSD" and "0.10" give
    // "EURUSD 0.10".
    m_symbol->setText(QStringLiteral("%1 %2").arg(order.symbol, order.volume()));
    genius_texts::styleSideTag(m_type, order.isBuy());
    m_openPrice->setText(
        QStringLiteral("%1: %2").arg(NSLocalizedString(QStringLiteral("Position_OpenPrice")), order.openPrice));
    m_openTime->setText(QStringLiteral("%1: %2").arg(NSLocalizedString(QStringLiteral("Position_OpenTime")),
                                                     genius_texts::orderTime(order.openTime)));
    m_followers->setTitle(QString::number(order.followPeopleCount));
    // The tag needs both conditions. A copy that is still open shows neither button nor tag; a
    // closed order outside the copies keeps the button, but disabled.
    m_closedTag->setHidden(!(m_isFollowed && order.alreadyCloseAll));
    // Last, once the views exist; it overwrites the amount a reused row still shows from its
    // previous order.
    showProfit();
}

// Called both by setModel and on live changes. It reads the order from m_live, so setOrder must
// have run before it can draw the new one.
void OVRINHomeGeniusFollowTableViewCellzqv::showProfit() {
    const OVRINGeniusFollowListModelPtr& order = m_live->order();
    // A change may come before the views are built, when m_profit is still null; it is dropped,
    // and setModel draws the amount later.
    if (!order || !m_profit)
        return;
    // After the order is fully closed the floating profit no longer counts: with profit "3" and
    // totalCloseProfit "-2", the row shows the -2.
    const QString amount = order->alreadyCloseAll ? order->totalCloseProfit : order->profit;
    m_profit->setText(genius_texts::signedMoney(amount));
    // Set together with the text, because an amount that crosses zero needs another colour as well
    // as another sign.
    m_profit->setTextColor(OVRINQuotationUtilzqv::currencyColor(amount));
}

// Stores the mode for the next setModel, which works out button and tag from it. The value stays
// with the row when it is reused, until it is set again.
void OVRINHomeGeniusFollowTableViewCellzqv::setIsFollowed(bool isFollowed) {
    m_isFollowed = isFollowed;
    // Before the views are built m_copy is null and only the flag is kept. On a built row true
    // hides the button at once, while false leaves it as it is until setModel runs.
    if (isFollowed && m_copy)
        m_copy->setHidden(true);
}

// Reached from the picture and the name. The host decides what opens; without a detailBlock the
// tap has no effect.
void OVRINHomeGeniusFollowTableViewCellzqv::infoTapAction() {
    if (detailBlock)
        detailBlock();
}
