#pragma once

// The next-step introducer strip of the Home and Me pages: a slim blurred bar that names
// the next step earning a bonus and offers a button for it. The introducer manager hands
// it what to show; the user can close it, which keeps it away for a day for that user on
// this device.

#include "platform/ui/view/View.h"
#include "rewards/core/bonus/OVRINCommonIntroducerModelzqv.h"

#include <optional>

namespace platform {
class Button;
class Label;
class VisualEffectView;
} // namespace platform

inline const QString kIntroducerLastCloseTimeKey = QStringLiteral("kIntroducerLastCloseTimeKey");

class OVRINCommonIntroducerViewzqv : public platform::View, public OVRINIntroducerStrip {
    Q_OBJECT
public:
    // How long a close keeps the strip away.
    static constexpr qint64 kClosedSeconds = 86400;
    // The height and side insets the host pages give the strip.
    static constexpr double kHeight = 66, kSideInset = 15;

    // Hidden until a model that may be shown arrives.
    OVRINCommonIntroducerViewzqv();

    // A new strip on the host page, 66 high, inset from the sides and the given distance
    // above the host's bottom, registered with the introducer manager. The host owns it.
    static OVRINCommonIntroducerViewzqv* placeOn(platform::View* host, bool isInMine, double bottomInset);

    // The Me page's strip never shows the registration step.
    void setIsInMine(bool isInMine) { m_isInMine = isInMine; }
    bool isInMine() const { return m_isInMine; }
    // Decides visibility and fills the strip; none hides it.
    void setModel(const std::optional<OVRINCommonIntroducerModelzqv>& model);
    const std::optional<OVRINCommonIntroducerModelzqv>& model() const { return m_model; }
    void setIntroducerModel(const OVRINCommonIntroducerModelzqv* model) override;
    // The day since the current user's last close is over.
    bool shouldShow() const;
    // The close button's action: fades out, then hides, stores the time and tells the
    // manager.
    void ovrin_close();
    // The per-user key of the last close.
    static QString closeTimeKey();

    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Button* actionButton() const { return m_actionButton; }
    platform::Button* closeButton() const { return m_closeButton; }
    // The action button's width for the current title.
    double actionButtonWidth() const { return m_actionWidth; }

private:
    void ovrin_setupViews();

    std::optional<OVRINCommonIntroducerModelzqv> m_model;
    bool m_isInMine = false;
    platform::VisualEffectView* m_effectView = nullptr;
    platform::View* m_container = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_actionButton = nullptr;
    platform::Label* m_contentLabel = nullptr;
    double m_actionWidth = 0;
};
