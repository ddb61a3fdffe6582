#include "ui/list/OVRINCellClasseszqv.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct Classes {
    QMutex mutex;
    QHash<QString, OVRINCellClasseszqv::Maker> makers;
};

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
