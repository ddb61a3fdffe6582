#include "messages/screens/groups/ChatTickList.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "messages/screens/groups/OVRINMessageAddGroupBottomSelectViewzqv.h"
#include "messages/screens/groups/OVRINMessageAddGroupSelectCellzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/View.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace chat_ticks {

QList<OVRINChatListModelzqv> ticked(const QList<OVRINChatListModelzqv>& chats) {
    QList<OVRINChatListModelzqv> result;
    for (const OVRINChatListModelzqv& chat : chats)
        if (chat.u_selectFlag)
            result.append(chat);
    return result;
}

bool toggle(QList<OVRINChatListModelzqv>& chats, platform::TableView& table, int row) {
    if (row < 0 || row >= chats.size())
        return false;
    chats[row].u_selectFlag = !chats[row].u_selectFlag;
    table.reloadRows({platform::IndexPath(0, row)}, false);
    return true;
}

void tickAll(QList<OVRINChatListModelzqv>& chats, platform::TableView& table) {
    for (OVRINChatListModelzqv& chat : chats)
        chat.u_selectFlag = true;
    table.reloadData();
}

platform::TableViewCell* cell(platform::TableView& table, const platform::IndexPath& path,
                              const OVRINChatListModelzqv& chat) {
    auto* row = message_cells::dequeue<OVRINMessageAddGroupSelectCellzqv>(table, path);
    row->setModel(chat);
    return row;
}

QWidget* allChatsHeader(HeaderCorners corners) {
    using namespace group_metrics::picker_row;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    setOvrin_background(header, theme.backgroundColor);
    if (corners == HeaderCorners::RoundedTop) {
        header->setCornerRadius(group_metrics::kListRadius);
        header->setRoundedCorners(platform::Corner::Top);
    }
    auto* label = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Messages_All_Chats")),
                                            platform::Fonts::system(kAllChatsFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignLeft);
    label->setParent(header);
    label->setFrame(
        QRect(kAllChatsLeft, kAllChatsTop, int(qj_shorterSide()) - 2 * kAllChatsLeft, kAllChatsTextHeight));
    return header;
}

void placeConfirmBar(platform::View& view, platform::TableView& table, OVRINMessageAddGroupBottomSelectViewzqv* bar) {
    platform::View* page = &view;
    ovrin_add(page, bar);
    const int barHeight = bar->height();
    ovrin_remakeLayouts(&table, [page, barHeight](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(page);
        make.bottom().equalTo(page).offset(-barHeight);
    });
    ovrin_makeLayouts(bar, [page, barHeight](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(page);
        make.height().equalTo(barHeight);
    });
}

} // namespace chat_ticks
