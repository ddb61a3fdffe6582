#pragma once

// What the user's friends contributed to the user's bonus: the totals on top and the
// friends' ranking below, the first three with rank badges. The title opens the rules.
// Reached through the router.

#include "rewards/core/bonus/OVRINBonusFriendsHelpDetailModelzqv.h"
#include "rewards/core/bonus/OVRINBonusRuleModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/list/PagedList.h"

#include <QPointer>
#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The totals: the bonus the friends contributed and how many helped.
class OVRINBonusFirendsHelpHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINBonusFirendsHelpHeaderzqv();
    void setModel(const OVRINBonusFriendsHelpDetailModelzqv& model);
    platform::Label* bonusLabel() const { return m_bonusL; }
    platform::Label* countLabel() const { return m_countL; }

private:
    platform::Label* m_bonusL = nullptr;
    platform::Label* m_countL = nullptr;
};

class OVRINBonusFriendsHelpTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    // rank counts from 0; the first three carry a badge.
    void setModel(const OVRINBonusFriendsRankingModelzqv& model, int rank);

    platform::ImageView* rankImageV() const { return m_rankImageV; }
    platform::Label* nickNameL() const { return m_nickNameL; }
    platform::Label* lotsL() const { return m_lotsL; }
    platform::Label* redeemL() const { return m_redeemL; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::ImageView* m_avatarImageV = nullptr;
    platform::ImageView* m_rankImageV = nullptr;
    platform::Label* m_nickNameL = nullptr;
    platform::Label* m_lotsL = nullptr;
    platform::Label* m_redeemL = nullptr;
};

class OVRINUserFriendsHelpViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINUserFriendsHelpViewControllerzqv();
    void setModel(const std::optional<OVRINBonusFriendsHelpDetailModelzqv>& model);
    const std::optional<OVRINBonusFriendsHelpDetailModelzqv>& model() const { return m_model; }
    const std::optional<OVRINBonusFriendsRuleModelzqv>& friendsRulesModel() const { return m_friendsRulesModel; }
    OVRINBonusFirendsHelpHeaderzqv* header() const { return m_header; }
    QWidget* titleView() const { return m_titleView; }

    // Asks for page 1 again.
    void ovrin_request();
    void ovrin_requestConfig();
    // Shows the rules in a tip; nothing without rules.
    void ovrin_titleAction();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupTitleView();
    void ovrin_show(unsigned page, const OVRINResponseResultzqv& result);

    kit::PagedList m_paging;
    std::optional<OVRINBonusFriendsHelpDetailModelzqv> m_model;
    std::optional<OVRINBonusFriendsRuleModelzqv> m_friendsRulesModel;
    QPointer<OVRINBonusFirendsHelpHeaderzqv> m_header;
    QPointer<QWidget> m_titleView;
};
