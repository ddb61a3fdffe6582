#pragma once

// How the inviter's friends are getting on: a strip with the inviter's avatar and the
// number of invitees, the two totals over the reward rules, a pinned filter bar (all,
// incomplete, completed) and one row per invitee with the first-deposit and identity
// steps, a reminder for the deposit and the red packet of the identity check. The figures
// and the friends are the referrals' live states (Referrals): a friend's step done or a
// reward claimed anywhere shows, as the server tells.

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "rewards/core/invite/OVRINInviteeListModelzqv.h"
#include "rewards/core/invite/OVRINInviterDataMonthModelzqv.h"
#include "rewards/core/invite/OVRINInviterDataModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>
#include <functional>
#include <optional>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// The avatar with a caption and a number (invitees, or the month's cash).
class OVRINInviteProgressAvatarViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteProgressAvatarViewzqv();
    void setDataModel(const std::optional<OVRINInviterDataModelzqv>& dataModel);
    void setModel(const std::optional<OVRINInviterDataMonthModelzqv>& model);
    platform::Label* textLabel() const { return m_textLabel; }
    platform::Label* numberLabel() const { return m_numberLabel; }

private:
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_textLabel = nullptr;
    platform::Label* m_numberLabel = nullptr;
};

// Two figure boxes side by side.
class OVRINInviteProgressRuleDataViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteProgressRuleDataViewzqv();
    platform::Label* cashBonusLabel() const { return m_labels[0]; }
    platform::Label* cashBonusTextLabel() const { return m_labels[1]; }
    platform::Label* cashBackLabel() const { return m_labels[2]; }
    platform::Label* cashBackTextLabel() const { return m_labels[3]; }

private:
    platform::Label* m_labels[4] = {};
};

// The figures above the reward rules (server HTML shown as text).
class OVRINInviteProgressRuleViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINInviteProgressRuleViewzqv(const QString& htmlString);
    void setDataModel(const std::optional<OVRINInviterDataModelzqv>& dataModel);
    OVRINInviteProgressRuleDataViewzqv* dataView() const { return m_dataView; }
    platform::Label* textView() const { return m_textView; }

private:
    OVRINInviteProgressRuleDataViewzqv* m_dataView = nullptr;
    platform::Label* m_textView = nullptr;
};

// The filter chips: all, incomplete, completed.
class OVRINInviteProgressHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteProgressHeaderViewzqv();
    std::function<void(const QString& code)> filterBlock;
    void selectIndex(int index);
    int selectedIndex() const { return m_selectIndex; }
    QList<platform::Button*> chips() const { return m_chips; }

private:
    QList<QPair<QString, QString>> m_datas;
    QList<platform::Button*> m_chips;
    int m_selectIndex = 0;
};

// One step of an invitee's row.
class OVRINInviteProgressCellItemViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteProgressCellItemViewzqv();
    void depositStyle();
    void kycStyle();
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::ImageView* completeImageView() const { return m_completeImageView; }
    platform::Label* amountLabel() const { return m_amountLabel; }
    platform::Button* remindButton() const { return m_remindButton; }
    platform::Button* receiveButton() const { return m_receiveButton; }
    // The title in the middle (subtitle hidden) or at the top.
    void setTitleCentred(bool centred);

    std::function<void()> remindBlock;
    std::function<void()> receiveBlock;

protected:
    void layoutSubviews() override;

private:
    bool m_centred = false;
    bool m_deposit = false;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::ImageView* m_completeImageView = nullptr;
    platform::Label* m_amountLabel = nullptr;
    platform::Button* m_remindButton = nullptr;
    platform::Button* m_receiveButton = nullptr;
};

class OVRINInviteProgressCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 122; }
    void setModel(const OVRINInviteeListModelzqv& model);
    OVRINInviteProgressCellItemViewzqv* depositItem() const { return m_depositItem; }
    OVRINInviteProgressCellItemViewzqv* kycItem() const { return m_kycItem; }
    platform::Label* nicknameLabel() const { return m_nicknameLabel; }
    platform::Label* phoneLabel() const { return m_phoneLabel; }

    std::function<void()> remindBlock;
    std::function<void()> receiveBlock;

protected:
    void ovrin_onInitViews() override;

private:
    OVRINInviteProgressCellItemViewzqv* m_depositItem = nullptr;
    OVRINInviteProgressCellItemViewzqv* m_kycItem = nullptr;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::Label* m_nicknameLabel = nullptr;
    platform::Label* m_phoneLabel = nullptr;
};

class LiveBinding;

class OVRINInviteProgressViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINInviteProgressViewControllerzqv();

    // The reminder and the red packet: the row changes as the server tells once it
    // accepted; a refusal leaves the button and says why.
    void ovrin_remind(const QString& inviteesId);
    void ovrin_receive(const QString& inviteesId);
    // Reads the figures and the friends of the filter again (a pull).
    void ovrin_requestProgressList();

    QString inviteProgressType() const { return m_inviteProgressType; }
    OVRINInviteProgressHeaderViewzqv* header();
    OVRINInviteProgressAvatarViewzqv* avatarView() const { return m_avatarView; }
    OVRINInviteProgressRuleViewzqv* ruleView() const { return m_ruleView; }
    QList<OVRINInviteeListModelzqv> invitees() const;
    bool isLoaded() const { return m_loaded; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForHeader(platform::TableView& table, int section) override;
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    void ovrin_request();
    void ovrin_setupViews();
    // The filter's friends from now on.
    void showInvitees(const QString& progressType);
    void drawSummary();
    void drawInvitees();

    LiveBinding* m_summaryLive = nullptr;
    LiveBinding* m_inviteesLive = nullptr;
    QString m_inviteProgressType;
    QString m_htmlString;
    QPointer<OVRINInviteProgressHeaderViewzqv> m_header;
    QPointer<OVRINInviteProgressAvatarViewzqv> m_avatarView;
    QPointer<OVRINInviteProgressRuleViewzqv> m_ruleView;
    bool m_loaded = false;
    OVRINIdempotencyKeyzqv m_receiveKey;
};
