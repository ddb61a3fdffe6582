/*
 * Draws a chat line as two overlapping labels: the message label spans the row, and its first line
 * is indented by the width of badges and name, which leaves the gap where the name label sits.
 * setModel sets the name, lets the class fill its badges, builds the message with that indent and
 * then lays the row out. itemSize repeats font, indent and paragraph style without a cell, so that
 * a plain message is measured as it will be drawn. The subclasses add badge views and replace the
 * fill and layout steps.
 */
#include "live/screens/playback/OVRINLivingChatroomNormalCollectionViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextLayout.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

constexpr double kChatRowFont = 13;
constexpr double kChatRowLineSpacing = 3;
constexpr int kChatRowTextInset = 8;
constexpr int kChatRowBadgeTop = 10;
// Width 25 and gap 5 make up the 30 points the tag cell reserves as kBadgeSpace, and two badges
// the 60 of the tag-and-master cell. Change them together, or the message's first line no longer
// starts where the name ends.
constexpr int kChatRowBadgeWidth = 25;
constexpr int kChatRowBadgeHeight = 15;
constexpr int kChatRowBadgeGap = 5;
constexpr int kChatRowNameHeight = 15;
constexpr double kChatRowExpression = 15;
constexpr int kChatRowSideInsets = 30;
// The rows span the tab; their content keeps 15 points from each side.
constexpr int kChatRowSide = 15;

// Drawing and measuring share this style, so both wrap alike. The indent moves the first line
// alone; wrapped lines start at the label's left edge.
platform::ParagraphStyle chatRowParagraph(double indent) {
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = kChatRowLineSpacing;
    paragraph.firstLineHeadIndent = indent;
    paragraph.lineBreakMode = platform::LineBreakMode::WordWrap;
    return paragraph;
}

platform::ImageView* chatRowBadge() {
    auto* badge = new platform::ImageView;
    badge->setContentMode(platform::ContentMode::ScaleAspectFit);
    badge->setCornerRadius(2);
    badge->setClipsToBounds(true);
    return badge;
}

} // namespace

QString OVRINLivingChatroomNormalCollectionViewCellzqv::nameText(const OVRINChatModelzqv& model) {
    return model.displayNickname() + QStringLiteral(": ");
}

// Rounded up so that the message starts clear of the name: 41.2 becomes 42. The font has to stay
// the one set on the name label.
double OVRINLivingChatroomNormalCollectionViewCellzqv::nameWidth(const QString& name) {
    return std::ceil(QFontMetricsF(platform::Fonts::system(kChatRowFont)).horizontalAdvance(name));
}

platform::AttributedString OVRINLivingChatroomNormalCollectionViewCellzqv::ovrin_handleChatCellText(const QString& content,
                                                                                                     double indent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const platform::TextAttributes attributes = platform::TextAttributes()
                                                    .withFont(platform::Fonts::system(kChatRowFont))
                                                    .withColor(theme.titleColor)
                                                    .withParagraph(chatRowParagraph(indent));
    const OVRINLivingManagerzqv& manager = OVRINLivingManagerzqv::sharedManager();
    if (manager.isCustomExpression(content)) {
        // An expression without a known name or a loadable image falls through to the last return
        // and shows its code as plain text.
        const std::optional<QString> name = manager.expressionImageName(content);
        const QImage image = name ? platform::Images::named(*name) : QImage();
        if (!image.isNull()) {
            platform::AttributedString text(QStringLiteral(" "), attributes);
            text.append(platform::AttributedString::attachment(image, QRectF(0, -3, kChatRowExpression, kChatRowExpression)));
            // The attachment was made without a paragraph style; setting it over the whole string
            // gives space and image the same indent.
            text.addAttributes(platform::TextAttributes().withParagraph(chatRowParagraph(indent)), 0, text.length());
            return text;
        }
    }
    return platform::AttributedString(content, attributes);
}

// Being static, this can't ask the virtual badgeSpace(); the class passes its own constant, which
// must equal what badgeSpace() returns. With a shorter side of 375 the text wraps at 345, and a
// text 32 high gives a row of 32 + 1 + 16 = 49.
QSize OVRINLivingChatroomNormalCollectionViewCellzqv::itemSize(const OVRINChatModelzqv& model, double badgeSpace) {
    const double indent = nameWidth(nameText(model)) + badgeSpace;
    const double width = qj_shorterSide() - kChatRowSideInsets;
    // The text itself is measured, a custom expression's code too.
    platform::TextStyle style;
    style.font = platform::Fonts::system(kChatRowFont);
    style.maxLines = 0;
    style.lineBreakMode = platform::LineBreakMode::WordWrap;
    const platform::AttributedString text(model.content, platform::TextAttributes()
                                                             .withFont(style.font)
                                                             .withParagraph(chatRowParagraph(indent)));
    const double height = platform::TextLayout::measure(text, style, width).height() + 1;
    return QSize(int(width), int(std::ceil(height + 2 * kChatRowTextInset)));
}

void OVRINLivingChatroomNormalCollectionViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    m_contentL = new platform::Label;
    m_contentL->setFont(platform::Fonts::system(kChatRowFont));
    m_contentL->setTextColor(theme.titleColor);
    m_contentL->setNumberOfLines(0);
    contentView()->addSubview(m_contentL);
    m_nickNameL = new platform::Label;
    m_nickNameL->setFont(platform::Fonts::system(kChatRowFont));
    m_nickNameL->setTextColor(theme.subTitleColor);
    m_nickNameL->setNumberOfLines(1);
    contentView()->addSubview(m_nickNameL);
}

// The name has to be in its label before the layout call, because layoutBadges measures the
// label's text. Layout runs here too, since a new name changes the widths even when the row keeps
// its size.
void OVRINLivingChatroomNormalCollectionViewCellzqv::setModel(const std::optional<OVRINChatModelzqv>& model) {
    if (!model)
        return;
    m_model = model;
    const QString name = nameText(*model);
    m_nickNameL->setText(name);
    fillBadges(*model);
    m_contentL->setAttributedText(ovrin_handleChatCellText(model->content, nameWidth(name) + badgeSpace()));
    ovrin_pqd_onLayoutSuviews();
}

void OVRINLivingChatroomNormalCollectionViewCellzqv::ovrin_pqd_onLayoutSuviews() {
    const QRect bounds = contentView()->rect();
    // The floor of 0 covers a row lower than its two insets: a height of 10 would give 10 - 16 =
    // -6.
    m_contentL->setGeometry(kChatRowSide, kChatRowTextInset, bounds.width() - kChatRowSideInsets,
                            std::max(0, bounds.height() - 2 * kChatRowTextInset));
    layoutBadges();
}

void OVRINLivingChatroomNormalCollectionViewCellzqv::layoutBadges() {
    // The extra point is slack for the name label; the message's indent does not count it.
    const int width = int(nameWidth(m_nickNameL->text())) + 1;
    m_nickNameL->setGeometry(kChatRowSide, kChatRowTextInset, width, kChatRowNameHeight + 2);
}

void OVRINLivingChatroomTagCollectionViewCellzqv::ovrin_onInitViews() {
    // The base makes the name label that layoutBadges reads, so it has to run as well.
    OVRINLivingChatroomNormalCollectionViewCellzqv::ovrin_onInitViews();
    m_levelImageV = chatRowBadge();
    contentView()->addSubview(m_levelImageV);
}

void OVRINLivingChatroomTagCollectionViewCellzqv::fillBadges(const OVRINChatModelzqv& model) {
    const QString badge = model.levelImageName();
    // The empty image clears the badge that a reused row would otherwise keep from its last
    // message.
    m_levelImageV->setImage(badge.isEmpty() ? QImage() : platform::Images::named(badge));
}

void OVRINLivingChatroomTagCollectionViewCellzqv::layoutBadges() {
    m_levelImageV->setGeometry(kChatRowSide, kChatRowBadgeTop, kChatRowBadgeWidth, kChatRowBadgeHeight);
    const int width = int(nameWidth(m_nickNameL->text())) + 1;
    const int left = kChatRowSide + kChatRowBadgeWidth + kChatRowBadgeGap;
    // (15 - 15 - 2) / 2 is -1, so the 17-high name starts at 9 and is centred on the badge, which
    // runs from 10 to 25.
    m_nickNameL->setGeometry(left, kChatRowBadgeTop + (kChatRowBadgeHeight - kChatRowNameHeight - 2) / 2, width,
                             kChatRowNameHeight + 2);
}

void OVRINLivingChatroomTagAndMasterCollectionViewCellzqv::ovrin_onInitViews() {
    OVRINLivingChatroomNormalCollectionViewCellzqv::ovrin_onInitViews();
    m_tagImageView = chatRowBadge();
    contentView()->addSubview(m_tagImageView);
    m_masterImageView = chatRowBadge();
    // The genius picture does not depend on the message, so it is set once here and fillBadges
    // leaves it alone.
    m_masterImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_genius_status_highlighted_new")));
    contentView()->addSubview(m_masterImageView);
}

void OVRINLivingChatroomTagAndMasterCollectionViewCellzqv::fillBadges(const OVRINChatModelzqv& model) {
    const QString badge = model.levelImageName();
    m_tagImageView->setImage(badge.isEmpty() ? QImage() : platform::Images::named(badge));
}

void OVRINLivingChatroomTagAndMasterCollectionViewCellzqv::layoutBadges() {
    m_tagImageView->setGeometry(kChatRowSide, kChatRowBadgeTop, kChatRowBadgeWidth, kChatRowBadgeHeight);
    m_masterImageView->setGeometry(kChatRowSide + kChatRowBadgeWidth + kChatRowBadgeGap, kChatRowBadgeTop, kChatRowBadgeWidth, kChatRowBadgeHeight);
    const int width = int(nameWidth(m_nickNameL->text())) + 1;
    // The name starts at 15 + 2 * (25 + 5) = 75, matching the 60 points of badge space in the
    // message's indent.
    m_nickNameL->setGeometry(kChatRowSide + 2 * (kChatRowBadgeWidth + kChatRowBadgeGap), kChatRowTextInset, width, kChatRowNameHeight + 2);
}
