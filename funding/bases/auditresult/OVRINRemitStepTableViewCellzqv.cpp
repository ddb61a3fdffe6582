/*
 * Lays out one step of the progress list and colours it by its status and its neighbour's.
 * ovrin_onInitViews builds the views and constraints, and ovrin_updateStepModelWithindex then only
 * changes texts, images, colours and visibility, so it needs the views to exist. Rows touch
 * without a gap, and the connector between two markers is drawn in halves: the lower line of one
 * cell and the upper line of the next. Because cells are reused, an update sets each of these
 * properties anew.
 */
#include "funding/bases/auditresult/OVRINRemitStepTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/auditresult/AuditResultMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
constexpr int kStepSide = 15, kStepIconLeft = 18, kStepIcon = 24, kStepDot = 8, kStepTitleTop = 10, kStepInfoGap = 7,
              kStepBottom = 30, kStepTextGap = 8, kStepRight = 20;
}

void OVRINRemitStepTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    ovrin_add(contentView(), m_container);
    // Inset at the sides but flush at top and bottom, so the containers of neighbouring rows join
    // into one card.
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kStepSide);
        make.right().equalTo(contentView()).offset(-kStepSide);
        make.top().bottom().equalTo(contentView());
    });
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(funding_auditresult_metrics::kRemitStepCellNameLabelFont), theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_infoLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(funding_auditresult_metrics::kRemitStepCellInfoLabelFont), theme.subTitleColor, Qt::AlignLeft);
    m_infoLabel->setObjectName(QStringLiteral("infoLabel"));
    m_circleImageView = new platform::ImageView;
    m_circleView = new platform::View;
    // Half the dot's size of 8 gives a radius of 4 and so a full circle.
    m_circleView->setCornerRadius(kStepDot / 2.0);
    m_topLineView = new platform::View;
    m_topLineView->setBackgroundColor(theme.lightTitleColor);
    m_bottomLineView = new platform::View;
    m_bottomLineView->setBackgroundColor(theme.lightBackgroundColor);
    // All six views join the container before any constraint is made, because the constraints
    // refer to each other: the icon is centred on the name, and the name starts at the icon's
    // right edge.
    for (QWidget* view : std::initializer_list<QWidget*>{m_topLineView, m_bottomLineView, m_circleImageView, m_circleView,
                                                         m_nameLabel, m_infoLabel})
        ovrin_add(m_container, view);
    ovrin_makeLayouts(m_circleImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kStepIconLeft);
        make.width().height().equalTo(kStepIcon);
        make.centerY().equalTo(m_nameLabel);
    });
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        // The text column starts at 18 + 24 + 8 = 50 from the container's left, whether the step
        // shows an icon or a dot.
        make.left().equalTo(platform::anchors(m_circleImageView).right).offset(kStepTextGap);
        make.right().equalTo(m_container).offset(-kStepRight);
        make.top().equalTo(m_container).offset(kStepTitleTop);
    });
    ovrin_makeLayouts(m_infoLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_nameLabel);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(kStepInfoGap);
        // Closes the chain from top to bottom, which gives the row its automatic height: 10 +
        // title + 7 + info + 30.
        make.bottom().equalTo(m_container).offset(-kStepBottom);
    });
    ovrin_makeLayouts(m_circleView, [this](platform::ConstraintMaker& make) {
        make.width().height().equalTo(kStepDot);
        // Dot and icon share one centre, so the connector stays on the same vertical line from row
        // to row.
        make.center().equalTo(m_circleImageView);
    });
    ovrin_makeLayouts(m_topLineView, [this](platform::ConstraintMaker& make) {
        make.width().equalTo(1);
        make.centerX().equalTo(m_circleView);
        make.top().equalTo(m_container);
        make.bottom().equalTo(platform::anchors(m_circleView).top);
    });
    ovrin_makeLayouts(m_bottomLineView, [this](platform::ConstraintMaker& make) {
        make.width().equalTo(1);
        make.centerX().equalTo(m_circleView);
        make.top().equalTo(platform::anchors(m_circleView).bottom);
        make.bottom().equalTo(contentView());
    });
}

void OVRINRemitStepTableViewCellzqv::ovrin_updateStepModelWithindex(int index, const QList<OVRINAuditStepModelzqv>& steps) {
    // An index outside the list leaves the cell as it is.
    if (index < 0 || index >= steps.size())
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const OVRINAuditStepModelzqv& step = steps.at(index);
    const qsizetype n = steps.size();
    // With three steps, the first row shows only its lower line, the second both and the third
    // only its upper one. A single step keeps its lower line, since index 0 is exempt from the
    // second test.
    m_topLineView->setHidden(index == 0);
    m_bottomLineView->setHidden(index != 0 && index + 1 == n);
    m_nameLabel->setText(step.title);
    m_infoLabel->setText(step.content);
    const bool icon = !step.imageName.isEmpty();
    // The empty image clears the icon a reused cell may still hold.
    m_circleImageView->setImage(icon ? platform::Images::named(step.imageName) : QImage());
    m_circleImageView->setHidden(!icon);
    m_circleView->setHidden(icon);
    // A status outside 0 to 3 keeps this colour and the regular font; only status 2 makes the
    // title medium.
    QColor dot = theme.subTitleColor;
    QFont font = platform::Fonts::system(funding_auditresult_metrics::kRemitStepCellFont);
    if (step.status == 3)
        dot = theme.funding.failedStatus;
    else if (step.status == 0)
        dot = theme.lightTitleColor;
    else if (step.status == 2) {
        dot = theme.themeAuxiliaryColor;
        font = platform::Fonts::system(funding_auditresult_metrics::kRemitStepCellFont, platform::FontWeight::Medium);
    } else if (step.status == 1)
        dot = theme.themeAuxiliaryColor;
    // This faint colour stays only when no step follows, and is then seen just for a single step,
    // as the last row of a longer list hides its lower line.
    QColor below = theme.titleColor;
    below.setAlphaF(0.2);
    if (index < n - 1) {
        const qint64 next = steps.at(index + 1).status;
        // The next step's status decides, so that for statuses 0 to 3 both halves of the connector
        // match. If this step has status 1 and the next has 3, this lower line and the next row's
        // upper line both take the failed colour.
        below = next == 1 || next == 2 ? theme.themeAuxiliaryColor : next == 3 ? theme.funding.failedStatus : theme.lightTitleColor;
    }
    m_circleView->setBackgroundColor(dot);
    m_topLineView->setBackgroundColor(dot);
    m_bottomLineView->setBackgroundColor(below);
    // The title's colour comes from the step itself, unlike the dot and lines, whose colours
    // follow the status.
    m_nameLabel->setTextColor(step.textColor);
    m_nameLabel->setFont(font);
}
