#pragma once

// The pieces of the invite page around the invite link: the link-and-code block with its
// copy rows, the reward broadcast drifting across the dark header like a news ticker, and
// the alert that shows the link as a QR code for another person to scan.

#include "rewards/core/invite/OVRINInviteRewardFlowModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QList>
#include <QPointer>
#include <QTimer>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// One row: a caption, the value (link or code) and a copy button.
class OVRINInviteCodeOrLinkItemViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteCodeOrLinkItemViewzqv();
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* valueLabel() const { return m_valueLabel; }
    platform::Button* ccopyButton() const { return m_ccopyButton; }
    // Puts the value on the pasteboard and says so.
    void ovrin_copy();

protected:
    void layoutSubviews() override;

private:
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_valueLabel = nullptr;
    platform::Button* m_ccopyButton = nullptr;
};

// The titled box of the link row and the code row.
class OVRINInviteCodeOrLinkViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteCodeOrLinkViewzqv();
    OVRINInviteCodeOrLinkItemViewzqv* linkItemView() const { return m_linkItemView; }
    OVRINInviteCodeOrLinkItemViewzqv* codeItemView() const { return m_codeItemView; }
    static double viewHeight();

private:
    platform::Label* m_titleLabel = nullptr;
    platform::View* m_container = nullptr;
    OVRINInviteCodeOrLinkItemViewzqv* m_linkItemView = nullptr;
    OVRINInviteCodeOrLinkItemViewzqv* m_codeItemView = nullptr;
};

// One pill of the broadcast: the avatar and the reward line.
class OVRINInviteCycleCellzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINInviteCycleCellzqv(QWidget* parent = nullptr);
    void setModel(const OVRINInviteRewardFlowModelzqv& model);
    platform::Label* titleLabel() const { return m_titleLabel; }
    // The text width + 38 by 24.
    static QSizeF ovrin_itemSizeWithModel(const OVRINInviteRewardFlowModelzqv& model);

private:
    platform::View* m_container = nullptr;
    platform::ImageView* m_iconImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
};

// The broadcast strip: the latest rewards drift left one point every 0.02 s, 25 points
// apart; after the last one has gone and the content has moved on by one screen width,
// the first comes in again from the right. An empty list hides the strip.
class OVRINInviteCycleViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINInviteCycleViewzqv();
    void setRewardFlows(const QList<OVRINInviteRewardFlowModelzqv>& rewardFlows);
    const QList<OVRINInviteRewardFlowModelzqv>& rewardFlows() const { return m_rewardFlows; }
    QList<OVRINInviteCycleCellzqv*> cells() const { return m_cells; }
    // The horizontal content offset: the strip's left edge shows content at this x.
    double contentOffset() const { return m_offset; }
    double contentWidth() const { return m_contentWidth; }
    bool isScrolling() const { return m_timer && m_timer->isActive(); }
    // One tick of the timer.
    void ovrin_tick();

private:
    void ovrin_handleDatas();
    void ovrin_handleTimer();
    void placeCells();

    QList<OVRINInviteRewardFlowModelzqv> m_rewardFlows;
    QList<OVRINInviteCycleCellzqv*> m_cells;
    QPointer<QTimer> m_timer;
    double m_offset = 0;
    double m_contentWidth = 0;
};

// The invite link as a QR code in a card 245 points wide, with a close button below.
class OVRINInviteCodeAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    OVRINInviteCodeAlertzqv();
    double widthAdaptePercent() const override;
    void setInviteAddress(const QString& inviteAddress);
    QString inviteAddress() const { return m_inviteAddress; }
    platform::ImageView* codeImageView() const { return m_codeImageView; }
    platform::Button* closeButton() const { return m_closeButton; }

private:
    QString m_inviteAddress;
    platform::ImageView* m_codeImageView = nullptr;
    platform::Button* m_closeButton = nullptr;
};
