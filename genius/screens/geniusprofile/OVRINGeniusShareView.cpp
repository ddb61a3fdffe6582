/*
 * Draws a genius's figures and an invitation link as one card, ready to be shown as a snapshot.
 * The constructor stores both, setupViews creates the views and ties them together with
 * constraints, and only then is the card measured and given its frame. Nearly every block hangs
 * from the bottom of the one above, down to the invite strip, which is pinned to the card's lower
 * edge, so the content decides the height. signedRate, winRate and barRatio turn raw figures into
 * what the rows and the bar show. The card is filled once and has no update path here, so new
 * figures need a new card.
 */
#include "genius/screens/geniusprofile/OVRINGeniusShareView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+NEAQRCode.h"
#include "genius/screens/cells/GeniusOrderTexts.h"
#include "genius/screens/cells/GeniusStyle.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

// The Top values are distances from the view named in the constraint, not positions on the card.
// The avatar's 25, for example, counts from the logo's bottom, so the avatar starts at 13 + 34 +
// 25 = 72 and ends at 122.
constexpr double kShareInset = 15;
constexpr QSize kShareLogo(92, 34);
constexpr double kShareLogoRight = 14;
constexpr double kShareLogoTop = 13;
constexpr double kShareAvatar = 50;
constexpr double kShareAvatarRight = 35;
constexpr double kShareAvatarTop = 25;
constexpr double kShareNickTop = 45;
constexpr double kShareNickFont = 16;
constexpr double kShareBadge = 13;
constexpr double kShareBadgeTop = 8;
constexpr double kShareDaysGap = 3;
constexpr double kShareSmallFont = 12;
constexpr double kShareCountsTop = 12;
constexpr double kShareCountHeight = 36;
constexpr double kShareDividerTop = 18;
// Fixes the card's width: 285 plus an inset of 15 on each side makes 315. The counts and the win
// bar are worked out from kWidth and kBarSpan, so those have to be kept in step with this value.
constexpr double kShareDividerWidth = 285;
constexpr double kShareRowTop = 30;
constexpr double kShareRowHeight = 32;
constexpr double kShareRowTitleFont = 16;
constexpr double kShareRowValueFont = 28;
constexpr double kShareSecondDividerTop = 35;
constexpr double kShareWinFont = 13;
constexpr double kShareWinRateFont = 14;
constexpr double kShareBarTop = 10;
constexpr double kShareBarHeight = 5;
constexpr double kShareBarGap = 6;
constexpr double kShareStripTop = 28;
constexpr int kShareQr = 40;
constexpr double kShareQrRight = 20;
constexpr double kShareQrTop = 8;
constexpr double kShareQrBottom = 12;
constexpr double kShareTextFont = 14;
// Set once when the program's statics are initialised; the dividers do not follow a later change
// of colours.
inline const QColor kShareDividerColor = GeniusColours().shareDivider;

// Returns a line without size or parent; the caller adds it and gives it its constraints.
platform::View* shareDivider() {
    auto* line = new platform::View;
    line->setBackgroundColor(kShareDividerColor);
    return line;
}

// Styles the whole text in the small light font first and then restyles the part, in that order so
// the base style does not cover the highlight. The part must appear in the text exactly as passed,
// which is why callers build the text from the same string they hand in as the part.
platform::AttributedString shareStyled(const QString& text, const QString& part, const QFont& font, const QColor& colour) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::TextAttributes base;
    base.font = platform::Fonts::system(kShareWinFont);
    base.foregroundColor = theme.lightTitleColor;
    platform::AttributedString styled = toAttrMWith(text, base);
    platform::TextAttributes restyled;
    restyled.font = font;
    restyled.foregroundColor = colour;
    ovrin_changeWithText(styled, part, restyled);
    return styled;
}

} // namespace

OVRINGeniusShareView::OVRINGeniusShareView(const OVRINGeniusInfoModelPtr& model, const QString& inviteUrl, QWidget* parent)
    : platform::View(parent), m_model(model), m_inviteUrl(inviteUrl) {
    // The constraints must exist before the size can be measured; with no width or height
    // prescribed, the card takes the size its content asks for.
    setupViews();
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, std::nullopt, std::nullopt)));
}

// A null percent counts as zero and gives 0%. Only positive values get a sign added: 5.2 becomes
// +5.2%, while -3 keeps its own minus and becomes -3%. Text that is not a number converts to 0 and
// so gets no plus.
QString OVRINGeniusShareView::signedRate(const QString& lastProfitPercent) {
    QString rate = lastProfitPercent.isNull() ? QStringLiteral("0") : lastProfitPercent;
    if (rate.toDouble() > 0)
        rate = QLatin1Char('+') + rate;
    return rate + QLatin1Char('%');
}

// The share of winning trades from 0 to 1: 3 wins and 1 loss give 0.75. Without any trades the
// result is 0, which avoids dividing by zero.
float OVRINGeniusShareView::winRate(qint64 profitCount, qint64 lossCount) {
    const qint64 total = profitCount + lossCount;
    return total == 0 ? 0.0f : float(profitCount) / float(total);
}

// Differs from winRate only when there are no trades at all: winRate gives 0, but the bar is then
// split in the middle. 3 wins and 1 loss give 0.75 in both, and 0 wins with 4 losses give 0, a win
// bar without width.
double OVRINGeniusShareView::barRatio(qint64 profitCount, qint64 lossCount) {
    return profitCount == lossCount ? 0.5 : double(winRate(profitCount, lossCount));
}

void OVRINGeniusShareView::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Works on a copy, and a null model is replaced by a default one, so the code below reads its
    // fields without checking.
    const OVRINGeniusInfoModelzqv info = m_model ? *m_model : OVRINGeniusInfoModelzqv{};
    setBackgroundColor(theme.themeMainColor);

    auto* logo = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_login_logo_1")));
    logo->setContentMode(platform::ContentMode::ScaleAspectFit);
    ovrin_add(this, logo);
    ovrin_makeLayouts(logo, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kShareLogoRight);
        make.top().equalTo(this).offset(kShareLogoTop);
        make.size().equalTo(kShareLogo);
    });
    auto* avatar = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    avatar->setObjectName(QStringLiteral("avatar"));
    avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    avatar->setCornerRadius(kShareAvatar / 2);
    avatar->setClipsToBounds(true);
    genius_texts::loadAvatar(avatar, info.profilePhoto);
    ovrin_add(this, avatar);
    ovrin_makeLayouts(avatar, [this, logo](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kShareAvatarRight);
        make.top().equalTo(platform::anchors(logo).bottom).offset(kShareAvatarTop);
        make.size().equalTo(QSize(int(kShareAvatar), int(kShareAvatar)));
    });

    m_nickname = ovrin_createLabelWithText(info.nickname, platform::Fonts::system(kShareNickFont, platform::FontWeight::Semibold),
                                           theme.themeTextColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_nickname->setObjectName(QStringLiteral("nickname"));
    m_nickname->setNumberOfLines(1);
    ovrin_add(this, m_nickname);
    ovrin_makeLayouts(m_nickname, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kShareInset);
        make.right().equalTo(this).offset(-kShareInset);
        make.top().equalTo(this).offset(kShareNickTop);
    });
    auto* badge = new platform::ImageView(platform::Images::named(
        info.master ? QStringLiteral("ovrin_image_genius_status_highlighted_new") : QStringLiteral("ovrin_image_genius_status_normal_new")));
    badge->setObjectName(QStringLiteral("badge"));
    ovrin_add(this, badge);
    // The badge hangs from the nickname, and the days label and the counts hang from the badge, so
    // moving the nickname moves this whole block.
    ovrin_makeLayouts(badge, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_nickname);
        make.top().equalTo(platform::anchors(m_nickname).bottom).offset(kShareBadgeTop);
        make.size().equalTo(QSize(int(kShareBadge), int(kShareBadge)));
    });
    m_days = ovrin_createLabelWithText(
        genius_performance::fillFormat(QStringLiteral("Genius_Become_Genius_Days"), QString::number(info.masterDays)),
        platform::Fonts::system(kShareSmallFont), theme.subTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_days->setObjectName(QStringLiteral("days"));
    // Zero means no limit on lines: a long translation wraps before it reaches the avatar and
    // grows in height, which the divider below allows for.
    m_days->setNumberOfLines(0);
    ovrin_add(this, m_days);
    ovrin_makeLayouts(m_days, [this, badge, avatar](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(badge).right).offset(kShareDaysGap);
        make.centerY().equalTo(badge);
        make.right().lessThanOrEqualTo(platform::anchors(avatar).left).offset(-kShareInset);
    });

    // Three counts side by side, between the left edge and 15 points left of the avatar.
    const double countsWidth = kWidth - kShareAvatarRight - kShareAvatar - 2 * kShareInset;
    // Two gaps of 15 lie between the three counts. On a card 315 wide, countsWidth is 315 - 35 -
    // 50 - 30 = 200 and each count gets (200 - 30) / 3, about 56.7. They start at 15, 86.7 and
    // 158.3, and the last ends near 215, which is 15 left of the avatar's edge at 230.
    const double countWidth = (countsWidth - 2 * kShareInset) / 3;
    // Each text key serves twice, as the key of the localized title and as the object name of the
    // view.
    const std::pair<const char*, qint64> counts[] = {{"Home_Genius_Filter_Followers", info.followPeopleCount},
                                                     {"Genius_Fans_Number", info.fansCount},
                                                     {"Genius_Publish_Follow_Number", info.publishOrderCount}};
    QWidget* countsRow = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto* pair = OVRINTitleValueNewViewzqv::withDirection(
            1, NSLocalizedString(QLatin1String(counts[i].first)), platform::Fonts::system(kShareSmallFont), theme.lightTitleColor,
            Qt::AlignCenter, QString::number(counts[i].second),
            CommonKit::ovrin_numberFontWithFontName(QLatin1String(genius_style::kNumberMedium), kShareSmallFont),
            theme.lightTitleColor, Qt::AlignCenter);
        pair->setSpacing(4);
        pair->setObjectName(QLatin1String(counts[i].first));
        ovrin_add(this, pair);
        ovrin_makeLayouts(pair, [this, badge, i, countWidth](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(kShareInset + i * (countWidth + kShareInset));
            make.top().equalTo(platform::anchors(badge).bottom).offset(kShareCountsTop);
            make.size().equalTo(QSize(int(countWidth), int(kShareCountHeight)));
        });
        // The loop leaves the last count here. All three share top and height, so any of them can
        // stand for the row when the divider is placed.
        countsRow = pair;
    }

    auto* divider = shareDivider();
    ovrin_add(this, divider);
    // The three lower bounds put the divider 18 below whichever of counts, days label and avatar
    // reaches furthest down. The avatar alone, ending at 122, keeps it at 140 or lower; a days
    // text that wraps over many lines pushes it further.
    ovrin_makeLayouts(divider, [this, countsRow, avatar](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kShareInset);
        make.right().equalTo(this).offset(-kShareInset);
        make.width().equalTo(kShareDividerWidth);
        make.height().equalTo(0.5);
        make.top().greaterThanOrEqualTo(platform::anchors(countsRow).bottom).offset(kShareDividerTop);
        make.top().greaterThanOrEqualTo(platform::anchors(m_days).bottom).offset(kShareDividerTop);
        make.top().greaterThanOrEqualTo(platform::anchors(avatar).bottom).offset(kShareDividerTop);
    });

    // The localized title may end in a colon, plain or full width, which does not suit a row
    // title. The test looks at the end only, but the removal takes out every colon in the text.
    QString weekTitle = NSLocalizedString(QStringLiteral("Home_Genius_Profit_Week"));
    if (weekTitle.endsWith(QLatin1Char(':')) || weekTitle.endsWith(QChar(0xFF1A)))
        weekTitle.remove(QLatin1Char(':')).remove(QChar(0xFF1A));
    const QFont rowTitle = platform::Fonts::system(kShareRowTitleFont, platform::FontWeight::Semibold);
    const QFont rowValue = platform::Fonts::bold(kShareRowValueFont);
    // The colour is worked out from the raw percent, not from the text with its added plus and
    // percent sign.
    m_rateRow = OVRINTitleValueNewViewzqv::withDirection(0, weekTitle, rowTitle, theme.themeTextColor, Qt::AlignLeft,
                                                         signedRate(info.lastProfitPercent), rowValue,
                                                         OVRINQuotationUtilzqv::currencyColor(info.lastProfitPercent,
                                                                                              theme.increasePriceColor),
                                                         Qt::AlignRight);
    m_rateRow->setObjectName(QStringLiteral("rateRow"));
    m_profitRow = OVRINTitleValueNewViewzqv::withDirection(
        0, NSLocalizedString(QStringLiteral("Genius_Profit_Amount")), rowTitle, theme.themeTextColor, Qt::AlignLeft,
        OVRINQuotationUtilzqv::currencyString(info.totalProfit), rowValue,
        OVRINQuotationUtilzqv::currencyColor(info.totalProfit, theme.increasePriceColor), Qt::AlignRight);
    m_profitRow->setObjectName(QStringLiteral("profitRow"));
    // Each pass hangs its row from the one before. Counted from the divider's bottom, the rate row
    // covers 30 to 62 and the profit row 92 to 124, and the second divider follows 35 further
    // down, at 159. The order of the list is therefore the order on the card.
    QWidget* above = divider;
    for (OVRINTitleValueNewViewzqv* row : {m_rateRow.data(), m_profitRow.data()}) {
        ovrin_add(this, row);
        ovrin_makeLayouts(row, [this, above](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(kShareInset);
            make.right().equalTo(this).offset(-kShareInset);
            make.height().equalTo(kShareRowHeight);
            make.top().equalTo(platform::anchors(above).bottom).offset(kShareRowTop);
        });
        above = row;
    }
    auto* divider2 = shareDivider();
    ovrin_add(this, divider2);
    // Takes edges and height from the first divider, so both change together; only its top is its
    // own.
    ovrin_makeLayouts(divider2, [this, divider](platform::ConstraintMaker& make) {
        make.left().right().height().equalTo(divider);
        make.top().equalTo(platform::anchors(m_profitRow).bottom).offset(kShareSecondDividerTop);
    });

    // Uses winRate and not barRatio, so a genius without trades is given a rate of 0 here although
    // the bar below is split evenly.
    const QString rateText = genius_performance::percentText(double(winRate(info.profitCount, info.lossCount)));
    m_winRate = new platform::Label;
    m_winRate->setObjectName(QStringLiteral("winRate"));
    m_winRate->setAttributedText(shareStyled(NSLocalizedString(QStringLiteral("Genius_Win_Rate")) + QLatin1Char(' ') + rateText,
                                             rateText, platform::Fonts::system(kShareWinRateFont, platform::FontWeight::Semibold),
                                             theme.themeTextColor));
    ovrin_add(this, m_winRate);
    ovrin_makeLayouts(m_winRate, [this, divider2](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kShareInset);
        make.right().equalTo(this).offset(-kShareInset);
        make.top().equalTo(platform::anchors(divider2).bottom).offset(kShareInset);
    });
    const QFont countFont = platform::Fonts::system(kShareWinFont, platform::FontWeight::Semibold);
    // The same string goes into the text and in as the part to highlight, so the two cannot drift
    // apart.
    const QString wins = QString::number(info.profitCount);
    auto* winCount = new platform::Label;
    winCount->setAttributedText(shareStyled(NSLocalizedString(QStringLiteral("Genius_Profitable_Trades")) + QLatin1Char(' ') + wins,
                                            wins, countFont, theme.increasePriceColor));
    ovrin_add(this, winCount);
    ovrin_makeLayouts(winCount, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kShareInset);
        make.top().equalTo(platform::anchors(m_winRate).bottom).offset(kShareInset);
    });
    const QString losses = QString::number(info.lossCount);
    auto* lossCount = new platform::Label;
    lossCount->setAttributedText(shareStyled(NSLocalizedString(QStringLiteral("Genius_Losing_Trades")) + QLatin1Char(' ') + losses,
                                             losses, countFont, theme.themeTextColor));
    ovrin_add(this, lossCount);
    // Sits opposite the win count and is centred on it, so the bar needs to be placed below the
    // win count alone.
    ovrin_makeLayouts(lossCount, [this, winCount](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kShareInset);
        make.centerY().equalTo(winCount);
    });

    m_winBar = new platform::View;
    m_winBar->setObjectName(QStringLiteral("winBar"));
    m_winBar->setBackgroundColor(theme.increasePriceColor);
    ovrin_add(this, m_winBar);
    // Only the win bar gets a computed width, the ratio's share of kBarSpan. At 0.75 it takes
    // three quarters of that span, at 0 it has no width at all.
    const double ratio = barRatio(info.profitCount, info.lossCount);
    ovrin_makeLayouts(m_winBar, [this, winCount, ratio](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kShareInset);
        make.top().equalTo(platform::anchors(winCount).bottom).offset(kShareBarTop);
        make.height().equalTo(kShareBarHeight);
        make.width().equalTo(kBarSpan * ratio);
    });
    auto* lossBar = new platform::View;
    lossBar->setBackgroundColor(theme.lightTitleColor);
    ovrin_add(this, lossBar);
    // Fills what the win bar leaves: it starts 6 to the right of it and ends 15 from the card's
    // edge. With a win bar of no width it starts at 15 + 6 = 21. Top and height come from the win
    // bar, so the two cannot get out of line.
    ovrin_makeLayouts(lossBar, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_winBar).right).offset(kShareBarGap);
        make.right().equalTo(this).offset(-kShareInset);
        make.top().height().equalTo(m_winBar);
    });

    auto* strip = new platform::View;
    strip->setObjectName(QStringLiteral("inviteStrip"));
    strip->setBackgroundColor(theme.backgroundColor);
    ovrin_add(this, strip);
    // Being tied to both the win bar and the card's bottom, the strip closes the vertical chain;
    // without the bottom tie the fitting height would have nothing to follow. Its own height comes
    // from the code inside: 8 + 40 + 12 = 60.
    ovrin_makeLayouts(strip, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        make.top().equalTo(platform::anchors(m_winBar).bottom).offset(kShareStripTop);
    });
    m_qrCode = new platform::ImageView;
    m_qrCode->setObjectName(QStringLiteral("qrCode"));
    // The image arrives through a callback, possibly when the card has already been closed, so the
    // callback holds the image view weakly.
    QPointer<platform::ImageView> code = m_qrCode;
    gd_QRCodeImageWithQRCodeImageSize(kShareQr, theme.themeMainColor, theme.backgroundColor, QImage(), m_inviteUrl,
                                      [code](const QImage& image) {
                                          if (code)
                                              code->setImage(image);
                                      });
    ovrin_add(strip, m_qrCode);
    // The fixed size of 40 by 40 lets the card be measured correctly even if the code's image has
    // not arrived yet.
    ovrin_makeLayouts(m_qrCode, [strip](platform::ConstraintMaker& make) {
        make.right().equalTo(strip).offset(-kShareQrRight);
        make.top().equalTo(strip).offset(kShareQrTop);
        make.bottom().equalTo(strip).offset(-kShareQrBottom);
        make.size().equalTo(QSize(kShareQr, kShareQr));
    });
    auto* text = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Genius_Share_Text")),
                                           platform::Fonts::system(kShareTextFont, platform::FontWeight::Medium), theme.titleColor,
                                           Qt::AlignLeft | Qt::AlignVCenter);
    text->setObjectName(QStringLiteral("shareText"));
    text->setNumberOfLines(0);
    ovrin_add(strip, text);
    // The text wraps in the space left of the code and is centred on it. It is not tied to the
    // strip's top or bottom, so it does not add to the strip's height, and a longer translation
    // has to fit into the 60 points the code provides.
    ovrin_makeLayouts(text, [this, strip](platform::ConstraintMaker& make) {
        make.left().equalTo(strip).offset(kShareInset);
        make.right().equalTo(platform::anchors(m_qrCode).left).offset(-kShareInset);
        make.centerY().equalTo(m_qrCode);
    });
}
