#include "trade/screens/dealdetail/DetailPageParts.h"

#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "market/bases/detail/OVRINBaseQuotationDetailViewControllerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace detail_parts {

namespace style = detail_style;

void configTitleView(platform::ViewController* page, const QString& direction, const QString& symbol,
                     const QString& symbolDesc) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* title = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kTitleFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignCenter);
    title->setObjectName(QStringLiteral("detailTitleView"));
    title->setNumberOfLines(2);
    platform::AttributedString text(
        QStringLiteral("%1 %2").arg(OVRINQuotationUtilzqv::ovrin_sideStringWithDirection(direction), symbol));
    text.append(QStringLiteral("\n") + symbolDesc, platform::TextAttributes()
                                                       .withFont(platform::Fonts::system(style::kSubtitleFont))
                                                       .withColor(theme.subTitleColor));
    title->setAttributedText(text);
    title->adjustSize();
    page->navigationItem()->setTitleView(title);
    addNormalRightButtonWithText(page, NSLocalizedString(QStringLiteral("Tab_Markets")), [symbol, symbolDesc] {
        OVRINQuotationUtilzqv::ovrin_pushQuotationDetailWithParams(
            {{QStringLiteral("symbolCode"), symbol}, {QStringLiteral("desc"), symbolDesc}});
    });
}

platform::Button* footButton(const QString& title) {
    auto* button = new platform::Button(title);
    button->setFont(platform::Fonts::system(style::kFootFont, platform::FontWeight::Medium));
    button->setTitleColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    button->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.detailFoot);
    button->setCornerRadius(style::kFootCorner);
    button->setClipsToBounds(true);
    return button;
}

void layoutFootButtons(platform::View* root, platform::Button* left, platform::Button* right) {
    if (!left) {
        ovrin_makeLayouts(right, [root](platform::ConstraintMaker& make) {
            make.left().equalTo(root).offset(style::kFootInset);
            make.right().equalTo(root).offset(-style::kFootInset);
            make.height().equalTo(style::kFootHeight);
            make.bottom().equalTo(root).offset(-style::kFootBottom);
        });
        return;
    }
    ovrin_makeLayouts(left, [root](platform::ConstraintMaker& make) {
        make.left().equalTo(root).offset(style::kFootInset);
        make.width().equalTo(root).multipliedBy(0.5).offset(-style::kFootInset * 3 / 2);
        make.height().equalTo(style::kFootHeight);
        make.bottom().equalTo(root).offset(-style::kFootBottom);
    });
    ovrin_makeLayouts(right, [root, left](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(left).right).offset(style::kFootInset);
        make.right().equalTo(root).offset(-style::kFootInset);
        make.height().bottom().equalTo(left);
    });
}

OVRINChartContentViewzqv* makeChart(OVRINBaseQuotationDetailViewControllerzqv* page, int width,
                                    std::function<void(ChartEvent event)> onEvent) {
    const int height = int(qj_shorterSide() * style::kChartShare);
    auto* chart = new OVRINChartContentViewzqv(QRect(0, 0, width, height), OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray(),
                                               ChartLayoutStyle::Compact);
    QPointer<OVRINBaseQuotationDetailViewControllerzqv> self(page);
    chart->setEventBlock([onEvent = std::move(onEvent)](OVRINChartContentViewzqv&, ChartEvent event) {
        if (onEvent)
            onEvent(event);
    });
    chart->setItemClickedBlock([self](OVRINChartContentViewzqv&, const OVRINKLineTypeModelzqv::Ptr& period) {
        if (self && period && !period->isTLine)
            self->updateKline(period->code, 0);
    });
    chart->lineChart()->setRefreshBlock([self] {
        if (self)
            self->ovrin_refreshMoreKlineData();
    });
    return chart;
}

platform::View* chartHeader(platform::View* priceView, OVRINChartContentViewzqv* chart) {
    const double portrait = qj_shorterSide();
    const double chartHeight = portrait * style::kChartShare;
    auto* header = new platform::View;
    ovrin_add(header, priceView);
    ovrin_add(header, chart);
    ovrin_makeLayouts(priceView, [header, portrait](platform::ConstraintMaker& make) {
        make.top().left().right().equalTo(header);
        make.width().equalTo(portrait);
        make.height().equalTo(style::kHeaderHeight);
    });
    ovrin_makeLayouts(chart, [header, priceView, chartHeight](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(priceView).bottom);
        make.left().right().equalTo(header);
        make.height().equalTo(chartHeight);
        make.bottom().equalTo(header);
    });
    auto* line = new platform::View;
    QColor lineColor = OVRINThemeManagerzqv::sharedManager().titleColor;
    lineColor.setAlphaF(style::kHairlineAlpha);
    line->setBackgroundColor(lineColor);
    ovrin_add(header, line);
    ovrin_makeLayouts(line, [header](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(header);
        make.height().equalTo(1);
    });
    header->setFrame(QRect(0, 0, int(portrait), int(style::kHeaderHeight + chartHeight)));
    return header;
}

OVRINTTitleValueViewzqv* priceBlock(const QString& captionKey) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QColor caption = theme.titleColor;
    caption.setAlphaF(style::kCaptionAlpha);
    return OVRINTTitleValueViewzqv::withDirection(1, NSLocalizedString(captionKey), platform::Fonts::system(style::kCaptionFont),
                                                  caption, Qt::AlignCenter, QString(), platform::Fonts::bold(style::kValueFont),
                                                  theme.titleColor, Qt::AlignCenter);
}

QWidget* cardEdge(bool top) {
    auto* edge = new platform::View;
    auto* strip = new platform::View(edge);
    strip->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.detailCard);
    const double width = qj_shorterSide() - 2 * style::kCardStripInset;
    strip->setFrame(QRect(int(style::kCardStripInset), top ? 0 : -1, int(width), int(style::kCardStripHeight)));
    qj_addRoundedCorners(strip, top ? platform::Corner::Top : platform::Corner::Bottom,
                         QSizeF(style::kCardStripCorner, style::kCardStripCorner));
    return edge;
}

} // namespace detail_parts
