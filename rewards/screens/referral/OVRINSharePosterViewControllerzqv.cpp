#include "rewards/screens/referral/OVRINSharePosterViewControllerzqv.h"

#include "surfaces/bases/share/OVRINShareItemModelzqv.h"
#include "surfaces/bases/share/OVRINShareViewzqv.h"
#include "surfaces/bases/share/ImageShare.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIImage+NEAQRCode.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+Snapshot.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/screens/referral/InviteMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "user/core/session/OVRINUserManagerzqv.h"


using namespace invite_metrics;

namespace {

constexpr int kPosterTag = 1000;

// The carousel's page: the shorter side less 50 wide, half as high again.
QSize posterPageSize() {
    const double w = qj_shorterSide() - poster::kPageInset;
    return QSize(int(w), int(w * 1.5));
}

} // namespace

// ---- footer -----------------------------------------------------------------------------

OVRINPosterCodeViewzqv::OVRINPosterCodeViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("posterFooter"));
    setBackgroundColor(theme.backgroundColor);
    setFrame(QRect(0, 0, int(poster::kWidth), int(poster::kFooterHeight)));
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    m_avatarImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")), this);
    m_avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_avatarImageView->setCornerRadius(19);
    m_avatarImageView->setClipsToBounds(true);
    if (user)
        m_avatarImageView->setImageUrl(QUrl(user->profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    m_codeImageView = new platform::ImageView(this);
    m_codeImageView->setObjectName(QStringLiteral("posterQrCode"));
    m_codeImageView->setBackgroundColor(theme.lightBackgroundColor);
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kSharePosterPageNameLabelFont), theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("posterName"));
    m_nameLabel->setParent(this);
    const QString phone = CommonKit::ovrin_phoneMarkedFormatterWith(user ? user->mobile : QString());
    const QString name = (user ? user->nickname : QString()) + QLatin1Char(' ') + phone;
    platform::AttributedString nameText(name, platform::TextAttributes()
                                                  .withFont(platform::Fonts::system(invite_metrics::kSharePosterPageTextFont))
                                                  .withColor(theme.titleColor));
    if (!phone.isEmpty())
        ovrin_changeWithText(nameText, phone, platform::TextAttributes().withFont(platform::Fonts::system(invite_metrics::kSharePosterPageTextFont)).withColor(palette::kPhone));
    m_nameLabel->setAttributedText(nameText);
    m_titleLabel = ovrin_createLabelWithText(
        QStringLiteral("🎉") + NSLocalizedString(QStringLiteral("Poster_Share_Title")).replace(QStringLiteral("%@"), CommonKit::ovrin_appName()),
        platform::Fonts::system(invite_metrics::kSharePosterPageTitleLabelFont), theme.lightTitleColor, Qt::AlignLeft | Qt::AlignTop);
    m_titleLabel->setNumberOfLines(2);
    m_titleLabel->setParent(this);
}

void OVRINPosterCodeViewzqv::setLink(const QString& link) {
    QPointer<OVRINPosterCodeViewzqv> self(this);
    gd_QRCodeImageWithQRCodeImageSize(48, Qt::black, OVRINThemeManagerzqv::sharedManager().backgroundColor, QImage(), link,
                                      [self](const QImage& image) {
                                          if (self)
                                              self->m_codeImageView->setImage(image);
                                      });
}

void OVRINPosterCodeViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int w = width();
    m_avatarImageView->setGeometry(12, 10, 38, 38);
    m_codeImageView->setGeometry(w - 10 - 48, (height() - 48) / 2, 48, 48);
    const int left = 12 + 38 + 8;
    const int right = m_codeImageView->x() - 8;
    const int containerTop = m_avatarImageView->geometry().center().y() - 17;
    m_nameLabel->setGeometry(left, containerTop, right - left, 17);
    m_titleLabel->setGeometry(left, containerTop + 17, right - left, 30);
}

void OVRINPosterCodeViewzqv::setTitle(const QString& title) { m_titleLabel->setText(title); }

// ---- poster base ------------------------------------------------------------------------

OVRINPosterViewzqv::OVRINPosterViewzqv(const OVRINWelcomeBonusInfoModelzqv& infoModel) : m_infoModel(infoModel) {}

void OVRINPosterViewzqv::ovrin_build() { setupViews(); }

QString OVRINPosterViewzqv::amountText() const { return OVRINQuotationUtilzqv::currencyString(m_infoModel.totalWelcomeBonus); }

void OVRINPosterViewzqv::setupViews() {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    setFrame(QRect(0, 0, int(poster::kWidth), int(poster::kHeight)));
    m_mainImageView = new platform::ImageView(this);
    m_mainImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_mainImageView->setClipsToBounds(true);
    m_codeView = new OVRINPosterCodeViewzqv;
    m_codeView->setParent(this);
}

void OVRINPosterViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    m_mainImageView->setGeometry(rect());
    const int w = width();
    const int footer = int(poster::kFooterHeight);
    m_codeView->setGeometry(0, height() - footer, w, footer);
    layoutLabels();
}

// ---- templates --------------------------------------------------------------------------

void QZRPosterView1::setupViews() {
    OVRINPosterViewzqv::setupViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_mainImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_poster_1")));
    m_label1 = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kSharePosterPageLabel1Font, platform::FontWeight::Heavy), theme.themeTextColor,
                                         Qt::AlignCenter);
    m_label1->setNumberOfLines(0);
    platform::TextAttributes base;
    base.font = platform::Fonts::system(invite_metrics::kSharePosterPageBaseFont, platform::FontWeight::Heavy);
    base.foregroundColor = theme.themeTextColor;
    m_label1->setAttributedText(toAttrMWith(NSLocalizedString(QStringLiteral("Poster_No_Fee")) + QLatin1Char(',')
                                                + NSLocalizedString(QStringLiteral("Poster_Low_Spreads1")),
                                            base, platform::TextAttributes().withColor(palette::kGreen)));
    m_label1->setParent(this);
    m_label3 = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Poster_High_Profits")),
                                         platform::Fonts::system(invite_metrics::kSharePosterPageLabel3Font, platform::FontWeight::Semibold), palette::kPosterSubtitle,
                                         Qt::AlignCenter);
    m_label3->setNumberOfLines(0);
    m_label3->setParent(this);
}

void QZRPosterView1::layoutLabels() {
    const int w = width() - 38;
    const int h3 = m_label3->heightForWidth(w);
    m_label3->setGeometry(19, height() - 101 - h3, w, h3);
    const int h1 = m_label1->heightForWidth(w);
    m_label1->setGeometry(19, m_label3->y() - 8 - h1, w, h1);
}

void QZRPosterView3::setupViews() {
    OVRINPosterViewzqv::setupViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_mainImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_poster_3")));
    const QString novice = NSLocalizedString(QStringLiteral("Home_Novice_Bonus"));
    const QString text = amountText() + QLatin1Char('\n') + novice;
    platform::AttributedString attributed(
        text, platform::TextAttributes()
                  .withFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("HarmonyOS_Sans_Bold"), invite_metrics::kSharePosterPageHarmonyOSSansBoldFont))
                  .withColor(palette::kPosterAmount));
    ovrin_changeWithText(attributed, novice,
                         platform::TextAttributes().withFont(platform::Fonts::system(invite_metrics::kSharePosterPageTextSize22Font, platform::FontWeight::Bold)).withColor(theme.themeTextColor));
    m_label = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kSharePosterPageLabelFont), palette::kPosterAmount, Qt::AlignCenter);
    m_label->setObjectName(QStringLiteral("posterAmount"));
    m_label->setNumberOfLines(0);
    m_label->setAdjustsFontSizeToFitWidth(true);
    m_label->setAttributedText(attributed);
    m_label->setParent(this);
    m_label1 = ovrin_createLabelWithText(QStringLiteral("Trade smarter / Grow together / Earn more"), platform::Fonts::system(invite_metrics::kSharePosterPageLabel1Size13Font),
                                         theme.themeTextColor, Qt::AlignCenter);
    m_label1->setNumberOfLines(0);
    m_label1->setParent(this);
}

void QZRPosterView3::layoutLabels() {
    const int w = width() - 40;
    const int h1 = m_label1->heightForWidth(w);
    m_label1->setGeometry(20, height() - 86 - h1, w, h1);
    const int h = m_label->heightForWidth(w);
    m_label->setGeometry(20, m_label1->y() - 4 - h, w, h);
}

void QZRPosterView4::setupViews() {
    OVRINPosterViewzqv::setupViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_mainImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_poster_4")));
    m_label1 = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Poster_New_Get")),
                                         CommonKit::ovrin_numberFontWithFontName(QStringLiteral("HarmonyOS_Sans_Bold"), invite_metrics::kSharePosterPageLabel1Font),
                                         theme.themeTextColor, Qt::AlignCenter);
    m_label1->setAdjustsFontSizeToFitWidth(true);
    m_label1->setParent(this);
    m_label3 = ovrin_createLabelWithText(amountText(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), invite_metrics::kSharePosterPageLabel3Size32Font),
                                         palette::kLime, Qt::AlignCenter);
    m_label3->setObjectName(QStringLiteral("posterAmount"));
    m_label3->setParent(this);
    m_label4 = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Poster_Extra_Gifts")),
                                         CommonKit::ovrin_numberFontWithFontName(QStringLiteral("HarmonyOS_Sans"), invite_metrics::kSharePosterPageLabel4Font),
                                         palette::kPosterGift, Qt::AlignCenter);
    m_label4->setNumberOfLines(0);
    m_label4->setParent(this);
}

void QZRPosterView4::layoutLabels() {
    const int w = width() - 50;
    m_label1->setGeometry(25, 80, w, 32);
    m_label3->setGeometry(25, 80 + 32 + 3, w, 39);
    m_label4->setGeometry(25, m_label3->geometry().bottom() + 1 + 5, w, m_label4->heightForWidth(w));
}

// ---- page -------------------------------------------------------------------------------

OVRINSharePosterViewControllerzqv::OVRINSharePosterViewControllerzqv() {
    setModalPresentationStyle(platform::ModalPresentationStyle::OverFullScreen);
}

void OVRINSharePosterViewControllerzqv::viewDidLoad() {
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().rewards.posterDim);
    ovrin_setupShareView();
    ovrin_setupPosterData();
    ovrin_setupPosterView();
}

bool OVRINSharePosterViewControllerzqv::handleBackPress() {
    if (m_shareView && m_shareView->unshareBlock)
        m_shareView->unshareBlock();
    return true;
}

void OVRINSharePosterViewControllerzqv::ovrin_setupShareView() {
    // Under the index and Save, the page below does not show through the dimmed backdrop.
    m_bandView = new platform::View(view());
    m_bandView->setObjectName(QStringLiteral("posterBand"));
    m_bandView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().rewards.posterBand);
    m_shareView = new OVRINShareViewzqv(view());
    m_shareView->unshareBlock = platform::guarded(this, [this] { dismissViewController(false); });
    m_shareView->shareBlock = platform::guarded(this, [this](unsigned type) { ovrin_shareAction(type); });
}

void OVRINSharePosterViewControllerzqv::ovrin_setupPosterData() {
    auto* one = new QZRPosterView1(infoModel);
    auto* three = new QZRPosterView3(infoModel);
    auto* four = new QZRPosterView4(infoModel);
    for (OVRINPosterViewzqv* poster : std::initializer_list<OVRINPosterViewzqv*>{three, four, one}) {
        poster->ovrin_build();
        poster->setObjectName(poster->designName());
        poster->setTag(kPosterTag);
        poster->codeView()->setLink(inviteAddress);
        m_posters.append(poster);
    }
}

void OVRINSharePosterViewControllerzqv::ovrin_setupPosterView() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int s = int(qj_shorterSide());
    const QSize pageSize = posterPageSize();
    m_posterView = new platform::ScrollView(view());
    m_posterView->setObjectName(QStringLiteral("posterCarousel"));
    m_posterView->setBackgroundColor(Qt::transparent);
    m_posterView->setPagingEnabled(true);
    m_posterView->setShowsHorizontalScrollIndicator(false);
    m_posterView->resize(s, pageSize.height());
    for (int i = 0; i < m_posters.size(); ++i) {
        OVRINPosterViewzqv* poster = m_posters.at(i);
        poster->setParent(m_posterView->contentView());
        poster->setGeometry(i * s + (s - pageSize.width()) / 2, 0, pageSize.width(), pageSize.height());
        poster->show();
    }
    m_posterView->setContentSize(QSizeF(s * m_posters.size(), pageSize.height()));
    connect(m_posterView, &platform::ScrollView::contentOffsetChanged, this, [this] { updateIndex(); });
    m_indexLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kSharePosterPageIndexLabelFont, platform::FontWeight::Semibold),
                                             theme.themeTextColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_indexLabel->setObjectName(QStringLiteral("posterIndex"));
    m_indexLabel->setParent(view());
    m_saveButton = new platform::Button(view());
    m_saveButton->setObjectName(QStringLiteral("posterSaveButton"));
    m_saveButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Save")));
    m_saveButton->setTitleColor(theme.titleColor);
    m_saveButton->setFont(platform::Fonts::system(invite_metrics::kSharePosterPageSaveButtonFont));
    m_saveButton->setBackgroundColor(theme.backgroundColor);
    m_saveButton->setCornerRadius(2);
    m_saveButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_share_save")));
    m_saveButton->sizeToFit();
    m_saveButton->resize(m_saveButton->width() + 28, 24);
    qj_horizontalCenterImageAndTitle(m_saveButton, 4);
    addEvents(m_saveButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_saveAction(); }));
    updateIndex();
}

void OVRINSharePosterViewControllerzqv::viewDidLayoutSubviews() {
    const QRect bounds = view()->rect();
    if (!m_shareView || !m_posterView)
        return;
    m_shareView->move(0, bounds.height() - m_shareView->height());
    const int shareTop = m_shareView->y();
    m_posterView->setGeometry(0, shareTop - 60 - m_posterView->height(), bounds.width(), m_posterView->height());
    m_bandView->setGeometry(0, m_posterView->geometry().bottom() + 1, bounds.width(), shareTop - m_posterView->geometry().bottom() - 1);
    m_indexLabel->setGeometry(int(poster::kIndexSide), shareTop - 30 - 20, 120, 20);
    m_saveButton->move(bounds.width() - int(poster::kIndexSide) - m_saveButton->width(),
                       m_indexLabel->geometry().center().y() - m_saveButton->height() / 2);
}

void OVRINSharePosterViewControllerzqv::updateIndex() {
    const int s = int(qj_shorterSide());
    if (m_posterView)
        m_currentIndex = std::clamp(int(std::lround(m_posterView->contentOffset().x() / s)), 0, int(m_posters.size()) - 1);
    if (m_indexLabel)
        m_indexLabel->setText(QStringLiteral("%1 %2/%3")
                                  .arg(NSLocalizedString(QStringLiteral("Poster")))
                                  .arg(m_currentIndex + 1)
                                  .arg(m_posters.size()));
}

void OVRINSharePosterViewControllerzqv::scrollToPage(int page) {
    if (!m_posterView || m_posters.isEmpty())
        return;
    const int clamped = std::clamp(page, 0, int(m_posters.size()) - 1);
    m_posterView->setContentOffset(QPointF(clamped * qj_shorterSide(), 0));
    updateIndex();
}

QImage OVRINSharePosterViewControllerzqv::ovrin_posterImage() const {
    OVRINPosterViewzqv* poster = m_posters.value(m_currentIndex);
    return poster ? qj_snapshot(poster) : QImage();
}

void OVRINSharePosterViewControllerzqv::ovrin_saveAction() {
    const PhotoAlbumSaveResult saved = image_share::saveImage(this, ovrin_posterImage());
    m_lastSavedPath = saved.isSuccess() ? saved.path : QString();
}

void OVRINSharePosterViewControllerzqv::ovrin_shareAction(unsigned type) {
    image_share::shareImage(this, type, ovrin_posterImage());
}
