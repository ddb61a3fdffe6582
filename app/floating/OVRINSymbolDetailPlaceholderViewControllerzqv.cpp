#include "app/floating/OVRINSymbolDetailPlaceholderViewControllerzqv.h"

#include "app/floating/FloatingWindowMetrics.h"
#include "app/floating/OVRINFloatingWindowManagerzqv.h"
#include "config/ConfigHooks.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/manager/OVRINQuotationNetService.h"
#include "market/socket/OVRINQuotationSocketzqv.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Font.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/UIButton+Action.h"

#include <QTimer>

namespace {

constexpr int kPlaceholderInset = 20;
constexpr double kPlaceholderPriceFont = 34, kPlaceholderTextFont = 15;

} // namespace

OVRINSymbolDetailPlaceholderViewControllerzqv::OVRINSymbolDetailPlaceholderViewControllerzqv()
    : m_symbol(std::make_shared<OVRINSymbolModelzqv>()) {}

platform::ViewController::Ptr OVRINSymbolDetailPlaceholderViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    m_symbol->symbolCode = parms.value(QStringLiteral("symbolCode")).toString();
    m_symbol->desc = parms.value(QStringLiteral("desc")).toString();
    setTitle(m_symbol->symbolCode);
    return sharedFromThis();
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto label = [this, &theme](double size, const QColor& colour) {
        auto* l = new platform::Label(view());
        l->setFont(platform::Fonts::system(size, platform::FontWeight::Medium));
        l->setTextColor(colour);
        l->setTextAlignment(Qt::AlignCenter);
        Q_UNUSED(theme);
        return l;
    };
    m_codeLabel = label(kPlaceholderTextFont, theme.subTitleColor);
    m_bidLabel = label(kPlaceholderPriceFont, theme.titleColor);
    m_bidLabel->setObjectName(QStringLiteral("symbolBid"));
    m_askLabel = label(kPlaceholderTextFont, theme.subTitleColor);
    m_floatButton = new platform::Button(view());
    m_floatButton->setObjectName(QStringLiteral("floatWindowButton"));
    m_floatButton->setTitleColor(theme.themeAuxiliaryColor);
    m_floatButton->setFont(platform::Fonts::system(kPlaceholderTextFont, platform::FontWeight::Semibold));
    addEvents(m_floatButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { toggleFloatingWindow(); }));
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    showSymbol();
    refreshPrice();
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseViewControllerzqv::viewDidLayoutSubviews();
    const QRect area = view()->bounds().marginsRemoved(safeAreaInsets()).adjusted(kPlaceholderInset, kPlaceholderInset,
                                                                                    -kPlaceholderInset, 0);
    int y = area.top() + kPlaceholderInset;
    for (platform::Label* l : {m_codeLabel.data(), m_bidLabel.data(), m_askLabel.data()}) {
        const int h = l->sizeHint().height();
        l->setGeometry(area.left(), y, area.width(), h);
        y += h + kPlaceholderInset / 2;
    }
    m_floatButton->setGeometry(area.left(), y + kPlaceholderInset, area.width(), 44);
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::viewDidAppear(bool animated) {
    OVRINBaseViewControllerzqv::viewDidAppear(animated);
    updateFloatButton();
    // Other pages parked in windows leave the stack: each lives in its window.
    OVRINFloatingWindowManagerzqv& manager = OVRINFloatingWindowManagerzqv::sharedManager();
    if (platform::NavigationController* nav = navigationController()) {
        QList<platform::ViewController::Ptr> stack = nav->viewControllers();
        const qsizetype before = stack.size();
        stack.removeIf([this, &manager](const platform::ViewController::Ptr& page) {
            if (page.get() == this)
                return false;
            for (const auto& model : manager.floatingWindowModels())
                if (model->targetViewController == page)
                    return true;
            return false;
        });
        if (stack.size() != before)
            nav->setViewControllers(stack, false);
    }
    manager.ovrin_showAllHiddenFloatingWindowViews();
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::viewDidDisappear(bool animated) {
    OVRINBaseViewControllerzqv::viewDidDisappear(animated);
    if (OVRINFloatingWindowManagerzqv* manager = OVRINFloatingWindowManagerzqv::sharedManagerIfMade())
        manager->ovrin_showAllHiddenFloatingWindowViews();
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::showSymbol() {
    if (!m_bidLabel)
        return;
    m_codeLabel->setText(m_symbol->desc.isEmpty() ? m_symbol->symbolCode : m_symbol->symbolCode + QStringLiteral(" · ") + m_symbol->desc);
    m_bidLabel->setText(m_symbol->bid.isEmpty() ? QStringLiteral("--") : m_symbol->bid);
    const int compared = OVRINQuotationUtilzqv::compare(m_symbol->bid, m_symbol->yc);
    m_bidLabel->setTextColor(compared == 0 ? OVRINThemeManagerzqv::sharedManager().titleColor
                                           : OVRINQuotationUtilzqv::colorWithRise(compared > 0 ? 1 : 2));
    m_askLabel->setText(m_symbol->ask.isEmpty() ? QString() : QStringLiteral("Ask ") + m_symbol->ask);
    view()->setNeedsLayout();
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::refreshPrice() {
    if (m_symbol->symbolCode.isEmpty())
        return;
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelzqv>(
        m_symbol->symbolCode, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            const auto* symbols = result.responseDataAs<QList<OVRINSymbolModelzqv>>();
            if (!result.isSuccess() || !symbols)
                return;
            for (const OVRINSymbolModelzqv& symbol : *symbols) {
                if (symbol.symbolCode != m_symbol->symbolCode)
                    continue;
                m_symbol->syncAsk(symbol.ask, symbol.bid);
                m_symbol->yc = symbol.yc;
                if (m_symbol->desc.isEmpty())
                    m_symbol->desc = symbol.desc;
                showSymbol();
            }
        }));
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::resetSymbolCode(const QString& symbolCode) {
    m_symbol = std::make_shared<OVRINSymbolModelzqv>();
    m_symbol->symbolCode = symbolCode;
    setTitle(symbolCode);
    showSymbol();
    refreshPrice();
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::ovrin_socket_onReceivedLatestQuotation(
    const OVRINLatestQuotationModelzqv& quotation) {
    if (quotation.s != m_symbol->symbolCode)
        return;
    m_symbol->syncAsk(quotation.a, quotation.b);
    showSymbol();
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::updateFloatButton() {
    if (!m_floatButton)
        return;
    const bool parked = OVRINFloatingWindowManagerzqv::sharedManager().ovrin_judgeHasSymbolWithCode(m_symbol->symbolCode);
    m_floatButton->setTitle(NSLocalizedString(parked ? QStringLiteral("Float_Window_Close") : QStringLiteral("Float_Window")));
}

void OVRINSymbolDetailPlaceholderViewControllerzqv::toggleFloatingWindow() {
    OVRINFloatingWindowManagerzqv& manager = OVRINFloatingWindowManagerzqv::sharedManager();
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    const QString code = m_symbol->symbolCode;
    if (!manager.ovrin_judgeHasSymbolWithCode(code)) {
        if (!ConfigHooks::currentIsLogin()) {
            KitHooks::openURLString(QStringLiteral("ovrin://qvx/app/login"), this);
            return;
        }
        manager.ovrin_addFloatingWindow(*m_symbol, sharedFromThis());
        manager.setCurrentFloatingWindowView(manager.ovrin_floatingWindowViewWithSymbolCode(code));
        manager.popAnimation(*nav);
        nav->setDelegate(nullptr);
        return;
    }
    manager.setCurrentFloatingWindowView(manager.ovrin_floatingWindowViewWithSymbolCode(code));
    manager.popAnimation(*nav);
    QTimer::singleShot(floating_metrics::kCloseDelay, &manager, [code] {
        OVRINFloatingWindowManagerzqv::sharedManager().ovrin_deleteFloatingWindow(code);
    });
    nav->setDelegate(nullptr);
}

bool OVRINSymbolDetailPlaceholderViewControllerzqv::navigationShouldPopOnBackButton() {
    OVRINFloatingWindowManagerzqv& manager = OVRINFloatingWindowManagerzqv::sharedManager();
    if (!manager.ovrin_judgeHasSymbolWithCode(m_symbol->symbolCode))
        return true;
    OVRINFloatingWindowViewzqv* window = manager.ovrin_floatingWindowViewWithSymbolCode(m_symbol->symbolCode);
    platform::NavigationController* nav = navigationController();
    if (!nav || (window && window->viewModel()->targetViewController.get() != this))
        return true;
    manager.setCurrentFloatingWindowView(window);
    QPointer<platform::NavigationController> guardNav = nav;
    QTimer::singleShot(0, nav, [guardNav] {
        OVRINFloatingWindowManagerzqv::sharedManager().popAnimation(*guardNav);
        guardNav->setDelegate(nullptr);
    });
    return false;
}
