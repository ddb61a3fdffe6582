#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/ListMetrics.h"

#include <QLabel>
#include <QPointer>

OVRINItemSwitchTableViewCellzqv::OVRINItemSwitchTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {
    setupView();
}

void OVRINItemSwitchTableViewCellzqv::setupView() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, theme.backgroundColor);
    setOvrin_background(contentView(), theme.backgroundColor);
    setSelectionStyle(SelectionStyle::None);

    textLabel()->setFont(platform::Fonts::system(list_metrics::kSwitchRowFont, platform::FontWeight::Medium));
    QPalette palette = textLabel()->palette();
    palette.setColor(QPalette::WindowText, theme.titleColor);
    textLabel()->setPalette(palette);

    aSwitch = OVRINSwitchzqv::switchView();
    QPointer<OVRINItemSwitchTableViewCellzqv> cell(this);
    aSwitch->switchChangedBlock = [cell](bool on) {
        if (cell && cell->onSwitchValueChangeBlock)
            cell->onSwitchValueChangeBlock(on);
    };
    ovrin_add(contentView(), aSwitch);
    const QSize size = aSwitch->size();
    ovrin_makeLayouts(aSwitch, [this, size](platform::ConstraintMaker& make) {
        make.centerY().equalTo(contentView());
        make.right().equalTo(contentView()).offset(-15);
        make.size().equalTo(size);
    });
}
