#pragma once
// The process runs in Europe/Rome; the guard switches TZ and puts it back.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace calvexa_test {

class TTimeZoneGuard {
public:
    explicit TTimeZoneGuard(const char* a_zone) : FOld(qgetenv("TZ")) {
        qputenv("TZ", a_zone);
        tzset();
    }
    ~TTimeZoneGuard() {
        qputenv("TZ", FOld);
        tzset();
    }
    TTimeZoneGuard(const TTimeZoneGuard&) = delete;
    TTimeZoneGuard& operator=(const TTimeZoneGuard&) = delete;

private:
    QByteArray FOld;
};

}  // namespace calvexa_test
