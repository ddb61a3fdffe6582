/*
 * Answers the table's callbacks from a category list read once in the constructor, which also
 * looks up the current symbol's row. showOnView uses that row to scroll the list before fading the
 * overlay in and animating the table between the two frames from tableFrame. A chosen row and a
 * release outside the table both end in onDismiss, which runs the animation backwards and then
 * removes and deletes the picker. A picker therefore serves a single showing.
 */
#include "market/screens/symbol/OVRINHorizonSymbolSelectViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/symbol/OVRINHorizonSymbolCellzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/TableHeaderFooterView.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QEasingCurve>
#include <QLabel>
#include <QMouseEvent>

namespace picker_m = landscape_picker_metrics;

namespace {

// The same identifiers register the factories and fetch the reusable views, so both uses must keep
// matching.
const QString kHorizonCell = QStringLiteral("OVRINHorizonSymbolCellzqv");
const QString kHorizonHeader = QStringLiteral("OVRINHorizonSymbolHeader");

} // namespace

OVRINHorizonSymbolSelectViewzqv::OVRINHorizonSymbolSelectViewzqv(const QString& code, QWidget* parent)
    : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_tableView = new platform::TableView(platform::TableView::Style::Plain, this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    m_tableView->setSeparatorColor(theme.separatorColor);
    m_tableView->setBackgroundColor(theme.backgroundColor);
    m_tableView->setSectionHeaderHeight(picker_m::kHeaderHeight);
    m_tableView->registerCell(kHorizonCell, [] { return new OVRINHorizonSymbolCellzqv(kHorizonCell); });
    m_tableView->registerHeaderFooter(kHorizonHeader, [] {
        auto* header = new platform::TableHeaderFooterView(kHorizonHeader);
        auto* label = new platform::Label(header->contentView());
        // viewForHeader finds this label again by its tag, as a reused header arrives without a
        // pointer to its label.
        label->setTag(picker_m::kHeaderLabelTag);
        label->setFont(platform::Fonts::system(picker_m::kHeaderFont, platform::FontWeight::Medium));
        label->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
        // The content view's width is not known yet when the header is created, so the label gets
        // its frame at each layout. The label is a child of that view and lives as long as it
        // does.
        header->contentView()->setLayoutCallback([label](platform::View* content) {
            label->setFrame(QRect(picker_m::kHeaderLeft, 0, content->width() - picker_m::kHeaderLeft, content->height()));
        });
        return header;
    });
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_dataSourceArray = OVRINQuotationManagerzqv::sharedInstance().categorySymbolList();

    // A code listed in several categories ends in the last of them.
    std::optional<platform::IndexPath> place;
    for (int section = 0; section < m_dataSourceArray.size(); ++section) {
        const QList<OVRINSymbolModelPtr>& symbols = m_dataSourceArray.at(section).symbolList;
        // A null entry never matches but still counts as a row, which keeps these indexes equal to
        // those in cellForRow. A code found at section 0, row 4 and again at section 2, row 1
        // gives section 2, row 1.
        for (int row = 0; row < symbols.size(); ++row)
            if (symbols.at(row) && symbols.at(row)->symbolCode == code)
                place = platform::IndexPath(section, row);
    }
    // With an unknown code the place stays empty: no row is selected and showOnView does not
    // scroll.
    if (place) {
        m_selectedPlace = *place;
        m_tableView->selectRow(*place, false, platform::TableView::ScrollPosition::Top);
    }
}

OVRINHorizonSymbolSelectViewzqv* OVRINHorizonSymbolSelectViewzqv::showSymbolSelectViewWithCode(const QString& code,
                                                                                             platform::View& view,
                                                                                             SelectBlock onSelectBlock) {
    // Created without a parent; showOnView adds it to the view, which then owns it. The picker
    // deletes itself after closing, so the returned pointer must not be kept beyond that.
    auto* picker = new OVRINHorizonSymbolSelectViewzqv(code);
    picker->setFrame(view.bounds());
    picker->setOnSelectBlock(std::move(onSelectBlock));
    picker->showOnView(view);
    return picker;
}

// Gives the two ends of the animation. Left, top and width are the same in both and only the
// bottom differs: it is the overlay's own bottom when unrolled, and qj_height() further down
// otherwise. The height is kept from going below zero when the overlay is shorter than the top
// margin.
QRect OVRINHorizonSymbolSelectViewzqv::tableFrame(bool unrolled) const {
    const int left = int(ZQHDeviceInfo::safeAreaTopAdapter(0));
    const int bottom = unrolled ? height() : height() + int(qj_height());
    return QRect(left, picker_m::kTop, picker_m::kWidth, qMax(0, bottom - picker_m::kTop));
}

void OVRINHorizonSymbolSelectViewzqv::showOnView(platform::View& view) {
    view.addSubview(this);
    setFrame(view.bounds());
    // The table takes its final frame first so that the scroll is worked out for the height the
    // list will end with. Only then is it moved to the starting frame, from which the animation
    // brings it back.
    m_tableView->setFrame(tableFrame(true));
    if (m_selectedPlace)
        m_tableView->scrollToRow(*m_selectedPlace, platform::TableView::ScrollPosition::Top, false);
    m_tableView->setFrame(tableFrame(false));
    setAlpha(0);
    platform::Animator::with(picker_m::kAnimationMs)
        .alpha(this, 1)
        .frame(m_tableView, tableFrame(true))
        .curve(QEasingCurve::InOutQuad)
        .completion(platform::guarded(this, [this](bool) {
            // The shadow is added once the animation has ended. Its strength comes from the
            // colour's alpha alone, since the opacity is left at 1.
            QColor shadowColor = OVRINThemeManagerzqv::sharedManager().titleColor;
            shadowColor.setAlphaF(picker_m::kShadowAlpha);
            platform::Shadow shadow;
            shadow.color = shadowColor;
            shadow.opacity = 1;
            shadow.offset = QPointF(0, 0);
            shadow.radius = picker_m::kShadowRadius;
            m_tableView->setShadow(shadow);
        }))
        .start();
}

void OVRINHorizonSymbolSelectViewzqv::onDismiss() {
    // A second row tap or outside release during the closing animation would otherwise start
    // another animation and another removal. The flag is never reset, because a closed picker is
    // not shown again.
    if (m_dismissing)
        return;
    m_dismissing = true;
    layoutIfNeeded();
    platform::Animator::with(picker_m::kAnimationMs)
        .alpha(this, 0)
        .frame(m_tableView, tableFrame(false))
        .curve(QEasingCurve::InOutQuad)
        .completion(platform::guarded(this, [this](bool) {
            // The view is detached at once but deleted through the event loop, since this code
            // still runs inside a callback that belongs to the picker.
            platform::View::removeFromSuperview(this);
            deleteLater();
        }))
        .start();
}

void OVRINHorizonSymbolSelectViewzqv::mouseReleaseEvent(QMouseEvent* event) {
    // The table's geometry and the event position are both in the overlay's coordinates, so they
    // compare directly. The base handler may still run after onDismiss, because deletion waits for
    // the animation.
    if (!m_tableView->geometry().contains(event->position().toPoint()))
        onDismiss();
    platform::View::mouseReleaseEvent(event);
}

int OVRINHorizonSymbolSelectViewzqv::numberOfSections(platform::TableView&) { return int(m_dataSourceArray.size()); }

int OVRINHorizonSymbolSelectViewzqv::numberOfRows(platform::TableView&, int section) {
    // value() returns an empty category for a section out of range, so the answer is then zero
    // rows instead of a failed index check.
    return int(m_dataSourceArray.value(section).symbolList.size());
}

platform::TableViewCell* OVRINHorizonSymbolSelectViewzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kHorizonCell, path);
    const OVRINSymbolModelPtr symbol = m_dataSourceArray.value(path.section).symbolList.value(path.row);
    // A missing symbol writes empty texts, which also clears what a reused cell showed before.
    cell->textLabel()->setText(symbol ? symbol->symbolCode : QString());
    cell->detailTextLabel()->setText(symbol ? symbol->desc : QString());
    return cell;
}

double OVRINHorizonSymbolSelectViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) { return picker_m::kRowHeight; }

QWidget* OVRINHorizonSymbolSelectViewzqv::viewForHeader(platform::TableView& table, int section) {
    platform::TableHeaderFooterView* header = table.dequeueReusableHeaderFooterView(kHorizonHeader);
    header->setBackgroundColor(Qt::transparent);
    header->contentView()->setBackgroundColor(Qt::transparent);
    if (auto* label = qobject_cast<platform::Label*>(header->viewWithTag(picker_m::kHeaderLabelTag)))
        label->setText(m_dataSourceArray.value(section).categoryName);
    return header;
}

void OVRINHorizonSymbolSelectViewzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    const OVRINSymbolModelPtr symbol = m_dataSourceArray.value(path.section).symbolList.value(path.row);
    // The block runs before the picker starts closing. A null symbol is not reported, but the
    // picker still closes.
    if (m_onSelectBlock && symbol)
        m_onSelectBlock(symbol);
    onDismiss();
}
