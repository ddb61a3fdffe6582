#pragma once

// Removes several members of a group at once. The members (never the owner) are sorted
// into muted members, members silent for three months and the others, each a section that
// opens and closes, with select-all; the confirm bar asks for confirmation and removes the
// ticked members with one request. The page stays open on the members left.

#include "chat/screens/groups/MemberPickerViews.h"
#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"

#include <QDateTime>
#include <memory>

using DeleteCandidate = std::shared_ptr<OVRINChatGroupMemberInfoModelzqv>;

class OVRINChatGroupDeleteMemberHeaderzqv : public OVRINBaseTableViewHeaderFooterViewzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewHeaderFooterViewzqv::OVRINBaseTableViewHeaderFooterViewzqv;
    static constexpr double viewHeight() { return 52; }
    void setTitle(const QString& title);
    void setOpen(bool open);
    void setTop(bool top);
    platform::Label* titleLabel = nullptr;
    platform::Button* selectAllButton = nullptr;
    platform::Button* arrowButton = nullptr;
    std::function<void()> toggleBlock;
    std::function<void()> selectAllBlock;

protected:
    void ovrin_setupViews() override;
    void layoutSubviews() override;
};

class OVRINChatGroupDeleteMemberViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    enum class Section { Muted = 0, NotSpoken = 1, Others = 2 };

    OVRINChatGroupDeleteMemberViewControllerzqv();

    qint64 groupId = 0;
    void setMembers(const QList<OVRINChatGroupMemberInfoModelzqv>& members);
    const QList<DeleteCandidate>& muted() const { return m_muted; }
    const QList<DeleteCandidate>& haventSpoken() const { return m_haventSpoken; }
    const QList<DeleteCandidate>& otherMembers() const { return m_otherMembers; }
    bool isOpen(Section section) const;
    void toggleSection(Section section);
    void selectAll(Section section);
    void toggleRow(Section section, int row);
    // The ticked members in section order.
    QList<DeleteCandidate> selectedMembers() const;
    chat_groups::MemberConfirmBar* bottomView() const { return m_bottomView; }
    int silentLoads() const { return m_silentLoads; }
    // The cut-off of the silent members: three calendar months before now.
    static qint64 silenceCutoffMs(const QDateTime& now);

    void ovrin_request(bool showLoading, std::function<void()> completion);
    // Asks for confirmation, then removes the ticked members.
    void confirmRemoval();
    void ovrin_deleteMember();
    void ovrin_update();

    int numberOfSections(platform::TableView& table) override { Q_UNUSED(table); return m_viewsReady ? 3 : 0; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QList<DeleteCandidate>& rows(Section section);
    const QList<DeleteCandidate>& rows(Section section) const;
    void refreshBar();

    chat_groups::MemberConfirmBar* m_bottomView = nullptr;
    QList<DeleteCandidate> m_members;
    QList<DeleteCandidate> m_muted;
    QList<DeleteCandidate> m_haventSpoken;
    QList<DeleteCandidate> m_otherMembers;
    bool m_open[3] = {false, false, false};
    int m_silentLoads = 0;
    bool m_viewsReady = false;
};
