/*
 * Shows a bottom sheet listing groups that can be ticked, with a cancel and a confirm button. The
 * sheet works on its own copy of the list: a tap goes from didSelectRow() to toggleRow(), which
 * flips the flag in m_actions and reloads the row, and cellForRow() then draws the mark from that
 * flag. Confirm dismisses the sheet first and calls the owner's block from the dismissal's
 * completion. The block gets no arguments, so the owner reads the result through pickedGroups().
 */
#include "messages/screens/groups/OVRINMessageAddToGroupSheetViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace sh = group_metrics::sheet;

void OVRINMessageAddToGroupSheetCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(sh::kRowFont), theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("sheetGroupName"));
    m_selectImageView = new platform::ImageView;
    ovrin_add(contentView(), m_titleLabel);
    ovrin_add(contentView(), m_selectImageView);
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(sh::kTitleLeft);
        make.centerY().equalTo(0);
        // The name stops 10 before the mark: the limit adds up the mark's right inset, its width
        // and that gap, so a long name can't run under it.
        make.right().lessThanOrEqualTo(-(sh::kMarkRight + group_metrics::picker_row::kMark + 10));
    });
    ovrin_makeLayouts(m_selectImageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(group_metrics::picker_row::kMark, group_metrics::picker_row::kMark));
        make.right().equalTo(-sh::kMarkRight);
        make.centerY().equalTo(0);
    });
}

// canAdd is tested first, so a group that can't take the chats shows the grey mark even if its
// u_selectFlag is set.
void OVRINMessageAddToGroupSheetCellzqv::setModel(const OVRINChatCategoryInfoModelzqv& model) {
    m_titleLabel->setText(model.name);
    m_markName = !model.canAdd          ? QStringLiteral("ovrin_image_chat_checkmark1_gray")
                 : model.u_selectFlag ? QStringLiteral("ovrin_image_chat_checkmark1")
                                      : QStringLiteral("ovrin_image_chat_checkmark1_unselected");
    m_selectImageView->setImage(platform::Images::named(m_markName));
}

// Sizes the sheet to its content once, from the number of groups passed in; the list has no
// setter, so the row count stays the same afterwards.
OVRINMessageAddToGroupSheetViewzqv::OVRINMessageAddToGroupSheetViewzqv(const QList<OVRINChatCategoryInfoModelzqv>& actions)
    : m_actions(actions) {
    adaptWidth();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    // The visible rows stop at kMaxRows. Fewer groups make a lower sheet, and an empty list leaves
    // the title area and the footer.
    const int rows = int(qMin<qsizetype>(actions.size(), sh::kMaxRows));
    const int footer = int(ZQHDeviceInfo::safeAreaBottomAdapter(sh::kConfirmArea));
    setObjectName(QStringLiteral("addToGroupSheet"));
    setFrame(QRect(0, 0, width, sh::kTitleArea + sh::kRowHeight * rows + footer));
    setOvrin_background(this, Qt::white);
    setCornerRadius(sh::kRadius);
    setRoundedCorners(platform::Corner::Top);

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("sheetCancel"));
    m_closeButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")));
    m_closeButton->setTitleColor(theme.lightTitleColor);
    m_closeButton->setFont(platform::Fonts::system(sh::kCancelFont));
    // Measured after title and font are set, because both decide how much room the button needs.
    const QSize cancel = m_closeButton->sizeHint();
    // The button sits kCancelRight from the right edge, and its vertical centre is that of the
    // title line: top plus half the title height, minus half its own height.
    m_closeButton->setFrame(QRect(width - sh::kCancelRight - cancel.width(), sh::kTitleTop + sh::kTitleHeight / 2 - cancel.height() / 2,
                                  cancel.width(), cancel.height()));
    m_titleLable = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Message_AddTo")),
                                             platform::Fonts::system(sh::kTitleFont, platform::FontWeight::Medium), theme.titleColor,
                                             Qt::AlignLeft);
    m_titleLable->setObjectName(QStringLiteral("sheetTitle"));
    // Needs the close button's frame to be set already, since its x limits the title. Taking off
    // kTitleLeft twice covers the left inset and an equal gap before the button, however long the
    // translated cancel text is.
    m_titleLable->setFrame(QRect(sh::kTitleLeft, sh::kTitleTop, m_closeButton->x() - sh::kTitleLeft * 2, sh::kTitleHeight));
    auto* line = new platform::View;
    setOvrin_background(line, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    line->setFrame(QRect(0, sh::kTitleArea, width, 1));

    m_tableView = new platform::TableView(platform::TableView::Style::Plain);
    m_tableView->setObjectName(QStringLiteral("sheetGroups"));
    m_tableView->setRowHeight(sh::kRowHeight);
    m_tableView->setSeparatorInset(QMargins(sh::kTitleLeft, 0, sh::kTitleLeft, 0));
    // Scrolling is on just when the cap has cut rows off; otherwise the table is as high as its
    // rows and footer.
    m_tableView->setScrollEnabled(actions.size() > sh::kMaxRows);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The confirm button lives in the table's footer view, so the frame adds the footer height to
    // the rows.
    m_tableView->setFrame(QRect(0, sh::kTitleArea, width, sh::kRowHeight * rows + footer));

    auto* footerView = new platform::View;
    footerView->setFrame(QRect(0, 0, width, footer));
    setOvrin_background(footerView, theme.backgroundColor);
    m_confirmButton = normalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("sheetConfirm"));
    m_confirmButton->setFrame(QRect(sh::kButtonX, sh::kButtonY, width - 2 * sh::kButtonX, sh::kButtonHeight));
    ovrin_add(footerView, m_confirmButton);
    m_tableView->setTableFooterView(footerView);
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLable, m_closeButton, line, m_tableView})
        ovrin_add(this, view);

    QPointer<OVRINMessageAddToGroupSheetViewzqv> self(this);
    // Cancel closes the sheet without calling the confirm block, so the owner is not told of the
    // ticks made.
    m_closeButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                 if (self)
                                     self->doDismissAlertAndSheetView();
                             }));
    m_confirmButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                   if (!self)
                                       return;
                                   // Copied out before the dismissal starts, so the completion
                                   // doesn't depend on the sheet still being there. An unset block
                                   // is allowed: the sheet then just closes.
                                   std::function<void()> confirm = self->m_confirmBlock;
                                   self->doDismissAlertAndSheetView([confirm] {
                                       if (confirm)
                                           confirm();
                                   });
                               }));
}

QList<OVRINChatCategoryInfoModelzqv> OVRINMessageAddToGroupSheetViewzqv::pickedGroups() const {
    QList<OVRINChatCategoryInfoModelzqv> picked;
    // canAdd is checked here too, because a group may come in with its flag already set and
    // toggleRow() can't clear it when it isn't addable. Of three groups with canAdd/u_selectFlag
    // of yes/yes, no/yes and yes/no, just the first is returned.
    for (const OVRINChatCategoryInfoModelzqv& group : m_actions)
        if (group.canAdd && group.u_selectFlag)
            picked.append(group);
    return picked;
}

void OVRINMessageAddToGroupSheetViewzqv::toggleRow(int row) {
    // The range is tested before canAdd, which indexes the list. A row that can't be added to
    // ignores the tap, so its grey mark stays.
    if (row < 0 || row >= m_actions.size() || !m_actions[row].canAdd)
        return;
    m_actions[row].u_selectFlag = !m_actions[row].u_selectFlag;
    // Comes after the flip, because the reload asks cellForRow() for the row and that reads
    // m_actions. The path is section 0, then the row.
    m_tableView->reloadRows({platform::IndexPath(0, row)}, false);
}

int OVRINMessageAddToGroupSheetViewzqv::numberOfRows(platform::TableView&, int) { return int(m_actions.size()); }

platform::TableViewCell* OVRINMessageAddToGroupSheetViewzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINMessageAddToGroupSheetCellzqv>(table, path);
    // at() has no fallback for a bad index; this relies on the table asking for rows below the
    // number given by numberOfRows().
    cell->setModel(m_actions.at(path.row));
    return cell;
}

void OVRINMessageAddToGroupSheetViewzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // The tick is the mark image and not the table's own selection, so the selection is cleared at
    // once and the same row can be tapped again to untick it.
    table.deselectRow(path, false);
    toggleRow(path.row);
}
