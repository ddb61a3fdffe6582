#include "funding/screens/fundrecords/AuditResultRows.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/fundrecords/OVRINRemitStepTableViewCellzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"

namespace audit_rows {

namespace {
constexpr int kRemarkSide = 15, kRemarkVertical = 10, kRemarkFont = 11;
} // namespace

platform::TableViewCell* stepCell(platform::TableView& table, const platform::IndexPath& path,
                                  const QList<OVRINAuditStepModelzqv>& steps) {
    auto* cell = static_cast<OVRINRemitStepTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINRemitStepTableViewCellzqv>(), path));
    cell->ovrin_updateStepModelWithindex(path.row, steps);
    return cell;
}

namespace {

platform::Label* remarkLabelOf(platform::TableViewCell& cell, const QColor& color) {
    platform::View* content = cell.contentView();
    content->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    auto* label = content->findChild<platform::Label*>(QStringLiteral("remarkLabel"));
    if (!label) {
        label = ovrin_createLabelWithText(QString(), platform::Fonts::system(kRemarkFont), color, Qt::AlignLeft);
        label->setObjectName(QStringLiteral("remarkLabel"));
        label->setNumberOfLines(0);
        ovrin_add(content, label);
        ovrin_makeLayouts(label, [content](platform::ConstraintMaker& make) {
            make.left().equalTo(content).offset(kRemarkSide);
            make.right().equalTo(content).offset(-kRemarkSide);
            make.top().equalTo(content).offset(kRemarkVertical);
            make.bottom().equalTo(content).offset(-kRemarkVertical);
        });
    }
    return label;
}

} // namespace

void fillRemark(platform::TableViewCell& cell, const QString& text, const QColor& color) {
    platform::Label* label = remarkLabelOf(cell, color);
    label->setText(text);
    label->setTextColor(color);
}

void fillRemark(platform::TableViewCell& cell, const platform::AttributedString& text) {
    remarkLabelOf(cell, OVRINThemeManagerzqv::sharedManager().subTitleColor)->setAttributedText(text);
}

} // namespace audit_rows
