/*
 * Lays out menu entries as a grid of plain frames and routes a tap on an entry to its link.
 * Building the cell puts one line of blank views in place; setDatas() throws out whatever is there
 * and makes a fresh entry view per menu item. Positions come from the screen's shorter side
 * instead of the cell's width, and ovrin_rowHeightWithItemsCount() must use the same column count
 * and line height as setDatas().
 */
#include "home/screens/rows/OVRINHomeFunctionCellzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "home/screens/rows/HomeRowsMetrics.h"
#include "home/screens/rows/OVRINHomeFunctionViewzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>

using namespace home_rows;

int OVRINHomeFunctionCellzqv::ovrin_rowHeightWithItemsCount(qsizetype count) {
    // Integer division truncating toward zero: no entries give (-1 / 4 + 1) = 1 line.
    return int(((count - 1) / kFunctionColumns + 1) * kFunctionLineHeight);
}

void OVRINHomeFunctionCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(contentView(), theme.backgroundColor);
    const double width = qj_shorterSide();
    // Five insets are taken off: one at each edge and three between the four blanks. With a width
    // of 400 and an inset of 16, a blank is (400 - 80) / 4 = 80 wide and they start at 16, 112,
    // 208 and 304.
    const double item = (width - 2 * kInset - 3 * kInset) / kFunctionColumns;
    for (int i = 0; i < kFunctionColumns; ++i) {
        auto* blank = new platform::View;
        blank->setObjectName(QStringLiteral("functionPlaceholder"));
        blank->setCornerRadius(kFunctionPlaceholderRadius);
        blank->setClipsToBounds(true);
        ovrin_add(contentView(), blank);
        blank->setFrame(QRect(int(kInset + i * (item + kInset)), kFunctionPlaceholderTop, int(item),
                              kFunctionPlaceholderHeight));
    }
}

void OVRINHomeFunctionCellzqv::setDatas(const QList<OVRINCommonMenuModelzqv>& datas) {
    ovrin_build();
    m_datas = datas;
    platform::View* content = contentView();
    // Every earlier view goes, the placeholders with them.
    for (QWidget* child : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Detaching takes effect at once, so functionViews() no longer finds the old entries; the
        // deletion waits for the event loop, which keeps a view alive while its own tap handler is
        // still running.
        child->setParent(nullptr);
        child->deleteLater();
    }
    const double width = qj_shorterSide();
    const double column = width / kFunctionColumns;
    for (int k = 0; k < m_datas.size(); ++k) {
        const OVRINCommonMenuModelzqv& entry = m_datas.at(k);
        auto* view = new OVRINHomeFunctionViewzqv;
        view->setObjectName(QStringLiteral("functionEntry"));
        view->setImageUrl(entry.icon, entry.menuName);
        const QString link = entry.link;
        // The block is stored inside the view it refers to, so it holds a guarded pointer that
        // turns null once the view is destroyed.
        QPointer<OVRINHomeFunctionViewzqv> tapped(view);
        view->block = [link, tapped] {
            // Only the page that shows the grid on top opens an entry, once its last push has
            // ended: a second tap while the first entry's page comes in opens nothing.
            platform::ViewController* top = OVRINRouterzqv::currentViewController();
            if (!tapped || !top || !top->viewIfLoaded() || !top->viewIfLoaded()->isAncestorOf(tapped))
                return;
            if (platform::NavigationController* nav = top->navigationController(); nav && nav->isTransitioning())
                return;
            OVRINRouterzqv::openURLString(link, top);
        };
        ovrin_add(content, view);
        view->setFrame(QRect(int((k % kFunctionColumns) * column), (k / kFunctionColumns) * kFunctionLineHeight,
                             int(column), kFunctionLineHeight));
        // Qt leaves a child hidden when it is added to a parent already on screen, so it is shown
        // explicitly.
        view->show();
    }
}

QList<OVRINHomeFunctionViewzqv*> OVRINHomeFunctionCellzqv::functionViews() const {
    return contentView()->findChildren<OVRINHomeFunctionViewzqv*>(QString(), Qt::FindDirectChildrenOnly);
}
