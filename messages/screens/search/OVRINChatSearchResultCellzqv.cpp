/*
 * Shows one search hit as an icon with two lines of text, on a card whose corners depend on the
 * row's place in the list. One setter per kind of hit picks the texts, and they share the same
 * views, the colouring helper and the icon loader. The setters read the keywords field while they
 * build the texts, so it must hold the current search before one of them is called; changing it
 * later recolours nothing.
 */
#include "messages/screens/search/OVRINChatSearchResultCellzqv.h"

#include "chat/core/model/ChatText.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "messages/bases/centre/SearchMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPainterPath>

using namespace search_metrics;

void OVRINChatSearchResultCellzqv::ovrin_onInitViews() {
    OVRINBaseContainerTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, QColor(kPageColor));
    setOvrin_background(contentView(), QColor(kPageColor));
    container->setObjectName(QStringLiteral("resultCard"));
    // The card fills the whole row, not the height a cell has before its row sizes it.
    ovrin_remakeLayouts(container, [](platform::ConstraintMaker& make) {
        make.left().equalTo(kResultCardInset);
        make.right().equalTo(-kResultCardInset);
        make.top().bottom().equalTo(0);
    });
    m_iconImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_iconImageView->setObjectName(QStringLiteral("resultIcon"));
    m_iconImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_iconImageView->setCornerRadius(kResultIcon / 2.0);
    m_iconImageView->setClipsToBounds(true);
    // The font and colour given here are more than a starting look: the setters read them back
    // from the label as the base style of the coloured texts.
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kResultTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("resultTitle"));
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kResultSubtitleFont), theme.lightTitleColor,
                                                Qt::AlignLeft);
    m_subtitleLabel->setObjectName(QStringLiteral("resultSubtitle"));
    for (QWidget* view : std::initializer_list<QWidget*>{m_iconImageView, m_titleLabel, m_subtitleLabel})
        ovrin_add(container, view);
    ovrin_makeLayouts(m_iconImageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kResultIcon, kResultIcon));
        make.left().equalTo(kResultIconLeft);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.height().equalTo(kResultTitleHeight);
        // The title hangs from the icon's top and the subtitle from the title's bottom, so the two
        // lines move with the centred icon.
        make.top().equalTo(platform::anchors(m_iconImageView).top).offset(4);
        make.left().equalTo(platform::anchors(m_iconImageView).right).offset(kResultGap);
        // An upper limit, not a fixed edge: a short text keeps its own width and a long one stops
        // at the right margin.
        make.right().lessThanOrEqualTo(-kResultRight);
    });
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.height().equalTo(kResultSubtitleHeight);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(2);
        make.left().equalTo(m_titleLabel);
        make.right().lessThanOrEqualTo(-kResultRight);
    });
}

// Styles the whole text in the plain colour first and then recolours the matches on top. With
// "Banana" and the keyword "an", both "an" take the accent colour while the "B" and the last "a"
// stay plain.
platform::AttributedString OVRINChatSearchResultCellzqv::coloured(const QString& text, const QString& keywords, const QFont& font,
                                                                  const QColor& color) {
    platform::AttributedString string(text, platform::TextAttributes().withFont(font).withColor(color));
    // The font is passed again with the accent colour so that a match has the same size and weight
    // as the text around it.
    ovrin_changeAllWithText(string, keywords,
                            platform::TextAttributes().withFont(font).withColor(
                                OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor));
    return string;
}

void OVRINChatSearchResultCellzqv::setCardCorners(unsigned corners) {
    // An empty path removes a mask set earlier, so the rounding below alone decides the card's
    // shape.
    container->setMaskPath(QPainterPath());
    // A row in the middle of a section passes 0 and gets square corners. Since the radius is
    // written either way, a reused cell loses the rounding of its former place.
    container->setCornerRadius(corners ? kResultRadius : 0);
    container->setRoundedCorners(platform::Corner(corners & unsigned(platform::Corner::All)));
}

void OVRINChatSearchResultCellzqv::setIcon(const QString& address) {
    m_iconImageView->setImageUrl(QUrl(address), platform::Images::named(QStringLiteral("qzr_avatar_default")));
}

// The title is the remark name with the nickname in brackets, such as "Bob(Robert)". With just one
// of the two names it is that name alone, and with neither it is empty, which also clears the text
// of a reused cell.
void OVRINChatSearchResultCellzqv::setModel(const OVRINChatSearchListModelzqv& user) {
    const QFont titleFont = m_titleLabel->font();
    const QColor titleColor = m_titleLabel->textColor();
    platform::AttributedString title;
    if (!user.remarkName.isEmpty()) {
        title = coloured(user.remarkName, keywords, titleFont, titleColor);
        if (!user.nickname.isEmpty()) {
            // The brackets are added as plain pieces of their own, so a match is looked for inside
            // either name but never across the two.
            title.append(platform::AttributedString(QStringLiteral("("), platform::TextAttributes().withFont(titleFont).withColor(titleColor)));
            title.append(coloured(user.nickname, keywords, titleFont, titleColor));
            title.append(platform::AttributedString(QStringLiteral(")"), platform::TextAttributes().withFont(titleFont).withColor(titleColor)));
        }
    } else if (!user.nickname.isEmpty()) {
        title = coloured(user.nickname, keywords, titleFont, titleColor);
    }
    m_titleLabel->setAttributedText(title);
    const QFont font = m_subtitleLabel->font();
    const QColor color = m_subtitleLabel->textColor();
    const platform::TextAttributes plain = platform::TextAttributes().withFont(font).withColor(color);
    const QString imId = QString::number(user.imUserId);
    platform::AttributedString subtitle;
    // QString::contains is true for an empty string, so without the first test an empty search
    // would count as a phone match. The phone is tried before the IM ID: if "13" occurs in both,
    // the phone is shown.
    if (!keywords.isEmpty() && user.mobile.contains(keywords)) {
        subtitle = platform::AttributedString(NSLocalizedString(QStringLiteral("Input_Phone_Title")) + QStringLiteral(": "), plain);
        subtitle.append(coloured(user.mobile, keywords, font, color));
    } else if (!keywords.isEmpty() && imId.contains(keywords)) {
        // The label is kept out of the coloured part, so searching for digits or letters marks the
        // number and not the words before it.
        subtitle = platform::AttributedString(QStringLiteral("IM ID: "), plain);
        subtitle.append(coloured(imId, keywords, font, color));
    } else {
        // Neither number matched, so the phone is shown in the plain colour as additional
        // information.
        subtitle = platform::AttributedString(NSLocalizedString(QStringLiteral("Open_Data_Mobile")) + QStringLiteral(": ") + user.mobile, plain);
    }
    m_subtitleLabel->setAttributedText(subtitle);
    setIcon(user.profilePhoto);
}

void OVRINChatSearchResultCellzqv::setGroupModel(const OVRINChatSearchGroupListModelzqv& group) {
    const QFont titleFont = m_titleLabel->font();
    const QColor titleColor = m_titleLabel->textColor();
    // Both branches write the title, so a reused cell never keeps the former group's name.
    if (!keywords.isEmpty() && group.groupName.contains(keywords))
        m_titleLabel->setAttributedText(coloured(group.groupName, keywords, titleFont, titleColor));
    else
        m_titleLabel->setText(group.groupName);
    const QString id = QString::number(group.groupId);
    const QFont font = m_subtitleLabel->font();
    const QColor color = m_subtitleLabel->textColor();
    // For group 204 and the keyword "20" the line reads "GROUP ID:204" with just the "20"
    // coloured. Without a match the same text is set plain.
    if (!keywords.isEmpty() && id.contains(keywords)) {
        platform::AttributedString subtitle(QStringLiteral("GROUP ID:"), platform::TextAttributes().withFont(font).withColor(color));
        subtitle.append(coloured(id, keywords, font, color));
        m_subtitleLabel->setAttributedText(subtitle);
    } else {
        m_subtitleLabel->setText(QStringLiteral("GROUP ID:%1").arg(group.groupId));
    }
    setIcon(group.groupProfilePhoto);
}

void OVRINChatSearchResultCellzqv::setHistoryModel(const OVRINChatSearchHistoryListModelzqv& history) {
    m_titleLabel->setText(history.name);
    // A single match is shown as the message itself with the keyword coloured. Any other count
    // gives a localised line with the number, where there is no message text to colour.
    if (history.count == 1)
        m_subtitleLabel->setAttributedText(coloured(history.content, keywords, m_subtitleLabel->font(), m_subtitleLabel->textColor()));
    else
        m_subtitleLabel->setText(chat_text::localizedFormat(QStringLiteral("Chat_Search_Histroy"), {QString::number(history.count)}));
    setIcon(history.profilePhoto);
}

// The hit is one message, so the title and icon are those of its sender and the matching content
// goes below.
void OVRINChatSearchResultCellzqv::setDataModel(const OVRINChatMessageDataModelzqv& message) {
    m_titleLabel->setText(message.imUserFromNickname);
    m_subtitleLabel->setAttributedText(coloured(message.content, keywords, m_subtitleLabel->font(), m_subtitleLabel->textColor()));
    setIcon(message.imUserFromProfilePhoto);
}
