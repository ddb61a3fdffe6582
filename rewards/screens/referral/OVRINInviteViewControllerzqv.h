#pragma once

// The front page of the invitation programme: a dark header with the title, the reward
// broadcast, the main picture, the rules and guide tabs and the four steps; for a user
// with a live account a white card below with the invite link and code, the total
// referral cash and the rows to the friends cash, the invite progress and the invitee
// page, and a floating bar to share a poster or show the QR code. A user without a live
// account sees the header and a button that leads to opening one.

#include "rewards/core/invite/OVRINInviteRewardFlowModelzqv.h"
#include "rewards/core/invite/OVRINInviterDataModelzqv.h"
#include "platform/ui/view/Button.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>
#include <functional>
#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform
class OVRINInviteCodeOrLinkViewzqv;
class OVRINInviteCycleViewzqv;
class OVRINInviteFlowViewzqv;
class OVRINInviteProgressViewzqv;

// A row of the card: icon, title, value, a "New" tag and an arrow; a tap runs the block.
class OVRINInviteItemViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteItemViewzqv(const QString& img, const QString& title, std::function<void()> block);
    platform::Label* valueLabel() const { return m_valueLabel; }
    platform::Label* tagLabel() const { return m_tagLabel; }
    platform::Label* titleLabel() const { return m_titleLabel; }

protected:
    void layoutSubviews() override;

private:
    platform::ImageView* m_imageView = nullptr;
    platform::ImageView* m_arrowImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_valueLabel = nullptr;
    platform::Label* m_tagLabel = nullptr;
    platform::View* m_line = nullptr;
};

// The bar with the share button and the QR code button.
class OVRINInviteBottomViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteBottomViewzqv(std::function<void()> shareBlock, std::function<void()> codeBlock);
    platform::Button* shareButton() const { return m_shareButton; }
    platform::Button* codeButton() const { return m_codeButton; }

private:
    platform::Button* m_shareButton = nullptr;
    platform::Button* m_codeButton = nullptr;
};

class OVRINInviteViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteViewzqv();
    void setDataModel(const std::optional<OVRINInviterDataModelzqv>& dataModel);
    void setRewardFlows(const QList<OVRINInviteRewardFlowModelzqv>& rewardFlows);
    // "T&C" stays; other texts one word (one character in Chinese) per line.
    static QString vertical(const QString& text);

    // Runs after the view changed its height (the steps arrived).
    std::function<void()> heightChangedBlock;

    OVRINInviteCycleViewzqv* cycleView() const { return m_cycleView; }
    OVRINInviteFlowViewzqv* flowView() const { return m_flowView; }
    OVRINInviteCodeOrLinkViewzqv* linkOrCodeView() const { return m_linkOrCodeView; }
    OVRINInviteProgressViewzqv* progressView() const { return m_progressView; }
    OVRINInviteItemViewzqv* friendCashView() const { return m_friendCashView; }
    OVRINInviteItemViewzqv* inviteProgressView() const { return m_inviteProgressView; }
    OVRINInviteItemViewzqv* inviteeView() const { return m_inviteeView; }
    platform::Label* ruleLabel() const { return m_ruleLabel; }
    platform::Label* guidelineLabel() const { return m_guidelineLabel; }
    bool hasCard() const { return m_container != nullptr; }
    // The identity status banner at the top of the card, while the identity the
    // trading-account manager holds is not approved; none before the status is known.
    platform::View* kycView() const { return m_kycView; }
    // Places the banner anew for the status the manager holds now.
    void updateKycView();

private:
    void ovrin_setupViews();
    void relayout();

    bool m_live = false;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    OVRINInviteCycleViewzqv* m_cycleView = nullptr;
    platform::ImageView* m_mainImageView = nullptr;
    platform::Label* m_ruleLabel = nullptr;
    platform::Label* m_guidelineLabel = nullptr;
    OVRINInviteFlowViewzqv* m_flowView = nullptr;
    platform::View* m_container = nullptr;
    OVRINInviteCodeOrLinkViewzqv* m_linkOrCodeView = nullptr;
    OVRINInviteProgressViewzqv* m_progressView = nullptr;
    OVRINInviteItemViewzqv* m_friendCashView = nullptr;
    OVRINInviteItemViewzqv* m_inviteProgressView = nullptr;
    OVRINInviteItemViewzqv* m_inviteeView = nullptr;
    OVRINInviteBottomViewzqv* m_spacer = nullptr;
    platform::View* m_kycView = nullptr;
};

class OVRINInviteViewControllerzqv : public OVRINBaseTableViewControllerzqv, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    OVRINInviteViewControllerzqv();
    ~OVRINInviteViewControllerzqv() override;

    // Asks for the newest welcome-bonus information and presents the posters with it.
    // Waits for the summary: without the invite link there is nothing to share.
    void ovrin_shareAction();
    // The QR code of the invite link; waits for the summary as sharing does.
    void ovrin_codeAction();
    void ovrin_handle();
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

    OVRINInviteViewzqv* inviteView() const { return m_inviteView; }
    OVRINInviteBottomViewzqv* bottomView() const { return m_bottomView; }
    platform::Button* openLiveButton() const { return m_openLiveButton; }
    // The summary as the referrals' live state holds it (Referrals::summary).
    const std::optional<OVRINInviterDataModelzqv>& dataModel() const;
    bool isLoaded() const { return m_loaded; }

    int numberOfRows(platform::TableView& table, int section) override;

    void ovrin_onMTAccountManagerOpenAccountStatusChanged() override;
    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupViews();
    void ovrin_setupAccountViews();
    void ovrin_setupInviteView();
    void ovrin_liveAccountChanged();
    void ovrin_setupNavigation();
    // Reads the figures, the reward broadcast and the identity; `showLoading` lays the
    // loading view over the page meanwhile (the first time), else the page keeps showing
    // what it has until the answers come.
    void ovrin_request(bool showLoading = true);
    void ovrin_handleDatas();
    // The referrals' states changed: drawn once the first answers came.
    void drawReferrals();

    QPointer<OVRINInviteViewzqv> m_inviteView;
    QPointer<OVRINInviteBottomViewzqv> m_bottomView;
    QPointer<platform::Button> m_openLiveButton;
    QColor m_tableBackground;
    bool m_loaded = false;
};
