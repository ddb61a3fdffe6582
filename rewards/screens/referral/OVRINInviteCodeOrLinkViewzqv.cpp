/*
 * Provides the pieces for sharing an invitation: a block with a link row and a code row that can
 * be copied, a strip of reward messages that scrolls sideways, and an alert with a QR code. The
 * strip turns each reward flow into a pill, measures it, and moves the whole line with a timer by
 * changing one offset from which all pill positions follow. A new list of flows rebuilds the pills
 * and starts the run again. The alert asks for its QR image when it is given an address and shows
 * it when the callback delivers it.
 */
#include "rewards/screens/referral/OVRINInviteCodeOrLinkViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+NEAQRCode.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextLayout.h"
#include "rewards/screens/referral/InviteMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/state/UIView+Hud.h"

using namespace invite_metrics;

namespace {
// Each tick moves the strip by 1, so 20 ms gives a speed of about 50 units a second.
constexpr std::chrono::milliseconds kCycleTick{20};
} // namespace

// ---- copy row -------------------------------------------------------------------------

OVRINInviteCodeOrLinkItemViewzqv::OVRINInviteCodeOrLinkItemViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.lightBackgroundColor);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteCodeOrLinkViewTitleLabelFont, platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_valueLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteCodeOrLinkViewValueLabelFont, platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignRight | Qt::AlignVCenter);
    m_valueLabel->setObjectName(QStringLiteral("inviteValue"));
    // A long link stays on one line and is cut at its end, as the row has a fixed height.
    m_valueLabel->setNumberOfLines(1);
    m_valueLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    m_ccopyButton = new platform::Button;
    m_ccopyButton->setObjectName(QStringLiteral("inviteCopy"));
    m_ccopyButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_copy")));
    addEvents(m_ccopyButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_copy(); }));
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLabel, m_valueLabel, m_ccopyButton})
        addSubview(view);
}

// The title takes the width its text needs, the button sits at the right edge, and the value gets
// what remains between them. The title therefore has to be sized before the value is placed.
void OVRINInviteCodeOrLinkItemViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int h = height();
    m_titleLabel->adjustSize();
    m_titleLabel->setGeometry(int(code::kSide), 0, m_titleLabel->width(), h);
    m_ccopyButton->setGeometry(int(width() - code::kSide - code::kCopy), int((h - code::kCopy) / 2), int(code::kCopy),
                               int(code::kCopy));
    const int valueLeft = m_titleLabel->geometry().right() + 50;
    // The value keeps 5 clear of the button. With the title ending at 95 and the button at 300, it
    // starts at 145 and is 300 - 5 - 145 = 150 wide. A title ending at 260 would give -15, which
    // is raised to 0 so that the width is not negative.
    m_valueLabel->setGeometry(valueLeft, 0, std::max(0, m_ccopyButton->x() - 5 - valueLeft), h);
}

void OVRINInviteCodeOrLinkItemViewzqv::ovrin_copy() {
    // The clipboard gets the text held by the value label, so whoever sets that label also decides
    // what is copied.
    platform::Pasteboard::general().setString(m_valueLabel->text());
    platform::ViewController* current = CommonKit::currentViewController();
    // The message is shown over the current page's view, or over the window when there is no
    // current page, rather than inside this narrow row.
    showHUDMessage(current ? static_cast<QWidget*>(current->view()) : window(),
                   NSLocalizedString(QStringLiteral("Msg_CopySuccess")));
}

// ---- link and code block ----------------------------------------------------------------

double OVRINInviteCodeOrLinkViewzqv::viewHeight() { return 22 + code::kTitleGap + 2 * code::kRowHeight + 1; }

// Everything is placed once from the screen's shorter side and fixed heights, so resizing the
// block later does not move its parts. The title's 22 and the gap below it also appear in
// viewHeight and have to stay equal to it.
OVRINInviteCodeOrLinkViewzqv::OVRINInviteCodeOrLinkViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    setObjectName(QStringLiteral("inviteCodeOrLink"));
    setBackgroundColor(theme.backgroundColor);
    setFrame(QRect(0, 0, int(width), int(viewHeight())));
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Share")),
                                             platform::Fonts::system(invite_metrics::kInviteCodeOrLinkViewTitleLabelSize16Font, platform::FontWeight::Semibold), theme.titleColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setParent(this);
    m_titleLabel->setGeometry(int(code::kSide), 0, int(width - 2 * code::kSide), 22);
    m_container = new platform::View(this);
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(code::kCorner);
    // Clipping lets the rounded corners of the container cut the square backgrounds of the two
    // rows.
    m_container->setClipsToBounds(true);
    const int boxTop = int(22 + code::kTitleGap);
    const int boxWidth = int(width - 2 * code::kSide);
    m_container->setGeometry(int(code::kSide), boxTop, boxWidth, int(2 * code::kRowHeight + 1));
    m_linkItemView = new OVRINInviteCodeOrLinkItemViewzqv;
    m_linkItemView->setObjectName(QStringLiteral("inviteLinkRow"));
    m_linkItemView->titleLabel()->setText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Share_Link")));
    // Both rows start with a text set here. Until valueLabel() is given another one, this is also
    // what the copy button puts on the clipboard.
    m_linkItemView->valueLabel()->setText(QStringLiteral("https://www.ovrin.com/invite"));
    m_container->addSubview(m_linkItemView);
    m_linkItemView->setGeometry(0, 0, boxWidth, int(code::kRowHeight));
    auto* seperator = new platform::View(m_container);
    seperator->setBackgroundColor(palette::kLine);
    seperator->setGeometry(int(code::kLineInset), int(code::kRowHeight), int(boxWidth - 2 * code::kLineInset), 1);
    m_codeItemView = new OVRINInviteCodeOrLinkItemViewzqv;
    m_codeItemView->setObjectName(QStringLiteral("inviteCodeRow"));
    m_codeItemView->titleLabel()->setText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Share_Code")));
    m_codeItemView->valueLabel()->setText(QStringLiteral("zzz123"));
    m_container->addSubview(m_codeItemView);
    // The code row starts 1 below the end of the link row, which leaves room for the separator.
    // The container's height of two rows plus 1 counts on the same line.
    m_codeItemView->setGeometry(0, int(code::kRowHeight + 1), boxWidth, int(code::kRowHeight));
}

// ---- broadcast pill ---------------------------------------------------------------------

OVRINInviteCycleCellzqv::OVRINInviteCycleCellzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container = new platform::View(this);
    m_container->setBackgroundColor(palette::kBroadcastPill);
    m_container->setCornerRadius(code::kPillCorner);
    m_iconImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")), m_container);
    // Half the icon's side as corner radius makes a circle, and clipping cuts the photo to it.
    m_iconImageView->setCornerRadius(code::kPillIcon / 2);
    m_iconImageView->setClipsToBounds(true);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteCodeOrLinkViewTitleLabelSize12Font, platform::FontWeight::Medium),
                                             theme.themeTextColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setParent(m_container);
}

// Measures the same attributed text that setModel shows. The 24 on the left has to cover the 3 +
// kPillIcon + 2 that setModel places before the text, and the 12 is the space after it. A text
// measuring 99.5 gives 24 + 101.5 + 12 = 137.5.
QSizeF OVRINInviteCycleCellzqv::ovrin_itemSizeWithModel(const OVRINInviteRewardFlowModelzqv& model) {
    const QSizeF measured = platform::TextLayout::measure(model.u_attr(), platform::TextStyle{}, 0);
    const double w = measured.width() + 2;
    return QSizeF(24 + w + 12, 24);
}

void OVRINInviteCycleCellzqv::setModel(const OVRINInviteRewardFlowModelzqv& model) {
    m_iconImageView->setImageUrl(QUrl(model.profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_titleLabel->setAttributedText(model.u_attr());
    const QSizeF size = ovrin_itemSizeWithModel(model);
    // The width is rounded up, 137.5 to 138, so that the fraction is not taken from the text.
    // Resizing comes first because the lines below read rect(), width() and height().
    resize(int(std::ceil(size.width())), int(size.height()));
    m_container->setGeometry(rect());
    m_iconImageView->setGeometry(3, int((height() - code::kPillIcon) / 2), int(code::kPillIcon), int(code::kPillIcon));
    m_titleLabel->setGeometry(int(3 + code::kPillIcon + 2), 0, int(width() - 3 - code::kPillIcon - 2 - 12), height());
}

// ---- broadcast strip --------------------------------------------------------------------

OVRINInviteCycleViewzqv::OVRINInviteCycleViewzqv() {
    setObjectName(QStringLiteral("inviteCycle"));
    setBackgroundColor(Qt::transparent);
    // Pills wait to the right of the strip and leave on its left, so whatever lies outside its
    // frame has to be clipped.
    setClipsToBounds(true);
    setFrame(QRect(0, 0, int(qj_shorterSide()), int(page::kCycleHeight)));
}

// Setting a list restarts the run from the right edge, even when the list is the same as before.
void OVRINInviteCycleViewzqv::setRewardFlows(const QList<OVRINInviteRewardFlowModelzqv>& rewardFlows) {
    m_rewardFlows = rewardFlows;
    ovrin_handleDatas();
}

void OVRINInviteCycleViewzqv::ovrin_handleDatas() {
    // The old pills are deleted and the list is cleared at once, before the early return, so no
    // pointer to a deleted pill is left for placeCells.
    qDeleteAll(m_cells);
    m_cells.clear();
    // Without messages the strip hides and its timer stops, so nothing ticks for an empty line. A
    // later list with messages shows it again and creates a new timer.
    if (m_rewardFlows.isEmpty()) {
        if (m_timer)
            m_timer->stop();
        setHidden(true);
        return;
    }
    setHidden(false);
    m_contentWidth = 0;
    for (const OVRINInviteRewardFlowModelzqv& flow : std::as_const(m_rewardFlows)) {
        auto* cell = new OVRINInviteCycleCellzqv(this);
        cell->setObjectName(QStringLiteral("inviteCycleCell"));
        cell->setModel(flow);
        // The strip may already be on screen, and Qt does not show children added to a visible
        // parent by itself.
        cell->show();
        // Spacing is counted between pills, not before the first. Two pills of 100 and 140 with a
        // spacing of 10 make 250. placeCells steps by the same widths and spacing, and ovrin_tick
        // relies on this total to know when the line has passed.
        if (!m_cells.isEmpty())
            m_contentWidth += code::kCycleSpacing;
        m_contentWidth += cell->width();
        m_cells.append(cell);
    }
    // The content starts one screen width to the right, as a collection inset by it would.
    m_offset = -qj_shorterSide();
    placeCells();
    ovrin_handleTimer();
}

void OVRINInviteCycleViewzqv::ovrin_handleTimer() {
    if (m_timer)
        m_timer->stop();
    // The previous timer goes before a new one is made. Two running timers would both advance the
    // offset and double the speed.
    delete m_timer;
    m_timer = new QTimer(this);
    m_timer->setInterval(kCycleTick);
    connect(m_timer, &QTimer::timeout, this, [this] { ovrin_tick(); });
    m_timer->start();
    // The first step is taken at once instead of after the first interval.
    ovrin_tick();
}

void OVRINInviteCycleViewzqv::ovrin_tick() {
    const double w = qj_shorterSide();
    double x = m_offset + 1;
    // With a screen of 375 and content of 500 the offset runs from -375 to 875. The last pill
    // leaves on the left at 500, the strip then stays empty for another screen width, and the run
    // begins again at -375. One round takes about 25 seconds.
    if (x > m_contentWidth + w)
        x = -w;
    m_offset = x;
    placeCells();
}

void OVRINInviteCycleViewzqv::placeCells() {
    // A negative offset puts the line to the right: at -375 the first pill starts at x = 375, and
    // it moves left as the offset grows.
    double x = -m_offset;
    for (OVRINInviteCycleCellzqv* cell : std::as_const(m_cells)) {
        // Rounding applies to the position of each pill alone while x keeps its fraction, so
        // rounding errors do not add up along the line.
        cell->move(int(std::round(x)), 0);
        x += cell->width() + code::kCycleSpacing;
    }
}

// ---- QR code alert ----------------------------------------------------------------------

OVRINInviteCodeAlertzqv::OVRINInviteCodeAlertzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("inviteCodeAlert"));
    adaptWidth();
    // The close button hangs below the card, and the transparent background leaves the space
    // around it free of colour.
    setBackgroundColor(Qt::transparent);
    const int width = int(code::kAlertWidth);
    auto* container = new platform::View(this);
    container->setBackgroundColor(theme.backgroundColor);
    container->setCornerRadius(8);
    container->setGeometry(0, 0, width, int(code::kAlertCard));
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Scan_Code")),
                                                       platform::Fonts::system(invite_metrics::kInviteCodeOrLinkViewTitleFont, platform::FontWeight::Medium),
                                                       palette::kAlertTitle, Qt::AlignCenter);
    title->setAdjustsFontSizeToFitWidth(true);
    title->setParent(container);
    title->setGeometry(5, 18, width - 10, 21);
    auto* outline = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_invite_code_outline")),
                                            container);
    // The frame starts below the title: top margin 18, title height 21 and a gap of 14.
    outline->setGeometry(int((width - code::kAlertFrame) / 2), 18 + 21 + 14, int(code::kAlertFrame), int(code::kAlertFrame));
    m_codeImageView = new platform::ImageView(container);
    m_codeImageView->setObjectName(QStringLiteral("inviteQrCode"));
    const QPoint centre = outline->geometry().center();
    // QRect::center() rounds down for an even size, and adding 1 makes up for it. A frame from 50
    // with width 200 reports its centre as 149; a code 160 wide then starts at 149 - 80 + 1 = 70
    // and has 20 free on both sides.
    m_codeImageView->setGeometry(int(centre.x() - code::kAlertCode / 2 + 1), int(centre.y() - code::kAlertCode / 2 + 1),
                                 int(code::kAlertCode), int(code::kAlertCode));
    m_closeButton = new platform::Button(this);
    m_closeButton->setObjectName(QStringLiteral("inviteCodeClose"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_trade_profit_close")));
    m_closeButton->setGeometry(int((width - code::kAlertClose) / 2), int(code::kAlertCard + 20), int(code::kAlertClose),
                               int(code::kAlertClose));
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { doDismissAlertAndSheetView(); }));
    // The height takes in the card, the gap of 20 and the close button. A child outside its
    // parent's frame is neither drawn nor clickable, so the button has to be counted.
    setFrame(QRect(0, 0, width, int(code::kAlertCard + 20 + code::kAlertClose)));
}

// The alert's width as a share of the screen's shorter side: an alert 300 wide on a screen of 375
// would give 0.8.
double OVRINInviteCodeAlertzqv::widthAdaptePercent() const { return code::kAlertWidth / qj_shorterSide(); }

void OVRINInviteCodeAlertzqv::setInviteAddress(const QString& inviteAddress) {
    m_inviteAddress = inviteAddress;
    // The image arrives through a callback, and the alert may have been closed and destroyed by
    // then. The QPointer turns null in that case and the image is dropped.
    QPointer<OVRINInviteCodeAlertzqv> self(this);
    // The code is requested at the side length of the view that shows it, in black on the theme's
    // background colour, so it blends with the card.
    gd_QRCodeImageWithQRCodeImageSize(code::kAlertCode, Qt::black, OVRINThemeManagerzqv::sharedManager().backgroundColor,
                                      QImage(), inviteAddress, [self](const QImage& image) {
                                          if (self)
                                              self->m_codeImageView->setImage(image);
                                      });
}
