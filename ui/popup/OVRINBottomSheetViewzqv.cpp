/*
 * Builds the sheet in its constructor and then serves the rows of its own table.
 * ovrin_setupViews() derives the height from the number of actions and the style, lays out either
 * a grab bar or a title with a close button, and registers the cells; the table's rows and taps
 * are then answered by numberOfRows(), cellForRow() and didSelectRow(). These all read m_actions,
 * which is filled before the setup and not changed afterwards, so the height stays right for the
 * list. The optional extras alter views that already exist and so come after construction.
 */
#include "ui/popup/OVRINBottomSheetViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Switch.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINBottomSheetImageCellzqv.h"
#include "ui/popup/OVRINBottomSheetSelectCellzqv.h"
#include "ui/popup/PopupMetrics.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <algorithm>

namespace {
// Caps the height given to the rows and also decides whether the table scrolls. Both uses must
// agree, or rows past the cap could not be reached.
constexpr int kMaxVisibleRows = 8;
const QString kPlainCell = QStringLiteral("UITableViewCell");
// Switch rows have a reuse id of their own, so a recycled cell that carries a switch does not come
// back as a plain row.
const QString kSwitchCell = QStringLiteral("OVRINBottomSheetSwitchCell");

// The stock text label of a plain or switch row: system 14 in the theme's subtitle colour.
void styleRowLabel(QLabel* label, const QString& title) {
    label->setText(title);
    label->setFont(platform::Fonts::system(popup_metrics::kBodyFont));
    // Starts from the label's own palette so that only the text colour changes.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, OVRINThemeManagerzqv::sharedManager().subTitleColor);
    label->setPalette(palette);
}
} // namespace

OVRINBottomSheetViewzqv* OVRINBottomSheetViewzqv::viewWithTitle(const QString& title, const Actions& actions) {
    return new OVRINBottomSheetViewzqv(title, false, actions);
}

// With showTopGray false this still gives the title style, with an empty title beside the close
// button.
OVRINBottomSheetViewzqv* OVRINBottomSheetViewzqv::ovrin_viewWithShowTopGray(bool showTopGray, const Actions& actions) {
    return new OVRINBottomSheetViewzqv(QString(), showTopGray, actions);
}

OVRINBottomSheetViewzqv::OVRINBottomSheetViewzqv(const QString& title, bool showTopGray, const Actions& actions)
    : m_title(title), m_showTopGray(showTopGray), m_actions(actions) {
    adaptWidth();
    ovrin_setupViews();
}

void OVRINBottomSheetViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(Qt::white);

    const int rows = std::min<int>(int(m_actions.size()), kMaxVisibleRows);
    const double rowHeight = m_showTopGray ? 60 : 44;
    const double top = m_showTopGray ? 15 : 50;
    const double bottomInset = ZQHDeviceInfo::safeAreaBottomAdapter(0);
    const double width = qj_shorterSide();
    // The capped rows plus the top strip and the bottom inset. Before the inset, three rows in
    // title style take 44 * 3 + 50 = 182, ten rows count as eight and take 44 * 8 + 50 = 402, and
    // eight rows under a grab bar take 60 * 8 + 15 = 495.
    setFrame(QRect(0, 0, int(width), int(rowHeight * rows + top + bottomInset)));
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(15, 15));

    QPointer<OVRINBottomSheetViewzqv> self(this);
    if (m_showTopGray) {
        auto* bar = new platform::View;
        bar->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().kit.sheetHandle);
        bar->setCornerRadius(2);
        ovrin_add(this, bar);
        ovrin_makeLayouts(bar, [this](platform::ConstraintMaker& make) {
            make.size().equalTo(QSize(46, 4));
            make.centerX().equalTo(this);
            // The bar covers 10 to 14 from the top and so ends just above the table, which starts
            // at 15.
            make.top().equalTo(this).offset(10);
        });
    } else {
        m_closeButton = new platform::Button;
        m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")), platform::ControlState::Normal);
        addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
            if (self)
                self->doDismissAlertAndSheetView();
        });
        m_titleLable = ovrin_createLabelWithText(
            m_title, platform::Fonts::system(popup_metrics::kSheetTitleFont, platform::FontWeight::Medium),
            theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
        ovrin_add(this, m_titleLable);
        ovrin_add(this, m_closeButton);
        // Both views are added first because the title's right edge is tied to the button's left:
        // in a sheet 375 wide the button starts at 331 and the title runs from 15 to 316.
        ovrin_makeLayouts(m_titleLable, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(15);
            make.top().equalTo(this).offset(18);
            make.height().equalTo(21);
            make.right().equalTo(platform::anchors(m_closeButton).left).offset(-15);
        });
        ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
            make.size().equalTo(QSize(44, 44));
            make.right().equalTo(this);
            // The title's centre lies at 18 + 10.5 = 28.5, so the 44 high button reaches down to
            // 50.5, about where the table starts.
            make.centerY().equalTo(m_titleLable);
        });
    }

    m_tableView = new platform::TableView(platform::TableView::Style::Plain);
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setRowHeight(rowHeight);
    m_tableView->setTableFooterView(new platform::View);
    // Eight actions fill the table exactly and stay still; a ninth turns scrolling on.
    m_tableView->setScrollEnabled(m_actions.size() > kMaxVisibleRows);
    m_tableView->setSeparatorInset(QMargins(15, 0, 15, 0));
    m_tableView->registerCell(kPlainCell, [] { return new platform::TableViewCell(platform::TableViewCell::Style::Default, kPlainCell); });
    m_tableView->registerCell(kSwitchCell, [] { return new platform::TableViewCell(platform::TableViewCell::Style::Default, kSwitchCell); });
    ovrin_registeCellWithClass<OVRINBottomSheetSelectCellzqv>(m_tableView);
    ovrin_registeCellWithClass<OVRINBottomSheetImageCellzqv>(m_tableView);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    ovrin_add(this, m_tableView);
    // Between top and bottomInset there remains rowHeight * rows, the space the frame was sized
    // for.
    ovrin_makeLayouts(m_tableView, [this, top, bottomInset](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(this).offset(top);
        make.bottom().equalTo(this).offset(-bottomInset);
    });
}

void OVRINBottomSheetViewzqv::ovrin_showTextCancelButton() {
    // The grab-bar style has neither a button to replace nor a title to align the new one with.
    if (m_showTopGray || !m_closeButton)
        return;
    // The title's right edge was tied to the icon; it goes with it.
    delete m_closeButton;
    m_closeButton = nullptr;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QPointer<OVRINBottomSheetViewzqv> self(this);
    m_closeButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Cancel")), theme.lightTitleColor,
                                         platform::Fonts::system(popup_metrics::kBodyFont), [self](platform::Button*) {
                                             if (self)
                                                 self->doDismissAlertAndSheetView();
                                         });
    // Sizes the button to its text, as the constraints below fix only its right edge and vertical
    // centre.
    m_closeButton->adjustSize();
    ovrin_add(this, m_closeButton);
    ovrin_makeLayouts(m_closeButton, [this, &theme](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-theme.xPadding);
        make.centerY().equalTo(m_titleLable);
    });
}

void OVRINBottomSheetViewzqv::showSeperate() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor);
    ovrin_add(this, line);
    // The line starts at the table's own top edge, so it has to lie above the table to be seen.
    // Each call adds another line.
    line->raise();
    ovrin_makeLayouts(line, [this, &theme](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(theme.xPadding);
        make.right().equalTo(this).offset(-theme.xPadding);
        make.top().equalTo(m_tableView);
        make.height().equalTo(theme.separatorHeight);
    });
}

void OVRINBottomSheetViewzqv::ovrin_hideTableSeperate() {
    // Touches only the table's own lines; one added by showSeperate() is a view of its own and
    // stays.
    m_tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
}

int OVRINBottomSheetViewzqv::numberOfRows(platform::TableView&, int) {
    return int(m_actions.size());
}

platform::TableViewCell* OVRINBottomSheetViewzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    // Entries must not be null: the three casts below would all fail and the plain branch would
    // read the title through the null pointer.
    const OVRINBottomSheetModelzqv::Ptr& model = m_actions.at(path.row);
    if (auto switchModel = std::dynamic_pointer_cast<OVRINBottomSheetSwitchModelzqv>(model)) {
        platform::TableViewCell* cell = table.dequeueReusableCell(kSwitchCell, path);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        styleRowLabel(cell->textLabel(), switchModel->title);
        // A new switch is made each time the row is asked for, starting from the model's on value,
        // which the sheet only reads.
        auto* aSwitch = new platform::Switch;
        aSwitch->setOn(switchModel->on);
        // The action holds the model weakly, so the switch does not prolong its life; a toggle
        // after the model has gone does nothing.
        std::weak_ptr<OVRINBottomSheetSwitchModelzqv> weak = switchModel;
        aSwitch->addAction(platform::ControlEvent::ValueChanged, [aSwitch, weak] {
            if (auto m = weak.lock(); m && m->switchChangeBlock)
                m->switchChangeBlock(aSwitch->isOn());
        });
        cell->setAccessoryView(aSwitch);
        return cell;
    }
    if (auto selectModel = std::dynamic_pointer_cast<OVRINBottomSheetSelectModelzqv>(model)) {
        // The static cast relies on this id having been registered with this very class in
        // ovrin_setupViews().
        auto* cell = static_cast<OVRINBottomSheetSelectCellzqv*>(table.dequeueReusableCell(cellID<OVRINBottomSheetSelectCellzqv>(), path));
        cell->setModel(selectModel);
        return cell;
    }
    if (auto imageModel = std::dynamic_pointer_cast<OVRINBottomSheetImageModelzqv>(model)) {
        auto* cell = static_cast<OVRINBottomSheetImageCellzqv*>(table.dequeueReusableCell(cellID<OVRINBottomSheetImageCellzqv>(), path));
        cell->setModel(imageModel);
        return cell;
    }
    platform::TableViewCell* cell = table.dequeueReusableCell(kPlainCell, path);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    styleRowLabel(cell->textLabel(), model->title);
    return cell;
}

void OVRINBottomSheetViewzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // Copied, not referenced, so that the block below can own the model after the sheet and its
    // m_actions are gone.
    const OVRINBottomSheetModelzqv::Ptr model = m_actions.at(path.row);
    if (std::dynamic_pointer_cast<OVRINBottomSheetSwitchModelzqv>(model))
        return;
    // This overload replaces onDismissBlock, so a block set earlier does not run when a row is
    // chosen, while the close button leaves it in place. A row without a selectBlock still closes
    // the sheet.
    doDismissAlertAndSheetView([model] {
        if (model->selectBlock)
            model->selectBlock();
    });
}
