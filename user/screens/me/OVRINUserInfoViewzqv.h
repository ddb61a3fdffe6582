#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "user/core/agent/OVRINUserAgentInfoModelzqv.h"
#include "user/core/session/OVRINUserModelzqv.h"
#include "user/core/session/QZRUserManagerDelegate.h"

#include <functional>

// The capsule under the nickname: the VIP style for VIP users and running trials, the
// normal style inviting the others. A tap opens the VIP account web page.
class OVRINUserInfoVipViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINUserInfoVipViewzqv(QWidget* parent = nullptr);

    bool vip() const { return m_vip; }
    void setVip(bool vip);
    platform::Label* titleLabel() const { return m_titleLabel; }

private:
    void ovrin_setupViews();
    void ovrin_vipStyle();
    void ovrin_normalStyle();

    bool m_vip = false;
    platform::ImageView* m_vipImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
};

// The dark header of the signed-in Me tab: avatar, nickname and VIP badge on the left; the
// message button (dot: anything unread) and the account-manager button (shown while a
// manager is known; dot: a manager the user has not opened yet) on the right. Taps are
// handed to the page as actions.
class OVRINUserInfoViewzqv : public platform::View, public QZRUserManagerDelegate {
    Q_OBJECT
public:
    enum class Action { UserInfo = 0, Message = 2, Agent = 3 };
    // The last manager the signed-in user opened: "kUserAgentIdKey" followed by "_" and the
    // user id, so that each user on the device sees the dot of a manager new to them.
    static inline const QString kUserAgentIdKey = QStringLiteral("kUserAgentIdKey");
    static QString userAgentIdKey();

    explicit OVRINUserInfoViewzqv(QWidget* parent = nullptr);
    ~OVRINUserInfoViewzqv() override;

    void setOnActionTapBlock(std::function<void(Action)> block) { m_onActionTapBlock = std::move(block); }
    const OVRINUserAgentInfoModelPtr& userAgentInfo() const { return m_userAgentInfo; }
    void setUserAgentInfo(const OVRINUserAgentInfoModelPtr& info);
    void ovrin_updateUserInfoModel(const OVRINUserModelzqv* user);

    void ovrin_userManagerOnUnReadMessageCountChanged() override;

    platform::ImageView* avatarImageView() const { return m_avatarImageView; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    OVRINUserInfoVipViewzqv* vipView() const { return m_vipView; }
    platform::Button* msgButton() const { return m_msgButton; }
    platform::Button* serviceButton() const { return m_serviceButton; }
    platform::View* msgDot() const { return m_msgDot; }
    platform::View* serviceDot() const { return m_serviceDot; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setupViews();
    void ovrin_handleUserInfoChanged();
    void ovrin_onServiceButtonAction();
    void tellAction(Action action);

    std::function<void(Action)> m_onActionTapBlock;
    OVRINUserAgentInfoModelPtr m_userAgentInfo;
    platform::ImageView* m_avatarImageView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    OVRINUserInfoVipViewzqv* m_vipView = nullptr;
    platform::Button* m_msgButton = nullptr;
    platform::Button* m_serviceButton = nullptr;
    platform::View* m_msgDot = nullptr;
    platform::View* m_serviceDot = nullptr;
};
