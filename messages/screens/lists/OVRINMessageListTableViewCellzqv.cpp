/*
 * Lays out and fills the cells for system messages and announcements. The base cell stacks a time
 * pill and a card, and the derived cell extends the card with a separator and a link line, after
 * changing the one constraint that closed the base layout. Both are filled through
 * setMsgListModel, which needs the labels that ovrin_onInitViews creates.
 */
#include "messages/screens/lists/OVRINMessageListTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace m_notice = message_list_metrics::notice;

void OVRINMessageListTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, QColor(m_notice::kPageColor));
    setOvrin_background(contentView(), QColor(m_notice::kPageColor));
    // The insets leave 5 at either side of the time. No width is constrained below, so the pill is
    // as wide as its text needs and stays centred.
    m_timeLabel = OVRINLabelzqv::labelWithInset(QMarginsF(5, 3, 5, 3), QString(), theme.titleColor,
                                                platform::Fonts::system(m_notice::kPillFont), Qt::AlignCenter);
    m_timeLabel->setObjectName(QStringLiteral("messageTime"));
    setOvrin_background(m_timeLabel, theme.backgroundColor);
    m_timeLabel->setCornerRadius(m_notice::kPillRadius);
    // Keeps what the label draws within its rounded corners.
    m_timeLabel->setClipsToBounds(true);
    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("messageCard"));
    setOvrin_background(m_container, theme.backgroundColor);
    m_container->setCornerRadius(m_notice::kCardRadius);
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_notice::kNameFont, platform::FontWeight::Semibold),
                                            theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("messageTitle"));
    m_descLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_notice::kTextFont), QColor(m_notice::kTextColor), Qt::AlignLeft);
    m_descLabel->setObjectName(QStringLiteral("messageText"));
    // No line limit, so that the whole text shows and the row grows with it.
    m_descLabel->setNumberOfLines(0);
    ovrin_add(contentView(), m_timeLabel);
    ovrin_add(contentView(), m_container);
    ovrin_add(m_container, m_nameLabel);
    ovrin_add(m_container, m_descLabel);
    ovrin_makeLayouts(m_timeLabel, [](platform::ConstraintMaker& make) {
        make.top().equalTo(m_notice::kPillTop);
        make.centerX().equalTo(0);
        make.height().equalTo(m_notice::kPillHeight);
    });
    // The card hangs from the pill and ends at the cell's bottom edge, so the space between two
    // messages comes from the next cell's kPillTop.
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_notice::kCardInset);
        make.right().equalTo(-m_notice::kCardInset);
        make.top().equalTo(platform::anchors(m_timeLabel).bottom).offset(m_notice::kCardGap);
        make.bottom().equalTo(0);
    });
    ovrin_makeLayouts(m_nameLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(m_notice::kInset);
        make.right().equalTo(-m_notice::kInset);
        make.top().equalTo(m_notice::kInset);
    });
    ovrin_makeLayouts(m_descLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_nameLabel);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(m_notice::kTextGap);
        // The text is the last view in the card, and its bottom gives the card its height. A
        // subclass that puts something below the text has to replace this constraint.
        make.bottom().equalTo(-m_notice::kInset);
    });
}

// All three texts are overwritten with each call, so a reused cell shows nothing of its previous
// message. The model itself is not kept: whoever handles a tap has to find the message by its row.
void OVRINMessageListTableViewCellzqv::setMsgListModel(const OVRINMessageListModelzqv& model) {
    m_nameLabel->setText(model.title);
    m_descLabel->setText(model.content);
    m_timeLabel->setText(OVRINDateFormatterzqv::stringFromTimeInteval(model.time, QStringLiteral("HH:mm:ss, dd MMM yyyy"), true));
}

// The base call must come first: it creates the card and the labels that everything below is
// attached to.
void OVRINMessageMoreListTableViewCellzqv::ovrin_onInitViews() {
    OVRINMessageListTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* separator = new platform::View;
    setOvrin_background(separator, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    // The translated words are put in place of %1, so "Details" would give "Details >". The label
    // gets no action here; the link is opened by selecting the row, through
    // MessageList::openMessage.
    m_linkLabel = ovrin_createLabelWithText(QStringLiteral("%1 >").arg(NSLocalizedString(QStringLiteral("Message_SeaDetail"))),
                                            platform::Fonts::system(m_notice::kTextFont), QColor(m_notice::kLinkColor), Qt::AlignLeft);
    m_linkLabel->setObjectName(QStringLiteral("messageLink"));
    ovrin_add(container(), separator);
    ovrin_add(container(), m_linkLabel);
    // The text's constraints are made anew without the bottom one. If it stayed, the text would
    // have to reach the card's bottom inset while the separator and the link also need room
    // beneath it.
    ovrin_remakeLayouts(descLabel(), [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(nameLabel());
        make.top().equalTo(platform::anchors(nameLabel()).bottom).offset(m_notice::kTextGap);
    });
    // A theme height of zero or less would make the line vanish, so 1 is used then; a height of
    // 0.5 is taken as it is.
    const double hairline = theme.separatorHeight > 0 ? theme.separatorHeight : 1.0;
    ovrin_makeLayouts(separator, [this, hairline](platform::ConstraintMaker& make) {
        make.left().right().equalTo(nameLabel());
        make.top().equalTo(platform::anchors(descLabel()).bottom).offset(m_notice::kTextGap);
        make.height().equalTo(hairline);
    });
    // The link line is now the last in the card and takes over the bottom constraint. The chain
    // runs title, text, separator, link, and a break in it would leave the card's height
    // undefined.
    ovrin_makeLayouts(m_linkLabel, [this, separator](platform::ConstraintMaker& make) {
        make.left().equalTo(nameLabel());
        make.top().equalTo(platform::anchors(separator).bottom).offset(m_notice::kLinkGap);
        make.bottom().equalTo(-m_notice::kInset);
    });
}
