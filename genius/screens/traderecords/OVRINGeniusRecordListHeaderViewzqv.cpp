/*
 * Builds a section header of three labels and fills them from one record. The labels are created
 * in ovrin_setupViews, not in the constructor, so setModel calls ovrin_build before it writes to
 * them. The layout hangs on the title: the period stands to its right and the rank below it, so
 * moving the title moves both.
 */
#include "genius/screens/traderecords/OVRINGeniusRecordListHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "genius/screens/traderecords/RecordsStyle.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace style = records_style;
}

OVRINGeniusRecordListHeaderViewzqv::OVRINGeniusRecordListHeaderViewzqv(const QString& reuseIdentifier)
    : OVRINBaseTableViewHeaderFooterViewzqv(reuseIdentifier) {}

void OVRINGeniusRecordListHeaderViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    platform::View* content = contentView();
    content->setBackgroundColor(theme.backgroundColor);
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::bold(style::kSectionTitleFont), theme.titleColor,
                                         Qt::AlignLeft | Qt::AlignVCenter);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    ovrin_add(content, m_titleL);
    // The title gets no width or right edge here, so its width is left to its text, and the period
    // that hangs on its right edge shifts with it.
    ovrin_makeLayouts(m_titleL, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kInset);
        make.top().equalTo(content).offset(style::kRecordTitleTop);
        make.height().equalTo(style::kSectionTitleHeight);
    });
    m_timeL = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kRecordSmallFont, platform::FontWeight::Medium),
                                        style::kMissingColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_timeL->setObjectName(QStringLiteral("timeL"));
    ovrin_add(content, m_timeL);
    ovrin_makeLayouts(m_timeL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleL).right).offset(style::kRecordTimeGap);
        // Sharing the title's bottom edge keeps the period level with the foot of the title,
        // whatever the two heights are.
        make.bottom().equalTo(m_titleL);
        make.height().equalTo(style::kSectionPeriodHeight);
    });
    m_rankL = ovrin_createLabelWithText(QString(), platform::Fonts::bold(style::kRecordSmallFont), theme.titleColor,
                                        Qt::AlignLeft | Qt::AlignVCenter);
    m_rankL->setObjectName(QStringLiteral("rankL"));
    ovrin_add(content, m_rankL);
    ovrin_makeLayouts(m_rankL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_titleL);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(style::kRecordRankGap);
        make.height().equalTo(style::kSectionPeriodHeight);
    });
}

void OVRINGeniusRecordListHeaderViewzqv::setModel(const std::optional<OVRINGeniusRecordModelzqv>& model) {
    m_model = model;
    // An empty model is stored, but the labels are left as they are. The lines below need a value,
    // since model-> on an empty optional is undefined.
    if (!model)
        return;
    ovrin_build();
    m_titleL->setText(NSLocalizedString(QStringLiteral("Genius_Become_Genius_Text")));
    m_timeL->setText(genius_performance::periodText(model->startTime, model->endTime));
    // The number is joined as plain digits, so a finalRanking of 12 ends the line in " NO.12";
    // only the words before it are localized.
    m_rankL->setText(NSLocalizedString(QStringLiteral("Genius_Final_Rank")) + QStringLiteral(" NO.") +
                     QString::number(model->finalRanking));
}
