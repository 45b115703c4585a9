/*
 * Decides whether a host is on this machine or in a private network. A literal address is checked
 * directly: IPv4 against a fixed table of masked ranges, IPv6 by loopback or link-local. A name is
 * first resolved through QHostInfo, and only its first address is checked. The callback gets
 * either a yes/no answer or an error text.
 */
#include "session/transports/private_host.h"

#include <QHostInfo>
#include <array>

namespace {

struct Ipv4Network {
    quint32 network;
    quint32 mask;
};

constexpr std::array<Ipv4Network, 4> privateNetworks = {{
    {0x7F000000, 0xFF000000},  // 127.0.0.0/8
    {0xC0A80000, 0xFFFF0000},  // 192.168.0.0/16
    {0xAC100000, 0xFFF00000},  // 172.16.0.0/12
    {0x0A000000, 0xFF000000},  // 10.0.0.0/8
}};

}  // namespace

bool isPrivateAddress(const QHostAddress& address) {
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        return address.isLoopback() || address.isLinkLocal();
    }
    bool isIpv4 = false;
    // toIPv4Address fails for any address that is not IPv4, such as a null address, so those are
    // never counted as private.
    const quint32 value = address.toIPv4Address(&isIpv4);
    if (!isIpv4) {
        return false;
    }
    for (const Ipv4Network& range : privateNetworks) {
        if ((value & range.mask) == range.network) {
            return true;
        }
    }
    return false;
}

void isPrivateHost(const QString& host, QObject* context,
                   std::function<void(const PrivateHostResult&)> done) {
    QHostAddress literal;
    if (literal.setAddress(host)) {
        done({isPrivateAddress(literal), {}});
        return;
    }
    // host and done are captured by value because the lambda runs later; with context as the
    // receiver, Qt drops the call if context is destroyed first.
    QHostInfo::lookupHost(host, context, [host, done = std::move(done)](const QHostInfo& info) {
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
            done({std::nullopt, QStringLiteral("Cannot resolve host: ") + host});
            return;
        }
        // A name that resolves to both private and public addresses is judged only by whichever
        // address the resolver lists first.
        done({isPrivateAddress(info.addresses().first()), {}});
    });
}
