#pragma once

// What the inviter's friends earned the inviter: the current month's total with the
// avatar, the total cash and successful invitations, the short rules with the full rules
// to unfold, the cash receivable now with a one-key receive button; below, a pinned month
// and sort header and the chosen month's friends with their days, cash and lots.

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "rewards/core/invite/OVRINInviterDataMonthModelzqv.h"
#include "rewards/core/invite/Referrals.h"
#include "rewards/screens/referral/OVRINInviteProgressViewControllerzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QDate>
#include <QPointer>
#include <functional>
#include <optional>

namespace platform {
class Button;
class DatePicker;
class ImageView;
class Label;
} // namespace platform

// A sort button: 0 not sorting, 1 ascending, 2 descending; each tap moves on by one.
class OVRINSortButtonzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINSortButtonzqv(const QString& title);
    unsigned type = 0;
    std::function<void(unsigned type)> typeChangedBlock;
    void ovrin_handle();
    platform::Button* button() const { return m_button; }

private:
    void showType();
    platform::Button* m_button = nullptr;
};

// The month picker: year and month wheels from March 2023 to this month.
class OVRINFriendsCashMonthSheetzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    explicit OVRINFriendsCashMonthSheetzqv(const QDate& selected);
    std::function<void(const QDate& month)> resultBlock;
    platform::DatePicker* picker() const { return m_picker; }

private:
    platform::DatePicker* m_picker = nullptr;
};

// The month title with its picker and the sort buttons.
class OVRINFriendsCashHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINFriendsCashHeaderzqv();
    // "yyyy-MM" of the chosen month in the Gregorian calendar, as sent to the server.
    QString yearMonth() const { return m_yearMonth; }
    QString sortType() const { return m_sortType; }
    QDate date() const { return m_date; }
    bool isCurrent() const;
    // Chooses the month (as the picker does) and reports it.
    void selectMonth(const QDate& month);
    void ovrin_showPickerView();
    OVRINSortButtonzqv* volumeButton() const { return m_volumeButton; }
    platform::Button* titleButton() const { return m_titleButton; }
    std::function<void()> block;
    static constexpr double kHeight = 89;

private:
    QDate m_date;
    QString m_yearMonth;
    QString m_sortType = QStringLiteral("LOST_DESC");
    platform::Button* m_titleButton = nullptr;
    OVRINSortButtonzqv* m_daysButton = nullptr;
    OVRINSortButtonzqv* m_volumeButton = nullptr;
};

// One friend of the month: rank (past months), avatar, name, masked phone, days, the
// double mark, the cash brought and the lots traded.
class OVRINInviteFriendsCashCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 68; }
    void setModel(const OVRINInviterDataMonthModelzqv& model);
    void setIsCurrent(bool isCurrent);
    void setIndex(int index);
    void setIsGray(bool isGray);
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* phoneLabel() const { return m_phoneLabel; }
    platform::Label* amountLabel() const { return m_amountLabel; }
    platform::Label* lotsLabel() const { return m_lotsLabel; }
    platform::Label* indexLabel() const { return m_indexLabel; }
    platform::ImageView* indexImageView() const { return m_indexImageView; }
    platform::ImageView* coinsImageView() const { return m_coinsImageView; }

protected:
    void ovrin_onInitViews() override;

private:
    bool m_isCurrent = false;
    platform::ImageView* m_indexImageView = nullptr;
    platform::Label* m_indexLabel = nullptr;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_phoneLabel = nullptr;
    platform::Label* m_daysLabel = nullptr;
    platform::ImageView* m_coinsImageView = nullptr;
    platform::Label* m_amountLabel = nullptr;
    platform::Label* m_lotsLabel = nullptr;
};

// The figures, the short rules with the full rules to unfold, and the receive bar.
class OVRINFriendCashRulesViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINFriendCashRulesViewzqv(const QString& htmlString1, const QString& htmlString2);
    void setModel(const std::optional<OVRINInviterDataMonthModelzqv>& model);
    std::function<void()> updateBlock;
    std::function<void()> onekeyReceiveBlock;
    void ovrin_toggleDetail();
    platform::Button* cashButton() const { return m_cashButton; }
    platform::Label* cashLabel() const { return m_cashLabel; }
    platform::Button* detailButton() const { return m_detailButton; }
    OVRINInviteProgressRuleDataViewzqv* dataView() const { return m_dataView; }
    bool isUnfolded() const { return m_unfolded; }

private:
    void relayout();

    bool m_unfolded = false;
    OVRINInviteProgressRuleDataViewzqv* m_dataView = nullptr;
    platform::View* m_rulesContainerView = nullptr;
    platform::Label* m_textView = nullptr;
    platform::Label* m_ruleTextView = nullptr;
    platform::Button* m_detailButton = nullptr;
    platform::View* m_cashContainer = nullptr;
    platform::Label* m_cashLabel = nullptr;
    platform::Button* m_cashButton = nullptr;
};

class LiveBinding;

// The month's friends cash and the friends of the month chosen, in the order chosen: live
// states of the referrals (Referrals::month, Referrals::monthFriends), drawn as the server
// tells them; a tap receives the month's cash.
class OVRINInviteFriendsCashViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINInviteFriendsCashViewControllerzqv();

    void ovrin_oneKeyReceive();
    // Draws the month's figures.
    void setModel(const std::optional<OVRINInviterDataMonthModelzqv>& model);

    OVRINFriendsCashHeaderzqv* sectionHeader();
    OVRINFriendCashRulesViewzqv* ruleView() const { return m_ruleView; }
    OVRINInviteProgressAvatarViewzqv* avatarView() const { return m_avatarView; }
    const std::optional<OVRINInviterDataMonthModelzqv>& model() const;
    QList<OVRINInviterDataMonthModelzqv> friends() const;
    bool isLoaded() const { return m_loaded; }
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_request();
    void ovrin_setupTableHeader();
    // The friends of the month and order the header chose, from now on.
    void showFriends();
    void drawFriends();
    Referrals::MonthFriends& friendsState();

    LiveBinding* m_monthLive = nullptr;
    LiveBinding* m_friendsLive = nullptr;
    OVRINIdempotencyKeyzqv m_receiveKey;
    QString m_htmlString1;
    QString m_htmlString2;
    QPointer<OVRINInviteProgressAvatarViewzqv> m_avatarView;
    QPointer<OVRINFriendCashRulesViewzqv> m_ruleView;
    QPointer<OVRINFriendsCashHeaderzqv> m_sectionHeader;
    bool m_loaded = false;
};
