#include "funding/screens/beneficiary/OVRINDrawAuthInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/core/withdraw/OVRINDrawCalcuteModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/screens/withdrawflow/OVRINDrawConfirmViewzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <QRegularExpression>

namespace {
constexpr int kInfoSide = 15, kInfoInner = 15, kInfoRow = 36, kInfoButton = 44, kInfoBottom = 24, kInfoGap = 12;
}

std::shared_ptr<OVRINDrawAuthInfoViewControllerzqv>
OVRINDrawAuthInfoViewControllerzqv::initDrawModel(const OVRINDrawInfoModelPtr& record, const QString& amount,
                                                  const OVRINDrawChannelModelPtr& channel) {
    auto page = std::make_shared<OVRINDrawAuthInfoViewControllerzqv>();
    page->m_record = record;
    page->m_amount = amount;
    page->m_channel = channel;
    return page;
}

QString OVRINDrawAuthInfoViewControllerzqv::valueOf(const QString& titleKey) const {
    for (const auto& [key, label] : m_rows)
        if (key == titleKey)
            return label->text();
    return QString();
}

void OVRINDrawAuthInfoViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("WithDraw_Auth_Summary_Title")));
    view()->setBackgroundColor(theme.lightBackgroundColor);
    auto* card = new platform::View;
    card->setBackgroundColor(theme.backgroundColor);
    card->setCornerRadius(8);
    ovrin_add(view(), card);
    ovrin_makeLayouts(card, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kInfoSide);
        make.right().equalTo(view()).offset(-kInfoSide);
        make.top().equalTo(platform::anchors(view()).safeTop).offset(kInfoGap);
    });
    const QStringList keys{QStringLiteral("WithDraw_Auth_Holder"), QStringLiteral("WithDraw_BankName"),
                           QStringLiteral("WithDraw_Auth_Basic_BankAccountNo"), QStringLiteral("Input_Phone_Title"),
                           QStringLiteral("WithDraw_Auth_Other_Email"), QStringLiteral("WithDraw_Amount")};
    QWidget* above = nullptr;
    for (const QString& key : keys) {
        auto* name = ovrin_createLabelWithText(NSLocalizedString(key), platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInfoPageNameFont), theme.subTitleColor,
                                               Qt::AlignLeft);
        auto* value = ovrin_createLabelWithText(QString(), platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInfoPageValueFont, platform::FontWeight::Medium),
                                                theme.titleColor, Qt::AlignRight);
        value->setObjectName(key);
        ovrin_add(card, name);
        ovrin_add(card, value);
        ovrin_makeLayouts(name, [card, above](platform::ConstraintMaker& make) {
            make.left().equalTo(card).offset(kInfoInner);
            if (above)
                make.top().equalTo(platform::anchors(above).bottom);
            else
                make.top().equalTo(card).offset(kInfoInner / 2);
            make.height().equalTo(kInfoRow);
        });
        ovrin_makeLayouts(value, [card, name](platform::ConstraintMaker& make) {
            make.right().equalTo(card).offset(-kInfoInner);
            make.left().greaterThanOrEqualTo(platform::anchors(name).right).offset(kInfoGap);
            make.centerY().equalTo(name);
        });
        m_rows.append({key, value});
        above = name;
    }
    ovrin_makeLayouts(card, [above](platform::ConstraintMaker& make) {
        make.bottom().equalTo(platform::anchors(above).bottom).offset(kInfoInner / 2);
    });
    m_modify = blackBorderStyle(NSLocalizedString(QStringLiteral("WithDraw_Auth_Modify")), kInfoButton);
    m_modify->setObjectName(QStringLiteral("modifyButton"));
    m_next = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Next")));
    m_next->setObjectName(QStringLiteral("nextButton"));
    addEvents(m_modify, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onModifyAction(); }));
    addEvents(m_next, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onNextAction(); }));
    ovrin_add(view(), m_modify);
    ovrin_add(view(), m_next);
    ovrin_makeLayouts(m_next, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kInfoSide);
        make.right().equalTo(view()).offset(-kInfoSide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kInfoBottom);
        make.height().equalTo(kInfoButton);
    });
    ovrin_makeLayouts(m_modify, [this](platform::ConstraintMaker& make) {
        make.left().right().height().equalTo(m_next);
        make.bottom().equalTo(platform::anchors(m_next).top).offset(-kInfoGap);
    });
    ovrin_reload();
}

void OVRINDrawAuthInfoViewControllerzqv::ovrin_reload() {
    if (m_rows.isEmpty() || !m_record)
        return;
    const OVRINDrawInfoModelzqv& r = *m_record;
    const QString card = r.cardNumber.size() > 4 ? QStringLiteral("**** ") + r.cardNumber.right(4) : r.cardNumber;
    const QStringList values{
        QStringList{r.firstname, r.middlename, r.lastname}.filter(QRegularExpression(QStringLiteral("\\S"))).join(QLatin1Char(' ')),
        r.cardBank, card, r.phone, r.email,
        // Money with two decimals, as on the other withdrawal pages.
        qj_decimalWithType(0, m_amount.isEmpty() ? QStringLiteral("0") : m_amount, QStringLiteral("0"), 2)
            + QStringLiteral(" USD")};
    for (qsizetype i = 0; i < m_rows.size() && i < values.size(); ++i)
        m_rows.at(i).second->setText(values.at(i));
}

void OVRINDrawAuthInfoViewControllerzqv::ovrin_onModifyAction() {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    for (const auto& page : nav->viewControllers())
        if (auto* form = dynamic_cast<OVRINDrawAuthInputViewControllerzqv*>(page.get())) {
            nav->popToViewController(form, true);
            return;
        }
    auto form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
    form->setAmount(m_amount);
    form->setChannelModel(m_channel);
    form->setDrawInfoModel(m_record);
    form->setIsUpdate(true);
    form->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(form, true);
}

void OVRINDrawAuthInfoViewControllerzqv::ovrin_onNextAction() {
    if (!m_channel)
        return;
    showHUDLoading(view());
    OVRINDrawNetServicezqv::ovrin_calcuteDrawOrderWithMoney(
        m_amount, m_channel->id, OVRINModelClass::of<OVRINDrawCalcuteModelzqv>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* preview = result.responseDataAs<OVRINDrawCalcuteModelzqv>();
            if (!result.isSuccess() || !preview) {
                showHUDMessage(view(), result.responseMessage);
                return;
            }
            OVRINDrawConfirmViewzqv::showWithCalcuteModel(
                *preview, m_amount, m_channel->id, this,
                platform::guarded(this, [this](const QString& withdrawNo) { ovrin_openStatus(withdrawNo); }));
        }));
}

void OVRINDrawAuthInfoViewControllerzqv::ovrin_openStatus(const QString& withdrawNo) {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    // The status page takes this page's place; the pages of the road before it stay.
    QList<platform::ViewController::Ptr> stack = nav->viewControllers();
    QList<platform::ViewController::Ptr> kept;
    for (const auto& page : stack) {
        if (page.get() == this || dynamic_cast<OVRINDrawAuthInputViewControllerzqv*>(page.get()))
            continue;
        kept.append(page);
    }
    auto status = OVRINDrawAuditResultViewControllerzqv::initWithOrderNO(withdrawNo);
    status->setHidesBottomBarWhenPushed(true);
    kept.append(status);
    nav->setViewControllers(kept, true);
}
