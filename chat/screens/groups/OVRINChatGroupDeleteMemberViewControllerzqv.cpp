/*
 * Drives a three-section table from shared member models whose u_selectFlag is the one record of
 * what is ticked: rows, confirm bar and the ids sent are all derived from it. setMembers splits
 * the given list into muted and other members, then ovrin_request fetches the silent ones and
 * takes them out of the others. Header taps come back through blocks to toggleSection and
 * selectAll, row taps to toggleRow. After a removal, ovrin_update fetches the members again and
 * repeats setMembers and ovrin_request in that order.
 */
#include "chat/screens/groups/OVRINChatGroupDeleteMemberViewControllerzqv.h"

#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/GroupMetrics.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QFontMetrics>

using namespace chat_group_metrics;
using Section = OVRINChatGroupDeleteMemberViewControllerzqv::Section;
using chat_groups::PickedPerson;
using chat_groups::PickMark;

namespace {
constexpr int kSectionArrow = 15;
// Indexed by section number, so the order has to match the values of Section: Muted 0, NotSpoken
// 1, Others 2.
const char* const kSectionTitles[3] = {"Chat_Group_Muted", "Chat_Group_Not_Spoken", "Chat_Group_Member_Members"};
} // namespace

// ---- header ------------------------------------------------------------------------------------

void OVRINChatGroupDeleteMemberHeaderzqv::ovrin_setupViews() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    titleLabel = new platform::Label(contentView());
    // A tap on the title reaches the header's tap area below it: the whole row unfolds.
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    titleLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupDeleteMemberPageTitleLabelFont, platform::FontWeight::Medium));
    titleLabel->setTextColor(theme.titleColor);
    selectAllButton = new platform::Button(contentView());
    selectAllButton->setObjectName(QStringLiteral("selectAll"));
    selectAllButton->setTitle(NSLocalizedString(QStringLiteral("Message_Select_All")));
    selectAllButton->setTitleColor(theme.themeAuxiliaryColor);
    selectAllButton->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupDeleteMemberPageSelectAllButtonFont));
    selectAllButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
        // Calling an empty std::function throws, so a header without a block ignores the tap.
        if (selectAllBlock)
            selectAllBlock();
    });
    arrowButton = new platform::Button(contentView());
    arrowButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (toggleBlock)
            toggleBlock();
    });
    auto* tap = new platform::Button(contentView());
    // Created last, the tap area would lie above its siblings and take their clicks; lowering it
    // leaves the select-all and arrow buttons their own taps.
    tap->lower();
    tap->setObjectName(QStringLiteral("sectionTap"));
    tap->setGeometry(0, 0, int(qj_shorterSide()), kDeleteHeaderHeight);
    tap->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (toggleBlock)
            toggleBlock();
    });
}

// Lays the row out from right to left: the arrow sits at the right edge, select-all is placed from
// the arrow, and the title gets the width that remains. The order matters, since each step reads
// the position set before it.
void OVRINChatGroupDeleteMemberHeaderzqv::layoutSubviews() {
    OVRINBaseTableViewHeaderFooterViewzqv::layoutSubviews();
    if (!titleLabel)
        return;
    const int w = width();
    const int h = height();
    // Centres the arrow with integer division: at a height of 52, (52 - 15) / 2 gives a top of 18.
    arrowButton->setGeometry(w - kTitleLeft - kSectionArrow, (h - kSectionArrow) / 2, kSectionArrow, kSectionArrow);
    const QSize fit = selectAllButton->sizeThatFits(QSize(200, h));
    selectAllButton->setGeometry(arrowButton->x() - kTitleLeft - fit.width(), (h - fit.height()) / 2, fit.width(), fit.height());
    // The room for select-all is kept even while the button is hidden, so the title does not
    // change width when a section opens. On a very narrow row the width stops at 0 instead of
    // going negative.
    titleLabel->setGeometry(kTitleLeft, 0, std::max(0, selectAllButton->x() - 2 * kTitleLeft), h);
}

void OVRINChatGroupDeleteMemberHeaderzqv::setTitle(const QString& title) {
    // The label pointer is null until the subviews exist, so the header is built before its first
    // use; setOpen and setTop do the same.
    ovrin_build();
    titleLabel->setText(title);
}

void OVRINChatGroupDeleteMemberHeaderzqv::setOpen(bool open) {
    ovrin_build();
    // Select-all is offered only while the section's rows can be seen.
    selectAllButton->setVisible(open);
    arrowButton->setImage(platform::Images::named(open ? QStringLiteral("ovrin_image_chat_arrow_up")
                                                       : QStringLiteral("ovrin_image_chat_arrow_down")));
}

void OVRINChatGroupDeleteMemberHeaderzqv::setTop(bool top) {
    ovrin_build();
    contentView()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    // Both branches set radius and corners, because a reused header may have served the first
    // section before and would otherwise keep its rounding.
    contentView()->setCornerRadius(top ? kPageRadius : 0);
    contentView()->setRoundedCorners(top ? (platform::Corner::TopLeft | platform::Corner::TopRight) : platform::Corner(0));
}

// ---- page --------------------------------------------------------------------------------------

OVRINChatGroupDeleteMemberViewControllerzqv::OVRINChatGroupDeleteMemberViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {}

// Counts back by calendar months, not by a fixed number of days. Where the target month is
// shorter, Qt takes its last day: 31 May gives 28 February, or 29 February in a leap year.
qint64 OVRINChatGroupDeleteMemberViewControllerzqv::silenceCutoffMs(const QDateTime& now) {
    return now.addMonths(-3).toMSecsSinceEpoch();
}

// Rebuilds the muted and other lists from scratch. The silent list is not filled here: a
// successful ovrin_request must follow to fill it and to take its people out of m_otherMembers.
void OVRINChatGroupDeleteMemberViewControllerzqv::setMembers(const QList<OVRINChatGroupMemberInfoModelzqv>& members) {
    // Fresh models: ticks another page left on its members do not come along.
    m_members.clear();
    m_muted.clear();
    m_otherMembers.clear();
    for (const auto& member : members) {
        // Members with role 1 never become candidates, so neither select-all nor a row tap can
        // reach them.
        if (member.roleId == 1)
            continue;
        auto candidate = std::make_shared<OVRINChatGroupMemberInfoModelzqv>(member);
        candidate->u_selectFlag = false;
        // m_members keeps every candidate even after one moves between sections, which lets
        // ovrin_request look up the model by record id.
        m_members.append(candidate);
        (candidate->banned ? m_muted : m_otherMembers).append(candidate);
    }
}

// Any value other than Muted and NotSpoken falls through to the other members.
QList<DeleteCandidate>& OVRINChatGroupDeleteMemberViewControllerzqv::rows(Section section) {
    return section == Section::Muted ? m_muted : section == Section::NotSpoken ? m_haventSpoken : m_otherMembers;
}

const QList<DeleteCandidate>& OVRINChatGroupDeleteMemberViewControllerzqv::rows(Section section) const {
    return section == Section::Muted ? m_muted : section == Section::NotSpoken ? m_haventSpoken : m_otherMembers;
}

bool OVRINChatGroupDeleteMemberViewControllerzqv::isOpen(Section section) const { return m_open[int(section)]; }

void OVRINChatGroupDeleteMemberViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Chat_Group_Member_Delete")));
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<chat_groups::MemberSelectCell>(table);
    ovrin_registeHeaderFooterWithClass<OVRINChatGroupDeleteMemberHeaderzqv>(table);
    view()->setBackgroundColor(theme.lightBackgroundColor);
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorInset(QMargins(kTitleLeft, 0, kTitleLeft, 0));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().chat.hairline);
    // The confirm bar covers the bottom of the table; the inset lets the last row scroll clear of
    // it.
    table->setContentInset(QMarginsF(0, 0, 0, kConfirmBarHeight));
    m_bottomView = new chat_groups::MemberConfirmBar;
    m_bottomView->confirmBlock = platform::guarded(this, [this] { confirmRemoval(); });
    view()->addSubview(m_bottomView);
    // The base page lays its table out before the headers and rows are registered.
    m_viewsReady = true;
    // numberOfSections answers 0 until m_viewsReady is set, so this reload is what brings up the
    // three headers. They start closed, and the muted and other members are already in place while
    // the silent ones are being fetched.
    table->reloadData();
    ovrin_request(true, {});
}

void OVRINChatGroupDeleteMemberViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseTableViewControllerzqv::viewDidLayoutSubviews();
    if (m_bottomView)
        m_bottomView->setGeometry(0, view()->height() - kConfirmBarHeight, view()->width(), kConfirmBarHeight);
}

// Fetches the members silent since the cut-off and regroups the lists around them. With
// showLoading false the caller shows its own progress. The completion runs after a failure too,
// and again after a retry from the error page, so it has to bear being called more than once.
void OVRINChatGroupDeleteMemberViewControllerzqv::ovrin_request(bool showLoading, std::function<void()> completion) {
    if (showLoading)
        ovrin_displayLoadingView(view());
    const qint64 cutoff = silenceCutoffMs(QDateTime::currentDateTime());
    chat_groups::requestMembers(
        groupId, {{QStringLiteral("noSpeakDeadLineTimestamp"), cutoff}},
        platform::guarded(this, [this, showLoading, completion](const OVRINResponseResultzqv& result,
                                                               const QList<OVRINChatGroupMemberInfoModelzqv>& list) {
            if (showLoading)
                ovrin_dismissLoadingView(view());
            // Counts every reply, failed ones included.
            ++m_silentLoads;
            if (!result.isSuccess()) {
                ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this, showLoading, completion] {
                                             ovrin_request(showLoading, completion);
                                         })));
            } else {
                m_haventSpoken.clear();
                for (const auto& silent : list) {
                    // Banned people belong to the muted section, so a silent one is not listed a
                    // second time here.
                    if (silent.banned || silent.roleId == 1)
                        continue;
                    // The silent member is the same person as on the list given.
                    DeleteCandidate same;
                    for (const auto& member : m_members)
                        if (member->groupMemberRecordId == silent.groupMemberRecordId)
                            same = member;
                    // Reusing the known model keeps its tick and gives both lists the same
                    // pointer, which the filter below depends on. Someone missing from m_members
                    // gets a model of their own.
                    m_haventSpoken.append(same ? same : std::make_shared<OVRINChatGroupMemberInfoModelzqv>(silent));
                }
                if (!m_haventSpoken.isEmpty()) {
                    QList<DeleteCandidate> others;
                    // contains compares shared pointers, not member data. With others A, B, C and
                    // a reply naming B, the silent section holds B and the others keep A and C.
                    for (const auto& member : m_otherMembers)
                        if (!m_haventSpoken.contains(member))
                            others.append(member);
                    m_otherMembers = others;
                }
                // The lists may now hold different models than before, so the bar is derived again
                // from the current ticks.
                refreshBar();
                if (tableView())
                    tableView()->reloadData();
            }
            // Outside the success branch, so that a caller waiting to lift its progress display is
            // told about failures as well.
            if (completion)
                completion();
        }));
}

// Opening or closing changes only how many rows are shown. Ticks stay on the models, so ticked
// members of a closed section still count in the bar and in the removal.
void OVRINChatGroupDeleteMemberViewControllerzqv::toggleSection(Section section) {
    m_open[int(section)] = !m_open[int(section)];
    if (tableView())
        tableView()->reloadSections({int(section)}, false);
}

// Only sets ticks and never clears them: a second tap changes nothing, and single rows are
// unticked through toggleRow.
void OVRINChatGroupDeleteMemberViewControllerzqv::selectAll(Section section) {
    for (const auto& member : rows(section))
        member->u_selectFlag = true;
    if (tableView())
        tableView()->reloadSections({int(section)}, false);
    refreshBar();
}

void OVRINChatGroupDeleteMemberViewControllerzqv::toggleRow(Section section, int row) {
    auto& list = rows(section);
    // A row beyond the current list is ignored; the lists can shrink when a reply arrives.
    if (row < 0 || row >= list.size())
        return;
    list.at(row)->u_selectFlag = !list.at(row)->u_selectFlag;
    if (tableView())
        tableView()->reloadRows({platform::IndexPath{int(section), row}}, false);
    refreshBar();
}

// Walks the sections in display order, open or closed. The contains check keeps a model that sits
// in two lists from being returned twice.
QList<DeleteCandidate> OVRINChatGroupDeleteMemberViewControllerzqv::selectedMembers() const {
    QList<DeleteCandidate> picked;
    for (Section section : {Section::Muted, Section::NotSpoken, Section::Others})
        for (const auto& member : rows(section))
            if (member->u_selectFlag && !picked.contains(member))
                picked.append(member);
    return picked;
}

// Passes the whole current selection to the bar rather than a single change, so it must run after
// every change of ticks or lists.
void OVRINChatGroupDeleteMemberViewControllerzqv::refreshBar() {
    QList<PickedPerson> people;
    for (const auto& member : selectedMembers())
        people.append(PickedPerson{member->profilePhoto, member->nickname});
    if (m_bottomView)
        m_bottomView->setMemberList(people);
}

void OVRINChatGroupDeleteMemberViewControllerzqv::confirmRemoval() {
    // With nothing ticked no alert appears. The ticks are read again on confirmation, in
    // ovrin_deleteMember, so the alert carries no list of its own.
    if (selectedMembers().isEmpty())
        return;
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Title")), NSLocalizedString(QStringLiteral("Chat_Group_Remove_Confirm")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")), 1,
                                              platform::guarded(this, [this] { ovrin_deleteMember(); }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINChatGroupDeleteMemberViewControllerzqv::ovrin_deleteMember() {
    QStringList ids;
    // The request identifies people by imUserId, unlike the matching in ovrin_request, which goes
    // by groupMemberRecordId.
    for (const auto& member : selectedMembers())
        ids.append(QString::number(member->imUserId));
    if (ids.isEmpty())
        return;
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_deleteMemberWithGroupId(
        QString::number(groupId), ids, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess()) {
                dismissHUDLoading(view());
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                return;
            }
            // On success the HUD is left up on purpose: ovrin_update takes it down once the lists
            // have been refreshed.
            chat_groups::postMembersChanged();
            ovrin_update();
        }));
}

// Reloads the full member list after a removal. The models are new and unticked, so once the
// silent members have been reloaded the confirm bar is empty too.
void OVRINChatGroupDeleteMemberViewControllerzqv::ovrin_update() {
    chat_groups::requestMembers(groupId, {}, platform::guarded(this, [this](const OVRINResponseResultzqv& result,
                                                                            const QList<OVRINChatGroupMemberInfoModelzqv>& list) {
        if (!result.isSuccess()) {
            dismissHUDLoading(view());
            return;
        }
        setMembers(list);
        // Passes false because the HUD already shows progress; the completion lifts it whether
        // this last request succeeds or fails.
        ovrin_request(false, platform::guarded(this, [this] { dismissHUDLoading(view()); }));
    }));
}

// A closed section reports 0 rows, which is all that folding it takes.
int OVRINChatGroupDeleteMemberViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    const Section s = Section(section);
    return isOpen(s) ? int(rows(s).size()) : 0;
}

platform::TableViewCell* OVRINChatGroupDeleteMemberViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    // The cast relies on viewDidLoad having registered MemberSelectCell under the same cell id.
    auto* cell = static_cast<chat_groups::MemberSelectCell*>(table.dequeueReusableCell(cellID<chat_groups::MemberSelectCell>()));
    const auto& member = rows(Section(path.section)).at(path.row);
    cell->setPerson(PickedPerson{member->profilePhoto, chat_groups::nicknameWithName(member->nickname, member->name)},
                    member->u_selectFlag ? PickMark::Ticked : PickMark::Unticked);
    return cell;
}

double OVRINChatGroupDeleteMemberViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return chat_groups::MemberSelectCell::rowHeight();
}

double OVRINChatGroupDeleteMemberViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return OVRINChatGroupDeleteMemberHeaderzqv::viewHeight();
}

// Headers are reused, so title, state, corners and both blocks are set on every call; a block left
// from earlier use would act on another section.
QWidget* OVRINChatGroupDeleteMemberViewControllerzqv::viewForHeader(platform::TableView& table, int section) {
    auto* header = static_cast<OVRINChatGroupDeleteMemberHeaderzqv*>(
        table.dequeueReusableHeaderFooterView(cellID<OVRINChatGroupDeleteMemberHeaderzqv>()));
    const Section s = Section(section);
    header->setTitle(NSLocalizedString(QLatin1String(kSectionTitles[section])));
    header->setOpen(isOpen(s));
    header->setTop(section == 0);
    header->toggleBlock = platform::guarded(this, [this, s] { toggleSection(s); });
    header->selectAllBlock = platform::guarded(this, [this, s] { selectAll(s); });
    return header;
}

// Practically zero, leaving no visible gap between one section and the next header.
double OVRINChatGroupDeleteMemberViewControllerzqv::heightForFooter(platform::TableView&, int) { return 0.01; }

void OVRINChatGroupDeleteMemberViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // The tick mark shows the choice, so the table's own selection is cleared at once.
    table.deselectRow(path, false);
    toggleRow(Section(path.section), path.row);
}
