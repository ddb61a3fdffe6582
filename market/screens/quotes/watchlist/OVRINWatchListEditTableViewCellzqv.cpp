/*
 * Builds one edit-mode row of the watch list and ties its star to the symbol it shows. The views
 * and their constraints are made in ovrin_onInitViews, and setModel then fills them for whichever
 * symbol the row stands for. A tap on the star writes to the shared symbol object straight away
 * and notifies nobody, so the page learns of the marks by reading its symbols when edit mode is
 * left.
 */
#include "market/screens/quotes/watchlist/OVRINWatchListEditTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/quotes/watchlist/WatchListMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace edit_row_metrics = watch_list_metrics::edit_row;
} // namespace

void OVRINWatchListEditTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Scales the side insets and the name's top only; icon sizes and the small gaps between views
    // stay fixed. At a factor of 1.1 an inset of 20 would become 22.
    const double k = quote_row_metrics::scale();
    m_deleteB = new platform::Button;
    m_deleteB->setObjectName(QStringLiteral("watchListMark"));
    m_deleteB->setImage(platform::Images::named(QStringLiteral("ovrin_image_add_star")), platform::ControlState::Normal);
    m_deleteB->setImage(platform::Images::named(QStringLiteral("ovrin_image_minus_star")), platform::ControlState::Selected);
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(edit_row_metrics::kNameFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignLeft);
    m_descLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(edit_row_metrics::kDescFont), theme.subTitleColor,
                                            Qt::AlignLeft);
    m_sortImageV = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_sort")));
    // The views join the row before any constraint is written, because the constraints below refer
    // to sibling views and to contentView().
    for (QWidget* view : std::initializer_list<QWidget*>{m_deleteB, m_nameLabel, m_descLabel, m_sortImageV})
        ovrin_add(contentView(), view);

    ovrin_makeLayouts(m_deleteB, [k](platform::ConstraintMaker& make) {
        make.width().height().equalTo(edit_row_metrics::kStar);
        make.left().equalTo(edit_row_metrics::kStarLeft * k);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_sortImageV, [k](platform::ConstraintMaker& make) {
        make.width().equalTo(edit_row_metrics::kSortWidth);
        make.height().equalTo(edit_row_metrics::kSortHeight);
        make.right().equalTo(-edit_row_metrics::kSortRight * k);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_nameLabel, [this, k](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_deleteB).right).offset(edit_row_metrics::kNameGap);
        make.top().equalTo(edit_row_metrics::kNameTop * k);
        make.bottom().equalTo(platform::anchors(contentView()).centerY);
        // An upper bound rather than a fixed edge: a short name keeps its own width, a long one
        // stops before the drag handle.
        make.right().lessThanOrEqualTo(platform::anchors(m_sortImageV).left).offset(-edit_row_metrics::kSortRight * k);
    });
    ovrin_makeLayouts(m_descLabel, [this, k](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_nameLabel).left);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(edit_row_metrics::kDescGap);
        make.right().lessThanOrEqualTo(platform::anchors(m_sortImageV).left).offset(-edit_row_metrics::kSortRight * k);
    });
    // Selected means still watched, so the flag is the inverse of the button's new state and the
    // flip has to come first. On a watched symbol the first tap sets u_unWatchFlag to true, a
    // second tap sets it back to false.
    m_deleteB->addAction(platform::ControlEvent::TouchUpInside, [this] {
        m_deleteB->setSelected(!m_deleteB->isSelected());
        if (m_model)
            m_model->u_unWatchFlag = !m_deleteB->isSelected();
    });
}

void OVRINWatchListEditTableViewCellzqv::setModel(const OVRINSymbolModelPtr& model) {
    if (!model)
        return;
    m_model = model;
    m_nameLabel->setText(model->symbolCode);
    m_descLabel->setText(model->desc);
    // Rows are reused for other symbols, so the star is taken from the symbol's flag, not left as
    // the last symbol had it.
    m_deleteB->setSelected(!model->u_unWatchFlag);
}
