#pragma once

#include "config/ConfigNotifications.h"
#include "config/OVRINRegionModelzqv.h"
#include "config/OVRINServiceModelzqv.h"
#include "config/OVRINSettingModelzqv.h"

#include <QList>
#include <QObject>
#include <optional>

// User-defaults key of the current region (JSON text of the region model).
inline const QString KCurrentRegionInfoKey = QStringLiteral("KCurrentRegion");
// Posted after the current region has changed.
inline const QString kLocationStateChangeNotification = QStringLiteral("kLocationStateChangeNotification");

// The app-wide settings (server addresses, input limits), the user's current region and
// the customer-service channels the server offers.
class OVRINRunInfozqv : public QObject {
    Q_OBJECT
public:
    static OVRINRunInfozqv& sharedManager();
    // A fresh instance in place of the shared one, as after a restart (tests).
    static void replaceSharedManager();

    OVRINRunInfozqv();

    OVRINSettingModelzqv settingModel;
    OVRINRegionModelzqv regionModel;
    QList<OVRINServiceModelzqv> serviceListArray;

    void ovrin_config();
    void reset();
    void ovrin_onInitRegion();

    // Region and channel list from the server: at launch, at sign-in and sign-out.
    void initConfig();
    void ovrin_handleUserLoginStateChangeNotification();
    void ovrin_syncCurrentRegion();
    // Makes `region` current unless its code already is; fills a missing dialling code
    // from the "Region" resource, stores it, announces it and reloads the channel list.
    void updateRegion(const OVRINRegionModelzqv& region);
    void syncServiceList();
    std::optional<OVRINServiceModelzqv> ovrin_serviceModelWithType(qint64 type) const;

    // Predicates on the current region's code (exact, case-sensitive).
    static bool is(const QString& code);
    static bool isIn();
    static bool isJP();
    static bool isGB();
    static bool isFR();
    static bool isDE();
    static bool isIT();
    static bool isES();
    static bool isNL();
    static bool isCH();
    static bool isSE();
    static bool isPT();
    static bool isAU();
    static bool isBR();
    static bool isAR();
    // GB, FR, DE, IT, ES, NL, CH, SE, PT, IE, NO, FI, IS, DK, AT, RO, GR, HU, CZ, SK.
    static bool isGBFRGEITEtc();

    // The dialling code of a country in the "Region" resource, or null.
    static QString phoneCodeFromRegionResource(const QString& code);
};
