#pragma once

#include <QHostAddress>
#include <QString>
#include <functional>
#include <optional>

class QObject;

// Whether an address belongs to this machine or a private network: IPv4 loopback, 192.168/16,
// 172.16/12 and 10/8; for IPv6, loopback and link-local.
bool isPrivateAddress(const QHostAddress& address);

struct PrivateHostResult {
    // None when the host could not be resolved; error then says so.
    std::optional<bool> isPrivate;
    QString error;
};

// Tests a host name or a literal address. A name is looked up and its first address tested.
// A literal address answers at once; a look-up answers on the event loop, unless context is
// destroyed first.
void isPrivateHost(const QString& host, QObject* context,
                   std::function<void(const PrivateHostResult&)> done);
