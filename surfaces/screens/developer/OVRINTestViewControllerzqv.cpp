#include "surfaces/screens/developer/OVRINTestViewControllerzqv.h"

#include "surfaces/screens/developer/DeveloperMetrics.h"
#include "surfaces/bases/share/ShareActivitySheet.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/TextField.h"
#include "ui/base/UIViewController+Jump.h"
#include "ui/controls/UIButton+Init.h"

#include <QLabel>

namespace {

const QString kCellId = QStringLiteral("OVRINBaseTableViewCellzqv");

QString testAddress(const char* key) {
    const QString host = platform::DeploymentConfig::string(QLatin1String(key));
    return host.isEmpty() ? QString() : host + QStringLiteral("/test/#/index");
}

} // namespace

void OVRINTestViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(QStringLiteral("Developer"));
    m_rows = {{1, QStringLiteral("H5测试服"), testAddress("developerH5TestHost")},
              {2, QStringLiteral("H5自定义"), testAddress("developerH5LocalHost")},
              {3, QStringLiteral("测试分享"), QString()}};
    tableView()->reloadData();
}

int OVRINTestViewControllerzqv::numberOfSections(platform::TableView&) {
    return 1;
}

int OVRINTestViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(m_rows.size());
}

platform::TableViewCell* OVRINTestViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kCellId);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, kCellId);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        QFont font = cell->textLabel()->font();
        font.setPixelSize(developer_metrics::kEditorFont);
        cell->textLabel()->setFont(font);
    }
    const Row& row = m_rows.at(path.row);
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    cell->textLabel()->setText(row.title);
    cell->detailTextLabel()->setText(row.value);
    return cell;
}

void OVRINTestViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row < 0 || path.row >= m_rows.size())
        return;
    const Row& row = m_rows.at(path.row);
    if (row.type == 1)
        ovrin_gotoWebViewController(this, row.value, QString());
    else if (row.type == 2)
        showAddressEditor(row.value);
    else if (row.type == 3)
        shareSample();
}

void OVRINTestViewControllerzqv::shareSample() {
    // The sample picture first; the sheet shows without it when it cannot be loaded.
    const QUrl picture(platform::DeploymentConfig::string(QStringLiteral("developerShareImage")));
    const QUrl link(platform::DeploymentConfig::string(QStringLiteral("developerShareLink")));
    auto present = platform::guarded(this, [this, link](const QImage& image) {
        share_sheet::presentActivitySheet(this, {QStringLiteral("这个是标题"), link, image});
    });
    if (!picture.isValid() || picture.isEmpty()) {
        present(QImage());
        return;
    }
    platform::ImageLoader::shared().load(picture, [present](const platform::ImageLoadResult& result) mutable {
        present(result.image.firstFrame());
    });
}

void OVRINTestViewControllerzqv::showAddressEditor(const QString& address) {
    if (!m_editor) {
        m_editor = new QWidget(view());
        m_editor->setObjectName(QStringLiteral("addressEditor"));
        m_editor->setAutoFillBackground(true);
        m_field = new platform::TextField(m_editor);
        m_field->setObjectName(QStringLiteral("addressField"));
        QFont font;
        font.setPixelSize(developer_metrics::kEditorFont);
        auto* confirm = createButtonWithText(QStringLiteral("Confrim"), OVRINThemeManagerzqv::sharedManager().titleColor,
                                             font, [this](platform::Button*) { confirmAddress(); });
        confirm->setParent(m_editor);
        const int width = view()->width();
        m_editor->setGeometry(16, 120, width - 32, 100);
        m_field->setGeometry(12, 10, width - 56, 36);
        confirm->setGeometry((width - 32 - 120) / 2, 56, 120, 36);
    }
    m_field->setText(address);
    m_editor->show();
    m_editor->raise();
}

void OVRINTestViewControllerzqv::confirmAddress() {
    if (!m_field)
        return;
    m_editor->hide();
    ovrin_gotoWebViewController(this, m_field->text(), QString());
}
