#pragma once

// The bonus ("cashback") centre: the available and received bonus on two dark tiles, the
// rules link and, on a white panel, the exchange card, the month card and the recommended
// tasks. The Me page pushes it with the summary it holds (or none); the bar's right button
// opens the bonus history.

#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "rewards/core/bonus/OVRINBonusRuleModelzqv.h"
#include "rewards/core/bonus/OVRINUserBonusModelzqv.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QPointer>
#include <optional>

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
} // namespace platform

class OVRINUserBonusCardViewzqv;
class OVRINUserBonusTypeCardViewzqv;
class OVRINUserBonusTaskViewzqv;
class OVRINUserBonusViewControllerzqv;

// One amount tile of the header.
class OVRINUserBonusItemView : public platform::View {
    Q_OBJECT
public:
    OVRINUserBonusItemView(const QImage& image, const QString& title);
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* amountLabel() const { return m_amountLabel; }

private:
    QImage m_image;
    QString m_title;
    platform::ImageView* m_iconImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_amountLabel = nullptr;
};

// The header that carries everything the centre shows.
class OVRINUserBonusViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINUserBonusViewzqv();

    // Only a summary updates the tiles and cards; none changes nothing.
    void setModel(const std::optional<OVRINUserBonusModelzqv>& model);
    void setRulesModel(const std::optional<OVRINBonusRuleModelzqv>& rulesModel);
    void setWeakSuperVC(OVRINUserBonusViewControllerzqv* page);
    void ovrin_ruleAction();

    OVRINUserBonusItemView* avaliable() const { return m_avaliable; }
    OVRINUserBonusItemView* redeem() const { return m_redeem; }
    platform::Button* rulesButton() const { return m_rulesButton; }
    OVRINUserBonusCardViewzqv* cardView() const { return m_cardView; }
    OVRINUserBonusTypeCardViewzqv* mygotView() const { return m_mygotView; }
    OVRINUserBonusTaskViewzqv* taskView() const { return m_taskView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ovrin_setupViews();

    std::optional<OVRINUserBonusModelzqv> m_model;
    std::optional<OVRINBonusRuleModelzqv> m_rulesModel;
    QPointer<OVRINUserBonusViewControllerzqv> m_weakSuperVC;
    OVRINUserBonusItemView* m_avaliable = nullptr;
    OVRINUserBonusItemView* m_redeem = nullptr;
    platform::Button* m_rulesButton = nullptr;
    platform::View* m_container = nullptr;
    OVRINUserBonusCardViewzqv* m_cardView = nullptr;
    OVRINUserBonusTypeCardViewzqv* m_mygotView = nullptr;
    OVRINUserBonusTaskViewzqv* m_taskView = nullptr;
};

class OVRINUserBonusViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    OVRINUserBonusViewControllerzqv();

    const std::optional<OVRINUserBonusModelzqv>& model() const { return m_model; }
    void setModel(const std::optional<OVRINUserBonusModelzqv>& model);
    const std::optional<OVRINBonusRuleModelzqv>& rulesModel() const { return m_rulesModel; }
    void setRulesModel(const std::optional<OVRINBonusRuleModelzqv>& rulesModel);
    OVRINUserBonusViewzqv* header() const { return m_header; }

    // Fetches the summary; with a group it enters and leaves it, without one it removes
    // the loading overlay when done.
    void requetBonusInfo(std::optional<OVRINDispatchGroupzqv> group);
    void ovrin_requestConfig(OVRINDispatchGroupzqv group);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupViews();
    void ovrin_request();

    std::optional<OVRINUserBonusModelzqv> m_model;
    std::optional<OVRINBonusRuleModelzqv> m_rulesModel;
    QPointer<platform::ScrollView> m_scroll;
    QPointer<OVRINUserBonusViewzqv> m_header;
};
