/*
 * Builds and fills one row of the market analysis list. ovrin_onInitViews creates the views, their
 * constraints and the tap handlers once; setModel then runs for each analysis the row is given and
 * rewrites the texts, colours, counts and button states that depend on it. Taps leave through the
 * two stored blocks: the subscribe block is called directly, while a like goes through likeTapped,
 * which remembers the analysis shown at that moment. The subscribe button uses its states the
 * other way round from what one might expect: Selected means not yet subscribed.
 */
#include "discover/screens/news/OVRINHomeAnalyzeTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/news/NewsLikes.h"
#include "discover/screens/news/NewsMetrics.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <limits>

namespace analysis_m = news_metrics::analysis;

// Measures the title with no practical limit on width, so it stays on one line, then adds a fixed
// extra. A title measured at 60 gives 60 + kSubscribeExtra. The font has to be the one set on
// m_subscribeB, or the button would be sized for a different text width.
double OVRINHomeAnalyzeTableViewCellzqv::subscribeWidth(const QString& title) {
    return boundingRectWithfont(title, platform::Fonts::system(analysis_m::kSubscribeFont),
                                QSizeF(std::numeric_limits<float>::max(), analysis_m::kSubscribeHeight))
               .width()
           + analysis_m::kSubscribeExtra;
}

void OVRINHomeAnalyzeTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    const QFont countFont = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), analysis_m::kCountFont);

    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(analysis_m::kTitleFont, platform::FontWeight::Semibold),
                                         theme.titleColor, Qt::AlignLeft);
    m_titleL->setObjectName(QStringLiteral("analysisTitle"));
    // The insets are left and right only, which keeps the tag text off the rounded ends without
    // changing the height that the constraints below fix.
    m_typeL = OVRINLabelzqv::labelWithInset(QMarginsF(analysis_m::kTagInset, 0, analysis_m::kTagInset, 0), QString(),
                                            theme.increasePriceColor,
                                            platform::Fonts::system(analysis_m::kTagFont, platform::FontWeight::Medium),
                                            Qt::AlignCenter);
    m_typeL->setObjectName(QStringLiteral("analysisDirection"));
    setCorner(m_typeL, analysis_m::kTagCorner);
    m_subscribeB = new platform::Button;
    m_subscribeB->setObjectName(QStringLiteral("analysisSubscribe"));
    m_subscribeB->setFont(platform::Fonts::system(analysis_m::kSubscribeFont));
    // The Normal state is the subscribed look and Selected is the offer to subscribe. Titles,
    // images, colours and fills all follow this, and setModel relies on it when it selects the
    // button for an analysis without a subscription.
    m_subscribeB->setTitle(NSLocalizedString(QStringLiteral("Home_Market_Analysize_Subscribed")));
    m_subscribeB->setTitle(NSLocalizedString(QStringLiteral("Home_Market_Analysize_Subscribe")), platform::ControlState::Selected);
    m_subscribeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_subscribe_normal")));
    m_subscribeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_subscribe_selected")), platform::ControlState::Selected);
    m_subscribeB->setTitleColor(theme.subTitleColor);
    m_subscribeB->setTitleColor(theme.titleColor, platform::ControlState::Selected);
    m_subscribeB->setBackgroundImage(qj_imageWithPureColor(theme.discover.subscribedFill));
    m_subscribeB->setBackgroundImage(qj_imageWithPureColor(theme.backgroundColor), platform::ControlState::Selected);
    makeBorder(m_subscribeB, theme.titleColor, 0.5, analysis_m::kSubscribeCorner);
    auto* line = new platform::View;
    setOvrin_background(line, theme.separatorColor);
    m_contentL = ovrin_createLabelWithText(QString(), platform::Fonts::system(analysis_m::kContentFont), theme.titleColor,
                                           Qt::AlignJustify);
    m_contentL->setObjectName(QStringLiteral("analysisContent"));
    // Zero means no limit on lines, so the whole text is shown and the row grows with it.
    m_contentL->setNumberOfLines(0);
    m_timeL = ovrin_createLabelWithText(QString(), platform::Fonts::system(analysis_m::kTimeFont), theme.lightTitleColor, Qt::AlignLeft);
    m_timeL->setObjectName(QStringLiteral("analysisTime"));
    m_likeB = new platform::Button;
    m_likeB->setObjectName(QStringLiteral("analysisLike"));
    m_likeB->setFont(countFont);
    m_likeB->setTitle(QStringLiteral("0"));
    m_likeB->setTitleColor(theme.lightTitleColor);
    m_likeB->setTitleColor(theme.themeAuxiliaryColor, platform::ControlState::Selected);
    m_likeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_like_normal")));
    m_likeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_like_selected")), platform::ControlState::Selected);
    m_seeB = new platform::Button;
    m_seeB->setObjectName(QStringLiteral("analysisViews"));
    m_seeB->setFont(countFont);
    m_seeB->setTitle(QStringLiteral("0"));
    m_seeB->setTitleColor(theme.lightTitleColor);
    m_seeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_home_see_normal")));
    // Centring comes after the fonts, titles and images are in place, because it works on what the
    // buttons hold. setModel repeats it whenever the titles change.
    for (platform::Button* button : {m_subscribeB, m_likeB, m_seeB})
        qj_horizontalCenterImageAndTitle(button, analysis_m::kIconSpacing);
    auto* gap = new platform::View;
    setOvrin_background(gap, theme.lightBackgroundColor);
    // The element type is spelled out because the pointers have different classes, from which a
    // plain braced list could not deduce a common type.
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleL, m_typeL, m_subscribeB, line, m_contentL, m_timeL, m_likeB,
                                                         m_seeB, gap})
        ovrin_add(content, view);

    ovrin_makeLayouts(m_titleL, [](platform::ConstraintMaker& make) {
        make.left().equalTo(analysis_m::kSide);
        make.top().equalTo(analysis_m::kTitleTop);
        make.height().equalTo(analysis_m::kTitleHeight);
    });
    // The tag has no width of its own here: it starts at the right edge of the title, so it moves
    // with the length of the symbol name.
    ovrin_makeLayouts(m_typeL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleL).right).offset(analysis_m::kTagGap);
        make.centerY().equalTo(m_titleL);
        make.height().equalTo(analysis_m::kTagHeight);
    });
    // No model is known yet, so the width is that of the Normal title. setModel replaces it with
    // the width of the title really shown.
    const double firstWidth = subscribeWidth(m_subscribeB->title(platform::ControlState::Normal).value_or(QString()));
    ovrin_makeLayouts(m_subscribeB, [this, firstWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(-analysis_m::kSide);
        make.centerY().equalTo(m_titleL);
        make.height().equalTo(analysis_m::kSubscribeHeight);
        make.width().equalTo(firstWidth);
    });
    // One physical pixel in logical units: a ratio of 2 gives 0.5 and a ratio of 3 about 0.33. The
    // lower bound of 1 keeps a ratio below 1 from making the line thicker than 1.
    const double hairline = 1.0 / std::max(1.0, devicePixelRatioF());
    ovrin_makeLayouts(line, [this, hairline](platform::ConstraintMaker& make) {
        make.left().equalTo(analysis_m::kSide);
        make.right().equalTo(-analysis_m::kSide);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(analysis_m::kLineGap);
        make.height().equalTo(hairline);
    });
    ovrin_makeLayouts(m_contentL, [line](platform::ConstraintMaker& make) {
        make.left().equalTo(analysis_m::kSide);
        make.right().equalTo(-analysis_m::kSide);
        make.top().equalTo(platform::anchors(line).bottom).offset(analysis_m::kContentGap);
    });
    // The time label hangs below the text, and the like and views buttons are centred on it, so
    // one link in the vertical chain moves all three when the text gets longer.
    ovrin_makeLayouts(m_timeL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(analysis_m::kSide);
        make.top().equalTo(platform::anchors(m_contentL).bottom).offset(analysis_m::kTimeGap);
    });
    ovrin_makeLayouts(m_likeB, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-analysis_m::kSide);
        make.centerY().equalTo(m_timeL);
    });
    const double shorter = qj_shorterSide();
    // Narrow screens get a proportionally smaller gap. A shorter side of 320 gives 320 / 375,
    // about 0.85 of kSeeGap; from 375 upwards the gap stays at its full size.
    const double seeGap = shorter > 375 ? analysis_m::kSeeGap : analysis_m::kSeeGap * shorter / 375.0;
    ovrin_makeLayouts(m_seeB, [this, seeGap](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_likeB).left).offset(-seeGap);
        make.centerY().equalTo(m_timeL);
    });
    // The band closes the vertical chain from title to line, text, time and bottom edge. With both
    // ends tied to the content view, the row height can be derived from the constraints; dropping
    // a link would break the automatic height.
    ovrin_makeLayouts(gap, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.top().equalTo(platform::anchors(m_timeL).bottom).offset(analysis_m::kBottomGap);
        make.height().equalTo(analysis_m::kBottomBand);
    });

    // The handlers are added once, but they look up the block at the time of the tap. A reused row
    // therefore reports to the block set last, and a row without a block ignores the tap.
    QPointer<OVRINHomeAnalyzeTableViewCellzqv> self(this);
    m_subscribeB->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self && self->m_subscribeBlock)
            self->m_subscribeBlock();
    });
    m_likeB->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->likeTapped();
    });
}

// Rows are reused, so whatever depends on the analysis must be set again here, or it would carry
// over from the previous one. A null model changes nothing and the row keeps what it showed.
void OVRINHomeAnalyzeTableViewCellzqv::setModel(const OVRINMarketAnalyzeModelPtr& model) {
    if (!model)
        return;
    m_model = model;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleL->setText(model->name);
    const QColor tag = model->u_bullish() ? theme.increasePriceColor : theme.decreasePriceColor;
    // The tint is a copy of the tag colour at 10% opacity, so the text and its background stay in
    // the same hue for both directions.
    QColor tint = tag;
    tint.setAlphaF(0.1f);
    m_typeL->setText(NSLocalizedString(model->u_bullish() ? QStringLiteral("Home_Market_Analysize_Bullish")
                                                          : QStringLiteral("Home_Market_Analysize_Bearish")));
    m_typeL->setTextColor(tag);
    m_typeL->setBackgroundColor(tint);
    m_typeL->setU_edgeInset(QMarginsF(analysis_m::kTagInset, 0, analysis_m::kTagInset, 0));

    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    // createTime holds milliseconds since the epoch, not seconds. A value that cannot be read as a
    // number converts to 0, which is shown as the epoch itself.
    m_timeL->setText(formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(model->createTime.toLongLong())));

    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    // Lines break between words (and between ideographs), never inside a word or a figure.
    paragraph.lineBreakMode = platform::LineBreakMode::WordWrap;
    paragraph.alignment = Qt::AlignJustify;
    m_contentL->setAttributedText(toAttrMWith(model->content.isNull() ? QStringLiteral("") : model->content,
                                              platform::TextAttributes().withParagraph(paragraph)));

    // Both states get the same count, so the number does not depend on whether the like button is
    // selected.
    const QString likes = QString::number(model->support);
    m_likeB->setTitle(likes);
    m_likeB->setTitle(likes, platform::ControlState::Selected);
    m_likeB->setSelected(model->supportFlag);
    m_seeB->setTitle(QString::number(model->pageviews));

    const bool subscribed = model->u_subscribeStatus();
    // Selected is the inverse of subscribed. A subscribed analysis gets the Normal look without a
    // border; one that is not subscribed gets the Selected look with a 0.5 border.
    m_subscribeB->setSelected(!subscribed);
    makeBorder(m_subscribeB, theme.titleColor, subscribed ? 0 : 0.5, analysis_m::kSubscribeCorner);
    // The two titles can differ in length, so the width is measured again for the one shown. Only
    // the width constraint is updated; position and height stay as first made.
    const double width = subscribeWidth(NSLocalizedString(subscribed ? QStringLiteral("Home_Market_Analysize_Subscribed")
                                                                     : QStringLiteral("Home_Market_Analysize_Subscribe")));
    ovrin_updateLayouts(m_subscribeB, [width](platform::ConstraintMaker& make) { make.width().equalTo(width); });
    // The earlier centring was done for the previous titles; a count going from 9 to 10, for
    // example, changes the width of the text beside the icon.
    for (platform::Button* button : {m_subscribeB, m_likeB, m_seeB})
        qj_horizontalCenterImageAndTitle(button, analysis_m::kIconSpacing);
}

// The answer to a like can come after the row has been given another analysis. The analysis tapped
// is kept in shown, and the check compares it with m_model at that later time, so a like for one
// analysis is not counted on the next one in the same row.
void OVRINHomeAnalyzeTableViewCellzqv::likeTapped() {
    const OVRINMarketAnalyzeModelPtr shown = m_model;
    news_likes::askRowLike(this, m_likeBlock, [this, shown] { return m_model == shown; }, m_likeB, analysis_m::kIconSpacing);
}
