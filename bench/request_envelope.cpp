// Requests built and encrypted per second for a typical ten-field form: the device and
// session headers, the form text of the parameters encrypted into data and stamp, and the
// form body that carries them.

#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "platform/network/HttpRequest.h"

#include "bench/support/BenchMain.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// An order as the trade screens send it.
QVariantMap orderForm() {
    return {{"accountId", "80012345"},  {"symbol", "XAUUSD"},   {"direction", "BUY"},  {"volume", "0.50"},
            {"price", "2331.45"},       {"stopLoss", "2310.00"}, {"takeProfit", "2360.00"},
            {"couponId", ""},          {"remark", "quick trade from detail page"}, {"quickOpen", true}};
}

void installHooks() {
    OVRINNetworkHooks& hooks = OVRINNetworkHooks::shared();
    hooks.token = [] { return QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJ1aWQiOiIxMDAyMyJ9.c2lnbmF0dXJl"); };
    hooks.deviceInfoConfig = [] {
        return QVariantMap{{"appType", "OVRIN"}, {"apiVersion", "14"}, {"appVersion", "1.0.0"}, {"os", "IOS"},
                           {"osVersion", "17.4"}, {"deviceId", "A1B2C3D4_0000_1111_2222_333344445555"},
                           {"model", "iPhone15,2"}, {"zoneOffset", 9}, {"locale", "en"}, {"sysRegion", "JP"}};
    };
}

void BM_EncryptTenFieldForm(benchmark::State& state) {
    const QVariantMap form = orderForm();
    for (auto _ : state) {
        QVariantMap body = OVRINNetworkConfig::encryptRequestArgument(form);
        benchmark::DoNotOptimize(body);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncryptTenFieldForm);

void BM_BuildEncryptedRequest(benchmark::State& state) {
    installHooks();
    const QVariantMap form = orderForm();
    for (auto _ : state) {
        const ZQHHeaderDic headers = OVRINBaseNetServicezqv::ovrin_generateRequestHeader();
        platform::HttpRequest request;
        request.method = platform::HttpMethod::Post;
        request.url = QUrl(QStringLiteral("https://front.example.com/trade/order/open"));
        request.parameters = OVRINNetworkConfig::encryptRequestArgument(form);
        for (auto it = headers.cbegin(); it != headers.cend(); ++it)
            request.headers.append({it.key().toUtf8(), it.value().toUtf8()});
        QByteArray body = platform::HttpRequest::queryString(request.parameters);
        benchmark::DoNotOptimize(body);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildEncryptedRequest);

// The same as a JSON body (the chat group calls).
void BM_EncryptTenFieldFormAsJson(benchmark::State& state) {
    const QVariantMap form = orderForm();
    for (auto _ : state) {
        QVariantMap body = OVRINNetworkConfig::encryptRequestArgument(form, OVRINEncryptMethod::Json);
        benchmark::DoNotOptimize(body);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncryptTenFieldFormAsJson);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarksIn<QCoreApplication>(argc, argv); }
