#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QImage>
#include <QStringList>

// The app-wide calls that belong to no single feature: server switches, banners, menus,
// front configuration and texts, the customer-service list, the version check, the start
// report, the push token, the home profit posts, the survey and the two uploads. Each
// call with a model type maps the payload onto it (Model = void leaves it raw).
class OVRINCommonNetService : public OVRINBaseNetServicezqv {
public:
    using Progress = ZQHNetWorkManager::Progress;

    // Where uploads go, and the form field naming what the file is for.
    static inline const QString kUploadPath = QStringLiteral("/common/upload");
    static inline const QString kUploadTypeField = QStringLiteral("uploadType");

    // GET "/common/switch/getSwitch" {type}.
    static ZQHTask getCommonSwitchWithType(const QString& type, Completion onCompletionBlock);
    // GET "/common/switch/getSwitchList" {types: joined with ","}.
    static ZQHTask getCommonSwitchWithTypes(const QStringList& types, Completion onCompletionBlock);
    // PUT "/common/switch/updateSwitch" {type, status: "ENABLE" | "DISABLE"}.
    static ZQHTask updateCommonSwitchWithType(const QString& type, bool status, Completion onCompletionBlock);
    // PUT "/common/switch/updateSwitchList" {types as given, status}.
    static ZQHTask updateCommonSwitchListWithTypes(const QString& types, bool status, Completion onCompletionBlock);
    // PUT "/common/switch/updateSymbolSwitch" {symbolCode, status, type when not empty}:
    // the user's alerts of one kind for one symbol.
    static ZQHTask ovrin_updateCommonSwitchWithSymbol(const QString& symbolCode, const QString& type, bool status,
                                                      Completion onCompletionBlock);
    // GET "/common/switch/getSymbolSwitch" {symbolCode, types joined with ","}: the user's
    // alerts of those kinds for one symbol, [{type, status}].
    static ZQHTask ovrin_getCommonSwitchWithSymbol(const QString& symbolCode, const QStringList& types,
                                                   Completion onCompletionBlock);
    // Whether such an answer enables the kind.
    static bool enabelForKey(const OVRINResponseResultzqv& result, const QString& type);

    // GET "/front/common/profitPost" {pageNo, pageSize}.
    static ZQHTask profitPostList(qint64 pageNo, qint64 pageSize, const OVRINModelClass& modelClass,
                                  Completion onCompletionBlock);
    template <class Model>
    static ZQHTask profitPostList(qint64 pageNo, qint64 pageSize, Completion onCompletionBlock) {
        return profitPostList(pageNo, pageSize, OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }

    // PUT "/front/common/fcmToken" {token}.
    static ZQHTask updateFCMToken(const QString& token, Completion onCompletionBlock);

    // GET "/front/common/banner" {type: "START", "INDEX" or "MINE"}.
    static ZQHTask requestBannerWithType(const QString& type, const OVRINModelClass& modelClass,
                                         Completion onCompletionBlock);
    template <class Model>
    static ZQHTask requestBannerWithType(const QString& type, Completion onCompletionBlock) {
        return requestBannerWithType(type, OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }

    // GET "/common/region/code".
    static ZQHTask getRegionCodeListWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/front/common/support".
    static ZQHTask getServieSupportListWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/front/common/config" and "/front/common/text" {keys: joined with ","}.
    static ZQHTask getFrontConfig(const QStringList& keys, const OVRINModelClass& modelClass,
                                  Completion onCompletionBlock);
    static ZQHTask ovrin_getFrontConfigText(const QStringList& keys, const OVRINModelClass& modelClass,
                                            Completion onCompletionBlock);
    // GET "/front/common/update".
    static ZQHTask checkVersionUpdateWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // PUT "/front/common/start", no parameters (the encrypted body still goes).
    static ZQHTask startAppWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/front/common/menu" {type: "INDEX" for 0, "MINE" for 1, "MINE_SERVICE" for 2}.
    static ZQHTask getCommonMenuWithModelClass(const OVRINModelClass& modelClass, qint64 type,
                                               Completion onCompletionBlock);
    static QString menuType(qint64 type);

    // POST "/front/survey/submit", encrypted JSON body through the JSON manager.
    static ZQHTask surveySubmit(const QVariantMap& parms, Completion onCompletionBlock);

    // POST "/common/upload" multipart: `uploadType` in clear and the image as JPEG of the
    // given quality (0 to 1) in the part "file", "upload.png", "image/png".
    static ZQHTask doUploadImage(const QImage& image, const QString& type, double compression,
                                 const OVRINModelClass& modelClass, Progress onProgressBlock,
                                 Completion onCompletionBlock);
    // The same with the file at the path, under its own name, as "audio/amr".
    static ZQHTask doUploadDataWithPath(const QString& path, const QString& type, Progress onProgressBlock,
                                        Completion onCompletionBlock);

    // The items joined with "," (no trailing one); an empty list gives the empty text.
    static QString joinedList(const QStringList& items);
};
