#include "ui/popup/OVRINTextSheetView.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinTextHeight = 74;
constexpr double kMaxTextHeight = 300;
constexpr int kSideButtonHeight = 42;
constexpr int kStackButtonHeight = 50;
constexpr double kButtonRadius = 21;

} // namespace

OVRINTextSheetView::OVRINTextSheetView(const QString& title, const QString& content, const QString& importantText,
                                       Qt::Alignment contentAlign, const QList<OVRINAlertActionzqv>& actions)
    : OVRINMessageAlertViewzqv(title, content, importantText, contentAlign, actions) {
    adaptWidth();
    ovrin_setupViews();
}

OVRINTextSheetView* OVRINTextSheetView::viewWithTitle(const QString& title, const QString& content,
                                                      const QList<OVRINAlertActionzqv>& actions) {
    return new OVRINTextSheetView(title, content, QString(), Qt::AlignLeft, actions);
}

OVRINTextSheetView* OVRINTextSheetView::viewWithTitle(const QString& title, const QString& content,
                                                      Qt::Alignment contentAlign,
                                                      const QList<OVRINAlertActionzqv>& actions) {
    return new OVRINTextSheetView(title, content, QString(), contentAlign, actions);
}

OVRINTextSheetView* OVRINTextSheetView::viewWithTitle(const QString& title, const QString& content,
                                                      const QString& importantText, Qt::Alignment contentAlign,
                                                      const QList<OVRINAlertActionzqv>& actions) {
    return new OVRINTextSheetView(title, content, importantText, contentAlign, actions);
}

platform::Button* OVRINTextSheetView::makeButton(const OVRINAlertActionzqv& action) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const bool secondary = action.type == 0;
    platform::Button* button = makeActionButton(action, secondary ? theme.titleColor : theme.themeTextColor);
    button->setBackgroundColor(secondary ? theme.backgroundColor : theme.themeMainColor);
    if (secondary)
        makeBorder(button, theme.titleColor, 1, kButtonRadius);
    setCorner(button, kButtonRadius);
    ovrin_add(this, button);
    return button;
}

void OVRINTextSheetView::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double textWidth = qj_shorterSide() - 40;
    setOvrin_background(this, theme.backgroundColor);

    platform::Label* title = makeTitleLabel(Qt::AlignLeft | Qt::AlignVCenter);

    m_tableView = new platform::TableView(platform::TableView::Style::Plain);
    m_tableView->setShowsVerticalScrollIndicator(false);
    ovrin_add(this, m_tableView);

    platform::Label* message = makeContentLabel();
    const double h = message->heightForWidth(int(textWidth)) + 1;
    const double labelHeight = std::max(h, kMinTextHeight);
    const double areaHeight = std::clamp(h, kMinTextHeight, kMaxTextHeight);
    m_tableView->setScrollEnabled(h > kMaxTextHeight);
    // The text rides in the table as its header, so it scrolls inside the capped area.
    const QRect labelFrame(0, 0, int(textWidth), int(std::ceil(labelHeight)));
    auto* header = new platform::View;
    header->setFrame(labelFrame);
    header->addSubview(message);
    message->setFrame(labelFrame);
    m_tableView->setTableHeaderView(header);
    const double bottomInset = ZQHDeviceInfo::safeAreaBottomAdapter(20);
    const bool noActions = actions().isEmpty();
    ovrin_makeLayouts(m_tableView, [title, noActions, textWidth, areaHeight, bottomInset](platform::ConstraintMaker& make) {
        make.left().equalTo(20);
        make.centerX().equalTo(0);
        make.width().equalTo(textWidth);
        make.height().equalTo(areaHeight);
        if (title)
            make.top().equalTo(platform::anchors(title).bottom).offset(20);
        else
            make.top().equalTo(25);
        if (noActions)
            make.bottom().equalTo(0).offset(-bottomInset);
    });
    if (noActions)
        return;

    // The buttons follow the text area, so a text capped at its full height keeps them
    // in view below it.
    if (actions().size() == 2) {
        platform::Button* first = makeButton(actions()[0]);
        platform::Button* second = makeButton(actions()[1]);
        ovrin_makeLayouts(first, [this, bottomInset](platform::ConstraintMaker& make) {
            make.left().equalTo(20);
            make.width().equalTo(117);
            make.height().equalTo(kSideButtonHeight);
            make.top().equalTo(platform::anchors(m_tableView).bottom).offset(24);
            make.bottom().equalTo(0).offset(-bottomInset);
        });
        ovrin_makeLayouts(second, [first](platform::ConstraintMaker& make) {
            make.height().equalTo(first);
            make.top().equalTo(first);
            make.left().equalTo(platform::anchors(first).right).offset(15);
            make.right().equalTo(-20);
        });
        return;
    }

    putPrimaryActionsFirst();
    QWidget* above = m_tableView;
    for (int i = 0; i < actions().size(); ++i) {
        platform::Button* button = makeButton(actions()[i]);
        const bool last = i == actions().size() - 1;
        ovrin_makeLayouts(button, [above, last, bottomInset](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(above).bottom).offset(24);
            make.height().equalTo(kStackButtonHeight);
            make.left().right().equalTo(0);
            if (last)
                make.bottom().equalTo(0).offset(-bottomInset);
        });
        above = button;
    }
}

void OVRINTextSheetView::layoutSubviews() {
    OVRINBaseAlertSheetViewzqv::layoutSubviews();
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(9, 9));
}
