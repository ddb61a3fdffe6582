/*
 * Lays out and fills the card of one bonus message. ovrin_onInitViews creates the views with empty
 * texts and ties them into one vertical chain, title to text to separator to time, from which the
 * card takes its height. setModel then only changes the texts, so it needs the views to exist
 * already.
 */
#include "messages/screens/lists/OVRINMessageCashBonusTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace m_bonus = message_list_metrics::bonus;

void OVRINMessageCashBonusTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, QColor(m_bonus::kPageColor));
    setOvrin_background(contentView(), QColor(m_bonus::kPageColor));
    m_container = new platform::View;
    m_container->setObjectName(QStringLiteral("bonusCard"));
    setOvrin_background(m_container, theme.backgroundColor);
    m_container->setCornerRadius(m_bonus::kCardRadius);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::bold(m_bonus::kTitleFont), theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("bonusTitle"));
    // The text colour is the notice cards' constant, not one of the bonus metrics: changing it
    // there recolours both kinds of card.
    m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_bonus::kTextFont),
                                               QColor(message_list_metrics::notice::kTextColor), Qt::AlignLeft);
    m_contentLabel->setObjectName(QStringLiteral("bonusText"));
    // Zero lines means no limit, so a long text wraps and makes the card taller instead of being
    // cut off.
    m_contentLabel->setNumberOfLines(0);
    m_seperator = new platform::View;
    setOvrin_background(m_seperator, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    m_timeLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(m_bonus::kTextFont), theme.lightTitleColor, Qt::AlignLeft);
    m_timeLabel->setObjectName(QStringLiteral("bonusTime"));
    ovrin_add(contentView(), m_container);
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLabel, m_contentLabel, m_seperator, m_timeLabel})
        ovrin_add(m_container, view);
    // The insets on the right are negative because offsets count rightwards and downwards. The
    // bottom has no inset: the space between two cards is the top inset of the lower one.
    ovrin_makeLayouts(m_container, [](platform::ConstraintMaker& make) {
        make.left().equalTo(m_bonus::kCardInset);
        make.right().equalTo(-m_bonus::kCardInset);
        make.top().equalTo(m_bonus::kCardInset);
        make.bottom().equalTo(0);
    });
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(m_bonus::kInset);
        make.right().equalTo(-m_bonus::kInset);
        make.top().equalTo(m_bonus::kTitleTop);
        make.height().equalTo(m_bonus::kTitleHeight);
    });
    // No height is set here, unlike for the title: the wrapped text decides it and pushes the
    // separator and the time down. The left and right edges follow the title, so kInset is applied
    // in one place for the whole column.
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(m_bonus::kTextGap);
    });
    ovrin_makeLayouts(m_seperator, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_contentLabel).bottom).offset(m_bonus::kSeparatorGap);
        make.height().equalTo(m_bonus::kSeparator);
    });
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_seperator).bottom).offset(m_bonus::kSeparatorGap);
        // This closes the chain to the card's bottom. Without it nothing would tie the card's
        // height to its contents, and rows could not grow with their text.
        make.bottom().equalTo(-m_bonus::kBottom);
    });
}

// An empty model is stored, so model() reports it, but the labels keep the texts they had.
void OVRINMessageCashBonusTableViewCellzqv::setModel(const std::optional<OVRINMessageListModelzqv>& model) {
    m_model = model;
    if (!model)
        return;
    m_titleLabel->setText(model->title);
    m_contentLabel->setText(model->content);
    // The format leaves out the year, unlike the notice cells: five past two on 3 March reads
    // "14:05:00, 03 Mar" in English.
    m_timeLabel->setText(OVRINDateFormatterzqv::stringFromTimeInteval(model->time, QStringLiteral("HH:mm:ss, dd MMM"), true));
}
