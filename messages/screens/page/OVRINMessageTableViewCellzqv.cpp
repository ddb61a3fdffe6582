/*
 * Builds a card-shaped row that sums up one message category, and fills it from a model. The views
 * are created and tied together by constraints once, in the view set-up, so setting a model
 * afterwards changes just texts, images and hidden flags. Two static helpers turn the model into
 * the time and preview strings without touching a view. The second class runs the same set-up,
 * then replaces the layout of icon and title and hides the preview. The setters use the view
 * pointers directly, so the set-up has to run before a model is set.
 */
#include "messages/screens/page/OVRINMessageTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/warnings/OVRINQuotationWarningMessageModelzqv.h"
#include "messages/screens/page/MessageMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace m_type_row = message_metrics::type_row;

void OVRINMessageTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(contentView(), theme.lightBackgroundColor);
    setOvrin_background(this, theme.lightBackgroundColor);

    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("typeCard"));
    setOvrin_background(m_container, theme.backgroundColor);
    // The inset comes off twice so that the card keeps the same margin left and right: with a
    // shorter side of 375 and an inset of 10 it would start at x = 10 and be 355 wide. The cast
    // drops a fraction of a point.
    m_container->setFrame(QRect(m_type_row::kCardInset, 0, int(qj_shorterSide()) - 2 * m_type_row::kCardInset, m_type_row::kRowHeight));
    ovrin_add(contentView(), m_container);

    m_iconImageView = new platform::ImageView;
    m_iconImageView->setObjectName(QStringLiteral("typeIcon"));
    m_iconImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    // Half the side of the square icon as radius makes a circle; clipping is needed as well,
    // because the aspect-fill picture can reach beyond the view.
    m_iconImageView->setCornerRadius(m_type_row::kIcon / 2.0);
    m_iconImageView->setClipsToBounds(true);
    setOvrin_background(m_iconImageView, theme.lightBackgroundColor);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_type_row::kTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("typeTitle"));
    m_muteImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_message_mute")));
    m_muteImageView->setObjectName(QStringLiteral("typeMute"));
    m_timeLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_type_row::kSubtitleFont), theme.lightTitleColor,
                                            Qt::AlignRight);
    m_timeLabel->setObjectName(QStringLiteral("typeTime"));
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_type_row::kSubtitleFont), QColor(m_type_row::kSubtitleColor),
                                                Qt::AlignLeft);
    m_subtitleLabel->setObjectName(QStringLiteral("typeSubtitle"));
    // The padding is horizontal only; the height comes from the constraint below.
    m_badgeLabel = OVRINLabelzqv::labelWithInset(QMarginsF(m_type_row::kBadgePadding, 0, m_type_row::kBadgePadding, 0), QString(), theme.themeTextColor,
                                                 platform::Fonts::system(m_type_row::kBadgeFont, platform::FontWeight::Semibold),
                                                 Qt::AlignCenter);
    m_badgeLabel->setObjectName(QStringLiteral("typeBadge"));
    setOvrin_background(m_badgeLabel, QColor(m_type_row::kBadgeColor));
    // Half the height rounds the ends fully: a badge at its minimum width is a circle, a wider one
    // a pill.
    m_badgeLabel->setCornerRadius(m_type_row::kBadgeHeight / 2.0);
    m_badgeLabel->setClipsToBounds(true);
    for (QWidget* view : std::initializer_list<QWidget*>{m_iconImageView, m_titleLabel, m_muteImageView, m_timeLabel,
                                                         m_subtitleLabel, m_badgeLabel})
        ovrin_add(m_container, view);

    // When a row is too narrow for its texts, the title and the preview give way first, while the
    // time and the badge keep their full width. The required hugging also stops those two from
    // growing into spare room.
    compressionLow(m_titleLabel);
    compressionLow(m_subtitleLabel);
    compressionRequired(m_timeLabel);
    huggingRequired(m_timeLabel);
    compressionRequired(m_badgeLabel);
    huggingRequired(m_badgeLabel);
    ovrin_makeLayouts(m_iconImageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(m_type_row::kIcon, m_type_row::kIcon));
        make.left().equalTo(m_type_row::kIconLeft);
        make.top().equalTo(m_type_row::kIconTop);
    });
    // No right edge is set here. The title is as wide as its text until the chain title, mute
    // mark, time runs out of room, and then the title is the one to shrink.
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_iconImageView).right).offset(m_type_row::kTitleGap);
        make.top().equalTo(platform::anchors(m_iconImageView).top).offset(-1);
        make.height().equalTo(m_type_row::kTitleHeight);
    });
    ovrin_makeLayouts(m_muteImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(m_type_row::kMute, m_type_row::kMute));
        make.left().equalTo(platform::anchors(m_titleLabel).right).offset(m_type_row::kMuteGap);
        make.centerY().equalTo(m_titleLabel);
    });
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-m_type_row::kRight);
        make.centerY().equalTo(m_titleLabel);
        // A minimum distance, not a fixed one: a short title leaves a free gap before the time,
        // and a long one is stopped here instead of running under it.
        make.left().greaterThanOrEqualTo(platform::anchors(m_muteImageView).right).offset(m_type_row::kMuteGap);
    });
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(m_type_row::kSubtitleGap);
        make.height().equalTo(m_type_row::kSubtitleHeight);
    });
    ovrin_makeLayouts(m_badgeLabel, [this](platform::ConstraintMaker& make) {
        make.height().equalTo(m_type_row::kBadgeHeight);
        // A single digit is narrower than the badge is high, so without this minimum the badge
        // would be a thin upright oval.
        make.width().greaterThanOrEqualTo(m_type_row::kBadgeHeight);
        make.right().equalTo(-m_type_row::kRight);
        make.centerY().equalTo(m_subtitleLabel);
        make.left().greaterThanOrEqualTo(platform::anchors(m_subtitleLabel).right).offset(m_type_row::kMuteGap);
    });
    // No count is known until a model is set, so a fresh row shows no badge.
    m_badgeLabel->setHidden(true);
}

QString OVRINMessageTableViewCellzqv::timeText(double milliseconds) {
    // Without this check a missing time of 0 would be formatted as if it were a real date.
    if (milliseconds <= 0)
        return QString();
    return OVRINDateFormatterzqv::stringFromTimeInteval(milliseconds, QStringLiteral("HH:mm, dd MMM"), true);
}

QString OVRINMessageTableViewCellzqv::subtitleText(const OVRINMessageTypeModelzqv& model) {
    // In other categories the latest content is already readable text. A quotation row carries
    // JSON there, which has to be parsed first.
    if (model.typeCode != OVRINMessageTypeModelzqv::kCodeQuotation)
        return model.latestMessageContent;
    if (model.latestMessageContent.isEmpty())
        return QString();
    // Content that can't be parsed gives an empty preview, so raw JSON never reaches the row.
    const auto alert = OVRINQuotationWarningMessageModelzqv::fromJsonText(model.latestMessageContent);
    if (!alert)
        return QString();
    // The values go in with one arg call, so a percent sign inside a text or price is not taken
    // for a placeholder. With ask 1.1052, bid 1.1050 and trigger 1.1051 the line ends in the
    // localised labels followed by those three prices, in that order.
    return QStringLiteral("%1. %2: %3  %4: %5 %6: %7")
        .arg(NSLocalizedString(QStringLiteral("Message_Reach_Warning_Price")), NSLocalizedString(QStringLiteral("Market_Ask")),
             alert->askPrice, NSLocalizedString(QStringLiteral("Market_Bid")), alert->bidPrice,
             NSLocalizedString(QStringLiteral("Message_Trigger_Price")), alert->triggerPrice);
}

void OVRINMessageTableViewCellzqv::setBadgeCount(qint64 count) {
    // The text is written even while the badge is hidden. There is no upper cap, so 120 unread
    // messages show as "120" and the badge widens to fit.
    m_badgeLabel->setHidden(count < 1);
    m_badgeLabel->setText(QString::number(count));
}

void OVRINMessageTableViewCellzqv::setTypeModel(const OVRINMessageTypeModelzqv& model) {
    // The row keeps its own copy of the model for typeModel(). The views below are then all set
    // again, empty values included, so a reused row shows nothing of the category it had before.
    m_typeModel = model;
    m_iconImageView->setImageUrl(QUrl(model.icon));
    m_titleLabel->setText(model.typeDesc);
    m_subtitleLabel->setText(subtitleText(model));
    m_timeLabel->setText(timeText(model.time));
    setBadgeCount(model.unreadCount);
    m_muteImageView->setHidden(!model.u_isMuted());
}

void OVRINMessageCenterTableViewCellzqv::ovrin_onInitViews() {
    OVRINMessageTableViewCellzqv::ovrin_onInitViews();
    // The base set-up has already pinned the icon to a top offset. The constraints are remade
    // rather than added, since that offset would otherwise compete with the vertical centring.
    ovrin_remakeLayouts(iconImageView(), [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(m_type_row::kIcon, m_type_row::kIcon));
        make.left().equalTo(m_type_row::kIconLeft);
        make.centerY().equalTo(0);
    });
    // The mute mark and the time are centred on the title, so they move along with it and need no
    // new layout.
    ovrin_remakeLayouts(titleLabel(), [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(iconImageView()).right).offset(m_type_row::kTitleGap);
        make.centerY().equalTo(iconImageView());
        make.height().equalTo(m_type_row::kTitleHeight);
    });
    // setTypeModel still fills this label but never changes its hidden flag, so hiding it once is
    // enough. It stays in the layout because the badge is centred on it.
    subtitleLabel()->setHidden(true);
}
