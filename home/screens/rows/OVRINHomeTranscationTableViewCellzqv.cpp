#include "home/screens/rows/OVRINHomeTranscationTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "home/screens/rows/HomeRowsMetrics.h"
#include "home/screens/rows/HomeTickerView.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"

#include <QPointer>
#include <QUrl>

using namespace home_rows;

// ---- page ------------------------------------------------------------------------------

QSize OVRINHomeTranscationCollectionViewCellzqv::itemSize() {
    return QSize(int(qj_shorterSide() - 2 * kInset), kTranscationRowHeight);
}

void OVRINHomeTranscationCollectionViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    setOvrin_background(content, theme.lightBackgroundColor);
    content->setCornerRadius(kTranscationRadius);

    m_avatarImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_avatarImageView->setObjectName(QStringLiteral("postAvatar"));
    m_avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatarImageView->setCornerRadius(kTranscationAvatar / 2.0);
    m_avatarImageView->setClipsToBounds(true);
    ovrin_add(content, m_avatarImageView);
    ovrin_makeLayouts(m_avatarImageView, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(kTranscationAvatarLeft);
        make.centerY().equalTo(content);
        make.size().equalTo(QSize(kTranscationAvatar, kTranscationAvatar));
    });

    m_arrowImageView = new platform::ImageView(platform::Images::named(QStringLiteral("home_transcation_arrow")));
    ovrin_add(content, m_arrowImageView);
    ovrin_makeLayouts(m_arrowImageView, [content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-kTranscationArrowRight);
        make.centerY().equalTo(content);
        make.size().equalTo(QSize(kTranscationArrow, kTranscationArrow));
    });

    m_amountL = ovrin_createLabelWithText(
        QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), kTranscationProfitFont),
        theme.increasePriceColor, Qt::AlignRight | Qt::AlignVCenter);
    m_amountL->setObjectName(QStringLiteral("postProfit"));
    ovrin_add(content, m_amountL);
    ovrin_makeLayouts(m_amountL, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_arrowImageView).left).offset(-kTranscationProfitGap);
        make.centerY().equalTo(m_arrowImageView);
    });

    m_contentLabel = ovrin_createLabelWithText(
        QString(), platform::Fonts::system(kTranscationFont, platform::FontWeight::Medium), theme.titleColor,
        Qt::AlignLeft | Qt::AlignVCenter);
    m_contentLabel->setObjectName(QStringLiteral("postText"));
    ovrin_add(content, m_contentLabel);
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_avatarImageView).right).offset(kTranscationTextGap);
        make.centerY().equalTo(m_avatarImageView);
        make.right().lessThanOrEqualTo(platform::anchors(m_amountL).left).offset(-kTranscationProfitMinGap);
    });
}

void OVRINHomeTranscationCollectionViewCellzqv::setModel(const OVRINProfitPostModelzqv& model) {
    ovrin_build();
    m_model = model;
    m_avatarImageView->setImageUrl(QUrl(model.profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_amountL->setText(addSymbol(OVRINQuotationUtilzqv::currencyString(model.profit)));
    const QString side = NSLocalizedString(model.isBuy() ? QStringLiteral("Deal_Buy") : QStringLiteral("Deal_Sell"));
    m_contentLabel->setText(QStringList{side, model.symbol, model.volume,
                                        NSLocalizedString(QStringLiteral("Transcation_Message_Lots"))}
                                .join(QLatin1Char(' ')));
}

// ---- row -------------------------------------------------------------------------------

void OVRINHomeTranscationTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    setOvrin_background(content, theme.backgroundColor);
    m_bgContentView = new platform::View;
    m_bgContentView->setBackgroundColor(theme.lightBackgroundColor);
    m_bgContentView->setCornerRadius(kTranscationRadius);
    m_bgContentView->setClipsToBounds(true);
    ovrin_add(content, m_bgContentView);
    ovrin_makeLayouts(m_bgContentView, [content](platform::ConstraintMaker& make) {
        make.left().right().equalTo(content).inset(kInset);
        make.top().equalTo(content);
        make.height().equalTo(kTranscationRowHeight);
    });
    QPointer<OVRINHomeTranscationTableViewCellzqv> self(this);
    m_cycle = new HomeTickerView(
        [] {
            auto* page = new OVRINHomeTranscationCollectionViewCellzqv;
            page->ovrin_build();
            return static_cast<platform::View*>(page);
        },
        [self](platform::View* page, int index) {
            auto* post = qobject_cast<OVRINHomeTranscationCollectionViewCellzqv*>(page);
            if (self && post && index >= 0 && index < self->m_profits.size())
                post->setModel(self->m_profits.at(index));
        });
    m_cycle->setObjectName(QStringLiteral("profitTicker"));
    m_cycle->onTap = [self](int index) {
        if (self && self->m_block)
            self->m_block(index);
    };
    ovrin_add(m_bgContentView, m_cycle);
    ovrin_makeLayouts(m_cycle, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(m_bgContentView);
        make.height().equalTo(kTranscationRowHeight);
    });
}

void OVRINHomeTranscationTableViewCellzqv::setProfits(const QList<OVRINProfitPostModelzqv>& profits) {
    ovrin_build();
    m_profits = profits;
    if (!m_profits.isEmpty())
        m_cycle->setPageCount(int(m_profits.size()));
}

void OVRINHomeTranscationTableViewCellzqv::ovrin_adjustWhenControllerViewWillAppera() {
    if (m_cycle)
        m_cycle->adjustWhenViewWillAppear();
}
