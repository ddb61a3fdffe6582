/*
 * Builds a strip with a period on the left, a fixed caption on the right and a line along the
 * bottom. The constructor creates and constrains the views once; setModel later fills in the
 * period, which is empty until then.
 */
#include "genius/screens/ranking/OVRINGeniusRankHeaderDateViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/ranking/RankingMetrics.h"
#include "genius/screens/ranking/RankingParts.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kDateStripHeight = 38;
constexpr int kDateStripInset = 15;
} // namespace

OVRINGeniusRankHeaderDateViewzqv::OVRINGeniusRankHeaderDateViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setFrame(QRect(0, 0, int(ranking_parts::portraitWidth()), kDateStripHeight));
    setBackgroundColor(theme.backgroundColor);
    auto* inner = new platform::View;
    inner->setBackgroundColor(theme.backgroundColor);
    ovrin_add(this, inner);
    // Tied to the top with a fixed height, so the contents stay 38 high even if the strip itself
    // is given a taller frame.
    ovrin_makeLayouts(inner, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        make.height().equalTo(kDateStripHeight);
    });
    m_timeL = ranking_parts::label(QString(), platform::Fonts::bold(genius_ranking_metrics::kGeniusRankHeaderDateViewTimeLFont), theme.titleColor, Qt::AlignLeft);
    ovrin_add(inner, m_timeL);
    ovrin_makeLayouts(m_timeL, [inner](platform::ConstraintMaker& make) {
        make.left().equalTo(inner).offset(kDateStripInset);
        make.centerY().equalTo(inner);
    });
    m_descL = ranking_parts::label(NSLocalizedString(QStringLiteral("Home_Genius_Filter_Profit")),
                                   platform::Fonts::system(genius_ranking_metrics::kGeniusRankHeaderDateViewDescLFont, platform::FontWeight::Medium), theme.subTitleColor,
                                   Qt::AlignRight);
    ovrin_add(inner, m_descL);
    ovrin_makeLayouts(m_descL, [inner](platform::ConstraintMaker& make) {
        // The offset is negative because it is measured from the right edge: -15 moves the caption
        // inward.
        make.right().equalTo(inner).offset(-kDateStripInset);
        make.centerY().equalTo(inner);
    });
    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor);
    ovrin_add(inner, line);
    // Without a primary screen the ratio is taken as 1, which avoids a null pointer.
    const double scale = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
    ovrin_makeLayouts(line, [inner, scale](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(inner);
        // The line is at least 1 thick: a ratio of 2 gives 0.5, which the maximum raises to 1.
        make.height().equalTo(std::max(1.0, 1.0 / scale));
    });
}

void OVRINGeniusRankHeaderDateViewzqv::setModel(const std::optional<OVRINGeniusRankModelzqv>& model) {
    // The model is stored even when empty, so model() then returns nothing, while the label keeps
    // the last period it was given.
    m_model = model;
    if (model)
        m_timeL->setText(model->ovrin_timeString());
}
