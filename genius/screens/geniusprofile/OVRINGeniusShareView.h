#pragma once

// The card a genius's profile is shared as: logo, the genius's identity and counts, the
// profit rate and total profit, the win rate with its bar, and at the bottom an invitation
// text with a QR code of the sharing user's invitation link. 315 points wide; built once.

#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"

#include <QPointer>


class OVRINGeniusShareView : public platform::View {
    Q_OBJECT
public:
    OVRINGeniusShareView(const OVRINGeniusInfoModelPtr& model, const QString& inviteUrl, QWidget* parent = nullptr);

    static constexpr int kWidth = 315;
    static constexpr double kBarSpan = 279;

    const OVRINGeniusInfoModelPtr& model() const { return m_model; }
    QString inviteUrl() const { return m_inviteUrl; }

    // The signed rate ("+12.5%", "-3.2%", "0%"), the win-rate text and the bar's share.
    static QString signedRate(const QString& lastProfitPercent);
    static float winRate(qint64 profitCount, qint64 lossCount);
    static double barRatio(qint64 profitCount, qint64 lossCount);

    platform::Label* nicknameLabel() const { return m_nickname; }
    platform::Label* daysLabel() const { return m_days; }
    OVRINTitleValueNewViewzqv* rateRow() const { return m_rateRow; }
    OVRINTitleValueNewViewzqv* profitRow() const { return m_profitRow; }
    platform::Label* winRateLabel() const { return m_winRate; }
    platform::View* winBar() const { return m_winBar; }
    platform::ImageView* qrCode() const { return m_qrCode; }

private:
    void setupViews();

    OVRINGeniusInfoModelPtr m_model;
    QString m_inviteUrl;
    QPointer<platform::Label> m_nickname;
    QPointer<platform::Label> m_days;
    QPointer<OVRINTitleValueNewViewzqv> m_rateRow;
    QPointer<OVRINTitleValueNewViewzqv> m_profitRow;
    QPointer<platform::Label> m_winRate;
    QPointer<platform::View> m_winBar;
    QPointer<platform::ImageView> m_qrCode;
};
