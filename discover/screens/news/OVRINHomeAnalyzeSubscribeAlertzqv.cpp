/*
 * Builds the card that confirms a subscription to a symbol's analysis and leads on to what is
 * still needed to receive it. Whether the user has a mail address decides both the text and the
 * buttons: one to confirm, or one to bind an address and one to decline. The card is laid out from
 * top to bottom and its height is then measured from those constraints. Closing it leads to the
 * push check, which may offer to turn the analysis switch on. The follow-up steps are static and
 * look up the current controller when they run, so they don't need the alert to exist still.
 */
#include "discover/screens/news/OVRINHomeAnalyzeSubscribeAlertzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/news/NewsMetrics.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserModelzqv.h"

#include <QPointer>

namespace alert_m = news_metrics::alert;

namespace {

// Looked up as text in the type registry, so it must match the name the binding page is registered
// under.
const QString kAnalyzeBindPage = QStringLiteral("OVRINBindMobileOrEmailViewControllerzqv");

// Having no user at all counts as having no address.
bool analyzeUserHasMail() {
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    return user && !user->email.isEmpty();
}

} // namespace

OVRINHomeAnalyzeSubscribeAlertzqv::OVRINHomeAnalyzeSubscribeAlertzqv(const QString& symbolCode)
    : OVRINHomeAnalyzeSubscribeAlertzqv(symbolCode, NSLocalizedString(QStringLiteral("Market_Analysize_Subscribe_Tip"))) {}

OVRINHomeAnalyzeSubscribeAlertzqv::OVRINHomeAnalyzeSubscribeAlertzqv(const QString& symbolCode, const QString& content)
    : m_symbolCode(symbolCode), m_content(content) {
    setObjectName(QStringLiteral("analysisSubscribeAlert"));
    adaptWidth();
    // The views can be built before the blocks are set, because the bind button reads
    // m_bindMailBlock when it is tapped and not when it is made.
    ovrin_setupViews();
    ovrin_setupBlock();
}

// The card's width as a share of the screen's shorter side: 282 on a side of 375 gives 0.752.
double OVRINHomeAnalyzeSubscribeAlertzqv::widthAdaptePercent() const { return alert_m::kWidth / qj_shorterSide(); }

void OVRINHomeAnalyzeSubscribeAlertzqv::ovrin_setupBlock() {
    m_bindMailBlock = [] { ovrin_bindEmailAction(); };
    // The push check is tied to the dismissal and not to one button, so no button handler has to
    // call it.
    setOnDismissBlock([] { ovrin_judgePushAction(); });
}

void OVRINHomeAnalyzeSubscribeAlertzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Read once, so the text and the buttons agree; an address bound later does not change a card
    // already built.
    const bool mail = analyzeUserHasMail();
    setBackgroundColor(theme.backgroundColor);
    setCorner(this, alert_m::kCorner);
    const int width = alert_m::kWidth;

    m_imageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_analyze_subscribe")));
    m_titleL = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Market_Analysize_Subscribe_Success")),
                                         platform::Fonts::bold(alert_m::kTitleFont), theme.titleColor, Qt::AlignCenter);
    platform::ParagraphStyle paragraph;
    paragraph.lineSpacing = 3;
    paragraph.lineBreakMode = platform::LineBreakMode::CharWrap;
    paragraph.alignment = Qt::AlignJustify;
    // The replacement works on a copy, so m_content keeps its placeholder. "Subscribed to %@" for
    // the symbol ABC reads "Subscribed to ABC", and a text without the placeholder is shown as it
    // is.
    platform::AttributedString text = toAttrMWith(
        QString(m_content).replace(QStringLiteral("%@"), m_symbolCode),
        platform::TextAttributes()
            .withFont(platform::Fonts::system(alert_m::kContentFont, platform::FontWeight::Medium))
            .withColor(theme.titleColor)
            .withParagraph(paragraph));
    // The hint about mail goes into the same label as a smaller, paler paragraph, so the measured
    // height includes it and no extra view is needed.
    if (!mail)
        text.append(QStringLiteral("\n\n") + NSLocalizedString(QStringLiteral("Market_Analysize_Subscribe_Mail_Tip")),
                    platform::TextAttributes()
                        .withFont(platform::Fonts::system(alert_m::kTipFont, platform::FontWeight::Medium))
                        .withColor(theme.subTitleColor)
                        .withParagraph(paragraph));
    m_contentL = ovrin_createLabelWithText(QString(), platform::Fonts::system(alert_m::kContentFont, platform::FontWeight::Medium),
                                           theme.titleColor, Qt::AlignJustify);
    m_contentL->setObjectName(QStringLiteral("analysisSubscribeText"));
    // Zero lifts the limit on lines, so the label can grow with the text.
    m_contentL->setNumberOfLines(0);
    m_contentL->setAttributedText(text);
    auto* line = new platform::View;
    setOvrin_background(line, theme.separatorColor);

    // Handlers hold the alert weakly; a tap delivered after its deletion does nothing.
    QPointer<OVRINHomeAnalyzeSubscribeAlertzqv> self(this);
    const QFont buttonFont = platform::Fonts::system(alert_m::kButtonFont, platform::FontWeight::Medium);
    const QColor blue = theme.discover.subscribeAlertButton;
    const auto close = [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    };
    // The order in this list is the order on the card, from top to bottom.
    QList<platform::Button*> buttons;
    if (!mail) {
        m_bindButton = createButtonWithText(NSLocalizedString(QStringLiteral("Market_Analysize_Subscribe_Bind_Mail")), blue, buttonFont,
                                            [self](platform::Button*) {
                                                if (self)
                                                    self->doDismissAlertAndSheetView(self->m_bindMailBlock);
                                            });
        m_bindButton->setObjectName(QStringLiteral("analysisBindMail"));
        m_giveUpButton = createButtonWithText(NSLocalizedString(QStringLiteral("Market_Analysize_Subscribe_Give_Up")),
                                              theme.subTitleColor, buttonFont, close);
        m_giveUpButton->setObjectName(QStringLiteral("analysisGiveUp"));
        buttons = {m_bindButton, m_giveUpButton};
    } else {
        m_confirmButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Confirm")), blue, buttonFont, close);
        m_confirmButton->setObjectName(QStringLiteral("analysisConfirm"));
        buttons = {m_confirmButton};
    }

    for (QWidget* view : std::initializer_list<QWidget*>{m_imageView, m_titleL, m_contentL, line})
        ovrin_add(this, view);
    ovrin_makeLayouts(m_imageView, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(alert_m::kImageWidth, alert_m::kImageHeight));
        make.centerX().equalTo(0);
        make.top().equalTo(alert_m::kImageTop);
    });
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(0);
        // With the centring, this keeps a long title at least 20 from both sides.
        make.left().greaterThanOrEqualTo(alert_m::kSide);
        make.top().equalTo(platform::anchors(m_imageView).bottom);
    });
    ovrin_makeLayouts(m_contentL, [this, width](platform::ConstraintMaker& make) {
        make.left().equalTo(alert_m::kSide);
        // A fixed width of 282 - 2 * 20 = 242 settles where the text wraps, and so how high it is.
        make.width().equalTo(width - 2 * alert_m::kSide);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(alert_m::kContentGap);
    });
    // A theme without a positive separator height still gets a visible line of 1.
    const double hairline = theme.separatorHeight > 0 ? theme.separatorHeight : 1.0;
    ovrin_makeLayouts(line, [this, hairline](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_contentL);
        make.top().equalTo(platform::anchors(m_contentL).bottom).offset(alert_m::kContentGap);
        make.height().equalTo(hairline);
    });
    // Each button hangs from the view above it, starting at the line. Two buttons take 5 + 30 + 30
    // + 5 = 70 under the line, a single one 5 + 30 + 5 = 40.
    QWidget* above = line;
    for (platform::Button* button : buttons) {
        ovrin_add(this, button);
        const bool first = above == line;
        const bool last = button == buttons.last();
        ovrin_makeLayouts(button, [above, first, last, width](platform::ConstraintMaker& make) {
            make.left().equalTo(0);
            make.width().equalTo(width);
            make.height().equalTo(alert_m::kButtonHeight);
            make.top().equalTo(platform::anchors(above).bottom).offset(first ? alert_m::kButtonGap : 0);
            // Pinning the last button to the card's bottom closes the chain from top to bottom;
            // without it the constraints would not determine a height.
            if (last)
                make.bottom().equalTo(-alert_m::kButtonGap);
        });
        above = button;
    }
    // Must follow all the constraints above: the width is given and the height comes out of them.
    const QSize fitted = platform::AutoLayout::fittingSize(this, width, std::nullopt);
    setFrame(QRect(0, 0, width, fitted.height()));
}

// Offers to turn analysis pushes on, and does nothing when the switch is on already.
void OVRINHomeAnalyzeSubscribeAlertzqv::ovrin_judgePushAction() {
    if (OVRINCommonSwitchManagerzqv::switchForType(kAnalysisPushSwitch))
        return;
    auto* prompt = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Market_Analysize_Push_Close_Tip")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Deal_Warning_Open")), 1, [] {
             // Looked up at the tap, as the controller on top may differ from the one the prompt
             // was shown over.
             platform::ViewController* top = OVRINRouterzqv::currentViewController();
             QPointer<QWidget> page = top ? top->view() : nullptr;
             if (page)
                 showHUDLoading(page);
             OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(kAnalysisPushSwitch, true, [page] {
                 // The page may have been closed during the update; then there is no HUD to remove
                 // and nowhere to show a message.
                 if (!page)
                     return;
                 dismissHUDLoading(page);
                 // The callback carries no result, so the switch itself is read again; while it is
                 // still off, the HUD goes away without a success message.
                 if (OVRINCommonSwitchManagerzqv::switchForType(kAnalysisPushSwitch))
                     showHUDMessage(page, NSLocalizedString(QStringLiteral("Record_Status_SUCCESS")));
             });
         })});
    prompt->setObjectName(QStringLiteral("analysisPushPrompt"));
    prompt->showAlertViewStyleOnParentController(OVRINRouterzqv::currentViewController());
}

// Pushes the binding page on the current controller's navigation stack, and does nothing when
// there is no controller or it has no stack.
void OVRINHomeAnalyzeSubscribeAlertzqv::ovrin_bindEmailAction() {
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    platform::NavigationController* navigation = top ? top->navigationController() : nullptr;
    if (!navigation)
        return;
    // The binding page pops itself when the address is bound.
    std::unique_ptr<platform::ViewController> made = platform::TypeRegistry::shared().create<platform::ViewController>(kAnalyzeBindPage);
    if (!made)
        return;
    // Ownership moves from the unique pointer to the controllers' own pointer type; release()
    // keeps the page from being deleted twice.
    platform::ViewController::Ptr page(made.release());
    // Set before the push, which is when the bottom bar's visibility is decided.
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}
