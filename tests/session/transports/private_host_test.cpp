/*
 * Checks which hosts count as private. Literal addresses are tested through isPrivateAddress
 * directly and through isPrivateHost's callback. Host names are resolved asynchronously, and a
 * host that cannot be resolved gives an unknown answer with an error text.
 */
#include "session/transports/private_host.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

namespace {

TEST(PrivateHost, AddressTable) {
    // The cases count 127/8, 10/8, 172.16–172.31, 192.168/16, ::1 and fe80:: link-local as
    // private. Neighbours just outside those ranges, public addresses and 2001:db8:: are not.
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", true},    {"127.255.0.9", true},     {"10.1.2.3", true},
        {"172.16.0.1", true},   {"172.31.255.255", true},  {"192.168.1.1", true},
        {"172.32.0.1", false},  {"172.15.255.255", false}, {"8.8.8.8", false},
        {"192.169.0.1", false}, {"11.0.0.1", false},       {"::1", true},
        {"fe80::1", true},      {"2001:db8::1", false},
    };
    for (const auto& [host, expected] : cases) {
        EXPECT_EQ(isPrivateAddress(QHostAddress(QString(host))), expected) << host;
        std::optional<bool> answer;
        QObject context;
        // The answer is checked right after the call, so for a literal address the callback must
        // run before isPrivateHost returns.
        isPrivateHost(host, &context, [&](const PrivateHostResult& r) { answer = r.isPrivate; });
        EXPECT_EQ(answer, expected) << host;
    }
}

TEST(PrivateHost, NamesAreLookedUp) {
    QObject context;
    std::optional<PrivateHostResult> local, unknown;
    // Names need a lookup, so the callbacks arrive later through the event loop. An unresolvable
    // name gives isPrivate nullopt together with an error.
    isPrivateHost("localhost", &context, [&](const PrivateHostResult& r) { local = r; });
    isPrivateHost("no-such-host.invalid", &context,
                  [&](const PrivateHostResult& r) { unknown = r; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return local && unknown; }, 10000));
    EXPECT_EQ(local->isPrivate, true);
    EXPECT_EQ(unknown->isPrivate, std::nullopt);
    EXPECT_EQ(unknown->error, "Cannot resolve host: no-such-host.invalid");
}

}  // namespace
