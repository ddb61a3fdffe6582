#pragma once

#include "services/menu/OVRINCommonMenuModelzqv.h"
#include "foundation/network/ZQHNetWorkManager.h"

#include <QList>
#include <QObject>
#include <functional>

// Posted on the main thread, without object, after a refresh of all three menus.
inline const QString kMenusUpdateNotification = QStringLiteral("kMenusUpdateNotification");

// The three menus the server defines: the home page's function grid ("INDEX"), the Me
// page's menu list ("MINE") and its service row ("MINE_SERVICE"). They start from the
// first-screen caches (the pages write those after their refreshes) and are refreshed
// from the server; a failed refresh keeps a list as it was. At most one request per list
// is in flight: a new refresh of a list cancels its running one (whose block still runs),
// the lists never cancel each other. Main thread only.
class OVRINCommonMenuManagerzqv : public QObject {
    Q_OBJECT
public:
    using Block = std::function<void()>;

    // Made on first use with the cached lists, starting the three refreshes.
    static OVRINCommonMenuManagerzqv& sharedManager();
    // A fresh manager in place of the shared one, as after a restart (tests).
    static void replaceSharedManager();

    QList<OVRINCommonMenuModelzqv> indexMenus() const { return m_indexMenus; }
    QList<OVRINCommonMenuModelzqv> menus() const { return m_menus; }
    QList<OVRINCommonMenuModelzqv> serviceMenus() const { return m_serviceMenus; }

    // Takes the cached lists and refreshes all three.
    void config();
    void ovrin_requestIndexMenus(Block block = {});
    void ovrin_requestMineMenus(Block block = {});
    void ovrin_requestMineServiceMenus(Block block = {});
    // Refreshes the three lists together; when all have answered, posts
    // "kMenusUpdateNotification" and runs the block.
    void request(Block block = {});

private:
    OVRINCommonMenuManagerzqv() = default;
    void refresh(qint64 type, QList<OVRINCommonMenuModelzqv>& list, ZQHTask& task, Block block);

    QList<OVRINCommonMenuModelzqv> m_indexMenus;
    QList<OVRINCommonMenuModelzqv> m_menus;
    QList<OVRINCommonMenuModelzqv> m_serviceMenus;
    ZQHTask m_indexTask;
    ZQHTask m_mineTask;
    ZQHTask m_mineServiceTask;
};
