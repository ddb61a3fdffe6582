#include "ui/list/OVRINCellClasseszqv.h"

#include "ui/list/OVRINBaseContainerTableViewCellzqv.h"
#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"
#include "ui/list/OVRINEmptyTableViewCellzqv.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"
#include "ui/list/OVRINItemTableViewCellzqv.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Classes {
    Classes();
    QMutex mutex;
    QHash<QString, OVRINCellClasseszqv::Maker> makers;
};

template <class T>
void addKitCell(QHash<QString, OVRINCellClasseszqv::Maker>& makers) {
    makers.insert(cellID<T>(), [](platform::TableViewCell::Style style, const QString& identifier) {
        return static_cast<platform::TableViewCell*>(OVRINBaseTableViewCellzqv::make<T>(style, identifier));
    });
}

// The kit's own cells can be named by rows from the start.
Classes::Classes() {
    addKitCell<OVRINBaseTableViewCellzqv>(makers);
    addKitCell<OVRINItemTableViewCellzqv>(makers);
    addKitCell<OVRINItemSwitchTableViewCellzqv>(makers);
    addKitCell<OVRINBaseShadowTableViewCellzqv>(makers);
    addKitCell<OVRINBaseContainerTableViewCellzqv>(makers);
    addKitCell<OVRINEmptyTableViewCellzqv>(makers);
}

Classes& classes() {
    static Classes shared;
    return shared;
}

} // namespace

void OVRINCellClasseszqv::add(const QString& className, Maker maker) {
    Classes& all = classes();
    QMutexLocker lock(&all.mutex);
    all.makers.insert(className, std::move(maker));
}

bool OVRINCellClasseszqv::contains(const QString& className) {
    Classes& all = classes();
    QMutexLocker lock(&all.mutex);
    return all.makers.contains(className);
}

platform::TableViewCell* OVRINCellClasseszqv::make(const QString& className, platform::TableViewCell::Style style,
                                                   const QString& reuseIdentifier) {
    Maker maker;
    {
        Classes& all = classes();
        QMutexLocker lock(&all.mutex);
        maker = all.makers.value(className);
    }
    return maker ? maker(style, reuseIdentifier) : nullptr;
}
