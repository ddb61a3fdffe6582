#include "user/service/OVRINUserAgentImageViewzqv.h"

#include "app/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINFeedbackImagCellzqv.h"

namespace agent_images {

constexpr int kAgentImageTop = 12, kAgentImageFont = 12, kAgentImageTitleFont = 13, kAgentImageGap = 8,
              kAgentSlotExtraWidth = 15, kAgentSlotExtraHeight = 20, kAgentSlotCorner = 6;
constexpr double kAgentSlotInset = 4.5;
constexpr const char* kAgentImageGrey = "9296B9";
constexpr const char* kAgentSlotBackground = "f8f8f8";

} // namespace agent_images

using namespace agent_images;

OVRINUserAgentImageViewzqv::OVRINUserAgentImageViewzqv() {
    ovrin_setupViews();
    const QSize size = platform::AutoLayout::fittingSize(this, int(qj_shorterSide()), std::nullopt);
    setGeometry(0, 0, int(qj_shorterSide()), size.height());
}

void OVRINUserAgentImageViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    const double padding = theme.xPadding;
    const QColor grey = colorWithHexString(QLatin1String(kAgentImageGrey));
    const QString photo = NSLocalizedString(QStringLiteral("User_Agent_Photo"));
    const QString line = QStringLiteral("%1(%2)").arg(photo, NSLocalizedString(QStringLiteral("User_Agent_Optional")));
    platform::AttributedString title(line, platform::TextAttributes().withFont(platform::Fonts::system(kAgentImageFont)).withColor(grey));
    title.addAttributes(
        platform::TextAttributes().withFont(platform::Fonts::system(kAgentImageTitleFont)).withColor(theme.titleColor), 0,
        int(photo.size()));
    auto* titleLabel = new platform::Label;
    titleLabel->setAttributedText(title);
    m_imageNumLabel = new platform::Label(QStringLiteral("0/%1").arg(kMaxImages));
    m_imageNumLabel->setObjectName(QStringLiteral("imageNumLabel"));
    m_imageNumLabel->setFont(platform::Fonts::system(kAgentImageFont));
    m_imageNumLabel->setTextColor(grey);
    m_imageNumLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const double s = qj_shorterSide();
    const double w = (s - 4 * padding - 60) / 3;
    const QSize slot(int(w + kAgentSlotExtraWidth), int(w + kAgentSlotExtraHeight));
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setItemSize(slot);
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    layout->setSectionInset(QMarginsF(kAgentSlotInset, 0, kAgentSlotInset, 0));
    m_collection = new platform::CollectionView(layout);
    m_collection->setObjectName(QStringLiteral("agentPictureSlots"));
    m_collection->setBackgroundColor(colorWithHexString(QLatin1String(kAgentSlotBackground)));
    m_collection->setCornerRadius(kAgentSlotCorner);
    m_collection->setClipsToBounds(true);
    m_collection->setScrollEnabled(false);
    m_collection->registerCell(cellID<OVRINFeedbackImagCellzqv>(), [] {
        auto* cell = new OVRINFeedbackImagCellzqv;
        cell->ovrin_build();
        return cell;
    });
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);

    for (QWidget* child : std::initializer_list<QWidget*>{titleLabel, m_imageNumLabel, m_collection})
        ovrin_add(this, child);
    ovrin_makeLayouts(titleLabel, [this, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(padding);
        make.top().equalTo(this).offset(kAgentImageTop);
    });
    ovrin_makeLayouts(m_imageNumLabel, [this, titleLabel, padding](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-padding);
        make.centerY().equalTo(titleLabel);
    });
    ovrin_makeLayouts(m_collection, [this, titleLabel, padding, s, slot](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(padding);
        make.right().equalTo(this).offset(-padding);
        make.width().equalTo(s - 4 * padding);
        make.height().equalTo(slot.height());
        make.top().equalTo(platform::anchors(titleLabel).bottom).offset(kAgentImageGap);
        make.bottom().equalTo(this);
    });
}

void OVRINUserAgentImageViewzqv::reload() {
    m_imageNumLabel->setText(QStringLiteral("%1/%2").arg(m_images.size()).arg(kMaxImages));
    m_collection->reloadData();
}

void OVRINUserAgentImageViewzqv::setImages(const QVariantList& images) {
    m_images = images;
    reload();
}

void OVRINUserAgentImageViewzqv::addImages(const QList<QImage>& images) {
    for (const QImage& image : images)
        if (m_images.size() < kMaxImages)
            m_images.append(QVariant::fromValue(image));
    reload();
}

void OVRINUserAgentImageViewzqv::removeImage(qsizetype index) {
    if (index >= 0 && index < m_images.size())
        m_images.removeAt(index);
    reload();
}

int OVRINUserAgentImageViewzqv::numberOfItems(platform::CollectionView&, int) { return kMaxImages; }

platform::CollectionViewCell* OVRINUserAgentImageViewzqv::cellForItem(platform::CollectionView& view,
                                                                      const platform::IndexPath& path) {
    auto* cell =
        static_cast<OVRINFeedbackImagCellzqv*>(view.dequeueReusableCell(cellID<OVRINFeedbackImagCellzqv>(), path));
    const int index = path.item();
    cell->ovrin_handleWithImages(m_images, index);
    cell->deleteBlock = platform::guarded(this, [this, index] { removeImage(index); });
    return cell;
}

void OVRINUserAgentImageViewzqv::didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) {
    view.deselectItem(path, false);
    const int free = kMaxImages - int(m_images.size());
    if (path.item() != m_images.size() || free <= 0)
        return;
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    OVRINImageUploadHelperzqv::ovrin_doImageSelectOnSender(
        top ? static_cast<QWidget*>(top->view()) : static_cast<QWidget*>(this), free, false,
        platform::guarded(this, [this](const QList<QImage>& images) { addImages(images); }));
}
