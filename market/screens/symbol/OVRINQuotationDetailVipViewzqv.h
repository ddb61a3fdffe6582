#pragma once

// The slim gold banner over the symbol page's trade bar that tells a live-account trader
// the symbol's spread and the smaller one a VIP account gets, opens the VIP account page,
// and, once closed by a user, stays away for that user for three days.

#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QDateTime>
#include <QString>

namespace detail_vip_metrics {
constexpr int kHeight = 42;
constexpr int kInset = 10;
constexpr int kIcon = 20;
constexpr int kClose = 17;
constexpr int kButtonHeight = 22;
constexpr int kButtonRight = 24;
// A closed banner stays away this long, in seconds.
constexpr double kQuietSeconds = 259200;
} // namespace detail_vip_metrics

inline const QString kQuotationDetailVipViewKey = QStringLiteral("kQuotationDetailVipViewKey");

class OVRINQuotationDetailVipViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINQuotationDetailVipViewzqv();

    // The current spread and how far the VIP spread lies below it.
    void updateSpread(const QString& spread, const QString& vipDiff);
    // Remembers the close for the signed-in user (or "UNLOGIN") and hides the banner.
    void ovrin_close();

    // Whether the user closed the banner less than three days before `now`.
    static bool closedRecently(const QString& userKey, const QDateTime& now);
    // The key the close time is stored under: the user's id, "UNLOGIN" without one.
    static QString currentUserKey();

    platform::Label* spreadLabel() const { return m_spreadLabel; }
    platform::Button* vipButton() const { return m_vipButton; }
    platform::Button* closeButton() const { return m_closeButton; }

private:
    void ovrin_setupViews();

    platform::Label* m_spreadLabel = nullptr;
    platform::Button* m_vipButton = nullptr;
    platform::Button* m_closeButton = nullptr;
};
