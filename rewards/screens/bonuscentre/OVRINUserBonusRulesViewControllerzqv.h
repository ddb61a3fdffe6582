#pragma once

// The full-screen bonus rules: the rule texts on a blue gradient under a transparent bar
// that turns white as the texts scroll under it. Reached through the router.

#include "platform/ui/list/ScrollViewDelegate.h"
#include "rewards/core/bonus/OVRINBonusRuleModelzqv.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QPointer>
#include <optional>

namespace platform {
class Button;
class GradientLayer;
class Label;
class ScrollView;
} // namespace platform

// The rule texts, numbered, one paragraph each.
class OVRINBounsRulesViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINBounsRulesViewzqv(const std::optional<OVRINBonusRuleModelzqv>& rulesModel);
    QList<platform::Label*> ruleLabels() const { return m_labels; }

private:
    QList<platform::Label*> m_labels;
};

// A transparent bar with a back button, a title and an outlined history button.
class OVRINUserBonusNavigationViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINUserBonusNavigationViewzqv();
    void setWeakSuperVC(platform::ViewController* page) { m_weakSuperVC = page; }
    void setTitle(const QString& title);
    void setBlackStyle(bool blackStyle);
    void setHideTitleWhenNormal(bool hide);
    void ovrin_hiddenRightButton();
    // Follows the content's vertical offset in points.
    void handle(double offsetY);

    platform::Button* backButton() const { return m_backButton; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* historyB() const { return m_historyB; }
    bool blackStyle() const { return m_blackStyle; }

private:
    void ovrin_setupViews();
    void applyDark(bool dark);

    QPointer<platform::ViewController> m_weakSuperVC;
    platform::Button* m_backButton = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_historyB = nullptr;
    bool m_blackStyle = false;
    bool m_hideTitleWhenNormal = false;
};

class OVRINUserBonusRulesViewControllerzqv : public OVRINBaseViewControllerzqv, public platform::ScrollViewDelegate {
    Q_OBJECT
public:
    OVRINUserBonusRulesViewControllerzqv();
    std::optional<OVRINBonusRuleModelzqv> rulesModel;

    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    OVRINUserBonusNavigationViewzqv* navigationView() const { return m_navigationView; }
    platform::ScrollView* scrollView() const { return m_scrollView; }
    OVRINBounsRulesViewzqv* ruleView() const { return m_ruleView; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupViews();
    void ovrin_setupNavigationView();

    platform::GradientLayer* m_gradient = nullptr;

    QPointer<OVRINUserBonusNavigationViewzqv> m_navigationView;
    QPointer<platform::ScrollView> m_scrollView;
    QPointer<OVRINBounsRulesViewzqv> m_ruleView;
};
