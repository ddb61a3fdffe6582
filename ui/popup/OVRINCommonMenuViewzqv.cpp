#include "ui/popup/OVRINCommonMenuViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Shadow.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINCommonMenuCellzqv.h"
#include "ui/popup/OVRINCommonMenuTextCellzqv.h"
#include "ui/popup/PopupMetrics.h"

#include <QFontMetricsF>
#include <QPointer>
#include <algorithm>

namespace {
void shadowTable(platform::TableView* table) {
    ovrin_makeShadowWithColor(table, Qt::black, 4, QPointF(0, 0), 0.1);
}
} // namespace

OVRINCommonMenuViewzqv::OVRINCommonMenuViewzqv(const QList<OVRINCommonMenuDataModelzqv::Ptr>& models)
    : m_models(models) {
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    const double s = std::min(screen.width(), screen.height());
    const double l = std::max(screen.width(), screen.height());
    setFrame(QRect(0, 0, int(s), int(l)));
    setBackgroundColor(Qt::transparent);

    const QFont font = platform::Fonts::system(popup_metrics::kMenuFont);
    double m = 75;
    for (const OVRINCommonMenuDataModelzqv::Ptr& model : m_models)
        m = std::max(m, boundingRectWithfont(model->title, font, QSizeF(s - 58 - 100, QFontMetricsF(font).height())).width());

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_table = new platform::TableView(platform::TableView::Style::Plain);
    m_table->setFrame(QRect(0, 0, int(m + 58), int(OVRINCommonMenuCellzqv::rowHeight() * m_models.size())));
    m_table->setBackgroundColor(theme.backgroundColor);
    m_table->setRowHeight(OVRINCommonMenuCellzqv::rowHeight());
    m_table->setShowsVerticalScrollIndicator(false);
    m_table->setScrollEnabled(false);
    ovrin_registeCellWithClass<OVRINCommonMenuCellzqv>(m_table);
    ovrin_registeCellWithClass<OVRINCommonMenuTextCellzqv>(m_table);
    m_table->setSeparatorInset(QMargins());
    m_table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().separatorColor);
    setCorner(m_table, 4);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    ovrin_add(this, m_table);
    m_table->setAllowsSelection(true);
    shadowTable(m_table);

    QPointer<OVRINCommonMenuViewzqv> self(this);
    auto* tap = ovrin_recognizerWithBlock<platform::TapGestureRecognizer>([self] {
        if (self)
            self->dismissMenu();
    }, this);
    tap->setDelegate(this);
}

void OVRINCommonMenuViewzqv::setBlackStyle(bool blackStyle) {
    m_blackStyle = blackStyle;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_table->setBackgroundColor(blackStyle ? theme.kit.darkMenuBackground : theme.backgroundColor);
    m_table->setSeparatorColor(blackStyle ? theme.kit.darkMenuSeparator : theme.separatorColor);
    m_table->reloadData();
}

void OVRINCommonMenuViewzqv::setKlineStyle(bool klineStyle) {
    m_klineStyle = klineStyle;
    if (!klineStyle)
        return;
    m_table->setRowHeight(OVRINCommonMenuTextCellzqv::rowHeight());
    m_table->reloadData();
}

void OVRINCommonMenuViewzqv::showMenu() {
    platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
    if (!navigation)
        return;
    platform::View* host = navigation->view();
    ovrin_add(host, this);
    setFrame(QRect(0, 0, host->width(), host->height()));
    raise();
    fitTableToScreen();
    setVisible(true);
}

void OVRINCommonMenuViewzqv::fitTableToScreen() {
    // The caller sized the table for all its rows; when that runs past the bottom edge the
    // list would be cut off with its last rows out of reach, so it ends at the edge and scrolls.
    const QRect frame = m_table->geometry();
    const int room = height() - frame.top();
    const int rowsHeight = int(m_table->rowHeight() * m_models.size());
    const int wanted = std::max(frame.height(), rowsHeight);
    if (room > 0 && wanted > room) {
        m_table->setFrame(QRect(frame.topLeft(), QSize(frame.width(), room)));
        m_table->setScrollEnabled(true);
        shadowTable(m_table);
    } else {
        m_table->setScrollEnabled(false);
    }
}

void OVRINCommonMenuViewzqv::dismissMenu() {
    setParent(nullptr);
}

int OVRINCommonMenuViewzqv::numberOfRows(platform::TableView&, int) {
    return int(m_models.size());
}

platform::TableViewCell* OVRINCommonMenuViewzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const OVRINCommonMenuDataModelzqv::Ptr& model = m_models.at(path.row);
    if (m_klineStyle) {
        auto* cell = static_cast<OVRINCommonMenuTextCellzqv*>(table.dequeueReusableCell(cellID<OVRINCommonMenuTextCellzqv>(), path));
        cell->setModel(model);
        return cell;
    }
    auto* cell = static_cast<OVRINCommonMenuCellzqv*>(table.dequeueReusableCell(cellID<OVRINCommonMenuCellzqv>(), path));
    cell->setModel(model);
    cell->setBlackStyle(m_blackStyle);
    return cell;
}

void OVRINCommonMenuViewzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    const OVRINCommonMenuDataModelzqv::Ptr model = m_models.at(path.row);
    if (model->block)
        model->block();
    dismissMenu();
}

bool OVRINCommonMenuViewzqv::gestureShouldBegin(platform::GestureRecognizer& recognizer) {
    const QPointF point = recognizer.locationInView(this);
    const QRectF frame(m_table->geometry());
    const bool inside = point.x() >= frame.left() && point.x() <= frame.right() + 1 && point.y() >= frame.top() &&
                        point.y() <= frame.bottom() + 1;
    return !inside;
}
