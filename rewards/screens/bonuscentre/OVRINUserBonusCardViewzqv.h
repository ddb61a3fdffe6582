#pragma once

// The pieces of the bonus centre's white panel: the exchange card (how much bonus can be
// exchanged now, how many exchanges are left, and the button that exchanges it), the month
// card (the bonus earned and this month's lots) and the strip of recommended tasks.

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "foundation/network/ZQHNetWorkManager.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/View.h"
#include "rewards/core/bonus/OVRINBonusRuleModelzqv.h"
#include "rewards/core/bonus/OVRINBonusTaskModelzqv.h"
#include "rewards/core/bonus/OVRINUserBonusModelzqv.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <QPointer>
#include <optional>

namespace platform {
class Button;
class CollectionView;
class ImageView;
class Label;
} // namespace platform

class OVRINUserBonusViewControllerzqv;

class OVRINUserBonusCardViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINUserBonusCardViewzqv();

    void setModel(const std::optional<OVRINUserBonusModelzqv>& model);
    void setRulesModel(const std::optional<OVRINBonusRuleModelzqv>& rulesModel) { m_rulesModel = rulesModel; }
    void setWeakSuperVC(OVRINUserBonusViewControllerzqv* page);
    // The button's action: one exchange at a time, carrying the key of the tap (kept for
    // a resend after no answer); the button is disabled until the answer.
    void exchangeRequest();

    platform::Label* amountL() const { return m_amountL; }
    platform::Button* exchangeB() const { return m_exchangeB; }
    platform::Label* timeL() const { return m_timeL; }
    bool isExchanging() const { return m_exchangeKey.isWaiting(); }
    const OVRINIdempotencyKeyzqv& exchangeKey() const { return m_exchangeKey; }

private:
    void ovrin_setupViews();
    void handleData();

    std::optional<OVRINUserBonusModelzqv> m_model;
    std::optional<OVRINBonusRuleModelzqv> m_rulesModel;
    QPointer<OVRINUserBonusViewControllerzqv> m_weakSuperVC;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_amountL = nullptr;
    platform::Button* m_exchangeB = nullptr;
    platform::Label* m_timeL = nullptr;
    OVRINIdempotencyKeyzqv m_exchangeKey;
};

// The month card: the bonus the user earned and the lots traded this month, with a detail
// button that opens the bonus alert once both the summary and the rules have arrived.
class OVRINUserBonusAlertzqv;

class OVRINUserBonusTypeCardViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINUserBonusTypeCardViewzqv();
    // None keeps the texts shown.
    void setModel(const std::optional<OVRINUserBonusModelzqv>& model);
    void setRulesModel(const std::optional<OVRINBonusRuleModelzqv>& rulesModel) { m_rulesModel = rulesModel; }
    void setWeakSuperVC(platform::ViewController* page) { m_weakSuperVC = page; }
    // The detail button's action: shows the alert on the page (which owns it from then on)
    // and returns it; none while the summary or the rules are missing.
    OVRINUserBonusAlertzqv* ovrin_detailAction();

    platform::Label* bonusLabel() const { return m_bonusL; }
    platform::Label* lotsLabel() const { return m_lotsL; }
    platform::Button* detailButton() const { return m_detailB; }

private:
    std::optional<OVRINUserBonusModelzqv> m_model;
    std::optional<OVRINBonusRuleModelzqv> m_rulesModel;
    QPointer<platform::ViewController> m_weakSuperVC;
    platform::Label* m_bonusL = nullptr;
    platform::Label* m_lotsL = nullptr;
    platform::Button* m_detailB = nullptr;
};

// One recommended task: its image, its name over the image's foot, and its status badge.
class OVRINUserBonusTaskGridViewzqv : public OVRINBaseCollectionViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseCollectionViewCellzqv::OVRINBaseCollectionViewCellzqv;
    // 108 x 146 up to a 374-point screen; a third of the width less 50 above.
    static QSizeF itemSize();
    void setModel(const std::optional<OVRINBonusTaskModelzqv>& model);
    const std::optional<OVRINBonusTaskModelzqv>& model() const { return m_model; }

    platform::ImageView* imageView() const { return m_imageView; }
    platform::Label* titleL() const { return m_titleL; }
    platform::Label* statusL() const { return m_statusL; }

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINBonusTaskModelzqv> m_model;
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_statusL = nullptr;
};

// The horizontal strip of recommended tasks: the rows of the tasks' live state
// (Coupons::tasks), which follows every change the server tells (a task's progress moved, its
// reward claimed on another device); it hides itself while there are none. An open task opens
// its link through the router; a claimable one claims its reward.
class OVRINUserBonusTaskViewzqv : public platform::View,
                                  public platform::CollectionViewDataSource,
                                  public platform::CollectionViewDelegate {
    Q_OBJECT
public:
    OVRINUserBonusTaskViewzqv();
    void setWeakSuperViewController(platform::ViewController* page) { m_weakSuperViewController = page; }
    const QList<OVRINBonusTaskModelzqv>& tasks() const;
    platform::CollectionView* collectionView() const { return m_collectionView; }
    // Reads the tasks again.
    void requestTasks();
    void selectTask(int index);

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;

signals:
    // The tasks were drawn again.
    void tasksChanged();

private:
    void drawTasks();

    QPointer<platform::ViewController> m_weakSuperViewController;
    OVRINIdempotencyKeyzqv m_claimKey;
    platform::CollectionView* m_collectionView = nullptr;
};
