/*
 * Lays out the rounded bar under the watch list, split by a thin line into an Add half on the left
 * and an Edit half on the right. The constructor does the whole setup; afterwards the view only
 * forwards presses to addBlock and editBlock, which the owning page assigns.
 */
#include "market/screens/quotes/watchlist/OVRINWatchListFooterViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/quotes/watchlist/WatchListMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace footer_metrics = watch_list_metrics::footer;
} // namespace

OVRINWatchListFooterViewzqv::OVRINWatchListFooterViewzqv() {
    // The frame is given here because the view is handed to the table as its footer; the
    // constraints below place only what is inside it.
    setFrame(QRect(0, 0, int(qj_shorterSide()), int(footer_metrics::kHeight)));
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, theme.backgroundColor);
    m_container = new platform::View;
    setOvrin_background(m_container, theme.lightBackgroundColor);
    setCorner(m_container, footer_metrics::kCorner);
    m_centerLine = new platform::View;
    setOvrin_background(m_centerLine, theme.titleColor);
    const QFont font = platform::Fonts::system(footer_metrics::kFont, platform::FontWeight::Medium);
    m_addButton = createButtonWithText(NSLocalizedString(QStringLiteral("Chat_Group_Admin_Add")), theme.titleColor, font);
    m_addButton->setObjectName(QStringLiteral("watchListAdd"));
    m_addButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_watchlist_add")));
    m_addButton->setImagePosition(platform::Button::ImagePosition::Left, footer_metrics::kImageSpacing);
    // The block is looked up at the time of the press, so the page may assign or replace it after
    // the footer has been built.
    m_addButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (addBlock)
            addBlock();
    });
    m_editButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Edit")), theme.titleColor, font);
    m_editButton->setObjectName(QStringLiteral("watchListEdit"));
    m_editButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_watchlist_edit")));
    m_editButton->setImagePosition(platform::Button::ImagePosition::Left, footer_metrics::kImageSpacing);
    m_editButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (editBlock)
            editBlock();
    });
    // The container goes in first and the rest goes inside it, before any constraint is made,
    // since the constraints relate these views to one another.
    ovrin_add(this, m_container);
    ovrin_add(m_container, m_centerLine);
    ovrin_add(m_container, m_addButton);
    ovrin_add(m_container, m_editButton);

    ovrin_makeLayouts(m_container, [](platform::ConstraintMaker& make) {
        make.left().equalTo(footer_metrics::kInset);
        make.right().equalTo(-footer_metrics::kInset);
        // Centred with its own height, the bar leaves equal bands of the page background above and
        // below it.
        make.centerY().equalTo(0);
        make.height().equalTo(footer_metrics::kBarHeight);
    });
    ovrin_makeLayouts(m_centerLine, [](platform::ConstraintMaker& make) {
        make.width().equalTo(footer_metrics::kDividerWidth);
        make.height().equalTo(footer_metrics::kDividerHeight);
        make.centerX().centerY().equalTo(0);
    });
    // Add takes the left half of the container: in a container 350 wide it would get 175.
    ovrin_makeLayouts(m_addButton, [this](platform::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(0);
        make.width().equalTo(m_container).multipliedBy(0.5);
    });
    // Edit copies Add's width and vertical edges and is pinned to the right, so it fills the other
    // half. A change to Add's size carries over to Edit.
    ovrin_makeLayouts(m_editButton, [this](platform::ConstraintMaker& make) {
        make.top().bottom().equalTo(m_addButton);
        make.width().equalTo(m_addButton);
        make.right().equalTo(0);
    });
}
