#include "genius/screens/traderecords/OVRINGeniusTranscationDataViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataHeaderViewzqv.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellzqv.h"
#include "genius/screens/traderecords/RecordsStyle.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {
namespace style = records_style;
}

OVRINGeniusTranscationDataViewControllerzqv::OVRINGeniusTranscationDataViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Plain) {
    setRowModel<OVRINGeniusRecordModelzqv>();
    setHidesBottomBarWhenPushed(true);
}

void OVRINGeniusTranscationDataViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    ovrin_reqeust();
}

void OVRINGeniusTranscationDataViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Genius_TransCation_Data")));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("geniusOwnData"));
    m_header = new OVRINGeniusTranscationDataHeaderViewzqv;
    m_header->weakSuperVC = this;
    table->setTableHeaderView(m_header);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINGeniusTranscationDataNewCellzqv>(table);
}

void OVRINGeniusTranscationDataViewControllerzqv::ovrin_reqeust() {
    m_profileFailed = false;
    ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::loadingConfig());
    auto group = std::make_shared<OVRINDispatchGroupzqv>();
    ovrin_requestInfo(group);
    ovrin_requestRecord(group);
    QPointer<OVRINGeniusTranscationDataViewControllerzqv> self(this);
    group->notify([self] {
        if (!self)
            return;
        // A failed profile keeps its error state.
        if (!self->m_profileFailed)
            ovrin_dismissLoadingView(self->view());
        emit self->loaded();
    });
}

void OVRINGeniusTranscationDataViewControllerzqv::ovrin_requestInfo(const std::shared_ptr<OVRINDispatchGroupzqv>& group) {
    group->enter();
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    const QString userId = user ? user->userId : QString();
    if (userId.isEmpty()) {
        group->leave();
        return;
    }
    QPointer<OVRINGeniusTranscationDataViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_geniusGeniusInfo(
        OVRINModelClass::of<OVRINGeniusInfoModelzqv>(), userId, QString(QLatin1String("")),
        [self, group](const OVRINResponseResultzqv& result) {
            if (self) {
                const auto* model = result.isSuccess() ? result.responseDataAs<OVRINGeniusInfoModelzqv>() : nullptr;
                if (model) {
                    self->m_header->setModel(std::make_shared<OVRINGeniusInfoModelzqv>(*model));
                } else {
                    self->m_profileFailed = true;
                    ovrin_displayPageLoading(self->view(), OVRINPageLoadConfigzqv::netErrorConfig());
                }
            }
            group->leave();
        });
}

void OVRINGeniusTranscationDataViewControllerzqv::ovrin_requestRecord(const std::shared_ptr<OVRINDispatchGroupzqv>& group) {
    group->enter();
    QPointer<OVRINGeniusTranscationDataViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_geniusAlternativeProgressWithModelClass(
        OVRINModelClass::of<OVRINGeniusRecordModelzqv>(), [self, group](const OVRINResponseResultzqv& result) {
            if (self) {
                if (!self->m_profileFailed)
                    ovrin_dismissLoadingView(self->view());
                if (result.isSuccess()) {
                    self->dataSourceArray().clear();
                    if (const auto* records = result.responseDataAs<QList<OVRINGeniusRecordModelzqv>>())
                        for (const OVRINGeniusRecordModelzqv& record : *records)
                            self->dataSourceArray().append(record);
                    self->tableView()->reloadData();
                }
            }
            group->leave();
        });
}

std::optional<OVRINGeniusRecordModelzqv> OVRINGeniusTranscationDataViewControllerzqv::recordAt(int index) const {
    const QList<std::any>& rows = const_cast<OVRINGeniusTranscationDataViewControllerzqv*>(this)->dataSourceArray();
    if (index < 0 || index >= rows.size())
        return std::nullopt;
    const auto* record = std::any_cast<OVRINGeniusRecordModelzqv>(&rows.at(index));
    return record ? std::optional(*record) : std::nullopt;
}

int OVRINGeniusTranscationDataViewControllerzqv::numberOfSections(platform::TableView&) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINGeniusTranscationDataViewControllerzqv::cellForRow(platform::TableView& table,
                                                                               const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINGeniusTranscationDataNewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINGeniusTranscationDataNewCellzqv>(), path));
    cell->handleModel(recordAt(path.section), path.section != 0);
    return cell;
}

double OVRINGeniusTranscationDataViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double OVRINGeniusTranscationDataViewControllerzqv::heightForHeader(platform::TableView&, int) { return style::kSectionHeight; }

QWidget* OVRINGeniusTranscationDataViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setFrame(QRect(0, 0, int(qj_shorterSide()), int(style::kSectionHeight)));
    header->setBackgroundColor(theme.backgroundColor);
    auto* title = ovrin_createLabelWithText(
        NSLocalizedString(section == 0 ? QStringLiteral("Genius_History_Current_Week") : QStringLiteral("Genius_History_Current_Month")),
        platform::Fonts::bold(style::kSectionTitleFont), theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    title->setObjectName(QStringLiteral("periodTitle"));
    ovrin_add(header, title);
    ovrin_makeLayouts(title, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(style::kInset);
        make.height().equalTo(style::kSectionTitleHeight);
        make.bottom().equalTo(header).offset(-style::kSectionTitleBottom);
    });
    const std::optional<OVRINGeniusRecordModelzqv> record = recordAt(section);
    auto* period = ovrin_createLabelWithText(record ? genius_performance::periodText(record->startTime, record->endTime) : QString(),
                                             platform::Fonts::system(style::kRowFont),
                                             style::kValueColor, Qt::AlignLeft | Qt::AlignVCenter);
    period->setObjectName(QStringLiteral("periodLine"));
    ovrin_add(header, period);
    ovrin_makeLayouts(period, [title](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(title).right).offset(style::kSectionPeriodGap);
        make.centerY().equalTo(title);
        make.height().equalTo(style::kSectionPeriodHeight);
    });
    return header;
}
