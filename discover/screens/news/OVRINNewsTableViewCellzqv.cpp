/*
 * Builds and fills three kinds of news row, each derived from the one before: text only, text with
 * a small picture, and a wide picture on top. Every ovrin_onInitViews runs its base version first
 * and then replaces the layouts that differ, so a change in the text row reaches the other two.
 * setModel fills the texts and counts in the base class, and the picture rows add their image
 * through the virtual handleImage.
 */
#include "discover/screens/news/OVRINNewsTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/news/NewsLikes.h"
#include "discover/screens/news/NewsMetrics.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace news_row_m = news_metrics::news;

// ---- text row -----------------------------------------------------------------------------

void OVRINNewsTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_line = new platform::View;
    setOvrin_background(m_line, theme.separatorColor_new);
    m_formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(news_row_m::kTitleFont, platform::FontWeight::Medium),
                                         theme.titleColor, Qt::AlignJustify);
    m_titleL->setObjectName(QStringLiteral("newsTitle"));
    m_titleL->setNumberOfLines(2);
    m_timeL = ovrin_createLabelWithText(QString(), platform::Fonts::system(news_row_m::kTimeFont), theme.lightTitleColor, Qt::AlignLeft);
    m_timeL->setObjectName(QStringLiteral("newsTime"));
    m_likeB = new platform::Button;
    m_likeB->setObjectName(QStringLiteral("newsLike"));
    m_likeB->setFont(platform::Fonts::system(news_row_m::kCountFont));
    m_likeB->setTitle(QStringLiteral("0"));
    m_likeB->setTitleColor(theme.lightTitleColor);
    m_likeB->setTitleColor(theme.themeAuxiliaryColor, platform::ControlState::Selected);
    m_likeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_like_normal")));
    m_likeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_like_selected")), platform::ControlState::Selected);
    m_seeB = new platform::Button;
    m_seeB->setObjectName(QStringLiteral("newsViews"));
    m_seeB->setFont(platform::Fonts::system(news_row_m::kCountFont));
    m_seeB->setTitle(QStringLiteral("0"));
    m_seeB->setTitleColor(theme.lightTitleColor);
    m_seeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_see_normal")));
    for (platform::Button* button : {m_likeB, m_seeB})
        qj_horizontalCenterImageAndTitle(button, news_row_m::kIconSpacing);
    for (QWidget* view : std::initializer_list<QWidget*>{m_line, m_titleL, m_timeL, m_likeB, m_seeB})
        ovrin_add(content, view);

    // A theme without a positive separator height still gets a visible line: 0 becomes 1.0, while
    // 0.5 stays 0.5.
    const double hairline = theme.separatorHeight > 0 ? theme.separatorHeight : 1.0;
    ovrin_makeLayouts(m_line, [hairline](platform::ConstraintMaker& make) {
        make.left().equalTo(news_row_m::kSide);
        make.right().equalTo(-news_row_m::kSide);
        make.top().equalTo(0);
        make.height().equalTo(hairline);
    });
    ovrin_makeLayouts(m_titleL, [](platform::ConstraintMaker& make) {
        make.left().equalTo(news_row_m::kSide);
        make.right().equalTo(-news_row_m::kSide);
        make.top().equalTo(news_row_m::kTitleTop);
    });
    // The time takes both its side edges from the headline, so it becomes narrower with it when
    // the picture row shortens the headline.
    ovrin_makeLayouts(m_timeL, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleL);
        make.height().equalTo(news_row_m::kTimeHeight);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(news_row_m::kTimeGap);
    });
    ovrin_makeLayouts(m_seeB, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleL);
        make.height().equalTo(news_row_m::kCountHeight);
        make.bottom().equalTo(-news_row_m::kCountBottom);
    });
    // The left edge is a fixed distance from the row and not from the views button, so the like
    // button stays put however wide the views count grows. Height and bottom follow the views
    // button.
    ovrin_makeLayouts(m_likeB, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(news_row_m::kLikeLeft);
        make.height().bottom().equalTo(m_seeB);
    });
    // The action holds a QPointer, which turns null when the cell is destroyed, so a late tap does
    // nothing.
    QPointer<OVRINNewsTableViewCellzqv> self(this);
    m_likeB->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->likeTapped();
    });
}

// Fills the row from an article. A null model is ignored and leaves the previous article and its
// texts in place.
void OVRINNewsTableViewCellzqv::setModel(const OVRINNewsModelPtr& model) {
    if (!model)
        return;
    m_model = model;
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.lineBreakMode = platform::LineBreakMode::TruncateTail;
    m_titleL->setAttributedText(toAttrMWith(model->title.isNull() ? QStringLiteral("") : model->title,
                                            platform::TextAttributes().withParagraph(paragraph)));
    // The suffix pattern stays on a formatter: each date gets the plain pattern again.
    m_formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    // The time is in milliseconds since the start of 1970: 90,000,000 is 25 hours, so 01:00 on 2
    // January in UTC.
    m_timeL->setText(m_formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(qint64(model->time))));
    // The count is set for the normal and the selected state, so it reads the same whichever way
    // supportFlag switches the button.
    const QString likes = QString::number(model->support);
    m_likeB->setTitle(likes);
    m_likeB->setTitle(likes, platform::ControlState::Selected);
    m_likeB->setSelected(model->supportFlag);
    m_seeB->setTitle(QString::number(model->pageviews));
    // The spacing is worked out again after the titles change, because a count going from "9" to
    // "1200" changes the width that image and title share.
    for (platform::Button* button : {m_likeB, m_seeB})
        qj_horizontalCenterImageAndTitle(button, news_row_m::kIconSpacing);
}

// Remembers the article shown at the moment of the tap. The cell may be filled with another one
// before the like is answered, and the comparison passed along tells whether the row still shows
// the article that was liked.
void OVRINNewsTableViewCellzqv::likeTapped() {
    const OVRINNewsModelPtr shown = m_model;
    news_likes::askRowLike(this, m_likeBlock, [this, shown] { return m_model == shown; }, m_likeB, news_row_m::kIconSpacing);
}

// ---- picture row --------------------------------------------------------------------------

void OVRINNewsImageTableViewCellzqv::ovrin_onInitViews() {
    OVRINNewsTableViewCellzqv::ovrin_onInitViews();
    m_coverImageView = new platform::ImageView;
    m_coverImageView->setObjectName(QStringLiteral("newsPicture"));
    m_coverImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    setCorner(m_coverImageView, news_row_m::kCoverCorner);
    ovrin_add(contentView(), m_coverImageView);
    ovrin_makeLayouts(m_coverImageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(news_row_m::kCoverWidth, news_row_m::kCoverHeight));
        make.right().equalTo(-news_row_m::kSide);
        make.top().equalTo(news_row_m::kTitleTop);
    });
    // The headline's layout is remade and not added to, since its old right edge at the row's side
    // would conflict with the new one, which ends kCoverGap before the picture.
    ovrin_remakeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(news_row_m::kSide);
        make.top().equalTo(news_row_m::kTitleTop);
        make.right().equalTo(platform::anchors(m_coverImageView).left).offset(-news_row_m::kCoverGap);
    });
}

// The base version ignores a null model, so the picture is left alone in that case too. Otherwise
// handleImage is called after m_model is set, because it reads the address from there; being
// virtual, it lets the big row choose another picture.
void OVRINNewsImageTableViewCellzqv::setModel(const OVRINNewsModelPtr& model) {
    OVRINNewsTableViewCellzqv::setModel(model);
    if (model)
        handleImage();
}

void OVRINNewsImageTableViewCellzqv::handleImage() {
    if (!m_model || m_model->thumbnail.isEmpty())
        return;
    m_pictureAddress = m_model->thumbnail;
    m_coverImageView->setImageUrl(QUrl(m_pictureAddress));
}

// ---- big row ------------------------------------------------------------------------------

void OVRINNewsBigImageTableViewCellzqv::ovrin_onInitViews() {
    // The picture row's views and layouts must exist first: what follows only hides, restyles or
    // remakes them.
    OVRINNewsImageTableViewCellzqv::ovrin_onInitViews();
    m_line->setHidden(true);
    ovrin_remakeLayouts(m_coverImageView, [](platform::ConstraintMaker& make) {
        make.top().equalTo(news_row_m::kBigTop);
        make.left().equalTo(news_row_m::kSide);
        make.right().equalTo(-news_row_m::kSide);
        make.height().equalTo(news_row_m::kBigHeight);
    });
    m_titleL->setFont(platform::Fonts::system(news_row_m::kBigTitleFont, platform::FontWeight::Medium));
    m_titleL->setNumberOfLines(1);
    // Headline and picture swap roles here. In the small picture row the headline ends at the
    // picture's left edge; now it lies below the picture and takes both side edges from it.
    ovrin_remakeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_coverImageView);
        make.top().equalTo(platform::anchors(m_coverImageView).bottom).offset(news_row_m::kBigTitleGap);
        make.height().equalTo(news_row_m::kBigTitleHeight);
    });
    // The like button is now placed against the row itself and the views button follows it, the
    // reverse of the text row. Both layouts have to be remade, otherwise each button would take
    // its height and bottom from the other.
    ovrin_remakeLayouts(m_likeB, [](platform::ConstraintMaker& make) {
        make.right().equalTo(-news_row_m::kSide);
        make.height().equalTo(news_row_m::kCountHeight);
        make.bottom().equalTo(-news_row_m::kCountBottom);
    });
    ovrin_remakeLayouts(m_seeB, [this](platform::ConstraintMaker& make) {
        // The distance that sets the like button's left edge in the text row is used here from the
        // right side, for the views button's right edge.
        make.right().equalTo(-news_row_m::kLikeLeft);
        make.height().bottom().equalTo(m_likeB);
    });
    // The time no longer hangs below the headline but shares the bottom line with the two buttons,
    // centred on the like button.
    ovrin_remakeLayouts(m_timeL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(news_row_m::kSide);
        make.height().equalTo(news_row_m::kTimeHeight);
        make.centerY().equalTo(m_likeB);
    });
}

// Prefers the article's wide picture and falls back to the thumbnail when bannerImg is empty.
// m_pictureAddress is set on either path, so pictureAddress() names the picture that was chosen.
void OVRINNewsBigImageTableViewCellzqv::handleImage() {
    if (m_model && !m_model->bannerImg.isEmpty()) {
        m_pictureAddress = m_model->bannerImg;
        m_coverImageView->setImageUrl(QUrl(m_pictureAddress));
        return;
    }
    OVRINNewsImageTableViewCellzqv::handleImage();
}
