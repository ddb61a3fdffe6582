#include "live/playback/OVRINLivingMarketViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"

#include <QLabel>

namespace {
const QString kPlaybackMarketCell = QStringLiteral("OVRINLivingMarketRowCell");
constexpr double kPlaybackMarketRowHeight = 50;
constexpr double kPlaybackMarketEmptyHeight = 200;
} // namespace

OVRINLivingMarketViewControllerzqv::OVRINLivingMarketViewControllerzqv() = default;

OVRINLivingMarketViewControllerzqv::~OVRINLivingMarketViewControllerzqv() = default;

void OVRINLivingMarketViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    tableView()->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    tableView()->registerCell(kPlaybackMarketCell, [] {
        return new platform::TableViewCell(platform::TableViewCell::Style::Default, kPlaybackMarketCell);
    });
    tableView()->reloadData();
}

void OVRINLivingMarketViewControllerzqv::setModel(const OVRINLivingPlaybackModelPtr& model) {
    m_model = model;
    if (isViewLoaded())
        tableView()->reloadData();
}

int OVRINLivingMarketViewControllerzqv::symbolCount() const {
    return m_model && m_model->categoryModelList() ? int(m_model->categoryModelList()->size()) : 0;
}

int OVRINLivingMarketViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINLivingMarketViewControllerzqv::numberOfRows(platform::TableView&, int) { return std::max(1, symbolCount()); }

double OVRINLivingMarketViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return symbolCount() > 0 ? kPlaybackMarketRowHeight : kPlaybackMarketEmptyHeight;
}

platform::TableViewCell* OVRINLivingMarketViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kPlaybackMarketCell, path);
    if (!cell)
        return cell;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QLabel* label = cell->textLabel();
    if (symbolCount() == 0) {
        label->setText(NSLocalizedString(QStringLiteral("Load_Tip_Empty")));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(platform::Fonts::system(15));
        return cell;
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(platform::Fonts::system(16, platform::FontWeight::Semibold));
    const OVRINSymbolModelPtr& symbol = m_model->categoryModelList()->at(path.row);
    label->setText(symbol ? symbol->symbolCode : QString());
    label->setStyleSheet(QStringLiteral("color:%1").arg(theme.titleColor.name()));
    return cell;
}
