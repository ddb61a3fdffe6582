/*
 * Shows one symbol's price on a small draggable badge and keeps a window model in step with what
 * it shows and where it sits. Socket ticks and outside refreshes both end in ovrin_handleData(),
 * which rebuilds text and colour from that model. A tap reuses the page parked in the model, or
 * builds one by its registered name, and pushes it through the shared manager. A drag moves the
 * model's frame step by step, and on release the manager's answer decides between deletion and a
 * snap to a resting place.
 */
#include "market/bases/floating/OVRINFloatingWindowViewzqv.h"

#include "market/bases/floating/FloatingWindowMetrics.h"
#include "market/bases/floating/OVRINFloatingWindowManagerzqv.h"
#include "market/bases/floating/OVRINFloatingWindowTargetPage.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <cmath>

namespace {

// Looked up as text at run time, so a name that doesn't match the registration shows up only as
// the warning below and a tap that opens nothing.
const QString kFloatingSymbolPage = QStringLiteral("OVRINQuotationDetailPagerControllerzqv");

// A new page for the symbol, made by the name the symbol page registers.
platform::ViewController::Ptr makeFloatingSymbolPage(const QString& symbolCode, const QString& desc) {
    auto& registry = platform::TypeRegistry::shared();
    platform::ViewController::Ptr page(registry.create<platform::ViewController>(kFloatingSymbolPage));
    if (!page) {
        platform::Log::warn(QStringLiteral("floating"), QStringLiteral("no screen registered as %1").arg(kFloatingSymbolPage));
        return nullptr;
    }
    const QVariantMap parms{{QStringLiteral("symbolCode"), symbolCode}, {QStringLiteral("desc"), desc}};
    // A type that offers kInstanceWithParms makes the page itself: the object created above is
    // then just the builder, and its result, which may be null, is returned. Other types are the
    // page themselves and get the same parameters through setTarget().
    if (registry.offers(kFloatingSymbolPage, OVRINRouterzqv::kInstanceWithParms)) {
        auto* builder = dynamic_cast<QZRRouterInstanceCreateProtocol*>(page.get());
        return builder ? builder->instanceWithParms(parms) : nullptr;
    }
    OVRINRouterzqv::setTarget(page.get(), parms);
    return page;
}

// Qt tells a null string from an empty one through isNull(), though the two compare equal; the
// page's parameters get the empty kind.
QString textOrEmpty(const QString& text) { return text.isNull() ? QString(QLatin1String("")) : text; }

} // namespace

// The model must not be null: it is read at once. The body reads m_viewModel because the parameter
// has been moved from. Geometry comes before the view setup, which takes the badge's size from
// width() and height() and the rounded side from x().
OVRINFloatingWindowViewzqv::OVRINFloatingWindowViewzqv(OVRINFloatingWindowModelzqv::Ptr model, QWidget* parent)
    : platform::View(parent), m_viewModel(std::move(model)) {
    setObjectName(QStringLiteral("floatingWindow"));
    setGeometry(m_viewModel->frame.toRect());
    m_originFrame = m_viewModel->frame;
    m_symbolCode = m_viewModel->symbolCode;
    m_symbolModel = std::make_shared<OVRINSymbolModelzqv>();
    m_symbolModel->symbolCode = m_viewModel->symbolCode;
    m_symbolModel->bid = m_viewModel->price;
    m_symbolModel->yc = m_viewModel->yc;
    // The window shows one symbol for its whole life: only that symbol's ticks reach it.
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this, m_symbolCode);
    ovrin_setupViews();
    ovrin_setupGesture();
}

void OVRINFloatingWindowViewzqv::ovrin_setupViews() {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().app.floatingBackground);
    roundCornersBySide();
    const int w = width();
    const int h = height();
    m_contentL = new platform::Label(this);
    m_contentL->setObjectName(QStringLiteral("floatingWindowBadge"));
    m_contentL->setText(m_viewModel->symbolCode + QStringLiteral("\n") + m_viewModel->price);
    m_contentL->setFont(platform::Fonts::system(floating_metrics::kBadgeFont));
    m_contentL->setTextColor(Qt::white);
    // The first tick or price refresh colours it by rise or fall.
    m_contentL->setBackgroundColor(OVRINQuotationUtilzqv::colorWithRise(0));
    m_contentL->setTextAlignment(Qt::AlignCenter);
    m_contentL->setNumberOfLines(2);
    m_contentL->setGeometry(floating_metrics::kBadgeInset, floating_metrics::kBadgeInset,
                            w - 2 * floating_metrics::kBadgeInset, h - 2 * floating_metrics::kBadgeInset);
    // Half the width makes the ends round: a window 60 wide with an inset of 5 would give a badge
    // of 50 and a radius of 25.
    m_contentL->setCornerRadius(m_contentL->width() / 2.0);
    m_contentL->setClipsToBounds(true);
    m_contentL->setUserInteractionEnabled(false);
}

void OVRINFloatingWindowViewzqv::ovrin_setupGesture() {
    auto* tap = new platform::TapGestureRecognizer(this);
    connect(tap, &platform::GestureRecognizer::action, this, [this, tap] {
        if (tap->state() == platform::GestureRecognizer::State::Ended)
            ovrin_onTapAction();
    });
    auto* pan = new platform::PanGestureRecognizer(this);
    connect(pan, &platform::GestureRecognizer::action, this, [this, pan] { ovrin_handlePan(*pan); });
}

// Only an x of exactly 0 counts as docked left; at any other x the left corners are rounded, as
// for the right edge. Call it when the window is at rest, since a window passing x = 40 on its way
// to the left edge would get the wrong side.
void OVRINFloatingWindowViewzqv::roundCornersBySide() {
    setRoundedCorners(x() == 0 ? platform::Corner::Right : platform::Corner::Left);
    setCornerRadius(width() / 2.0);
}

// The widget sits on whole pixels while the model keeps the fractions, so slow drags add up: from
// x = 10.4, a step of 0.4 gives 10.8 in the model and moves the widget from 10 to 11.
// m_originFrame is left alone, as this also runs in the middle of a drag.
void OVRINFloatingWindowViewzqv::setWindowFrame(const QRectF& frame) {
    setGeometry(frame.toRect());
    m_viewModel->frame = frame;
}

void OVRINFloatingWindowViewzqv::update(OVRINFloatingWindowModelzqv::Ptr model) {
    m_viewModel = std::move(model);
    ovrin_handleData();
}

void OVRINFloatingWindowViewzqv::ovrin_handleData() {
    m_contentL->setText(m_viewModel->symbolCode + QStringLiteral("\n") + m_viewModel->price);
    const int compared = OVRINQuotationUtilzqv::compare(m_viewModel->price, m_viewModel->yc);
    // compare() giving -1 becomes 2, 1 stays 1, and anything else becomes 0, the value the badge
    // is first coloured with.
    const qint64 rise = compared == -1 ? 2 : compared == 1 ? 1 : 0;
    m_contentL->setBackgroundColor(OVRINQuotationUtilzqv::colorWithRise(rise));
}

void OVRINFloatingWindowViewzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (!quotation.isFor(m_symbolCode))
        return;
    m_symbolModel->syncAsk(quotation.a, quotation.b);
    // ovrin_handleData() reads only the window model, so the bid has to be stored here as well as
    // in m_symbolModel. The reference price yc stays, and the colour is still measured against it.
    m_viewModel->price = quotation.b;
    ovrin_handleData();
}

void OVRINFloatingWindowViewzqv::ovrin_onTapAction() {
    OVRINFloatingWindowManagerzqv& manager = OVRINFloatingWindowManagerzqv::sharedManager();
    manager.setCurrentFloatingWindowView(this);
    platform::NavigationController* navigation =
        OVRINRouterzqv::ovrin_navigationControllerFromController(OVRINRouterzqv::currentViewController());
    if (!navigation)
        return;
    platform::ViewController::Ptr page = m_viewModel->targetViewController;
    if (page) {
        // The user may have moved the parked page to another symbol.
        auto* shows = dynamic_cast<OVRINSymbolModelProvider*>(page.get());
        auto* resettable = dynamic_cast<OVRINSymbolCodeResettable*>(page.get());
        const OVRINSymbolModelPtr shown = shows ? shows->symbolModel() : nullptr;
        // The parked page is reset only if it reports a symbol, that symbol differs from the
        // window's, and it can be reset. Otherwise it is pushed as it stands, keeping its state.
        if (shown && shown->symbolCode != m_symbolCode && resettable)
            resettable->resetSymbolCode(m_symbolCode);
    } else {
        page = makeFloatingSymbolPage(textOrEmpty(m_symbolModel->symbolCode), textOrEmpty(m_symbolModel->desc));
        if (!page)
            return;
        // Parked in the model so that the next tap finds this page instead of building another.
        m_viewModel->targetViewController = page;
    }
    page->setHidesBottomBarWhenPushed(true);
    manager.pushAnimation(*navigation, page);
    // Cleared after the push, not before, so that a delegate in place during pushAnimation() is
    // still there for it.
    navigation->setDelegate(nullptr);
}

void OVRINFloatingWindowViewzqv::ovrin_handlePan(platform::PanGestureRecognizer& pan) {
    OVRINFloatingWindowManagerzqv& manager = OVRINFloatingWindowManagerzqv::sharedManager();
    const QPointF delta = pan.translation();
    // Zeroing the translation makes each event carry just the step since the last one, which is
    // then added to the model's frame. Without it, two moves of 5 would read as 5 and 10 and shift
    // the window by 15.
    pan.setTranslation(QPointF());
    switch (pan.state()) {
    case platform::GestureRecognizer::State::Began:
        manager.ovrin_popFloatingWindowDeleteView();
        setRoundedCorners(platform::Corner::All);
        setCornerRadius(width() / 2.0);
        break;
    case platform::GestureRecognizer::State::Changed: {
        const QWidget* parent = parentWidget();
        const double maxX = parent ? parent->width() - width() : x();
        const double maxY = parent ? parent->height() - height() : y();
        // Keeps the whole window inside its parent: with a parent 390 wide and a window of 60,
        // maxX is 330, so a step of 25 from x = 320 stops at 330.
        const double newX = std::min(std::max(m_viewModel->frame.x() + delta.x(), 0.0), maxX);
        const double newY = std::min(std::max(m_viewModel->frame.y() + delta.y(), 0.0), maxY);
        setWindowFrame(QRectF(newX, newY, width(), height()));
        manager.ovrin_handlePaningFloatingWindowViewFrame(m_viewModel->frame);
        break;
    }
    case platform::GestureRecognizer::State::Ended:
    case platform::GestureRecognizer::State::Cancelled:
    case platform::GestureRecognizer::State::Failed: {
        if (!isUserInteractionEnabled())
            break;
        // The same call as during the drag, but here its result counts: true deletes the window,
        // false lets it snap.
        if (manager.ovrin_handlePaningFloatingWindowViewFrame(m_viewModel->frame)) {
            manager.ovrin_deleteFloatingWindow(m_symbolCode);
            manager.ovrin_dismissFloatingWindowDeleteView();
            break;
        }
        const QRectF target = manager.ovrin_calculateFinalFrame(*this);
        // Model and origin take the target before the animation starts, so persistence() runs with
        // the resting place in the model and not the drop point.
        m_viewModel->frame = target;
        m_originFrame = target;
        manager.persistence();
        // The side is rounded only at the end because roundCornersBySide() reads the widget's live
        // x(), which reaches the target only then. Until that moment all four corners stay rounded
        // from the start of the drag.
        platform::Animator::with(int(floating_metrics::kSnap.count()))
            .frame(this, target.toRect())
            .completion(platform::guarded(this, [this](bool) { roundCornersBySide(); }))
            .start();
        manager.ovrin_dismissFloatingWindowDeleteView();
        break;
    }
    case platform::GestureRecognizer::State::Possible:
        break;
    }
}
